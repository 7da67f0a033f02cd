/*
 * Keeps the occupancy bits of the player's bag and answers where an item of a given size can go.
 * Each question about room ends in fits, which tests one rectangle against a set of bits: the
 * player's own, or a scratch copy when several items are tried in a row. Only updateBox changes
 * the player's bits, so callers find a cell first and mark it afterwards.
 */
#include "items/BagGrid.h"

#include "core/ItemObject.h"
#include "core/ItemObjectOpen.h"
#include "core/PlayerClass.h"
#include "engine/Log.h"

namespace game {
namespace {

bool isCell(int cell) { return cell >= 0 && cell < BagGrid::kCells; }

}  // namespace

int BagGrid::freeCells() const { return static_cast<int>(player_.bagGrid.size() - player_.bagGrid.count()); }

bool BagGrid::isTaken(int cell) const { return isCell(cell) && player_.bagGrid.test(static_cast<std::size_t>(cell)); }

bool BagGrid::checkBox(int cell, const ItemObjectOpen* definition) const {
    if (definition == nullptr || !isCell(cell)) {
        engine::logTagged("bag", "checkBox refused: cell %d, definition %s", cell, definition ? "given" : "missing");
        return false;
    }
    return fits(player_.bagGrid, cell, *definition);
}

bool BagGrid::fits(const Cells& taken, int cell, const ItemObjectOpen& definition) {
    const int width = definition.c.get();
    const int height = definition.h.get();
    const int column = cell % kColumns;
    const int row = cell / kColumns;
    // Without the edge test the cell arithmetic would run on into the next row: width 2 at cell 10
    // would claim cells 10 and 11, and 11 is column 0 of row 1.
    if (column + width > kColumns || row + height > kRows) return false;
    for (int i = 0; i < width; ++i) {
        for (int j = 0; j < height; ++j) {
            const int covered = (row + j) * kColumns + column + i;
            if (!isCell(covered) || taken.test(static_cast<std::size_t>(covered))) return false;
        }
    }
    return true;
}

// Tests only the grid's range and not the right edge, so it expects a cell that fits has accepted.
void BagGrid::cover(Cells& taken, int cell, const ItemObjectOpen& definition) {
    for (int i = 0; i < definition.c.get(); ++i)
        for (int j = 0; j < definition.h.get(); ++j)
            if (const int covered = cell + i + kColumns * j; isCell(covered)) taken.set(static_cast<std::size_t>(covered));
}

// Greedy and dependent on order: each item takes its first fitting cell and none is moved later,
// so false means this order fails, not that no arrangement exists.
bool BagGrid::fitsInOrder(const std::vector<const ItemObjectOpen*>& definitions) const {
    Cells taken = player_.bagGrid;
    for (const ItemObjectOpen* definition : definitions) {
        if (!definition) continue;
        int cell = 0;
        while (cell < kCells && !fits(taken, cell, *definition)) ++cell;
        if (cell == kCells) return false;
        cover(taken, cell, *definition);
    }
    return true;
}

int BagGrid::getBox(const ItemObjectOpen* definition) const {
    // Returning here keeps checkBox from logging a refusal for each of the 99 cells.
    if (definition == nullptr) return kNoRoom;
    for (int cell = 0; cell < kCells; ++cell) {
        if (checkBox(cell, definition)) return cell;
    }
    return kNoRoom;
}

void BagGrid::updateBox(const ItemObject* item, bool occupy) {
    if (item == nullptr) return;
    const ItemObjectOpen* definition = player_.itemDefs.objectForKey(item->a.get());
    const int anchor = item->f.get();
    if (definition == nullptr || !isCell(anchor)) {
        engine::logTagged("bag", "updateBox refused: definition %d, cell %d", item->a.get(), anchor);
        return;
    }
    for (int i = 0; i < definition->c.get(); ++i) {
        for (int j = 0; j < definition->h.get(); ++j) {
            const int covered = anchor + i + kColumns * j;
            if (isCell(covered)) player_.bagGrid.set(static_cast<std::size_t>(covered), occupy);
        }
    }
}

}  // namespace game
