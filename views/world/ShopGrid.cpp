/*
 * Places goods on the shop grid by keeping one occupied bit per cell. firstFit searches with
 * checkBoxIn but reserves nothing, so the caller marks the returned cell with updateBoxIn before
 * placing the next good.
 */
#include "views/world/ShopGrid.h"

#include "engine/Log.h"

namespace game {

engine::Vec2 ShopGrid::cellCentre(int cell) {
    const int column = cell % kColumns;
    const int row = cell / kColumns;
    return {195.0f + kCellSize * static_cast<float>(column), 385.0f - kCellSize * static_cast<float>(row)};
}

bool ShopGrid::checkBoxIn(int cell, int width, int height) const {
    engine::log("kt cot in  => %d", cell);
    if (cell < 0 || width < 1 || height < 1) return false;
    // Stops a good from wrapping into the next row: width 2 at cell 6 gives 6 + 2 = 8, over 7
    // columns.
    if (cell % kColumns + width > kColumns || cell / kColumns + height > kFilledRows) return false;
    for (int j = 0; j < height; ++j) {
        for (int i = 0; i < width; ++i) {
            const int box = cell + i + kColumns * j;
            engine::log("kt box = %d", box);
            if (box >= kCells || occupied_[static_cast<std::size_t>(box)]) return false;
        }
    }
    return true;
}

void ShopGrid::updateBoxIn(int cell, int width, int height, bool occupied) {
    engine::log("kt update = %dx%d", cell % kColumns + 1, cell / kColumns + 1);
    for (int j = 0; j < height; ++j) {
        for (int i = 0; i < width; ++i) {
            // Cells off the grid are skipped, but columns are not checked, so pass a place that
            // checkBoxIn accepted.
            const int box = cell + i + kColumns * j;
            if (box < 0 || box >= kCells) continue;
            engine::log("kt update box = %d", box);
            occupied_[static_cast<std::size_t>(box)] = occupied;
        }
    }
}

int ShopGrid::firstFit(int width, int height) const {
    for (int cell = 0; cell < kCells; ++cell)
        if (checkBoxIn(cell, width, height)) return cell;
    return -1;
}

}  // namespace game
