#include "screens/city/CityTouchTracker.h"
#include "views/ViewTags.h"

#include <array>

namespace game {
namespace {

constexpr std::array<int, 9> kPickOrder{tags::kShopView, tags::kHeroView, tags::kCubeView, tags::kSmithyView0, tags::kTranphapBonusView, tags::kSummonView, tags::kEventView, tags::kXamView, tags::kDatauView};
constexpr std::array<int, 9> kDropOrder{tags::kTranphapBonusView, tags::kSummonView, tags::kHeroView, tags::kCubeView, tags::kSmithyView0, tags::kEventView, tags::kXamView, tags::kShopView, tags::kDatauView};

/// Where a bag or card-slot item goes back to; the other locations are shared.
constexpr std::array<PutBackRow, 2> kPutBack{{
    {0, {tags::kTranphapBonusView, tags::kSummonView, tags::kHeroView, tags::kCubeView, tags::kSmithyView0, tags::kEventView, tags::kXamView, tags::kDatauView, tags::kShopView}, 9},
    {11, {tags::kTranphapBonusView, tags::kSummonView}, 2},
}};

/// Marks of items the player may never throw away.
constexpr std::array<int, 4> kProtectedMarks{100, 130, 131, 132};

constexpr TouchRules kCityRules{kPickOrder, kDropOrder, kPutBack, kProtectedMarks, 0.0f};

}  // namespace

const TouchRules& CityTouchTracker::rules() { return kCityRules; }

}  // namespace game
