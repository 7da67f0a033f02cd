#pragma once

namespace game {

class MonterObject;
class SkillObjectOpen;

/// The one attack the battle screen has started and not fired yet; each start that gets
/// past its checks overwrites it. Attacker and target are observed, not owned, and are
/// cleared when their unit leaves the map.
struct PendingAttack {
    bool approach = false;  ///< the attacker walks up and the walk fires
    MonterObject* attacker = nullptr;
    MonterObject* target = nullptr;
    SkillObjectOpen* skill = nullptr;  ///< none for a basic attack
    int level = 0;
    int damage = 0;
    int bonusDamage = 0;
    int effectChance = 0;
    int effectValue = 0;
    int range = 0;
};

}  // namespace game
