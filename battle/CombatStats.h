#pragma once

#include "core/HeroObject.h"

namespace game {

/// The hero cells the hit rules read, by the names the battle gives them.
enum class CombatStat : std::size_t {
    accuracy, dodge, hitBonus, resist1, resist2, resist3, resist4, resist5, resistPierce, elementBonus,
    critChance, critDamagePercent, damageReduction, manaShieldPercent, damageBonusPercent, extraHitPercent,
    hpLeechPercent, mpLeechPercent, reflectPower, reflectResist, statusDuration, slowChance,
    statusChanceBonus1, statusChanceBonus2, statusChanceBonus3, statusChanceBonus4, statusChanceBonus5,
    statusTimeBonus1, statusTimeBonus2, statusTimeBonus3, statusTimeBonus4, statusTimeBonus5, maxHp, maxMp,
    Count
};

/// The stat behind a combat name; 0 without a hero.
int combatStat(const HeroObject* hero, CombatStat which);
/// The k-th (1-5) of a run of five names starting at `first`.
int combatStatOf(const HeroObject* hero, CombatStat first, int k);

}  // namespace game
