#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <rapidjson/document.h>

#include "core/RankObjectOpen.h"
#include "engine/RefVector.h"

namespace game {

class PlayerClass;

/// Which attributes an entry file or reply carries: the ranking pages' ten, or the
/// weekly race's seven (id, na, sc, aid, isg, ra, id0).
enum class RankForm { Ranking, Race };

/// The rank-data folder and its page files: wiped once the refresh time has run out, each
/// page kept in the save envelope under the save key with the ten ranking attributes.
class RankCache {
public:
    static constexpr std::uint32_t kRefreshSeconds = 3600;

    /// The writable folder followed directly by the folder name.
    static std::string folderPath();
    static std::string pagePath(int formation, int page);
    static std::string eventPath();

    /// When the clock is past "tr": moves "tr" an hour ahead and empties the folder. True
    /// when it did, so the caller has the config saved.
    static bool refreshIfDue(PlayerClass& player);

    /// The entries of a page file; none when it is missing or cannot be opened.
    static engine::RefVector<RankObjectOpen> read(const std::string& path, std::string_view key,
                                                  RankForm form = RankForm::Ranking);
    /// Replaces the page file; false only for the log.
    static bool write(const engine::RefVector<RankObjectOpen>& entries, const std::string& path,
                      std::string_view key, RankForm form = RankForm::Ranking);
    /// The entries of a server page: one per object of the array, in order; anything else is empty.
    static engine::RefVector<RankObjectOpen> fromReply(const rapidjson::Value& payload,
                                                       RankForm form = RankForm::Ranking);
};

}  // namespace game
