#pragma once

#include <array>
#include <cstdint>

#include "core/Cell.h"
#include "core/PlayerClass.h"

namespace game {

/// The write counter of each storage chest, kept on the player record and stored by the
/// item file, with the check value over the four counters and the character's `sit`.
/// A chest file is accepted only with the counter its last write left.
class ChestStamps {
public:
    /// A counter at this value lets its chest's file through whatever its `vl4`; the
    /// support codes set it when they reset a chest.
    static constexpr int kAnyContent = -113;
    /// Chests 1 to 4 by their codes, which are also their items' location.
    static constexpr std::array<int, 4> kChestCodes{22222, 2, 22, 2222};

    /// The counter of a chest code; null for any other code.
    static IntCell* counterOf(PlayerClass& player, int chestCode);
    static bool checkHolds(const PlayerClass& player);
    static void storeCheck(PlayerClass& player);
    /// The counter after one more write: a small random step, or a small random restart
    /// when the step would reach the ceiling; never the old value (draws one or two).
    static int nextValue(int old);
};

}  // namespace game
