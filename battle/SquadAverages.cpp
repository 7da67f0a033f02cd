/*
 * Averages the attack and maximum life of the player's squad heroes and lowers enemy heroes that
 * exceed them. update clears the old averages first and stores new ones only when every squad rule
 * holds, so a squad that fails a rule leaves them off. weaken then reads the averages for one hero
 * at a time. Both depend on the check word that ties the two averages together, and weaken also
 * keeps the hero's own upc word in step with the stats it rewrites.
 */
#include "battle/SquadAverages.h"

#include <algorithm>

#include "core/ActionDelegate.h"
#include "core/FieldCodes.h"
#include "core/GameConstants.h"
#include "core/GuardedCalls.h"
#include "core/HeroObject.h"
#include "core/MonterObject.h"
#include "core/RandomDraws.h"

namespace game {
namespace {

constexpr int kFirstLevel = 50;
// At character level 60, a squad hero of level 35 still passes, while one of level 34 stops the
// averages.
constexpr int kMostLevelsBelow = 25;
/// Heroes above this grade count as strong.
constexpr int kStrongGrade = 6;

/// From a character level on: how many squad heroes are needed and how many of them
/// may be weak.
struct RuleRow {
    int fromLevel;
    int leastHeroes;
    int weakAllowed;
};
// Ordered from the highest level down, because the first matching row is taken: level 80 uses the
// 75 row and needs four heroes, at most two of them weak.
constexpr RuleRow kRules[] = {{100, 5, 1}, {75, 4, 2}, {kFirstLevel, 1, 3}};

/// Divisors of the excess by unit kind: bosses and guards (10), AI heroes (4), others.
struct DivisorRow {
    int kind;
    int attack;
    int health;
};
// A larger divisor means a smaller cut, so kind 10 loses the least.
constexpr DivisorRow kDivisors[] = {{10, 8, 10}, {4, 4, 5}};
// The fallback for kinds without a row; its own kind field is never compared.
constexpr DivisorRow kOtherDivisors{0, 2, 1};

const DivisorRow& divisorsOf(int kind) {
    for (const DivisorRow& row : kDivisors)
        if (row.kind == kind) return row;
    return kOtherDivisors;
}

/// value - r x cut, truncated, at least 1 (one draw).
int lowered(int value, int cut) {
    // With value 500, cut 100 and r = 0.5, the result is 450.
    const float r = RandomDraws::fraction();
    return std::max(RandomDraws::truncate(static_cast<float>(value) - r * static_cast<float>(cut)), 1);
}

}  // namespace

// The arithmetic is unsigned, so large values wrap instead of overflowing.
std::uint32_t SquadAverages::check(int attack, int health) {
    const auto* k = constants::kAveragesCheck;
    const auto a = static_cast<std::uint32_t>(attack);
    const auto h = static_cast<std::uint32_t>(health);
    const std::uint32_t word = k[0] * a + k[1] * h + k[2] * (a ^ h) + k[3];
    // 0 is the cleared state's word; a value in force never takes it.
    return word == 0 ? 1u : word;
}

// The cleared state needs its own test, since check never returns 0, not even for two zero
// averages.
bool SquadAverages::isConsistent() const {
    const bool cleared = averageAttack.get() == 0 && averageHealth.get() == 0 && averagesCheck.get() == 0;
    return cleared || averagesCheck.get() == check(averageAttack.get(), averageHealth.get());
}

void SquadAverages::clear() {
    averageAttack.set(0);
    averageHealth.set(0);
    averagesCheck.set(0);
}

void SquadAverages::set(int attack, int health) {
    averageAttack.set(attack);
    averageHealth.set(health);
    averagesCheck.set(check(attack, health));
}

void SquadAverages::update(ActionDelegate& actions, CharObject* character,
                           const engine::RefVector<MonterObject>& playerUnits) {
    // Returning before the clear keeps a mismatched state as it is, and isInForce stays false for
    // it.
    if (!isConsistent()) return;
    clear();
    if (!character) return;
    const GuardedReads reads(actions, character);
    const int characterLevel = reads.stat(CharacterRead::Level);
    if (characterLevel < kFirstLevel) return;
    int heroes = 0;
    int strong = 0;
    // Summed in 64 bits, so adding up many heroes cannot overflow an int total.
    long long attack = 0;
    long long health = 0;
    for (MonterObject* unit : playerUnits) {
        HeroObject* hero = unit->hero;
        if (!hero || hero->battleRole.get() != HeroObject::kBattleRoleSquad) continue;
        // One hero far below the character keeps the averages off.
        if (reads.hero(HeroRead::Level, hero) < characterLevel - kMostLevelsBelow) return;
        ++heroes;
        if (reads.hero(HeroRead::Grade, hero) > kStrongGrade) ++strong;
        // Attack is the sum of both kinds here, and weaken compares the same sum.
        attack += hero->stat(HeroStat::InnerAttack).get() + hero->stat(HeroStat::OuterAttack).get();
        health += hero->stat(HeroStat::MaxLife).get();
    }
    // Also keeps the divisions at the end from dividing by zero.
    if (heroes < 1) return;
    // Always finds a row, because levels under 50 have returned already and the last row starts
    // there.
    const RuleRow* rule = std::find_if(std::begin(kRules), std::end(kRules),
                                       [characterLevel](const RuleRow& row) { return characterLevel >= row.fromLevel; });
    // At level 80 with five heroes, at least three must be strong.
    if (heroes < rule->leastHeroes || strong < heroes - rule->weakAllowed) return;
    set(static_cast<int>(attack / heroes), static_cast<int>(health / heroes));
}

void SquadAverages::weaken(ActionDelegate& actions, HeroObject& hero) const {
    if (!isInForce() || hero.upc.get() != actions.getUpcCk(&hero)) return;
    const DivisorRow& divisors = divisorsOf(hero.battleRole.get());
    bool changed = false;
    IntCell& inner = hero.stat(HeroStat::InnerAttack);
    IntCell& outer = hero.stat(HeroStat::OuterAttack);
    // Inner 600 and outer 400 against an average of 700 give an excess of 300. With divisor 2 the
    // cut is 150 for each stat, and draws of 0.5 leave 525 and 325.
    const long long excess = static_cast<long long>(inner.get()) + outer.get() - averageAttack.get();
    if (excess > 0) {
        const int cut = static_cast<int>(excess / divisors.attack);
        inner.set(lowered(inner.get(), cut));
        outer.set(lowered(outer.get(), cut));
        changed = true;
    }
    IntCell& life = hero.stat(HeroStat::MaxLife);
    const long long surplus = static_cast<long long>(life.get()) - averageHealth.get();
    if (surplus > 0) {
        // A life of 1000 against an average of 800 has a surplus of 200; for kind 10 the cut is
        // 20, and a draw of 0.5 leaves 990.
        life.set(lowered(life.get(), static_cast<int>(surplus / divisors.health)));
        changed = true;
    }
    // The entry test compares this word, so it is taken again after the stats have changed.
    if (changed) hero.upc.set(actions.getUpcCk(&hero));
}

}  // namespace game
