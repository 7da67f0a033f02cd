/*
 * Turns a hero's stats and a skill's growth values into the numbers an attack carries. For a
 * skill, the power at its level is scaled by battle role, raised by the support percent, and only
 * then joined by the hero's attack stat, which neither step scales. Fields whose condition fails
 * keep their defaults.
 */
#include "battle/AttackNumbers.h"

#include <array>
#include <cstdint>

#include "core/HeroObject.h"
#include "core/SkillObjectOpen.h"

namespace game {
namespace {

constexpr int kRankedRole = HeroObject::kBattleRoleRanked;
constexpr int kBothAttacksKind = 185;
constexpr int kFirstInnerKind = 186;
constexpr int kLastInnerKind = 190;
constexpr std::array<int, 3> kBonusTiers{90, 100, 150};
constexpr int kBonusLevel = 11;

int attackStat(const SkillObjectOpen& skill, const HeroObject& hero) {
    const int kind = skill.u[0].get();
    const int inner = hero.stat(HeroStat::InnerAttack).get();
    const int outer = hero.stat(HeroStat::OuterAttack).get();
    if (kind == kBothAttacksKind) return inner + outer;
    if (kind >= kFirstInnerKind && kind <= kLastInnerKind) return inner;
    return outer;
}

/// int(P x support / 100 + P), the product taken whole first.
int withSupport(int power, int supportPercent) {
    // Multiplied in 64 bits, since a large power times the percent could overflow an int.
    const auto product = static_cast<std::int64_t>(power) * supportPercent;
    return static_cast<int>(static_cast<double>(product) / 100.0 + power);
}

bool isBonusTier(int tier) {
    for (const int each : kBonusTiers)
        if (each == tier) return true;
    return false;
}

}  // namespace

int AttackNumbers::scaleByRole(int power, int battleRole) {
    const double p = power;
    if (battleRole < 1) return static_cast<int>(p * 0.75);
    if (battleRole == kRankedRole) return static_cast<int>(p * 0.5);
    // Cut to a whole number after each halving: 103 gives 51, then 25.
    return static_cast<int>(static_cast<int>(p * 0.5) * 0.5);
}

AttackNumbers AttackNumbers::basic(const HeroObject& hero) {
    AttackNumbers numbers;
    numbers.damage = hero.stat(HeroStat::OuterAttack).get();
    return numbers;
}

AttackNumbers AttackNumbers::forSkill(const SkillObjectOpen& skill, int level, int supportPercent,
                                      const HeroObject& hero) {
    const int role = hero.battleRole.get();
    // With v[0] 100, n[0] 10, level 3 and a role below 1, 130 becomes 97; support 20 makes it 116,
    // and an attack of 50 gives 166 damage.
    const int power = scaleByRole(skill.v[0].get() + skill.n[0].get() * level, role);
    const int attack = attackStat(skill, hero);
    AttackNumbers numbers;
    numbers.damage = withSupport(power, supportPercent) + attack;
    if (isBonusTier(skill.l.get()) && level >= kBonusLevel && skill.u[2].get() > 0) {
        const int bonus = scaleByRole(skill.v[2].get() + skill.n[2].get() * level, role);
        // The second hit takes a fifth of the attack, rounded down by integer division.
        numbers.bonusDamage = withSupport(bonus, supportPercent) + attack / 5;
    }
    if (skill.u[1].get() > 0) numbers.effectChance = skill.v[1].get() + skill.n[1].get() * level;
    // v[4] counts only when n5 is positive; otherwise the effect value stays 0.
    if (skill.n5.get() > 0.0f)
        numbers.effectValue = static_cast<int>(skill.n5.get() * static_cast<float>(level) + static_cast<float>(skill.v[4].get()));
    numbers.range = skill.b.get();
    return numbers;
}

}  // namespace game
