#pragma once

#include <bitset>
#include <cstddef>
#include <vector>

namespace game {

class ItemObject;
class ItemObjectOpen;
class PlayerClass;

/// The 11 x 9 bag grid held by the player record. Cell k (0-98) lies in column k mod 11
/// and row k div 11, row 0 at the top; an item covers its definition's width (`c`)
/// to the right of its top-left cell and its height (`h`) below it.
class BagGrid {
public:
    static constexpr int kColumns = 11;
    static constexpr int kRows = 9;
    static constexpr int kCells = kColumns * kRows;
    /// getBox's answer when no cell fits.
    static constexpr int kNoRoom = 1000;

    explicit BagGrid(PlayerClass& player) : player_(player) {}

    /// checkBox: whether an item of `definition` fits with its top-left corner at `cell`.
    /// A cell outside 0-98 or a missing definition never fits.
    bool checkBox(int cell, const ItemObjectOpen* definition) const;
    /// getBox: the first cell in reading order where the definition fits, or kNoRoom.
    int getBox(const ItemObjectOpen* definition) const;
    /// updateBox: marks (occupy) or clears the cells the item covers at its recorded
    /// cell, sized by its definition in the player record. An item without a
    /// definition or with a cell outside 0-98 changes nothing.
    void updateBox(const ItemObject* item, bool occupy);

    bool isTaken(int cell) const;
    int freeCells() const;
    /// Whether items of these definitions, placed one after another at the first cell
    /// each fits, all find room; the bag itself is left as it is. A null entry needs none.
    bool fitsInOrder(const std::vector<const ItemObjectOpen*>& definitions) const;

private:
    using Cells = std::bitset<kCells>;
    static bool fits(const Cells& taken, int cell, const ItemObjectOpen& definition);
    static void cover(Cells& taken, int cell, const ItemObjectOpen& definition);

    PlayerClass& player_;
};

}  // namespace game
