/*
 * Turns a raw resistance and raw element-effect figures into the values the hero keeps, writing
 * each to the stat cell picked by the element. An element that isElement rejects changes nothing.
 */
#include "items/ElementSteps.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "core/HeroObject.h"
#include "engine/Log.h"
#include "items/HeroStatCells.h"

namespace game {
namespace {

constexpr int kFirstCostStep = 3;
constexpr int kSmallCostRise = 5;
constexpr int kLargeCostRise = 10;
constexpr int kSmallRiseBelow = 5;  ///< percent above the cap where the price starts rising faster
constexpr int kChanceBase = 70;
constexpr int kChanceDivisor = 4;
constexpr int kLeastChance = 5;
constexpr int kLeastDuration = 15;
constexpr std::array<int, kElementCount> kDurationBases{80, 130, 80, 110, 130};

}  // namespace

// Spends the excess over the cap on steps of rising cost: 3, 8, 13, 18, 23, 28, then 10 more each
// time. With cap 75, a raw 90 has 15 to spend, pays 3 and 8 and stops at 77. The comparison is
// strict, so 78 still gives 75 and 79 gives 76.
int ElementSteps::softCap(int resistance, int cap) {
    if (resistance < cap) return resistance;
    const std::int64_t top = std::int64_t{cap} + kResistanceHeadroom;
    std::int64_t result = cap;
    // Widened to 64 bits because a strongly negative cap could push the difference out of int
    // range.
    std::int64_t excess = std::int64_t{resistance} - cap;
    std::int64_t cost = kFirstCostStep;
    while (result < top && excess > cost) {
        excess -= cost;
        cost += result < std::int64_t{cap} + kSmallRiseBelow ? kSmallCostRise : kLargeCostRise;
        ++result;
    }
    return static_cast<int>(result);
}

void ElementSteps::updateKhang(HeroObject& hero, int resistance, int element) {
    // Once per element and recomputation, every second in battle: debug level only.
    engine::logDebug("GameClass", "kkkhang = %d %d", element, resistance);
    if (!isElement(element)) return;
    const int cap = wrapAdd(kResistanceCap, statOf(hero, HeroStat::ResistanceCapBonus));
    hero.stat(resistanceStat(element)).set(softCap(resistance, cap));
}

void ElementSteps::updateNguhanh(HeroObject& hero, int chance, int duration, int element) {
    if (!isElement(element)) return;
    const int cut = statOf(hero, HeroStat::EffectDurationCut);
    // The division drops the remainder before the floor applies: chance 30 gives 40 / 4 = 10,
    // while 51 gives 4, raised to 5.
    const int rawChance = wrapAdd(kChanceBase, wrapMul(chance, -1)) / kChanceDivisor;
    const int base = kDurationBases[static_cast<std::size_t>(element - 1)];
    const int rawDuration = wrapAdd(wrapAdd(base, wrapMul(duration, -1)), wrapMul(cut, -1));
    hero.stat(effectChanceStat(element)).set(std::max(kLeastChance, rawChance));
    hero.stat(effectDurationStat(element)).set(std::max(kLeastDuration, rawDuration));
}

}  // namespace game
