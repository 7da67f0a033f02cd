#pragma once

namespace game {

class ActionDelegate;
class PlayerClass;

/// The combat power the city shows: a sum over the squad heroes' guarded stats, potential,
/// skills, worn items and bonds, plus the card-slot items. 32-bit wrapping arithmetic.
class CombatPower {
public:
    /// Card-slot items of this definition type count nothing.
    static constexpr int kUncountedCardType = 305;

    static int compute(PlayerClass& player, ActionDelegate& delegate);
};

}  // namespace game
