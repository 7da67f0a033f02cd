/*
 * Works out the slot a worn item belongs in, or nothing when its stored slot does not fit its
 * type. The first table row covering the type decides alone; later rows are not tried.
 */
#include "screens/start/WornSlotRule.h"

namespace game {

std::optional<int> WornSlotRule::slotFor(int type, int storedSlot) {
    for (const WornSlotRow& row : kWornSlotRows) {
        if (type < row.firstType || type > row.lastType) continue;
        switch (row.kind) {
            case WornSlotKind::Range:
                if (storedSlot >= row.firstSlot && storedSlot <= row.lastSlot) return storedSlot;
                return std::nullopt;
            case WornSlotKind::TypePlusFive:
                if (storedSlot == type + 5) return storedSlot;
                return std::nullopt;
            case WornSlotKind::LoweredToPlusFive:
                // Type 3 with stored slot 10 gives 8, while stored slot 7 gives nothing.
                if (storedSlot >= type + 5) return type + 5;
                return std::nullopt;
        }
    }
    // A type that no row covers fits only the slot with its own number.
    if (storedSlot == type) return storedSlot;
    return std::nullopt;
}

}  // namespace game
