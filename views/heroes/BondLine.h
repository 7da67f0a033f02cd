#pragma once

#include <string>

#include "engine/Geometry.h"
#include "engine/RefVector.h"

namespace game {

class ActionDelegate;
class HeroObject;
class PlayerClass;

/// A hero bond as the bonds tab and the hero detail popup show it: the bonus as one line
/// in the format its attribute class gives, and whether the bond is in force among a
/// list of heroes. Both views take it from here so the two never drift apart.
class BondLine {
public:
    /// The classes of a text id, by the line they show.
    enum Shape : int {
        kPlain = 0,          ///< "%s: %d"
        kPoints = 2,         ///< "%s: %d %s" with text 192
        kPercent = 3,        ///< "%s: +%d%"
        kPlusPoints = 4,     ///< "%s: +%d %s" with text 192
        kMinusPercent = 5,   ///< "%s: -%d%"
        kMinus = 7,          ///< "%s: -%d"
        kCaption = 55,       ///< the text alone
        kSkill = 1000,       ///< "%s [%s] +%d %s": text 23, the skill's name, the value, text 16
    };
    enum class State { NotOwned, Owned, InForce };

    /// The class of a text id (checkUpcType).
    static int checkUpcType(int textId);
    /// The text id of an attribute kind: kinds above 3000 count less 3000.
    static int textIdOf(int kind);
    /// The bonus line of attribute kind `kind` with value `value`.
    static std::string format(ActionDelegate& host, const PlayerClass& player, int kind, int value);

    /// In force at the first hero of the linked type (check words holding) that stands in
    /// the squad; owned when such heroes exist but none stands; heroes whose words fail
    /// are skipped.
    static State stateIn(ActionDelegate& host, const engine::RefVector<HeroObject>& heroes, int linkedType);
    /// The squad icon of a state; empty for a type nobody owns.
    static std::string iconOf(State state);
    /// Both labels: white in force, else grey.
    static engine::Color3B colourOf(State state);
};

}  // namespace game
