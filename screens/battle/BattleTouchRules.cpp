#include "screens/battle/BattleTouchRules.h"
#include "views/ViewTags.h"

#include <array>

namespace game {
namespace {

constexpr std::array<int, 8> kPickOrder{tags::kShopView, tags::kHeroView, tags::kCubeView, tags::kSmithyView0, tags::kSummonView, tags::kEventView, tags::kXamView, tags::kDatauView};
constexpr std::array<int, 8> kDropOrder{tags::kSummonView, tags::kHeroView, tags::kCubeView, tags::kSmithyView0, tags::kEventView, tags::kXamView, tags::kShopView, tags::kDatauView};

/// Where a bag or card-slot item goes back to; the other locations are shared.
constexpr std::array<PutBackRow, 2> kPutBack{{
    {0, {tags::kSummonView, tags::kHeroView, tags::kCubeView, tags::kSmithyView0, tags::kEventView, tags::kXamView, tags::kDatauView, tags::kShopView}, 8},
    {11, {tags::kSummonView}, 1},
}};

/// Package items stay in the bag; other marks may be laid on the battle ground.
constexpr std::array<int, 1> kProtectedMarks{100};

/// A tap ends at most this far from its press.
constexpr float kTapRadius = 20.0f;

constexpr TouchRules kBattleRules{kPickOrder, kDropOrder, kPutBack, kProtectedMarks, kTapRadius};

}  // namespace

const TouchRules& battleTouchRules() { return kBattleRules; }

}  // namespace game
