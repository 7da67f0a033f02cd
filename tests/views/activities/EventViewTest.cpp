#include "views/activities/EventView.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/ItemObject.h"
#include "core/SaveTestSupport.h"
#include "engine/Menu.h"
#include "engine/Random.h"
#include "items/BagGrid.h"
#include "views/CardBagView.h"
#include "views/activities/BoxGrid.h"
#include "views/activities/EventRecipe.h"
#include "views/activities/EventRules.h"
#include "views/activities/QuestFixture.h"

namespace {

using game::EventRecipe;
using game::EventRules;
using game::EventView;

/// The raw draw whose r x 100 floors to `roll`.
int rollOf(int roll) { return static_cast<int>((roll + 0.5) / 100.0 * 2147483648.0); }

class EventViewTest : public questtest::QuestFixture {
protected:
    void SetUp() override {
        QuestFixture::SetUp();
        giveCharacter(40);
        player().l.set(1);
        setSilver(100'000);
    }
    void TearDown() override {
        engine::Random::clearScript();
        QuestFixture::TearDown();
    }
    EventView* open(int event) {
        host_->removeChildByTag(EventView::kTag, true);
        auto* view = show<EventView>(EventView::kTag, EventView::kZ);
        view->openEvent(event);
        return view;
    }
    /// An item of ours with these (code, value) lines, in the bag.
    game::ItemObject* item(int definition, std::vector<std::pair<int, int>> lines = {}) {
        static int serial = 900;
        game::ItemObject* made = testsupport::makeItem(
            character(), {.definition = definition, .serial = ++serial, .lines = std::move(lines)});
        player().bag.pushBack(made);
        made->f.set(root()->getBox(player().itemDefs.objectForKey(definition)));
        root()->updateBox(made, true);
        return made;
    }
    /// The city's drop: the view takes it, the bag panel lets go, the item takes state 44.
    bool drag(EventView& view, game::ItemObject* moved, int cell) {
        const engine::Vec2 at = view.getNodeToParentTransform().apply(cellCentre(cell));
        if (!view.setTouchEnd(nullptr, moved, at)) return false;
        view.removeTouch(nullptr, moved);
        moved->e.set(EventView::kGridState);
        view.updateCheck();
        return true;
    }
    static engine::Vec2 cellCentre(int cell) {
        return {155.0f + 30.0f * static_cast<float>(cell % 5), 285.0f - 30.0f * static_cast<float>(cell / 5)};
    }
    std::string nameOf(int definition) const {
        return std::string(player().itemDefs.objectForKey(definition)->name.c_str());
    }
    int inGrid() const {
        int count = 0;
        for (const game::ItemObject* i : player().bag)
            if (i->e.get() == EventView::kGridState) ++count;
        return count;
    }
};

TEST_F(EventViewTest, TheEventIdDecidesBoxesCostAndTexts) {
    EventView* other = open(3);
    EXPECT_TRUE(other->getRecipe().empty());
    EXPECT_EQ(other->getCost(), 5'000);
    EXPECT_EQ(textOf(*other, EventView::kTitleTag), text(330));
    host_->take();
    other->menuGuideCallback();
    EXPECT_EQ(host_->take(), std::vector<std::string>{"toast " + text(330)});

    EXPECT_EQ(EventRecipe::costLine(*host_, 1'000'000), text(87) + ": 100 " + text(293));
    EXPECT_EQ(EventRecipe::costLine(*host_, 5'000), text(87) + ": 0 " + text(293) + " 5000");
    EXPECT_EQ(EventRecipe::cost(240), 1'000'000);
    EXPECT_EQ(EventRecipe::cost(931), 500'000);

    // Four draws take 701, 703 (index 1 of six), 707 and 706 (the last of five and of four).
    engine::Random::script({0, rollOf(17), rollOf(99), rollOf(99)});
    std::vector<int> kept;
    for (const EventRecipe::Box& box : open(350)->getRecipe()) kept.push_back(box.item);
    EXPECT_EQ(kept, (std::vector<int>{702, 704, 705}));

    character().cev.set(50);
    resealCharacter();
    EventView* capped = open(450);
    EXPECT_EQ(textOf(*capped, EventView::kTitleTag), text(290) + ": 50/50");
}

TEST_F(EventViewTest, ItemsAreCentredOnTheCellAndMustFit) {
    struct Case {
        int cell, width, height, target;
    };
    const Case kCases[] = {{0, 2, 2, 0}, {19, 2, 2, 13}, {7, 1, 1, 7}, {17, 1, 3, 12}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.cell);
        EXPECT_EQ(EventView::targetCell(c.cell, c.width, c.height), c.target);
    }
    // A 1 x 3 sword centred on any bottom-row cell would reach past the grid; a 2 x 2 cap fits at 13.
    const game::BoxGrid grid;
    const game::ItemObject* sword = item(1);
    const game::ItemObject* cap = item(4);
    for (const int cell : {15, 16, 17, 18, 19})
        EXPECT_FALSE(grid.fits(player(), EventView::targetCell(cell, 1, 3), *sword)) << cell;
    EXPECT_TRUE(grid.fits(player(), 7, *sword));
    EXPECT_TRUE(grid.fits(player(), 13, *cap));
    // Event 450's schedule: the first three and every fifth always give the stone.
    for (int n = 0; n <= 16; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(EventRules::alwaysGivesStone(n), n <= 2 || n % 5 == 0);
    }
    EXPECT_EQ(EventRules::experienceAtLevel(59'999, 9), 5'999);
    EXPECT_EQ(EventRules::experienceAtLevel(59'999, 30), 59'999);
}

TEST_F(EventViewTest, Event300TradesTwoPairsOfPassHalvesForAGiftBag) {
    for (const float scale : {1.0f, 0.8f}) {
        SCOPED_TRACE(scale);
        player().bag.clear();
        player().bagGrid.reset();
        setSilver(100'000);
        EventView* view = open(300);
        view->setScaleY(scale);
        ASSERT_EQ(view->getRecipe().size(), 2u);
        EXPECT_EQ(view->getCounter(0)->getString(), "0/2");
        std::vector<game::ItemObject*> halves{item(650), item(650), item(651), item(651)};
        const int cells[] = {0, 1, 2, 3};
        for (std::size_t i = 0; i < halves.size(); ++i) ASSERT_TRUE(drag(*view, halves[i], cells[i]));
        EXPECT_EQ(view->getCounter(0)->getString(), "2/2");
        EXPECT_EQ(view->getCounter(1)->getColor(), (engine::Color3B{0, 255, 0}));
        EXPECT_TRUE(view->getExchangeButton()->isEnabled());

        host_->take();
        view->menuOpenCallback();
        EXPECT_EQ(host_->dialogText, "Bạn có đồng ý " + textOf(*view, EventView::kTitleTag) + "?");
        engine::Random::script({0});
        view->buttonDelegate(EventView::kOkAnswer);
        EXPECT_EQ(countInBag(650), 0);
        EXPECT_EQ(countInBag(651), 0);
        EXPECT_EQ(countInBag(701), 1);
        EXPECT_EQ(silver(), 95'000);
        EXPECT_TRUE(checkWordsHold());
        const std::vector<std::string> calls = host_->take();
        EXPECT_NE(std::find(calls.begin(), calls.end(), "report 28 0 0 0"), calls.end());

        // A third half of one kind overshoots its box.
        for (const int cell : {0, 1, 2}) ASSERT_TRUE(drag(*view, item(650), cell));
        EXPECT_EQ(view->getCounter(0)->getString(), "3/2");
        EXPECT_EQ(view->getCounter(0)->getColor(), (engine::Color3B{255, 0, 0}));
        EXPECT_FALSE(view->getExchangeButton()->isEnabled());
    }
}

TEST_F(EventViewTest, ARefusedExchangeTakesNothing) {
    struct Case {
        const char* what;
        int event;
        std::vector<std::vector<std::pair<int, int>>> books;  // 959s with (code, value) lines
        std::string toast;
    };
    const auto book = [](int element, int level) {
        return std::vector<std::pair<int, int>>{{0, element}, {0, 0}, {0, level}};
    };
    const Case kCases[] = {
        {"a hand-in without a rule", 552, {}, "287"},
        {"element 5 missing", 452, {book(1, 120), book(2, 120), book(3, 120), book(4, 120), book(4, 120)}, "missing"},
        {"a level-150 book first", 452, {book(1, 120), book(2, 150), book(3, 120), book(4, 120), book(5, 120)}, "wrong"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        player().bag.clear();
        player().bagGrid.reset();
        setSilver(100'000);
        EventView* view = open(c.event);
        int cell = 0;
        for (const auto& lines : c.books) ASSERT_TRUE(drag(*view, item(959, lines), cell++));
        if (c.event == 452) {
            ASSERT_TRUE(drag(*view, item(552), cell++));
            ASSERT_TRUE(drag(*view, item(553), cell++));
        } else {
            ASSERT_TRUE(drag(*view, item(552), cell++));
        }
        const int before = static_cast<int>(player().bag.size());
        host_->take();
        view->buttonDelegate(EventView::kOkAnswer);
        EXPECT_EQ(static_cast<int>(player().bag.size()), before);
        EXPECT_EQ(silver(), 100'000);
        const std::vector<std::string> calls = host_->take();
        const std::string expected = c.toast == "287"      ? "toast " + text(287)
                                     : c.toast == "missing" ? "toast Thiếu [" + nameOf(959) + "] " + text(215)
                                                            : "toast Có quyển [" + nameOf(959) + "] không đúng " + text(325) + " 120";
        EXPECT_NE(std::find(calls.begin(), calls.end(), expected), calls.end());
    }
}

TEST_F(EventViewTest, Event811WithAFullBagCountsButTakesNothing) {
    player().event811Prize.set(650);
    EventView* view = open(811);
    EXPECT_EQ(textOf(*view, EventView::kTitleTag), "Trao quà duyên kỳ ngộ");
    ASSERT_TRUE(drag(*view, item(650), 0));
    leaveFreeCells(0);
    const int blessings = character().cpb.get();
    view->buttonDelegate(EventView::kOkAnswer);
    EXPECT_EQ(countInBag(650), 1);
    EXPECT_EQ(silver(), 100'000);
    EXPECT_EQ(character().cpb.get(), blessings + 1);
    EXPECT_EQ(player().event811Prize.get(), 0);
    EXPECT_TRUE(checkWordsHold());
}

TEST_F(EventViewTest, ClosingReturnsWhatTheBagHasRoomFor) {
    EventView* view = open(300);
    std::vector<game::ItemObject*> halves{item(650), item(650), item(651)};
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(drag(*view, halves[static_cast<std::size_t>(i)], i));
    leaveFreeCells(1);
    host_->removeChildByTag(EventView::kTag, true);
    EXPECT_EQ(halves[0]->e.get(), 0);
    EXPECT_EQ(inGrid(), 2);
    EventView* again = open(300);
    EXPECT_EQ(again->getGridIcons().size(), 2u);
    EXPECT_EQ(again->getCounter(0)->getString(), "1/2");
}

}  // namespace
