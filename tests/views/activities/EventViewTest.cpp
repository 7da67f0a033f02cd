/*
 * Tests the event exchange, in which items dragged from the bag into a grid of five columns and
 * four rows are traded, for a fee in silver, against a prize. A test opens an event by its id,
 * drops items with drag() and gives the OK answer straight to buttonDelegate, then reads the bag,
 * the silver and the calls recorded by the host. Items in the grid stay in the player's bag list
 * and differ only by state and cell, so a refusal is checked by counting the bag and reading the
 * states. Scripted draws fix the prizes.
 */
#include "views/activities/EventView.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "core/ItemObject.h"
#include "core/SaveTestSupport.h"
#include "engine/Menu.h"
#include "engine/Random.h"
#include "items/BagGrid.h"
#include "views/CardBagView.h"
#include "views/ViewReads.h"
#include "views/activities/BoxGrid.h"
#include "views/activities/EventRecipe.h"
#include "views/activities/EventRules.h"
#include "views/activities/QuestFixture.h"

namespace {

using game::EventRecipe;
using game::EventRules;
using game::EventView;

/// An item to hand in: its definition and its (code, value) option lines.
struct Hand {
    int definition;
    std::vector<std::pair<int, int>> lines{};
};

/// Skill book 959's lines: `i1` the element, `i3` the level, `i4` the skill.
std::vector<std::pair<int, int>> book(int element, int level, int skill = 0) {
    // Only the second number of each pair is used, so `iN` is the second number of line N. The
    // order of the lines carries the meaning, and the empty second line must stay to keep the
    // level third.
    return {{0, element}, {0, 0}, {0, level}, {0, skill}};
}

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
    // Draws left over from a script would otherwise be taken by the next test.
    void TearDown() override {
        engine::Random::clearScript();
        QuestFixture::TearDown();
    }
    // The view is shown first and told its event after; recipe, cost and title are there to read
    // only once openEvent has run.
    EventView* open(int event) {
        host_->removeChildByTag(EventView::kTag, true);
        auto* view = show<EventView>(EventView::kTag, EventView::kZ);
        view->openEvent(event);
        return view;
    }
    /// The event opened on an empty bag, with 100,000 silver.
    EventView* openOnEmptyBag(int event) {
        // The list and the cell marks are cleared together, as marks without items would leave the
        // bag looking full. Both go before open() closes the old view, so the last row's items are
        // no longer in the bag by then.
        player().bag.clear();
        player().bagGrid.reset();
        setSilver(100'000);
        return open(event);
    }
    /// An item of ours with these (code, value) lines, in the bag.
    game::ItemObject* item(int definition, std::vector<std::pair<int, int>> lines = {}) {
        static int serial = 900;
        game::ItemObject* made = testsupport::makeItem(
            character(), {.definition = definition, .serial = ++serial, .lines = std::move(lines)});
        player().bag.pushBack(made);
        // The item must have its cell before updateBox marks it, since the cells to mark follow
        // from `f`.
        made->f.set(root()->getBox(player().itemDefs.objectForKey(definition)));
        root()->updateBox(made, true);
        return made;
    }
    /// The city's drop: the view takes it, the bag panel lets go, the item takes state 44.
    bool drag(EventView& view, game::ItemObject* moved, int cell) {
        // A refused drop returns before the item's state is touched, so the item is still an
        // ordinary bag item. updateCheck runs last, once the item already counts as lying in the
        // grid.
        const engine::Vec2 at = view.getNodeToParentTransform().apply(cellCentre(cell));
        if (!view.setTouchEnd(nullptr, moved, at)) return false;
        view.removeTouch(nullptr, moved);
        moved->e.set(EventView::kGridState);
        view.updateCheck();
        return true;
    }
    static engine::Vec2 cellCentre(int cell) {
        // Five cells to a row, 30 apart, with rows going down: cell 7 is column 2, row 1, at (215,
        // 255). The point is in the view's own space, so drag() maps it to the parent's.
        return {155.0f + 30.0f * static_cast<float>(cell % 5), 285.0f - 30.0f * static_cast<float>(cell / 5)};
    }
    std::string nameOf(int definition) const {
        return std::string(player().itemDefs.objectForKey(definition)->name.c_str());
    }
    /// Item 231 in a card slot: `h1` its level (90 lets it learn a book), `h4`-`h7` the skills it knows.
    game::ItemObject* beast(int strength, const std::array<int, 4>& skills) {
        game::ItemObject* made = testsupport::makeItem(
            character(), {.definition = 231, .serial = 880, .state = 11,
                          .lines = {{strength, 0}, {0, 0}, {0, 0}, {skills[0], 0}, {skills[1], 0}, {skills[2], 0}, {skills[3], 0}}});
        player().cardSlots.pushBack(made);
        return made;
    }
    int readItem(game::ItemObject& made, int code) { return testsupport::readItem(made, &character(), code); }
    game::ItemObject* firstInBag(int definition) const {
        for (game::ItemObject* i : player().bag)
            if (i->a.get() == definition) return i;
        return nullptr;
    }
    /// Drags each (definition, lines) item into the next grid cell.
    std::vector<game::ItemObject*> handIn(EventView& view, const std::vector<Hand>& items) {
        // Items go in from cell 0 onwards, and each moves the next one on by its definition's `c`,
        // but by at least one cell. A refused item is reported with ADD_FAILURE because ASSERT
        // cannot be used in a function that returns a value.
        std::vector<game::ItemObject*> placed;
        int cell = 0;
        for (const Hand& hand : items) {
            game::ItemObject* made = item(hand.definition, hand.lines);
            if (!drag(view, made, cell)) ADD_FAILURE() << "item " << hand.definition << " refused at cell " << cell;
            cell += std::max(1, player().itemDefs.objectForKey(hand.definition)->c.get());
            placed.push_back(made);
        }
        return placed;
    }
    int inGrid() const {
        int count = 0;
        for (const game::ItemObject* i : player().bag)
            if (i->e.get() == EventView::kGridState) ++count;
        return count;
    }
};

TEST_F(EventViewTest, TheEventIdDecidesBoxesCostAndTexts) {
    // Event 3 has no recipe of its own, so it shows the fallback: no boxes, a cost of 5,000 and
    // text 330 as both title and guide.
    EventView* other = open(3);
    EXPECT_TRUE(other->getRecipe().empty());
    EXPECT_EQ(other->getCost(), 5'000);
    EXPECT_EQ(textOf(*other, EventView::kTitleTag), text(330));
    host_->take();
    other->menuGuideCallback();
    EXPECT_EQ(host_->take(), std::vector<std::string>{"toast " + text(330)});

    // The amount is split into units of 10,000 and a rest. 1,000,000 is 100 units with no rest, so
    // none is printed; 5,000 is 0 units and a rest of 5000.
    EXPECT_EQ(EventRecipe::costLine(*host_, 1'000'000), text(87) + ": 100 " + text(293));
    EXPECT_EQ(EventRecipe::costLine(*host_, 5'000), text(87) + ": 0 " + text(293) + " 5000");
    EXPECT_EQ(EventRecipe::cost(240), 1'000'000);
    EXPECT_EQ(EventRecipe::cost(931), 500'000);

    // Four draws take 701, 703 (index 1 of six), 707 and 706 (the last of five and of four).
    engine::Random::script({0, rollOf(17), rollOf(99), rollOf(99)});
    // The draws remove items from 701 to 707, and the boxes are what is left. After 701, index 1
    // of the remaining six is 703; then the last of five is 707 and the last of four 706, leaving
    // 702, 704 and 705.
    std::vector<int> kept;
    for (const EventRecipe::Box& box : open(350)->getRecipe()) kept.push_back(box.item);
    EXPECT_EQ(kept, (std::vector<int>{702, 704, 705}));

    // The count is written straight into the character, so it is sealed again before the event is
    // opened on it.
    character().cev.set(50);
    resealCharacter();
    EventView* capped = open(450);
    EXPECT_EQ(textOf(*capped, EventView::kTitleTag), text(290) + ": 50/50");
}

TEST_F(EventViewTest, ItemsAreCentredOnTheCellAndMustFit) {
    struct Case {
        int cell, width, height, target;
    };
    // The corner steps back by half the size, rounded down, and stops at the top left edge. Cell
    // 19 is row 3, column 4, so 2 x 2 starts at row 2, column 3, which is 13. Cell 0 cannot step
    // back and stays 0. For 1 x 3 on 17 only the row moves, giving 12.
    const Case kCases[] = {{0, 2, 2, 0}, {19, 2, 2, 13}, {7, 1, 1, 7}, {17, 1, 3, 12}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.cell);
        EXPECT_EQ(EventView::targetCell(c.cell, c.width, c.height), c.target);
    }
    // A 1 x 3 sword centred on any bottom-row cell would reach past the grid; a 2 x 2 cap fits at 13.
    const game::BoxGrid grid;
    const game::ItemObject* sword = item(1);
    const game::ItemObject* cap = item(4);
    // Height 3 starts one row up, in row 2, and would need rows 2 to 4 where the last is 3. The
    // target is not moved up to make room, so the sword is refused; from cell 7 it takes rows 1 to
    // 3 and fits.
    for (const int cell : {15, 16, 17, 18, 19})
        EXPECT_FALSE(grid.fits(player(), EventView::targetCell(cell, 1, 3), *sword)) << cell;
    EXPECT_TRUE(grid.fits(player(), 7, *sword));
    EXPECT_TRUE(grid.fits(player(), 13, *cap));
    // Event 450's schedule: the first three and every fifth always give the stone.
    for (int n = 0; n <= 16; ++n) {
        SCOPED_TRACE(n);
        // True for 0, 1, 2, 5, 10 and 15 in this range. For the others the stone is merely not
        // promised.
        EXPECT_EQ(EventRules::alwaysGivesStone(n), n <= 2 || n % 5 == 0);
    }
    // Level 9 gets a tenth, cut down to a whole number; level 30 gets the full sum.
    EXPECT_EQ(EventRules::experienceAtLevel(59'999, 9), 5'999);
    EXPECT_EQ(EventRules::experienceAtLevel(59'999, 30), 59'999);
}

TEST_F(EventViewTest, Event300TradesTwoPairsOfPassHalvesForAGiftBag) {
    // The second pass squeezes the view to 0.8 of its height, so taps and drops hit the right
    // cells only if they go through the view's transform.
    for (const float scale : {1.0f, 0.8f}) {
        SCOPED_TRACE(scale);
        EventView* view = openOnEmptyBag(300);
        view->setScaleY(scale);
        ASSERT_EQ(view->getRecipe().size(), 2u);
        EXPECT_EQ(view->getCounter(0)->getString(), "0/2");
        // A finger on the first box names what it asks for.
        host_->take();
        tapOn(*view->getChildByTag(EventView::kBoxMenuTag)->getChildByTag(1));
        const game::ItemObjectOpen* left = player().itemDefs.objectForKey(650);
        EXPECT_EQ(host_->take(), std::vector<std::string>{"toast [" + nameOf(650) + "] " + left->description.str()});
        std::vector<game::ItemObject*> halves{item(650), item(650), item(651), item(651)};
        // The halves are 1 x 1, so each one lands on the very cell it is dropped on.
        const int cells[] = {0, 1, 2, 3};
        for (std::size_t i = 0; i < halves.size(); ++i) ASSERT_TRUE(drag(*view, halves[i], cells[i]));
        EXPECT_EQ(view->getCounter(0)->getString(), "2/2");
        EXPECT_EQ(view->getCounter(1)->getColor(), (engine::Color3B{0, 255, 0}));
        EXPECT_TRUE(view->getExchangeButton()->isEnabled());

        host_->take();
        view->menuOpenCallback();
        EXPECT_EQ(host_->dialogText, "Bạn có đồng ý " + textOf(*view, EventView::kTitleTag) + "?");
        // A draw of 0 picks the first gift, 701.
        engine::Random::script({0});
        view->buttonDelegate(EventView::kOkAnswer);
        EXPECT_EQ(countInBag(650), 0);
        EXPECT_EQ(countInBag(651), 0);
        EXPECT_EQ(countInBag(701), 1);
        // 100,000 less the cost of 5,000.
        EXPECT_EQ(silver(), 95'000);
        EXPECT_TRUE(checkWordsHold());
        const std::vector<std::string> calls = host_->take();
        EXPECT_NE(std::find(calls.begin(), calls.end(), "report 28 0 0 0"), calls.end());

        // A third half of one kind overshoots its box.
        for (const int cell : {0, 1, 2}) ASSERT_TRUE(drag(*view, item(650), cell));
        EXPECT_EQ(view->getCounter(0)->getString(), "3/2");
        EXPECT_EQ(view->getCounter(0)->getColor(), (engine::Color3B{255, 0, 0}));
        // The count must match exactly: 3 of 2 closes the exchange just as too few would, although
        // there is silver enough.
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
    // Hides the outer book() within this test and leaves out the skill line, which these rows do
    // not need.
    const auto book = [](int element, int level) {
        return std::vector<std::pair<int, int>>{{0, element}, {0, 0}, {0, level}};
    };
    // The second row has five books, the right number, but element 4 twice and 5 not at all. In
    // the third all elements are there and only one level is wrong. "missing" and "wrong" are keys
    // that are turned into the full toast further down.
    const Case kCases[] = {
        {"a hand-in without a rule", 552, {}, "287"},
        {"element 5 missing", 452, {book(1, 120), book(2, 120), book(3, 120), book(4, 120), book(4, 120)}, "missing"},
        {"a level-150 book first", 452, {book(1, 120), book(2, 150), book(3, 120), book(4, 120), book(5, 120)}, "wrong"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        EventView* view = openOnEmptyBag(c.event);
        int cell = 0;
        for (const auto& lines : c.books) ASSERT_TRUE(drag(*view, item(959, lines), cell++));
        // Event 452 asks for one 552 and one 553 besides the five books. Without them the refusal
        // could come from an incomplete grid and not from the books.
        if (c.event == 452) {
            ASSERT_TRUE(drag(*view, item(552), cell++));
            ASSERT_TRUE(drag(*view, item(553), cell++));
        } else {
            ASSERT_TRUE(drag(*view, item(552), cell++));
        }
        const int before = static_cast<int>(player().bag.size());
        host_->take();
        view->buttonDelegate(EventView::kOkAnswer);
        // Items in the grid still count in the bag list, so an equal size means that nothing was
        // taken and nothing was given.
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
    // The prize is set before the event is opened, and the item handed in below is of this same
    // kind.
    player().event811Prize.set(650);
    EventView* view = open(811);
    EXPECT_EQ(textOf(*view, EventView::kTitleTag), "Trao quà duyên kỳ ngộ");
    ASSERT_TRUE(drag(*view, item(650), 0));
    // The bag is filled only after the drag, because item() needs a free cell to make its item in.
    leaveFreeCells(0);
    const int blessings = character().cpb.get();
    view->buttonDelegate(EventView::kOkAnswer);
    EXPECT_EQ(countInBag(650), 1);
    EXPECT_EQ(silver(), 100'000);
    // The blessing is counted and the prize number cleared although the exchange itself fails for
    // want of room, so a full bag still uses up this meeting.
    EXPECT_EQ(character().cpb.get(), blessings + 1);
    EXPECT_EQ(player().event811Prize.get(), 0);
    EXPECT_TRUE(checkWordsHold());
}

TEST_F(EventViewTest, ClosingReturnsWhatTheBagHasRoomFor) {
    EventView* view = open(300);
    std::vector<game::ItemObject*> halves{item(650), item(650), item(651)};
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(drag(*view, halves[static_cast<std::size_t>(i)], i));
    // One free cell for three halves, so only the first can go back.
    leaveFreeCells(1);
    host_->removeChildByTag(EventView::kTag, true);
    EXPECT_EQ(halves[0]->e.get(), 0);
    // The two halves without room keep their grid state, so they are not lost when the view
    // closes.
    EXPECT_EQ(inGrid(), 2);
    EventView* again = open(300);
    EXPECT_EQ(again->getGridIcons().size(), 2u);
    // The first 650 went back to the bag. The grid still holds the other 650 and the 651, hence 1
    // of 2.
    EXPECT_EQ(again->getCounter(0)->getString(), "1/2");
}

TEST_F(EventViewTest, RuleAndItemRefusalsLeaveEveryItemAndTheSilver) {
    // What is damaged after the items are in place and have passed checkItem(), so that the
    // refusal falls at the answer.
    enum class Spoil { None, Ck, Ck4, U, Definition };
    struct Case {
        const char* what;
        int event;
        std::vector<Hand> items;
        Spoil spoil;
        std::string toast;  ///< "" when the refusal is silent
    };
    std::vector<Hand> mixedSkills;
    // Four books share skill 12334 and the third has 12335; elements and levels are all in order,
    // so only the skill can be at fault.
    for (int element = 1; element <= 5; ++element) mixedSkills.push_back({959, book(element, 150, element == 3 ? 12335 : 12334)});
    mixedSkills.insert(mixedSkills.end(), {{552}, {553}, {241}});
    const std::vector<Hand> halves{{650}, {650}, {651}, {651}};
    const Case kCases[] = {
        {"4522 with a book of another skill", 4522, mixedSkills, Spoil::None,
         "Các sách [" + nameOf(959) + "] không cùng loại kỹ năng"},
        {"557 whose skill the beast holds in h6", 557, {{557, {{0, 11034}}}}, Spoil::None,
         nameOf(231) + " đã có kỹ năng này"},
        {"a hand-in whose ck fails", 300, halves, Spoil::Ck, ""},
        {"a hand-in whose ck4 fails", 300, halves, Spoil::Ck4, ""},
        {"a hand-in whose u fails", 300, halves, Spoil::U, ""},
        {"a hand-in of a tampered definition", 300, halves, Spoil::Definition, ""},
    };
    game::ItemObject* qilin = beast(90, {11014, 11024, 11034, 11044});
    game::ItemObjectOpen* half = player().itemDefs.objectForKey(650);
    // All items 650 share this definition. Its check is kept here and put back after each answer,
    // or the rows that follow would fail for the wrong reason.
    const auto halfCheck = half->staticCheck.get();
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        EventView* view = openOnEmptyBag(c.event);
        const std::vector<game::ItemObject*> placed = handIn(*view, c.items);
        // The grid is in order before anything is spoiled; without this line a row could pass
        // because its items were wrong from the start.
        ASSERT_TRUE(view->checkItem());
        game::ItemObject& first = *placed.front();
        switch (c.spoil) {
            case Spoil::None: break;
            case Spoil::Ck: first.ck.set(first.ck.get() + 1); break;
            case Spoil::Ck4: first.ck4.set(first.ck4.get() + 1); break;
            case Spoil::U:
                // Only u is off: the check words are made again over it.
                first.u.set(first.u.get() + 1);
                game::ViewReads(host_, &player()).storeItemWords(&first);
                break;
            case Spoil::Definition: half->staticCheck.set(halfCheck + 1); break;
        }
        host_->take();
        view->buttonDelegate(EventView::kOkAnswer);
        half->staticCheck.set(halfCheck);

        EXPECT_EQ(player().bag.size(), placed.size());
        for (const game::ItemObject* each : placed) EXPECT_EQ(each->e.get(), EventView::kGridState) << each->a.get();
        EXPECT_EQ(countInBag(551), 0);
        EXPECT_EQ(silver(), 100'000);
        // Still 90, so the beast has learned nothing and can take a book later.
        EXPECT_EQ(readItem(*qilin, 31), 90);
        EXPECT_FALSE(view->getExchangeButton()->isEnabled());
        std::vector<std::string> toasts;
        for (const std::string& call : host_->take())
            if (call.rfind("toast ", 0) == 0) toasts.push_back(call.substr(6));
        // The whole list is compared, so a silent refusal must show no toast at all and the others
        // exactly one.
        EXPECT_EQ(toasts, c.toast.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.toast});
    }
}

TEST_F(EventViewTest, BookRulesWriteTheSkillTheyRead) {
    struct Case {
        const char* what;
        int event;
        std::vector<Hand> items;
        int source;  ///< of the new book 551; 0 when the rule makes none
        int bookH1;  ///< -1: the factory's own
        int bookI1;
    };
    std::vector<Hand> low;
    std::vector<Hand> high;
    for (int element = 1; element <= 5; ++element) {
        // Level 0 for element 2 shows that event 452 accepts a book without a level beside those
        // of level 120.
        low.push_back({959, book(element, element == 2 ? 0 : 120)});
        high.push_back({959, book(element, 150, 12334)});
    }
    low.insert(low.end(), {{552}, {553}});
    high.insert(high.end(), {{552}, {553}, {241}});
    const Case kCases[] = {
        // The hero-type draw takes type 1, whose first level-120 skill is 11014.
        {"452: a level-120 skill of a drawn hero type", 452, low, 41, 1, 11014},
        {"4522: the books' common skill", 4522, high, 42, -1, 12334},
        {"557: the book's skill taught to the beast", 557, {{557, {{0, 11054}}}}, 0, 0, 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // The beast of the row before goes, so that the 557 row finds one beast only, with `h1`
        // still at 90.
        player().cardSlots.clear();
        game::ItemObject* qilin = beast(90, {11014, 11024, 11034, 11044});
        EventView* view = openOnEmptyBag(c.event);
        const std::vector<game::ItemObject*> placed = handIn(*view, c.items);
        engine::Random::script({0});
        view->buttonDelegate(EventView::kOkAnswer);
        engine::Random::clearScript();

        // All three events cost 5,000.
        EXPECT_EQ(silver(), 95'000);
        EXPECT_TRUE(checkWordsHold());
        for (game::ItemObject* each : placed)
            EXPECT_FALSE(player().bag.contains(each)) << "handed-in " << each->a.get() << " consumed";
        game::ItemObject* made = firstInBag(551);
        if (c.source == 0) {
            EXPECT_EQ(made, nullptr);
            EXPECT_EQ(readItem(*qilin, 31), 11054);
            EXPECT_EQ(readItem(*qilin, 11), 0);
            EXPECT_TRUE(game::ViewReads(host_, &player()).itemWordsHold(qilin));
            continue;
        }
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->m.get(), c.source);
        // Event 4522 sets no expectation for `h1`, so its -1 skips this check.
        if (c.bookH1 >= 0) {
            EXPECT_EQ(readItem(*made, 31), c.bookH1);
        }
        EXPECT_EQ(readItem(*made, 11), c.bookI1);
        EXPECT_TRUE(game::ViewReads(host_, &player()).itemWordsHold(made));
    }
}

}  // namespace
