#pragma once

#include <array>
#include <optional>

namespace game {

enum class WornSlotKind {
    Range,             ///< a slot from `firstSlot` to `lastSlot`
    TypePlusFive,      ///< exactly type + 5
    LoweredToPlusFive  ///< type + 5; a larger stored slot is lowered to it, a smaller one refused
};

struct WornSlotRow {
    int firstType;
    int lastType;
    WornSlotKind kind;
    int firstSlot;
    int lastSlot;
};

/// Every type not listed (4-20, 22-30, 43, 44 and types outside 1-45) sits in the slot
/// equal to its type.
inline constexpr std::array<WornSlotRow, 9> kWornSlotRows{{
    {1, 1, WornSlotKind::Range, 0, 0},
    {2, 2, WornSlotKind::Range, 1, 1},
    {3, 3, WornSlotKind::Range, 2, 3},
    {21, 21, WornSlotKind::Range, 22, 31},
    {31, 31, WornSlotKind::Range, 21, 21},
    {32, 32, WornSlotKind::Range, 32, 36},
    {33, 37, WornSlotKind::TypePlusFive, 0, 0},
    {38, 42, WornSlotKind::LoweredToPlusFive, 0, 0},
    {45, 45, WornSlotKind::Range, 145, 146},
}};

/// Where a worn item of each definition type may sit on its hero (the item's cell `f`
/// in state 1), as the save-file loader enforces it.
class WornSlotRule {
public:
    /// The slot the item keeps (the stored one, or the lowered one); none when the item
    /// may not sit there.
    static std::optional<int> slotFor(int type, int storedSlot);
};

}  // namespace game
