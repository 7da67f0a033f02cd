/*
 * Keeps the occupancy of a small item box as one bit per cell. A drop is turned into a top-left
 * cell by `targetCell`, tested by `fits` and then recorded by `mark`, which changes nothing but
 * the bits.
 */
#include "views/activities/BoxGrid.h"

#include <algorithm>

#include "core/ItemObject.h"
#include "core/ItemObjectOpen.h"
#include "core/PlayerClass.h"

namespace game {

// Half the size, rounded down, is taken off: a 2 x 3 item over cell 12 (column 2, row 2) gets
// column 1, row 1, so cell 6.
int BoxGrid::targetCell(int cell, int width, int height) {
    const int column = std::min(kColumns - 1, std::max(0, cell % kColumns - width / 2));
    const int row = std::min(kColumns - 1, std::max(0, cell / kColumns - height / 2));
    return row * kColumns + column;
}

bool BoxGrid::fits(const PlayerClass& player, int cell, const ItemObject& item) const {
    const ItemObjectOpen* definition = player.itemDefs.objectForKey(item.a.get());
    if (!definition || cell < 0) return false;
    const int width = definition->c.get();
    const int height = definition->h.get();
    // Without this test a wide item would wrap onto the next row.
    if (cell % kColumns + width > kColumns) return false;
    for (int r = 0; r < height; ++r)
        for (int col = 0; col < width; ++col) {
            const int covered = cell + col + kColumns * r;
            if (covered >= kCells || taken_.test(static_cast<std::size_t>(covered))) return false;
        }
    return true;
}

// Uses the item's stored cell, so free the old cells before changing `f`.
void BoxGrid::mark(const PlayerClass& player, const ItemObject& item, bool taken) {
    const ItemObjectOpen* definition = player.itemDefs.objectForKey(item.a.get());
    if (!definition) return;
    for (int r = 0; r < definition->h.get(); ++r)
        for (int col = 0; col < definition->c.get(); ++col)
            if (const int covered = item.f.get() + col + kColumns * r; covered >= 0 && covered < kCells)
                taken_.set(static_cast<std::size_t>(covered), taken);
}

}  // namespace game
