/*
 * Tests a table view through a source that writes down each question and report it gets. A reload
 * asks for the count, the sizes and then the cells in sight; later offsets, drags and taps add
 * more entries, and the tests compare the journal with what should have been asked. The source is
 * also the delegate, so questions and touch reports share one order. Most figures follow from ten
 * rows of 20 points in a view 80 high: the content is 200 high and its top shows at offset 80 -
 * 200 = -120. World y grows upward, so row 0 has the highest position.
 */
#include <set>
#include <string>
#include <vector>

#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/Scene.h"
#include "engine/SceneDump.h"
#include "engine/TableView.h"
#include "engine/TableViewCell.h"
#include "engine/TableViewDataSource.h"
#include "engine/TableViewDelegate.h"
#include "support/EngineTest.h"
#include "support/ProbeLayer.h"
#include "support/TouchInput.h"

namespace {

using engine::Size;
using engine::TableView;
using engine::TableViewCell;
using engine::Vec2;
using Journal = std::vector<std::string>;

/// Rows of one size; notes every question and report.
class RowSource : public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    Size tableCellSizeForIndex(TableView*, std::size_t idx) override {
        journal.push_back("size " + std::to_string(idx));
        return cellSize;
    }
    // A recycled cell is taken when the table has one, and a new cell is made only when it has
    // none. That makes the size of cellsMade the number of cells the table really needed.
    TableViewCell* tableCellAtIndex(TableView* table, std::size_t idx) override {
        journal.push_back("cell " + std::to_string(idx));
        TableViewCell* cell = table->dequeueCell();
        if (!cell) {
            cell = TableViewCell::create();
            // Kept as bare pointers for counting; they are not followed, so they may outlive their
            // cells.
            cellsMade.insert(cell);
        }
        // Runs for new and recycled cells alike, so a hook that adds content must first remove
        // what an earlier row left.
        if (onCell) onCell(cell, idx);
        return cell;
    }
    std::size_t numberOfCellsInTableView(TableView*) override {
        journal.push_back("count");
        return rows;
    }
    void tableCellTouched(TableView*, TableViewCell* cell) override { note("touched", cell); }
    void tableCellHighlight(TableView*, TableViewCell* cell) override { note("highlight", cell); }
    void tableCellUnhighlight(TableView*, TableViewCell* cell) override { note("unhighlight", cell); }
    // Counted apart from the journal, so scrolling does not disturb the expected entries.
    void scrollViewDidScroll(engine::ScrollView*) override { ++scrolls; }

    std::size_t rows = 10;
    Size cellSize{250, 20};
    Journal journal;
    std::set<const TableViewCell*> cellsMade;
    // Optional hook; an empty function is skipped.
    std::function<void(TableViewCell*, std::size_t)> onCell;
    int scrolls = 0;

private:
    // The index is read at the moment of the report, so the cell must still belong to its row
    // then.
    void note(const char* what, const TableViewCell* cell) {
        journal.push_back(std::string(what) + " " + std::to_string(cell->getIdx()));
    }
};

class TableViewTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene_ = engine::Scene::create();
        director().runWithScene(scene_);
    }
    /// The message feed's shape: a vertical 250 x 80 view at (5, 335).
    TableView* addTable(TableView::Direction direction = TableView::Direction::Vertical) {
        // No reload happens here. Tests set up rows and sizes as they need and then call
        // reloadData themselves.
        TableView* table = TableView::create(&source_, Size(250, 80));
        table->setDirection(direction);
        table->setDelegate(&source_);
        table->setPosition(5, 335);
        scene_->addChild(table);
        return table;
    }
    /// Rows in sight, ascending.
    static std::vector<std::size_t> rowsInSight(const TableView& table) {
        // The cast relies on the container holding nothing but cells.
        std::vector<std::size_t> rows;
        for (const engine::Node* child : table.getContainer()->getChildren())
            rows.push_back(static_cast<const TableViewCell*>(child)->getIdx());
        // Child order tells nothing about rows once cells have been recycled, so the indices are
        // sorted before comparing.
        std::sort(rows.begin(), rows.end());
        return rows;
    }
    // The row must be in sight, because cellAtIndex gives null for one that is not.
    static Vec2 worldCorner(const TableView& table, std::size_t row) {
        return table.cellAtIndex(row)->convertToWorldSpace(Vec2());
    }

    engine::Scene* scene_ = nullptr;
    RowSource source_;
};

