/*
 * Holds the random draws and rules of the delivery missions as tables, without keeping any state.
 * A draw gives a target code and a value that one line of the delivered item must beat. Bonuses
 * depend on the mission's count through `tierOf`, which selects a column or row in the bonus
 * tables.
 */
#include "views/activities/DeliveryMission.h"

#include "core/RandomDraws.h"

namespace game {
namespace {

using R = RandomDraws;

/// floor(n r).
int below(int n) { return R::truncate(R::fraction() * static_cast<float>(n)); }

// A drawn a of 163 gives target 147 and a value from 149 to 197, for r below 1.
struct DrawRow {
    int first;
    int last;
    int target;  ///< 0: the drawn a itself
    int spread;  ///< the value is floor(spread r) + offset
    int offset;
};
// The ranges are inclusive and do not overlap, so the order of the rows does not matter. Together
// they cover 146 to 182.
constexpr std::array<DrawRow, 16> kDraws{{
    {146, 146, 182, 199, 0}, {147, 151, 0, 199, 0}, {158, 159, 0, 199, 0}, {182, 182, 0, 199, 0},
    {152, 152, 0, 19, 0},    {161, 161, 0, 19, 0},  {153, 153, 0, 49, 0},  {154, 157, 0, 5, 0},
    {160, 160, 0, 29, 0},    {166, 175, 0, 29, 0},  {162, 162, 0, 39, 0},  {163, 163, 147, 49, 149},
    {164, 165, 165, 39, 0},  {176, 176, 0, 14, 0},  {177, 179, 179, 4, 0}, {180, 181, 181, 5, 0},
}};

/// By the count: a multiple of 100, of 10, or neither.
int tierOf(int count) { return count % 100 == 0 ? 2 : count % 10 == 0 ? 1 : 0; }

struct Amount {
    int spread;
    int base;
};
constexpr std::array<Amount, 3> kSilver{{{1000, 500}, {2000, 2000}, {5000, 5000}}};
constexpr std::array<Amount, 3> kExperience{{{40000, 20000}, {200000, 100000}, {500000, 400000}}};

/// The experience divisor by level: up to 9, 10-19, 20-29, 30 and more.
constexpr std::array<int, 4> kLevelDivisors{10, 5, 2, 1};

constexpr int kRandomItem = 0;
constexpr int kRandomItems = 43;
struct ItemBand {
    int lastU;
    std::array<int, 3> items;  ///< by tier
};
// `lastU` must rise from row to row, as the first band not below u is taken; a band's chance is
// its distance from the previous `lastU`, so the fourth has 14 - 5 = 9 in 100.
constexpr std::array<ItemBand, 17> kItems{{
    {1, {661, 632, 632}},         {2, {661, 610, 181}},         {5, {662, 610, 181}},
    {14, {664, 610, 181}},        {19, {609, 610, 181}},        {24, {609, 661, 181}},
    {28, {609, 181, 907}},        {30, {609, 609, 907}},        {34, {610, 609, 907}},
    {35, {610, 609, 661}},        {39, {kRandomItem, 609, 661}}, {44, {kRandomItem, 662, 661}},
    {49, {kRandomItem, 664, 661}}, {54, {kRandomItem, 664, 236}}, {74, {kRandomItem, 609, 907}},
    {76, {kRandomItem, 236, 907}}, {99, {kRandomItem, 610, 907}},
}};

}  // namespace

DeliveryMission::Mission DeliveryMission::draw() {
    const int a = below(36) + 146;
    for (const DrawRow& row : kDraws)
        if (a >= row.first && a <= row.last) return {row.target ? row.target : a, below(row.spread) + row.offset};
    return {a, 0};
}

// One line must have both the code and a strictly greater value: for a value of 20, 21 passes and
// 20 does not.
bool DeliveryMission::matches(const std::array<Line, kLines>& lines, Mission mission) {
    for (const Line& line : lines)
        if (line.code == mission.target && line.value > mission.value) return true;
    return false;
}

// Count 7 pays 500 to 1499 and count 10 pays 2000 to 3999, for r below 1.
int DeliveryMission::silverBonus(int count) {
    const Amount& amount = kSilver[static_cast<std::size_t>(tierOf(count))];
    return below(amount.spread) + amount.base;
}

int DeliveryMission::experienceBonus(int count) {
    const Amount& amount = kExperience[static_cast<std::size_t>(tierOf(count))];
    return below(amount.spread) + amount.base;
}

// Integer division drops the remainder: 30001 at level 15 is divided by 5 and gives 6000.
int DeliveryMission::experienceAtLevel(int bonus, int level) {
    const int band = level <= 9 ? 0 : level <= 19 ? 1 : level <= 29 ? 2 : 3;
    return bonus / kLevelDivisors[static_cast<std::size_t>(band)];
}

// With u = 12 the fourth band applies, so count 10 gives item 610. With u = 60 and count 7 the
// entry is `kRandomItem`, and a second draw picks 1 to 43.
int DeliveryMission::itemBonus(int count) {
    const int u = below(100);
    const int tier = tierOf(count);
    for (const ItemBand& band : kItems) {
        if (u > band.lastU) continue;
        const int item = band.items[static_cast<std::size_t>(tier)];
        return item == kRandomItem ? below(kRandomItems) + 1 : item;
    }
    return kItems.back().items[static_cast<std::size_t>(tier)];
}

}  // namespace game
