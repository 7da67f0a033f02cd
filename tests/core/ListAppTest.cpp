// The scrolling list and its rows, reporting to their host as the player touches them.
#include <array>
#include <vector>

#include "WidgetHost.h"
#include "core/AppObject.h"
#include "core/ListApp.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/TableView.h"
#include "support/TouchInput.h"

namespace {

using Report = std::array<int, 4>;
// First number of a row report. Buttons report their own codes from 40 up, so the two sources
// cannot be confused in host_->reports.
constexpr int kCode = 3;
constexpr int kCellWidth = 250;
constexpr int kCellHeight = 60;  // room for one button per row
constexpr int kX = 5;
constexpr int kY = 100;

// host_ serves as parent node and as delegate of both lists and rows, so row and button reports
// end up in one vector in the order of the touches.
class ListAppTest : public widgettest::WidgetTest {
protected:
    /// A vertical list of `rows` rows showing four at a time; row i has id 100 + i, second
    /// value 900 + i (never reported) and third value 10 + i.
    game::ListApp* makeList(int rows, bool rowTouchOff, bool vertical = true, bool withButtons = true) {
        game::ListApp* list = game::ListApp::create();
        list->setDelegate(host_);
        // The view is four cells long in the scroll direction and one cell across: 250 by 240 when
        // vertical, 1000 by 60 when horizontal.
        const int width = vertical ? kCellWidth : 4 * kCellWidth;
        list->setTable(width, vertical ? 4 * kCellHeight : kCellHeight, kX, kY, kCellWidth, kCellHeight, vertical,
                       kCode, rowTouchOff, false);
        host_->addChild(list);
        for (int i = 0; i < rows; ++i) {
            game::AppObject* row = game::AppObject::create();
            row->rowId.set(100 + i);
            row->secondValue.set(900 + i);
            row->thirdValue.set(10 + i);
            row->setPro("mvtxt.png", 0, 0);
            if (withButtons) {
                // The button code is 40 + i, so a tap on the button of row 4 reports {44, 104, 14,
                // 0}: button code, row id, third value and zero.
                row->setDelegate(host_, 40 + i);
                row->addButton("btsmall.png", "btsmall_dis.png", 0, 180, kCellHeight / 2.0f, true);
            }
            list->getRows().pushBack(row);
        }
        // setPro reloads the table, so the rows have to be in the list by now. Its first argument
        // asks for the first-row report and is false here, which lets a test start without
        // reports.
        list->setPro(false, true);
        return list;
    }
    /// Taps the left end of the cell that shows row `index`.
    static void tapRow(const game::ListApp& list, std::size_t index) {
        // A row scrolled out of view has no cell. Of six rows, the last ones are in view after
        // makeList, which is why the tests tap rows 3 to 5 at first.
        engine::TableViewCell* cell = list.getTable()->cellAtIndex(index);
        // A failed ASSERT returns from this helper alone; the calling test goes on.
        ASSERT_NE(cell, nullptr) << "row " << index << " is not in sight";
        testsupport::tap(cell->convertToWorldSpace({20, kCellHeight / 2.0f}));
    }
    // Needs the row in view, because the tap goes to the place where the button currently stands.
    static void tapButton(const game::AppObject& row) { testsupport::tap(centreOf(*row.getButton())); }
};

TEST_F(ListAppTest, ARowTouchReportsTheListCodeAndTheRowId) {
    game::ListApp* list = makeList(6, false);
    tapRow(*list, 5);
    tapRow(*list, 3);
    // The reports keep the order of the taps, not the order of the rows.
    EXPECT_EQ(host_->reports, (std::vector<Report>{{kCode, 105, 0, 0}, {kCode, 103, 0, 0}}));
}

TEST_F(ListAppTest, WithRowTouchesOffOnlyTheButtonsReport) {
    game::ListApp* list = makeList(6, true);
    tapRow(*list, 4);
    EXPECT_TRUE(host_->reports.empty());
    // Turning row touches off is not the same as disabling the list: the button stays live.
    tapButton(*list->getRows()[4]);
    EXPECT_EQ(host_->reports, (std::vector<Report>{{44, 104, 14, 0}}));
}

TEST_F(ListAppTest, ADisabledListReportsNothingUntilEnabledAgain) {
    game::ListApp* list = makeList(6, false);
    list->setEnable(false);
    // Disabling the list has to reach the buttons of its rows, which take touches on their own.
    for (game::AppObject* row : list->getRows()) EXPECT_FALSE(row->getButton()->isEnabled());
    tapRow(*list, 5);
    tapButton(*list->getRows()[5]);
    // Asks for the first-row report while the list is disabled; it has to stay silent as well.
    list->setPro(true, false);
    EXPECT_TRUE(host_->reports.empty());

    list->setEnable(true);
    for (game::AppObject* row : list->getRows()) EXPECT_TRUE(row->getButton()->isEnabled());
    tapRow(*list, 0);  // the reload of setPro shows the first rows
    tapButton(*list->getRows()[1]);
    EXPECT_EQ(host_->reports, (std::vector<Report>{{kCode, 100, 0, 0}, {41, 101, 11, 0}}));
}

TEST_F(ListAppTest, SetProReportsTheFirstRowOnlyWhenThereIsOneAndTheListIsEnabled) {
    struct FirstCase {
        int rows;
        bool rowTouchOff;
        bool enabled;
        std::vector<Report> reports;
    };
    const FirstCase kCases[] = {
        {3, false, true, {{kCode, 100, 0, 0}}},
        {3, true, true, {{kCode, 100, 0, 0}}},  // the first-row report ignores the touch switch
        {3, false, false, {}},
        {0, false, true, {}},
    };
    for (const FirstCase& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.rows << " rows, touch off " << c.rowTouchOff << ", enabled " << c.enabled);
        // Drops what the previous case reported, as host_ lives through the whole loop.
        host_->reports.clear();
        game::ListApp* list = makeList(c.rows, c.rowTouchOff);
        list->setEnable(c.enabled);
        list->setPro(true, false);
        EXPECT_EQ(host_->reports, c.reports);
        // The table has to show its rows even when the list is disabled and reports nothing.
        EXPECT_EQ(list->getTable()->getNumberOfCells(), static_cast<std::size_t>(c.rows));
        // Takes the list off the host so that the next case has its own list alone there.
        list->removeFromParent();
    }
}

