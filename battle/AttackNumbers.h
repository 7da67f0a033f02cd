#pragma once

namespace game {

class HeroObject;
class SkillObjectOpen;

/// The numbers an attack carries to its shots, from the skill, its level, the owned
/// skill's support percent and the attacker's hero.
struct AttackNumbers {
    static constexpr int kBasicRange = 50;

    int damage = 0;
    int bonusDamage = 0;
    int effectChance = 0;
    int effectValue = 0;
    int range = kBasicRange;

    /// A basic attack: the outer attack at short range.
    static AttackNumbers basic(const HeroObject& hero);
    static AttackNumbers forSkill(const SkillObjectOpen& skill, int level, int supportPercent, const HeroObject& hero);
    /// A power scaled by the hero's battle role: the player's side and plain enemies
    /// three quarters, a ranked opponent half, other roles a quarter (halved twice).
    static int scaleByRole(int power, int battleRole);
};

}  // namespace game
