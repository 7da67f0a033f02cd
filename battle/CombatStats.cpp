#include "battle/CombatStats.h"

#include <array>

namespace game {
namespace {

using S = HeroStat;
// Names the calculator has no cell of its own for take the cell of the option that feeds them:
// 334 restraint (elementBonus), 349 absorb (damageReduction), 331 duration (statusDuration),
// 362 the slowing chance.
constexpr std::array<HeroStat, static_cast<std::size_t>(CombatStat::Count)> kCells{{
    S::Accuracy, S::Dodge, S::HitBonus, S::Resistance1, S::Resistance2, S::Resistance3, S::Resistance4,
    S::Resistance5, S::ResistancePierce, S::RestraintBonus, S::CritChance, S::CritDamage, S::DamageAbsorb,
    S::ManaShield, S::DamageBonus, S::ExtraHit, S::LifeSteal, S::ManaSteal, S::Reflect, S::ReflectResistance,
    S::EffectDurationBonus, S::Option362, S::EffectChance1, S::EffectChance2, S::EffectChance3,
    S::EffectChance4, S::EffectChance5, S::EffectDuration1, S::EffectDuration2, S::EffectDuration3,
    S::EffectDuration4, S::EffectDuration5, S::MaxLife, S::MaxMana,
}};
static_assert(kCells.size() == 34);

}  // namespace

int combatStat(const HeroObject* hero, CombatStat which) {
    if (!hero) return 0;
    return hero->stat(kCells[static_cast<std::size_t>(which)]).get();
}

int combatStatOf(const HeroObject* hero, CombatStat first, int k) {
    if (k < 1 || k > 5) return 0;
    return combatStat(hero, static_cast<CombatStat>(static_cast<std::size_t>(first) + static_cast<std::size_t>(k - 1)));
}

}  // namespace game