TEST_F(ListAppTest, ButtonCaptionsComeFromTheDelegateText) {
    game::ListApp* list = makeList(0, false);
    game::AppObject* captioned = game::AppObject::create();
    captioned->setDelegate(host_, 7);
    // 56 is the text id of the caption, which the delegate turns into "text 56"; the id 0 used for
    // the second row means no caption. The last argument sets whether the button starts enabled.
    captioned->addButton("btsmall.png", "btsmall_dis.png", 56, 200, 10, false);
    game::AppObject* plain = game::AppObject::create();
    plain->setDelegate(host_, 7);
    plain->addButton("btsmall.png", "btsmall_dis.png", 0, 200, 10, true);
    game::AppObject* bare = game::AppObject::create();
    for (game::AppObject* row : {captioned, plain, bare}) list->getRows().pushBack(row);
    list->setPro(false, true);

    // The cast gives null both for a missing child and for one that is not a Label, so the
    // assertion below covers both.
    auto* caption = dynamic_cast<engine::Label*>(captioned->getButton()->getChildByTag(game::AppObject::kCaptionTag));
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->getString(), "text 56");
    EXPECT_EQ(caption->getBMFontFilePath(), "fnt_char.fnt");
    EXPECT_FLOAT_EQ(caption->getScale(), 0.6f);
    EXPECT_EQ(caption->getPosition(), engine::Vec2(60, 28));
    EXPECT_EQ(caption->getLocalZOrder(), 20);
    EXPECT_FALSE(captioned->getButton()->isEnabled());
    EXPECT_EQ(plain->getButton()->getChildByTag(game::AppObject::kCaptionTag), nullptr);
    EXPECT_NE(captioned->getChildByTag(game::AppObject::kMenuTag), nullptr);

    bare->setEnable(false);  // a row without a button ignores it
    EXPECT_EQ(bare->getButton(), nullptr);
}

