#pragma once

#include <array>
#include <cstddef>

#include "core/Cell.h"
#include "core/ItemObject.h"
#include "core/NhanduyenObject.h"
#include "core/SkillObject.h"
#include "engine/RefVector.h"
#include "engine/Ref.h"

namespace game {

/// The fifty derived battle stats of a hero, in declaration order; the stat calculator
/// rebuilds them from scratch at every recalculation. Element k is 1-5 (Metal .. Fire).
enum class HeroStat : std::size_t {
    InnerAttack, OuterAttack, MaxLife, MaxMana, ExtraPool, CritChance, Accuracy, Dodge, MoveSpeed,
    Resistance1, Resistance2, Resistance3, Resistance4, Resistance5,
    CritDamage, InnerAttackSpeed, OuterAttackSpeed, LifeSteal, ManaSteal, Luck,
    EffectChance1, EffectChance2, EffectChance3, EffectChance4, EffectChance5,
    EffectDuration1, EffectDuration2, EffectDuration3, EffectDuration4, EffectDuration5,
    Reflect, Option179, ManaShield, HitBonus, ResistancePierce, EffectDurationCut,
    LifeRegenPerSecond, ManaRegenPerSecond, LifeRegenPerTurn, ManaRegenPerTurn,
    ExtraHit, ResistanceCapBonus, DoubleCastChance, ExperienceBonus, DamageBonus,
    ReflectResistance, EffectDurationBonus, RestraintBonus, DamageAbsorb, Option362,
    Count
};
inline constexpr std::size_t kHeroStatCount = static_cast<std::size_t>(HeroStat::Count);
static_assert(kHeroStatCount == 50);

/// An owned hero, also the hero of every battle unit. Guarded cells are scrambled with
/// the type id `a` (hero accessors); role 678 heroes hold plain values in them.
class HeroObject : public engine::Ref {
public:
    static constexpr int kPotentialLines = 4;
    static constexpr int kMeridians = 8;
    static constexpr int kBattleRoleSquad = -789;
    static constexpr int kBattleRoleRanked = 678;

    static HeroObject* create();

    HeroObject() = default;
    virtual bool init();

    IntCell& stat(HeroStat which) { return stats[static_cast<std::size_t>(which)]; }
    const IntCell& stat(HeroStat which) const { return stats[static_cast<std::size_t>(which)]; }

    IntCell a;  ///< type id (HeroObjectOpen); multiplier of the scrambled cells
    IntCell b;  ///< serial; 0 while the hero is being built
    std::array<GuardedValue, kPotentialLines> potentialLines;  ///< p1-p4; codes 201-204
    GuardedValue s;  ///< star experience; code 69
    GuardedValue p;  ///< grade; code 49
    GuardedValue r;  ///< rebirth count; code 30
    GuardedValue l;  ///< level; code 31
    GuardedValue e;  ///< experience; code 36
    IntCell weaponLookId;       ///< definition id of the worn weapon
    IntCell weaponLookVariant;  ///< 3, 10 or 15 by the weapon's tier, else 0
    IntCell mountLookId;        ///< definition id of the worn mount
    IntCell effectHeight;       ///< pixels a raised unit lifts its marked buff pictures; 0 unless a look sets it
    std::array<IntCell, kHeroStatCount> stats;
    std::array<FlagCell, 3> supportFlags;  ///< set by buffs 611, 612 and 613
    IntCell waterEffectChance;
    std::array<IntCell, kPotentialLines> potentialPoints;   ///< t1-t4: strength, agility, vitality, inner power
    std::array<IntCell, kPotentialLines> potentialBonuses;  ///< derived additions to t1-t4, at most 115 each
    std::array<GuardedValue, 2> bonusValues;                ///< b1, b2; codes 205, 206
    std::array<GuardedValue, kMeridians> meridians;         ///< k1-k8; codes 61-68
    engine::RefVector<ItemObject> it;                       ///< worn items (state 1)
    engine::RefVector<SkillObject> skills;                  ///< learned skills
    engine::RefVector<NhanduyenObject> bonds;               ///< the three bonds
    engine::RefVector<SkillObject> grantedSkills;           ///< granted by worn items, rebuilt each recalculation
    IntCell i;     ///< formation slot: 0 none, else 1-based
    UIntCell ck;   ///< getHeroCk2
    UIntCell ck4;  ///< getHeroCk4
    FlagCell riding;
    IntCell battleRole;  ///< 0 owned, -789 squad on a map, 678 ranked opponent, others AI units
    IntCell upc;         ///< upgrade check word, getUpcCk
};

}  // namespace game
