#pragma once

#include <bitset>

namespace game {

class ItemObject;
class PlayerClass;

/// The 5 x 4 box of the popups that take items from the bag panel (delivery board, exchange
/// screen): which cells are covered, where a dropped item lands and whether it fits. Cell k
/// is row k / 5 (0 on top), column k % 5; an item's cell is its top-left one.
class BoxGrid {
public:
    static constexpr int kColumns = 5;
    static constexpr int kRows = 4;
    static constexpr int kCells = kColumns * kRows;

    /// The top-left cell of a w x h item dropped over `cell`, centred on it.
    static int targetCell(int cell, int width, int height);

    /// The item's definition lies wholly inside the box on free cells from `cell`.
    bool fits(const PlayerClass& player, int cell, const ItemObject& item) const;
    /// Covers or frees the cells of the item at its own cell.
    void mark(const PlayerClass& player, const ItemObject& item, bool taken);
    bool isTaken(int cell) const { return cell >= 0 && cell < kCells && taken_.test(static_cast<std::size_t>(cell)); }
    void clear() { taken_.reset(); }

private:
    std::bitset<kCells> taken_;
};

}  // namespace game
