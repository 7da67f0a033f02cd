#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace game {

class CaseDelegate;
class CharObject;
class GameplayDelegate;
class PlayerClass;

/// The numbers a cloud upload carries besides the files, named as the request names them.
/// There is no `dv1_5`: the list goes from `dv1_4` to `dv1_6`.
struct UploadSummary {
    std::int32_t lv1 = 0;
    std::int32_t vl1_1 = 0;
    std::int32_t vl1_2 = 0;
    std::int32_t vl1_3 = 0;
    std::int32_t vl1_4 = 0;
    std::int32_t vl1_5 = 0;
    std::uint32_t tcreate1 = 0;
    std::int32_t charidrd1 = 0;
    std::int32_t xver1 = 0;
    std::int32_t dv1_0 = 0;
    std::int32_t dv1_1 = 0;
    std::int32_t dv1_2 = 0;
    std::int32_t dv1_3 = 0;
    std::int32_t dv1_4 = 0;
    std::int32_t dv1_6 = 0;
    std::int32_t dv1_7 = 0;
    std::int32_t dv1_8 = 0;
    std::int32_t dv1_9 = 0;
    std::int32_t dv1_10 = 0;
    std::int32_t dv1_11 = 0;
    std::int32_t dv1_12 = 0;
};

/// One SaveData request: the character's twelve save files as they are on disk now and
/// its summary numbers. Texts go out raw; the request layer encodes them once.
class CloudSaveUpload {
public:
    /// The texts in upload order. The character file is read in any case (empty when it
    /// cannot be read); every other file only when it exists, else its text is empty.
    static std::vector<std::string> readFiles(PlayerClass& player);
    /// Values that need a character are 0 when `ver` is below 1; check words that disagree
    /// send the values they guard negated.
    static UploadSummary summarize(GameplayDelegate& services, CharObject& character);
    /// Reads, sums up and sends the upload with the reason `types`.
    static void send(CaseDelegate& cases, GameplayDelegate& services, PlayerClass& player, int types);
};

}  // namespace game
