/*
 * Chooses a won map's reward in two steps: rowFor finds the first row that fits map, round and
 * units, then pickItem rolls once and walks that row's item bands. Row order is therefore part of
 * the rules, and so is band order, since each band takes the rolls that the ones before it left.
 * The rows are constant data, and the pointer handed out points into them.
 */
#include "views/rankings/MapRewardTable.h"

#include <algorithm>
#include <limits>

#include "core/RandomDraws.h"

namespace game {
namespace {

using Extra = MapRewardTable::Extra;
using Roll = MapRewardTable::Roll;
using Row = MapRewardTable::Row;

constexpr int kMartial = MapRewardTable::kMartial;
constexpr int kLeader = MapRewardTable::kLeader;
// As the highest round it leaves a row open upwards.
constexpr int kAny = std::numeric_limits<int>::max();
// Every roll is below infinity, so a band with this bound takes whatever is left and must come
// last.
constexpr float kAll = std::numeric_limits<float>::infinity();
/// Map 52's rare item comes above 0.96: the float just above 0.96f still gives the common one.
constexpr float kHarbourCommonBelow = 0.96000004f;
// Stops the build if the literal rounds to 0.96f itself, because bands exclude their bound and a
// roll of 0.96f would then give the rare item.
static_assert(kHarbourCommonBelow > 0.96f);

// Rounds no row covers give nothing: map 30 below 3, map 32 to 5, map 53 below 5 without
// hero type 111.
constexpr std::array<Row, 25> kRows{{
    {29, 29, 0, kAny, {0, 0}, kMartial, 2, Extra::None, Roll::Permille, {{{12, 664, 0, 0, 0}, {32, 661, 0, 0, 0}}}},
    {30, 30, 3, kAny, {0, 0}, 0, 0, Extra::None, Roll::Percent, {{{30, 907, 0, 0, 0}, {kAll, 211, 0, 0, 0}}}},
    {31, 31, 5, kAny, {0, 0}, kMartial, 5, Extra::None, Roll::None, {{{kAll, 232, 31300, 0, 0}}}},
    {31, 31, 0, 4, {0, 0}, 0, 0, Extra::None, Roll::None, {{{kAll, 610, 0, 0, 0}}}},
    {32, 32, 12, kAny, {0, 0}, kMartial, 5, Extra::None, Roll::None, {{{kAll, 238, 0, 0, 0}}}},
    {32, 32, 9, 11, {0, 0}, 0, 0, Extra::None, Roll::None, {{{kAll, 238, 1, 0, 0}}}},
    {32, 32, 6, 8, {0, 0}, 0, 0, Extra::None, Roll::None, {{{kAll, 211, 0, 0, 0}}}},
    {33, 33, 0, kAny, {0, 0}, kLeader, 2, Extra::None, Roll::Percent,
     {{{10, 959, 10, 0, 0}, {25, 231, 0, 0, 0}, {59, 661, 0, 0, 0}, {kAll, 613, 0, 0, 0}}}},
    {36, 36, 0, kAny, {0, 0}, 0, 0, Extra::ScoreStack, Roll::None, {}},
    {38, 38, 0, kAny, {0, 0}, kLeader, 5, Extra::None, Roll::Percent,
     {{{33, 928, 0, 0, 0}, {66, 929, 0, 0, 0}, {kAll, 930, 0, 0, 0}}}},
    {39, 39, 0, kAny, {0, 0}, kMartial, 5, Extra::None, Roll::Percent,
     {{{5, 906, 0, 0, 0}, {20, 907, 0, 0, 0}, {60, 958, 0, 0, 0}, {kAll, 632, 0, 0, 0}}}},
    {43, 43, 0, kAny, {0, 0}, kMartial, 5, Extra::None, Roll::Percent,
     {{{10, 231, 0, 0, 0}, {55, 211, 0, 0, 0}, {kAll, 664, 0, 0, 0}}}},
    {44, 44, 0, kAny, {0, 0}, kMartial, 5, Extra::None, Roll::Permille,
     {{{12, 931, 0, 0, 0}, {20, 959, 0, 120, 931}, {kAll, 958, 0, 0, 0}}}},
    {45, 45, 5, kAny, {0, 0}, kMartial, 5, Extra::None, Roll::None, {{{kAll, 234, 0, 0, 0}}}},
    {45, 45, 3, 4, {0, 0}, 0, 0, Extra::None, Roll::None, {{{kAll, 610, 0, 0, 0}}}},
    {45, 45, 0, 2, {0, 0}, 0, 0, Extra::None, Roll::None, {{{kAll, 211, 0, 0, 0}}}},
    {47, 47, 5, kAny, {0, 0}, kMartial, 3, Extra::None, Roll::None, {{{kAll, 959, 0, 0, 0}}}},
    {47, 47, 3, 4, {0, 0}, 0, 0, Extra::None, Roll::None, {{{kAll, 234, 1, 0, 0}}}},
    {47, 47, 0, 2, {0, 0}, 0, 0, Extra::None, Roll::None, {{{kAll, 211, 0, 0, 0}}}},
    {50, 50, 0, kAny, {0, 0}, 0, 0, Extra::None, Roll::None, {{{kAll, 661, 0, 0, 0}}}},
    {52, 52, 0, kAny, {111, 133}, 0, 0, Extra::None, Roll::Fraction,
     {{{kHarbourCommonBelow, 252, 0, 0, 0}, {kAll, 239, 0, 0, 0}}}},
    {53, 53, 0, kAny, {111, 0}, 0, 0, Extra::None, Roll::None, {{{kAll, 252, 0, 0, 0}}}},
    {53, 53, 5, kAny, {0, 0}, 0, 0, Extra::None, Roll::None, {{{kAll, 907, 0, 0, 0}}}},
    {55, 55, 0, kAny, {0, 0}, 0, 0, Extra::Capture, Roll::Percent, {{{30, 241, 0, 0, 0}, {kAll, 610, 0, 0, 0}}}},
    {111, 114, 0, kAny, {0, 0}, 0, 0, Extra::Fix54, Roll::None, {}},
}};

bool unitsPass(const Row& row, const std::vector<int>& ownTypes) {
    // A first type of 0 means no unit test, whatever the second says; otherwise one unit of either
    // type is enough.
    if (row.neededTypes[0] == 0) return true;
    return std::any_of(ownTypes.begin(), ownTypes.end(), [&](int type) {
        return type == row.neededTypes[0] || (row.neededTypes[1] != 0 && type == row.neededTypes[1]);
    });
}

float rollOf(Roll roll) {
    switch (roll) {
        case Roll::Percent: return static_cast<float>(RandomDraws::percentile());
        // Whole numbers from 0, so map 29's bounds of 12 and 32 give 12 and 20 chances in a
        // thousand; the remaining rolls find no band.
        case Roll::Permille: return static_cast<float>(RandomDraws::truncate(RandomDraws::fraction() * 1000.0f));
        case Roll::Fraction: return RandomDraws::fraction();
        case Roll::None: break;
    }
    // Without a roll the 0 lies below the single open band, which is then always taken.
    return 0.0f;
}

}  // namespace

const Row* MapRewardTable::rowFor(int mapId, int round, const std::vector<int>& ownTypes) {
    for (const Row& row : kRows) {
        if (mapId < row.firstMap || mapId > row.lastMap) continue;
        // Map 45 in round 3 fails its first row, which starts at round 5, and takes the second,
        // for rounds 3 to 4. On map 53 a unit of type 111 takes the first row in any round, so
        // that row must stay ahead of the round 5 one.
        if (round < row.leastRound || round > row.mostRound || !unitsPass(row, ownTypes)) continue;
        return &row;
    }
    return nullptr;
}

MapRewardTable::Pick MapRewardTable::pickItem(const Row& row, int characterLevel) {
    // Item 0 with bound 0 is what an unfilled band holds, so it marks the end. A row without bands
    // leaves here before using up a random draw.
    if (row.bands[0].item == 0 && row.bands[0].below == 0.0f) return {};
    const float rolled = rollOf(row.roll);
    for (const Band& band : row.bands) {
        if (band.item == 0 && band.below == 0.0f) break;
        if (rolled >= band.below) continue;
        // On map 44 a roll of 15 lands in the second band: item 959 from level 120, item 931 below
        // that. The substitute gets roll argument 0, not the band's own.
        if (band.levelFrom > 0 && characterLevel < band.levelFrom) return {band.otherwise, 0};
        return {band.item, band.rollArgument};
    }
    return {};
}

}  // namespace game
