/*
 * Works out what one hit does and shows the number over the target. getSatthuong first rolls for a
 * miss, then applies the element edge, the resistance and a possible crit, in that order, since
 * each step works on the result of the one before. It returns 0 for a miss, which addHpView shows
 * as a word instead of a number. The part of the damage beyond the base is also left in the
 * player's battleAccumulator.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "battle/CombatStats.h"
#include "battle/MapClass.h"
#include "core/PlayerClass.h"
#include "core/RandomDraws.h"

namespace game {
namespace {

struct MissRow {
    int below;  ///< hit scores under this value
    float chance;
};
// Rows must stay in rising order, as the first one above the score wins. Negative scores miss with
// 0.23, and scores of 100 or more do not miss.
constexpr std::array<MissRow, 6> kMissChances{{{0, 0.23f}, {20, 0.17f}, {40, 0.12f}, {60, 0.08f}, {80, 0.05f},
                                              {100, 0.03f}}};
constexpr int kResistCap = 93;
constexpr int kElementEdge = 25;
/// A crit chance above this counts as kCritFallback, not as itself.
constexpr int kCritCeiling = 60;
constexpr int kCritFallback = 50;

float missChance(int score) {
    for (const MissRow& row : kMissChances)
        if (score < row.below) return row.chance;
    return 0.0f;
}

/// The element that `element` beats in the cycle 1 > 2 > 3 > 4 > 5 > 1.
int beaten(int element) { return element % 5 + 1; }

int truncf32(float value) { return RandomDraws::truncate(value); }
// Unlike truncf32 this rounds negatives down: -2.5 gives -3, not -2.
int floorf32(float value) { return RandomDraws::truncate(std::floor(value)); }

}  // namespace

int MapClass::getSatthuong(MonterObject* attacker, int base, int element, MonterObject* target, int hitMode) {
    if (!target) return 0;
    const HeroObject* a = attacker ? attacker->hero : nullptr;
    const HeroObject* t = target->hero;
    if (hitMode != kSureHit) {
        const float spread = 3.77f * static_cast<float>(combatStat(a, CombatStat::accuracy)) -
                             static_cast<float>(combatStat(t, CombatStat::dodge));
        // With accuracy 100, dodge 72 and hit bonus 10, the spread is 305, cut to 30, then 45, so
        // the score is 55 and the miss chance 0.08.
        const int score = combatStat(a, CombatStat::hitBonus) + truncf32(1.5f * static_cast<float>(truncf32(spread / 10.0f)));
        const float chance = missChance(score);
        if (chance > 0.0f && RandomDraws::fraction() < chance) return 0;
    }
    int resist = 0;
    int edge = 0;
    // Other element values meet neither resistance nor an edge.
    if (element >= 1 && element <= 5) {
        resist = combatStatOf(t, CombatStat::resist1, element);
        const int targetElement = target->element.get();
        if (targetElement == beaten(element)) edge = kElementEdge + combatStat(a, CombatStat::elementBonus);
        else if (beaten(targetElement) == element) edge = -kElementEdge;
    }
    const float b = static_cast<float>(base);
    const float p = std::floor(static_cast<float>(edge) / 100.0f * b);
    const float e = static_cast<float>(truncf32(p + b));
    // The cap applies before the pierce, so resistance 120 with pierce 10 counts as 83. Pierce
    // above the resistance makes g negative and raises the damage.
    const float g =
        std::floor(static_cast<float>(std::min(resist, kResistCap) - combatStat(a, CombatStat::resistPierce)) / 100.0f * e);
    // For base 200, edge 25 and net resistance 50, p is 50, e 250 and g 125, so d is 125 and the
    // accumulator -75.
    int accumulator = truncf32(p - g);
    const int d = truncf32(e - g);
    int result = d;
    int crit = combatStat(a, CombatStat::critChance);
    if (crit > kCritCeiling) crit = kCritFallback;
    if (RandomDraws::fraction() * 100.0f < static_cast<float>(crit)) {
        // A percent of 50 on d 125 adds 62, giving 187.
        const int k = floorf32(static_cast<float>(combatStat(a, CombatStat::critDamagePercent)) / 100.0f * static_cast<float>(d));
        accumulator += k;
        result = d + k;
    }
    if (player_) player_->battleAccumulator.set(accumulator);
    return result;
}

void MapClass::addHpView(int value, engine::Vec2 position) {
    if (!root_) return;
    const float y = position.y + 60.0f + RandomDraws::fraction() * 30.0f;
    hpViews_.show(*root_, "blood_number_bold.fnt", value >= 1 ? std::to_string(value) : "Né", {position.x, y}, kHpViewZ);
}

void MapClass::hpfinish(engine::Node* node) {
    if (!node) return;
    node->stopAllActions();
    node->removeFromParentAndCleanup(true);
}

}  // namespace game
