#pragma once

#include <bitset>

#include "engine/Geometry.h"

namespace game {

/// The shop's goods grid: 77 cells of 30 x 30 in 7 columns and 11 rows, cell k (0-based,
/// row-major from the bottom row) in column k mod 7 and row k / 7. Goods go only into the
/// first ten rows; the eleventh is drawn but never filled.
class ShopGrid {
public:
    static constexpr int kColumns = 7;
    static constexpr int kRows = 11;
    static constexpr int kCells = kColumns * kRows;
    static constexpr int kFilledRows = 10;
    static constexpr float kCellSize = 30.0f;

    static engine::Vec2 cellCentre(int cell);

    /// `checkBoxIn`: a good of c x h cells fits with its top-left corner at `cell`.
    bool checkBoxIn(int cell, int width, int height) const;
    /// `updateBoxIn`: marks (or frees) the good's cells.
    void updateBoxIn(int cell, int width, int height, bool occupied);
    /// The first cell, counted from 0, where the good fits; -1 for none.
    int firstFit(int width, int height) const;
    void clear() { occupied_.reset(); }
    bool isOccupied(int cell) const { return cell >= 0 && cell < kCells && occupied_[static_cast<std::size_t>(cell)]; }

private:
    std::bitset<kCells> occupied_;
};

}  // namespace game
