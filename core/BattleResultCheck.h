#pragma once

namespace game {

class CharObject;

/// The check value a finished battle hands its result screen: the battle passes it
/// unchanged for a defeat and negated for a victory, and the screen derives it again to
/// read the outcome. One derivation for both sides.
class BattleResultCheck {
public:
    enum class Outcome { Victory, Defeat, Unknown };

    /// Positive and never 0, so that a victory's value is its exact negation.
    static int value(const CharObject& character);
    /// Unknown for a value of neither form.
    static Outcome outcomeOf(const CharObject& character, int resultValue);
};

}  // namespace game