TEST_F(ListAppTest, ToOriginShowsTheLastRowsOfAFullListAndTheFirstOfAHorizontalOne) {
    game::ListApp* full = makeList(6, false);
    // Six rows make 6 * 60 = 360 of content in a view 240 high. Rows run from top to bottom, so
    // offset 0 shows the lower end: row 5 is in view and row 0 is not.
    EXPECT_EQ(full->getTable()->getContentOffset(), engine::Vec2(0, 0));
    EXPECT_NE(full->getTable()->cellAtIndex(5), nullptr);
    EXPECT_EQ(full->getTable()->cellAtIndex(0), nullptr);
    full->removeFromParent();

    // Two rows in a view of four: they sit at the bottom with the space above them empty.
    game::ListApp* shortList = makeList(2, false);
    engine::TableView* table = shortList->getTable();
    ASSERT_NE(table->cellAtIndex(1), nullptr);
    // The lower left corner of the last row has to meet that of the table.
    EXPECT_EQ(table->cellAtIndex(1)->convertToWorldSpace({0, 0}), table->convertToWorldSpace({0, 0}));
    shortList->removeFromParent();

    game::ListApp* horizontal = makeList(6, false, false, false);
    ASSERT_NE(horizontal->getTable()->cellAtIndex(0), nullptr);
    EXPECT_EQ(horizontal->getTable()->cellAtIndex(0)->convertToWorldSpace({0, 0}),
              horizontal->getTable()->convertToWorldSpace({0, 0}));
}

TEST_F(ListAppTest, TheVisibleRectangleStandsAtItsDesignPlaceOnAnyWindow) {
    // Set before the list is made, so the list is built for this window size.
    director().setWinSize({1280, 720});
    game::ListApp* list = makeList(6, false);
    engine::TableView* table = list->getTable();
    // Both expected corners are converted through the list, so they carry the same scaling as the
    // table. Checking two opposite corners covers the size of the view as well as its place.
    const engine::Vec2 corner = list->convertToWorldSpace({kX, kY});
    const engine::Vec2 far = list->convertToWorldSpace({kX + kCellWidth, kY + 4 * kCellHeight});
    EXPECT_NEAR(table->convertToWorldSpace({0, 0}).x, corner.x, 1e-3);
    EXPECT_NEAR(table->convertToWorldSpace({0, 0}).y, corner.y, 1e-3);
    const engine::Size& view = table->getViewSize();
    EXPECT_NEAR(table->convertToWorldSpace({view.width, view.height}).x, far.x, 1e-3);
    EXPECT_NEAR(table->convertToWorldSpace({view.width, view.height}).y, far.y, 1e-3);

    // updateTable then updatePoss moves it the same way.
    list->updateTable(100, 40, 100, 20);
    list->updatePoss(50, 60);
    // The new place is checked after this reload, with the rows shown again.
    list->setPro(false, true);
    const engine::Vec2 moved = list->convertToWorldSpace({50, 60});
    EXPECT_NEAR(table->convertToWorldSpace({0, 0}).x, moved.x, 1e-3);
    EXPECT_NEAR(table->convertToWorldSpace({0, 0}).y, moved.y, 1e-3);
}

TEST_F(ListAppTest, ScrollingMovesRowsBetweenCellsWithoutRebuildingThem) {
    game::ListApp* list = makeList(12, false);
    // Keeps the pointers, not the contents, so a row that was rebuilt with equal values would
    // still be noticed.
    const std::vector<game::AppObject*> rows(list->getRows().begin(), list->getRows().end());
    engine::TableView* table = list->getTable();
    // The list starts at its last rows; dragging 410 downwards brings earlier rows into view and
    // makes cells change hands.
    testsupport::drag(table->convertToWorldSpace({20, 10}), table->convertToWorldSpace({20, -400}), 8);
    runFrames(30);
    EXPECT_EQ(std::vector<game::AppObject*>(list->getRows().begin(), list->getRows().end()), rows);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Null for rows out of view, which are skipped. A row in view has to hang under the cell
        // of its own index, not under one it used before.
        engine::TableViewCell* cell = table->cellAtIndex(i);
        if (cell) {
            EXPECT_EQ(rows[i]->getParent(), cell);
        }
    }
}

TEST_F(ListAppTest, DestroyingTheListLogsItsLine) {
    game::ListApp* list = makeList(3, false);
    engine::LogCapture log;
    list->removeFromParent();
    // Runs a frame so that a release left to the end of the frame is done before the log is read.
    // The list pointer must not be used after the removal.
    runFrames(1);
    EXPECT_EQ(log.count("REMOVE LIST APP INFO"), 1);
}

}  // namespace
