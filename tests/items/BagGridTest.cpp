/*
 * Checks how game::BagGrid finds room for items and marks the cells they cover. The bag is 11
 * columns by 9 rows, numbered along the rows from 0 to 98, so the cell below any cell is 11
 * higher. The taken cells live in player.bagGrid, which tests fill directly or through updateBox
 * and which getBox, checkBox and isTaken then answer from. An item's width and height come from
 * its definition, so a test adds the definition before it marks an item.
 */
#include <gtest/gtest.h>

#include "FactoryWorld.h"
#include "engine/Log.h"
#include "items/BagGrid.h"

using game::BagGrid;
using namespace itemtest;

namespace {

class BagGridTest : public FactoryTest {
protected:
    // Both ends are included: 0 to 98 fills the bag.
    void takeRange(int first, int last) {
        for (int cell = first; cell <= last; ++cell) player.bagGrid.set(static_cast<std::size_t>(cell));
    }
    game::ItemObject* placed(int definitionId, int cell) {
        game::ItemObject* item = game::ItemObject::create();
        item->a.set(definitionId);
        item->f.set(cell);
        return item;
    }
    // Built on the base fixture's player, so bits that a test sets in player.bagGrid directly
    // count for this grid too.
    BagGrid grid{player};
};

TEST_F(BagGridTest, FirstFreeCellFollowsReadingOrder) {
    struct Case {
        const char* name;
        int width;
        int height;
        std::vector<int> taken;
        int expected;
    };
    // The lowest free cell wins, going along each row first. An 11 wide item needs a whole row, so
    // one taken cell in row 0 sends it to cell 11. A zero width or height covers no cell, so it
    // fits at 0 even when that cell is taken.
    const Case cases[] = {
        {"empty grid, 1 x 1", 1, 1, {}, 0},
        {"empty grid, 3 x 3", 3, 3, {}, 0},
        {"11 wide fits column 0", 11, 1, {}, 0},
        {"9 high fits row 0", 1, 9, {}, 0},
        {"12 wide never fits", 12, 1, {}, BagGrid::kNoRoom},
        {"10 high never fits", 1, 10, {}, BagGrid::kNoRoom},
        {"cell 0 taken, 2 x 2", 2, 2, {0}, 1},
        {"cell 0 taken, 1 x 1", 1, 1, {0}, 1},
        {"top row taken, 1 x 2", 1, 2, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 11},
        {"11 wide with one cell of row 0 taken", 11, 1, {5}, 11},
        {"zero width fits at 0", 0, 1, {0}, 0},
        {"zero height fits at 0", 1, 0, {0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one player, so marks from the case before must go.
        player.bagGrid.reset();
        for (const int cell : c.taken) player.bagGrid.set(static_cast<std::size_t>(cell));
        EXPECT_EQ(grid.getBox(addItemDef(500, 1, 0, c.width, c.height)), c.expected);
    }
}

TEST_F(BagGridTest, FullGridHasNoRoom) {
    takeRange(0, 98);
    EXPECT_EQ(grid.getBox(addItemDef(500, 1)), BagGrid::kNoRoom);
}

// Cell 10 is the last column of row 0, so an item two wide would wrap to cell 11; from cell 9 it
// covers 9 and 10. Cell 88 is 8 * 11, the start of the last row, with nothing below it.
TEST_F(BagGridTest, ItemCrossingTheRightEdgeDoesNotFitThere) {
    const game::ItemObjectOpen* wide = addItemDef(500, 1, 0, 2, 1);
    EXPECT_FALSE(grid.checkBox(10, wide));  // cells 11 and 12 of the next row are free
    EXPECT_TRUE(grid.checkBox(9, wide));
    EXPECT_FALSE(grid.checkBox(88, addItemDef(501, 1, 0, 1, 2)));  // bottom row, two high
}

TEST_F(BagGridTest, CellsOutsideTheGridAndMissingDefinitionsNeverFit) {
    engine::LogCapture log;
    const game::ItemObjectOpen* small = addItemDef(500, 1);
    for (const int cell : {-1, 99, 1000}) {
        SCOPED_TRACE(cell);
        EXPECT_FALSE(grid.checkBox(cell, small));
    }
    EXPECT_FALSE(grid.checkBox(0, nullptr));
    EXPECT_EQ(grid.getBox(nullptr), BagGrid::kNoRoom);
    EXPECT_FALSE(log.lines().empty());
}

TEST_F(BagGridTest, MarkingCoversWidthRightAndHeightDown) {
    addItemDef(500, 1, 0, 2, 3);
    grid.updateBox(placed(500, 12), true);
    for (int cell = 0; cell < BagGrid::kCells; ++cell) {
        // Cell 12 is row 1, column 1. Two wide and three high gives 12 and 13, then 11 more for
        // each row down: 23 and 24, 34 and 35.
        const bool covered = cell == 12 || cell == 13 || cell == 23 || cell == 24 || cell == 34 || cell == 35;
        EXPECT_EQ(grid.isTaken(cell), covered) << cell;
    }
    grid.updateBox(placed(500, 12), false);
    EXPECT_TRUE(player.bagGrid.none());
}

TEST_F(BagGridTest, MarkingIsIdempotentAndClearingFreeCellsKeepsThemFree) {
    addItemDef(500, 1, 0, 2, 2);
    grid.updateBox(placed(500, 0), true);
    const auto once = player.bagGrid;
    grid.updateBox(placed(500, 0), true);
    EXPECT_EQ(player.bagGrid, once);
    // This clears 40, 41, 51 and 52, well away from the marked 0, 1, 11 and 12.
    grid.updateBox(placed(500, 40), false);
    EXPECT_EQ(player.bagGrid, once);
}

TEST_F(BagGridTest, MarkingNeverTouchesCellsBeyondTheGrid) {
    addItemDef(500, 1, 0, 1, 3);
    // The item would cover 88, 99 and 110, and just 88 exists. checkBox refuses such a place, but
    // updateBox marks the part that lies inside the grid.
    grid.updateBox(placed(500, 88), true);  // a trusted cell from a save file
    EXPECT_EQ(player.bagGrid.count(), 1u);
    EXPECT_TRUE(grid.isTaken(88));
}

TEST_F(BagGridTest, UnplaceableItemsChangeNothing) {
    engine::LogCapture log;
    addItemDef(500, 1, 0, 2, 2);
    grid.updateBox(placed(500, 99), true);
    grid.updateBox(placed(500, -5), true);
    grid.updateBox(placed(777, 0), true);  // no such definition
    grid.updateBox(nullptr, true);
    EXPECT_TRUE(player.bagGrid.none());
    // Bad cells and missing definitions are reported in the log, not silently skipped.
    EXPECT_GE(log.lines().size(), 3u);
}

TEST_F(BagGridTest, ZeroSizedDefinitionMarksNothing) {
    // A height of 2 does not help when the width is 0: the area is still empty.
    addItemDef(500, 1, 0, 0, 2);
    grid.updateBox(placed(500, 0), true);
    EXPECT_TRUE(player.bagGrid.none());
}

}  // namespace
