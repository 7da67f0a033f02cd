#pragma once

#include "items/UpcState.h"
#include "items/WornItemApplier.h"

namespace game {

class HeroObject;

/// The battle arrays: each of the seven covers five of the nine formation slots, and a
/// covered squad hero also receives the items of the array's special slots.
class BattleArrays {
public:
    /// Whether array 1-7 covers formation slot 1-9; any other array covers nothing.
    static bool covers(int array, int slot);

    BattleArrays(UpcState& state, WornItemApplier& items) : state_(state), items_(items) {}

    /// Step 9: only for squad heroes on a map (the character's active array and card
    /// slots) and ranked opponents' heroes (the opponent's array and items).
    void applyArrayItems(HeroObject& hero);

private:
    UpcState& state_;
    WornItemApplier& items_;
};

}  // namespace game
