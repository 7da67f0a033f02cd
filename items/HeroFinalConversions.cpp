/*
 * Turns summed stats into their final form: percentages first, then intervals, steps and caps,
 * then a last test of two caps. The percentage step needs the calculator's sums, while the others
 * work from the hero alone. Each conversion overwrites its source cell, so repeating one on the
 * same values changes the result.
 */
#include "items/HeroFinalConversions.h"

#include <algorithm>
#include <array>

#include "core/HeroObject.h"
#include "core/RandomDraws.h"
#include "items/HeroStatCells.h"

namespace game {
namespace {

using S = HeroStat;

// The position in this list is the index into the percentage sums, so the order must match the one
// used when they are gathered.
constexpr std::array<S, kPercentCount> kPercentStats{S::InnerAttack, S::OuterAttack, S::MaxLife, S::MaxMana,
                                                     S::ExtraPool,   S::Accuracy,    S::Dodge};

constexpr int kFixedIntervalType = 6;
constexpr int kFixedInnerInterval = 29;
constexpr int kFixedOuterInterval = 158;
constexpr int kIntervalBase = 168;
constexpr int kShortestInterval = 29;
constexpr int kSlowestMove = 20;
constexpr int kFastestMove = 200;
constexpr int kMoveScale = 5;

// Water effect chance: the step of the first band whose lower edge is reached.
struct WaterBand {
    int from;
    int step;
};
// Edges must stay in descending order because the first one reached wins: 135 gives 13 and 39
// gives 3. A chance of 0 or below matches no band and stays as it is.
constexpr std::array<WaterBand, 8> kWaterBands{{
    {200, 15}, {190, 14}, {160, 13}, {130, 11}, {100, 9}, {70, 7}, {40, 5}, {1, 3},
}};

struct Cap {
    S stat;
    int most;
};
constexpr std::array<Cap, 4> kCaps{{
    {S::Luck, HeroFinalConversions::kLuckCap},
    {S::ExperienceBonus, HeroFinalConversions::kExperienceBonusCap},
    {S::RestraintBonus, HeroFinalConversions::kRestraintBonusCap},
    {S::ManaShield, HeroFinalConversions::kManaShieldCap},
}};

}  // namespace

void HeroFinalConversions::updatePer(HeroObject& hero, const UpcState& state) {
    for (std::size_t n = 0; n < kPercentCount; ++n) {
        IntCell& cell = hero.stat(kPercentStats[n]);
        const int x = cell.get();
        const int product = wrapMul(state.percent[n], x);
        // The division is done in float, so 50 with 5 percent gives 52.5 before truncation. Large
        // results are rounded to float precision; integer arithmetic would give different values.
        cell.set(RandomDraws::truncate(static_cast<float>(product) / 100.0f + static_cast<float>(x)));
    }
}

// Clamped before scaling, so results run from 100 to 1000: a speed of 150 gives 750.
int HeroFinalConversions::moveSpeed(int speed) { return std::clamp(speed, kSlowestMove, kFastestMove) * kMoveScale; }

int HeroFinalConversions::attackInterval(int speed) {
    // Higher speed shortens the interval down to 29, reached at speed 139. A negative speed
    // lengthens it: -20 gives 188.
    return std::max(kShortestInterval, wrapAdd(kIntervalBase, wrapMul(speed, -1)));
}

int HeroFinalConversions::waterEffectStep(int chance) {
    for (const WaterBand& band : kWaterBands) {
        if (chance >= band.from) return band.step;
    }
    return chance;
}

void HeroFinalConversions::convert(HeroObject& hero) {
    hero.stat(S::MoveSpeed).set(moveSpeed(statOf(hero, S::MoveSpeed)));
    if (hero.a.get() == kFixedIntervalType) {
        hero.stat(S::InnerAttackSpeed).set(kFixedInnerInterval);
        hero.stat(S::OuterAttackSpeed).set(kFixedOuterInterval);
    } else {
        for (const S speed : {S::InnerAttackSpeed, S::OuterAttackSpeed}) hero.stat(speed).set(attackInterval(statOf(hero, speed)));
    }
    hero.waterEffectChance.set(waterEffectStep(hero.waterEffectChance.get()));
    // Only the upper side is limited; negative values pass through.
    for (const Cap& cap : kCaps) hero.stat(cap.stat).set(std::min(statOf(hero, cap.stat), cap.most));
}

bool HeroFinalConversions::passesFinalGuard(const HeroObject& hero) {
    return statOf(hero, S::ExperienceBonus) <= kExperienceBonusCap && statOf(hero, S::Luck) <= kLuckCap;
}

}  // namespace game
