#include "screens/city/CityTouchTracker.h"
#include "views/ViewTags.h"

#include <array>

namespace game {
namespace {

constexpr std::array<int, 9> kPickOrder{tags::kShopView, tags::kHeroView, tags::kCubeView, tags::kSmithyView0, tags::kTranphapBonusView, tags::kSummonView, tags::kEventView, tags::kXamView, tags::kDatauView};
constexpr std::array<int, 9> kDropOrder{tags::kTranphapBonusView, tags::kSummonView, tags::kHeroView, tags::kCubeView, tags::kSmithyView0, tags::kEventView, tags::kXamView, tags::kShopView, tags::kDatauView};

/// Where an item goes back to, by its location field.
constexpr std::array<PutBackRow, 12> kPutBack{{
    {0, {tags::kTranphapBonusView, tags::kSummonView, tags::kHeroView, tags::kCubeView, tags::kSmithyView0, tags::kEventView, tags::kXamView, tags::kDatauView, tags::kShopView}, 9},
    {1, {tags::kHeroView}, 1},
    {2, {tags::kCubeView}, 1},
    {22, {tags::kCubeView}, 1},
    {222, {tags::kCubeView}, 1},
    {2222, {tags::kCubeView}, 1},
    {22222, {tags::kCubeView}, 1},
    {3, {tags::kSmithyView0}, 1},
    {5, {tags::kDatauView}, 1},
    {11, {tags::kTranphapBonusView, tags::kSummonView}, 2},
    {44, {tags::kEventView}, 1},
    {777, {tags::kXamView}, 1},
}};

/// Marks of items the player may never throw away.
constexpr std::array<int, 4> kProtectedMarks{100, 130, 131, 132};

constexpr TouchRules kCityRules{kPickOrder, kDropOrder, kPutBack, kProtectedMarks, 0.0f};

}  // namespace

const TouchRules& CityTouchTracker::rules() { return kCityRules; }

}  // namespace game
