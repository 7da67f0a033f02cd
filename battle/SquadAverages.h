#pragma once

#include <cstdint>

#include "core/Cell.h"
#include "engine/RefVector.h"

namespace game {

class ActionDelegate;
class CharObject;
class HeroObject;
class MonterObject;

/// From character level 50 the squad's average attack and health, guarded by a check
/// value; enemy heroes stronger than them are weakened toward them. All three 0 is the
/// cleared state: not in force, and consistent.
class SquadAverages {
public:
    /// Clears and recomputes from the squad heroes among `playerUnits`; leaves the
    /// averages alone when they disagree with their check.
    void update(ActionDelegate& actions, CharObject* character, const engine::RefVector<MonterObject>& playerUnits);
    /// Pulls an enemy hero's attack and maximum life toward the averages (draws three
    /// fractions when both parts apply); nothing while not in force or when the hero's
    /// upgrade check word fails.
    void weaken(ActionDelegate& actions, HeroObject& hero) const;

    bool isConsistent() const;
    bool isInForce() const { return averagesCheck.get() != 0 && isConsistent(); }
    static std::uint32_t check(int attack, int health);

    IntCell averageAttack;
    IntCell averageHealth;
    UIntCell averagesCheck;

private:
    void clear();
    void set(int attack, int health);
};

}  // namespace game