TEST_F(TableViewTest, ReloadAsksForTheCountEverySizeAndOnlyTheCellsInSight) {
    TableView* table = addTable();
    EXPECT_TRUE(source_.journal.empty()) << "nothing is asked before the first reload";
    table->reloadData();
    // Sizes are asked for all ten rows because the content height needs them. Cells are asked for
    // rows 0 to 3 only, as 4 * 20 fills the 80 points.
    const Journal expected{"count",  "size 0", "size 1", "size 2", "size 3", "size 4", "size 5", "size 6",
                           "size 7", "size 8", "size 9", "cell 0", "cell 1", "cell 2", "cell 3"};
    EXPECT_EQ(source_.journal, expected);
    EXPECT_EQ(table->getContainerSize(), Size(250, 200));
    EXPECT_EQ(table->getNumberOfCells(), 10u);
    EXPECT_EQ(table->cellAtIndex(2)->getIdx(), 2u);
    EXPECT_EQ(table->cellAtIndex(4), nullptr);
}

TEST_F(TableViewTest, OffsetDecidesWhichRowsShowAndWhere) {
    struct Case {
        const char* name;
        TableView::Direction direction;
        std::size_t rows;
        Size cell;
        bool toOrigin;  // offset (0, 0) after the reload
        std::vector<std::size_t> inSight;
        Vec2 firstShownCorner;  // world lower-left corner of the first row in sight
    };
    using D = TableView::Direction;
    // Rows stack downward from the top of the content. With ten rows, row 0 has its lower edge at
    // 180; at offset -120 that is 60 in the view and 335 + 60 = 395 in the world. At the origin
    // row 6 stands at 60 instead. Two rows are 40 high: the reload lifts them to the top, and
    // offset 0 puts row 0 at 335 + 20 = 355. Sideways, 250 / 60 leaves a fifth cell partly in
    // sight.
    const Case cases[] = {
        {"overfull after reload: first rows from the top", D::Vertical, 10, {250, 20}, false, {0, 1, 2, 3}, {5, 395}},
        {"overfull at origin: last rows", D::Vertical, 10, {250, 20}, true, {6, 7, 8, 9}, {5, 395}},
        {"underfull after reload: at the top", D::Vertical, 2, {250, 20}, false, {0, 1}, {5, 395}},
        {"underfull at origin: at the bottom, space above", D::Vertical, 2, {250, 20}, true, {0, 1}, {5, 355}},
        {"horizontal at origin: first rows at the left", D::Horizontal, 10, {60, 80}, true, {0, 1, 2, 3, 4}, {5, 335}},
        {"empty", D::Vertical, 0, {250, 20}, true, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The source is shared by all cases, so the old table goes before the source changes, and
        // the new values are set before the reload that reads them.
        scene_->removeAllChildren();
        source_.rows = c.rows;
        source_.cellSize = c.cell;
        TableView* table = addTable(c.direction);
        table->reloadData();
        if (c.toOrigin) table->setContentOffset(Vec2());
        EXPECT_EQ(rowsInSight(*table), c.inSight);
        // front() needs at least one row.
        if (!c.inSight.empty()) {
            EXPECT_EQ(worldCorner(*table, c.inSight.front()), c.firstShownCorner);
        }
    }
}

TEST_F(TableViewTest, RowsScrolledOutAreRecycledIntoTheRowsScrolledIn) {
    TableView* table = addTable();
    table->reloadData();
    std::set<std::size_t> asked;
    // Set after the reload, so rows 0 to 3 are not noted unless they are asked for again.
    source_.onCell = [&](TableViewCell*, std::size_t idx) { asked.insert(idx); };
    // Thirteen offsets from -120 to 0. Halfway through a row, as at -110, five rows touch the
    // view, which is where the fifth cell comes from.
    for (float y = -120; y <= 0; y += 10) table->setContentOffset(Vec2(0, y));

    EXPECT_EQ(asked, (std::set<std::size_t>{4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(source_.cellsMade.size(), 5u) << "at most five 20-point rows ever show in 80 points";
    EXPECT_EQ(rowsInSight(*table), (std::vector<std::size_t>{6, 7, 8, 9}));
    // The first offset equals the one the reload left and is still reported.
    EXPECT_EQ(source_.scrolls, 14) << "one reload and thirteen offsets";
}

TEST_F(TableViewTest, TapReportsItsRowAndADragDoesNot) {
    struct Case {
        float moved;
        Journal heard;
    };
    // The limit lies between 7 and 8 points: at 8 the row is still unhighlighted but no longer
    // reported as touched.
    const Case cases[] = {
        {0, {"highlight 2", "unhighlight 2", "touched 2"}},
        {7, {"highlight 2", "unhighlight 2", "touched 2"}},
        {8, {"highlight 2", "unhighlight 2"}},
        {30, {"highlight 2", "unhighlight 2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moved);
        scene_->removeAllChildren();
        TableView* table = addTable();
        table->reloadData();
        // Drops the questions of the reload, leaving only what the touch causes.
        source_.journal.clear();
        // 50 points below the top edge, in the middle of row 2, which covers 40 to 60.
        const Vec2 row2(100, 335 + 80 - 50);  // rows 0..3 fill the view from the top
        testsupport::drag(row2, row2 + Vec2(0, c.moved), 1);
        Journal reports;
        // rfind with position 0 tests the start of the line only. Rows asked for during a scroll
        // are left out, as they are not touch reports.
        for (const std::string& line : source_.journal)
            if (line.rfind("cell", 0) != 0) reports.push_back(line);
        EXPECT_EQ(reports, c.heard);
    }
}

TEST_F(TableViewTest, DragMovesTheContentAlongItsAxisOnly) {
    TableView* table = addTable();
    table->reloadData();
    testsupport::drag(Vec2(100, 360), Vec2(130, 390), 3);  // 10 points a step: every step past the first scrolls
    // The finger goes 30 right and 30 up; a vertical table takes the y part alone and ends at -90.
    EXPECT_EQ(table->getContentOffset(), Vec2(0, -120 + 30));
}

TEST_F(TableViewTest, ContentPulledPastItsEndSlidesBackWhenLifted) {
    TableView* table = addTable();
    table->reloadData();
    testsupport::touchDown(Vec2(100, 400));
    // Three moves of 10 downward pull the content from -120 to -150, 30 past its end.
    for (const float y : {390.0f, 380.0f, 370.0f}) testsupport::touchMove(Vec2(100, y));
    EXPECT_EQ(table->getContentOffset(), Vec2(0, -150)) << "bouncing lets the top rows come down past the top";
    testsupport::touchUp(Vec2(100, 370));
    // Four frames must find the slide under way and six more must finish it, so both checks depend
    // on its duration.
    runFrames(4);
    EXPECT_GT(table->getContentOffset().y, -150);
    EXPECT_LT(table->getContentOffset().y, -120);
    runFrames(6);
    EXPECT_EQ(table->getContentOffset(), Vec2(0, -120));

    table->setBounceable(false);
    testsupport::drag(Vec2(100, 400), Vec2(100, 360), 4);
    EXPECT_EQ(table->getContentOffset(), Vec2(0, -120)) << "without bouncing the drag stops at the end";
}

TEST_F(TableViewTest, TouchesOutsideTheViewOrWithTouchOffPassThrough) {
    std::vector<std::string> screen;
    // Lies behind the table at z -1 and hears whatever the table lets through.
    scene_->addChild(testsupport::ProbeLayer::create("screen", &screen), -1);
    TableView* table = addTable();
    table->reloadData();
    source_.journal.clear();

    testsupport::tap(Vec2(100, 300));  // below the view
    table->setTouchEnabled(false);
    testsupport::tap(Vec2(100, 370));
    EXPECT_TRUE(source_.journal.empty());
    // Two taps, each heard as a begin and an end.
    EXPECT_EQ(screen.size(), 4u);

    table->setTouchEnabled(true);
    testsupport::tap(Vec2(100, 370));
    EXPECT_EQ(source_.journal, (Journal{"highlight 2", "unhighlight 2", "touched 2"}));
}

TEST_F(TableViewTest, RowButtonsHearTouchesOnlyInsideTheView) {
    Journal fired;
    source_.onCell = [&](TableViewCell* cell, std::size_t idx) {
        // A recycled cell may still hold the button of its former row.
        cell->removeAllChildren();
        engine::Node* image = engine::Node::create();
        image->setContentSize(Size(250, 20));
        // The index is captured by value because the callback runs long after this function has
        // returned; fired belongs to the test and is captured by reference.
        auto* button = engine::MenuItemSprite::create(
            image, nullptr, [&fired, idx](engine::Ref*) { fired.push_back("button " + std::to_string(idx)); });
        button->setPosition(125, 10);
        cell->addChild(engine::Menu::create({button}));
    };
    TableView* table = addTable();
    table->reloadData();
    // Row 0 now covers 405 to 425 in the world while the view ends at 415. The taps at 420 and 410
    // both hit the row, but only the second is inside the view.
    table->setContentOffset(Vec2(0, -110));  // row 0 shows only its lower half
    source_.journal.clear();

    testsupport::tap(Vec2(100, 335 + 80 + 5));  // on row 0, above the view
    EXPECT_TRUE(fired.empty());
    testsupport::tap(Vec2(100, 335 + 80 - 5));  // on row 0, inside
    EXPECT_EQ(fired, Journal{"button 0"});
    EXPECT_TRUE(source_.journal.empty()) << "the row's button took the touch from the table";
}

TEST_F(TableViewTest, DelegateMayReloadFromATap) {
    // Reloads the table from within its own touch report, while the table is still handling that
    // tap.
    struct Reloader : RowSource {
        void tableCellTouched(TableView* table, TableViewCell* cell) override {
            // Noted first, because the reload may recycle the cell and change its index.
            RowSource::tableCellTouched(table, cell);
            rows = 3;
            table->reloadData();
        }
    } source;
    TableView* table = TableView::create(&source, Size(250, 80));
    table->setDelegate(&source);
    scene_->addChild(table);
    table->reloadData();
    // This table stays at the origin, so y 70 is 10 below its top, in row 0.
    testsupport::tap(Vec2(100, 70));
    EXPECT_EQ(table->getNumberOfCells(), 3u);
    // Three rows are 60 high and all fit into the 80 points.
    EXPECT_EQ(rowsInSight(*table), (std::vector<std::size_t>{0, 1, 2}));
}

TEST_F(TableViewTest, DumpShowsRowCountAndOffset) {
    TableView* table = addTable();
    table->reloadData();
    const std::string dump = engine::dumpTree(table);
    // Only the first line belongs to the table itself; the cells follow on later lines.
    EXPECT_EQ(dump.substr(0, dump.find('\n')), "TableView tag=-1 z=0 pos=(5,335) scale=(1,1) rows=10 offset=(0,-120)");
    EXPECT_NE(dump.find("TableViewCell tag=-1 z=0 pos=(0,180) scale=(1,1) idx=0"), std::string::npos) << dump;
}

}  // namespace
