/*
 * Tests the delivery board: the rules that draw a mission, judge an item and size the bonuses are
 * called directly, and the view is driven through its callbacks. A mission lives in three
 * character fields, its target, value and count. Delivering a matching item turns the target into
 * kDelivered, which makes the view show the bonus panel; taking a bonus adds one to the count and
 * clears the target. Draws are scripted as raw numbers, so the expected figures can be worked out
 * by hand. The host records what the view tells it, and take() both reads and empties that record.
 */
#include "views/activities/DatauView.h"

#include <set>
#include <string>
#include <vector>

#include "core/ItemObject.h"
#include "core/ItemObjectOpen.h"
#include "core/SaveTestSupport.h"
#include "engine/Menu.h"
#include "engine/Random.h"
#include "items/BagGrid.h"
#include "views/CardBagView.h"
#include "views/activities/DeliveryMission.h"
#include "views/activities/QuestFixture.h"

namespace {

using game::DatauView;
using game::DeliveryMission;

// 2^31 - 1 divided by 2^31 rounds up to 1 in single precision, so this raw draw reaches the very
// end of a range.
constexpr int kTop = 2147483647;  // r reads 1

class DatauViewTest : public questtest::QuestFixture {
protected:
    void TearDown() override {
        engine::Random::clearScript();
        QuestFixture::TearDown();
    }
    // Removing the old view closes it, and closing sends a boxed item back to the bag. A test that
    // wants an item in the box must therefore have no view open when it calls this.
    DatauView* open() {
        host_->removeChildByTag(DatauView::kTag, true);
        return show<DatauView>(DatauView::kTag, DatauView::kZ);
    }
    // The fields are written directly, so the character is sealed again; a later checkWordsHold()
    // then judges only what the view wrote.
    void setMission(int target, int value, int count = 0) {
        character().dtt.set(target);
        character().dtv.set(value);
        character().dti.set(count);
        resealCharacter();
    }
    /// An item made with these lines, in the bag or in the box at `boxCell`.
    game::ItemObject* item(int definition, std::vector<std::pair<int, int>> lines, int boxCell = -1) {
        // Static, so serials go on rising across tests and no two items made here share one.
        static int serial = 700;
        game::ItemObject* made = testsupport::makeItem(
            character(), {.definition = definition, .serial = ++serial, .lines = std::move(lines)});
        player().bag.pushBack(made);
        if (boxCell >= 0) {
            made->e.set(DatauView::kBoxState);
            made->f.set(boxCell);
        } else {
            // The free cell is looked up first and marked as taken after. A boxed item skips both
            // steps: it must not hold any cell of the bag.
            made->f.set(root()->getBox(player().itemDefs.objectForKey(definition)));
            root()->updateBox(made, true);
        }
        return made;
    }
    static bool menuOn(const DatauView& view) {
        const auto* menu = dynamic_cast<const engine::Menu*>(view.getChildByTag(DatauView::kMenuTag));
        return menu && menu->isEnabled();
    }
};

TEST_F(DatauViewTest, TheDrawStoresItsCodeAndValue) {
    struct Case {
        int rawA, rawValue;
        int target, value;
    };
    // The extra half step puts the draw in the middle of its slot, so rounding cannot move it to a
    // neighbour. Here 146 + 17 = 163.
    const int raw163 = static_cast<int>(17.5 / 36.0 * 2147483648.0);  // floor(36 r) = 17
    const Case kCases[] = {
        {0, 0, 182, 0},                // a 146 is stored as 182
        {raw163, 0, 147, 149},         // 163 as 147, from 149
        {raw163, kTop - 100, 147, 197},  // to 197
        {kTop, 0, 182, 0},             // r reads 1: a is 182 itself
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.value);
        // The first raw number decides the target, the second the value. kTop - 100 keeps r just
        // below 1, which gives the largest value, 197, without the special case of r = 1.
        engine::Random::script({c.rawA, c.rawValue});
        const DeliveryMission::Mission drawn = DeliveryMission::draw();
        EXPECT_EQ(drawn.target, c.target);
        EXPECT_EQ(drawn.value, c.value);
    }
    // The board draws a mission when none is set, and saves nothing.
    setMission(0, 0);
    // The same draws as the second row above, so the board must store 147 and 149. The empty host
    // record below shows that drawing alone sends no save report.
    engine::Random::script({raw163, 0});
    host_->take();
    open();
    EXPECT_EQ(character().dtt.get(), 147);
    EXPECT_EQ(character().dtv.get(), 149);
    EXPECT_TRUE(checkWordsHold());
    EXPECT_EQ(host_->take(), std::vector<std::string>{});
}

TEST_F(DatauViewTest, AnItemMeetsTheMissionOnlyAboveTheRequiredValue) {
    struct Case {
        const char* what;
        int value;
        std::array<DeliveryMission::Line, 6> lines;
        bool matches;
    };
    // The rule is strictly greater: 5 against a required 5 fails, 6 passes. Lines left out of a
    // row are filled with zeros, and the last row shows that the sixth line is still looked at.
    const Case kCases[] = {
        {"exactly the value", 5, {{{43, 5}}}, false},
        {"one above", 5, {{{40, 9}, {43, 6}}}, true},
        {"a value of 0 met by 1", 0, {{{43, 1}}}, true},
        {"another code", 5, {{{44, 50}}}, false},
        {"on line 6", 5, {{{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {43, 9}}}, true},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(DeliveryMission::matches(c.lines, {43, c.value}), c.matches);
    }
}

TEST_F(DatauViewTest, TheBonusesGrowEveryTenthAndHundredthMission) {
    struct Case {
        int count;
        int silverLow, silverHigh;
        int expLow, expHigh;
    };
    // 100 is also a multiple of ten, so its row proves that the hundredth mission's band wins over
    // the tenth's.
    const Case kCases[] = {{1, 500, 1500, 20000, 60000}, {10, 2000, 4000, 100000, 300000},
                           {100, 5000, 10000, 400000, 900000}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.count);
        // Each call takes one draw, so the four numbers serve silver low, silver high, experience
        // low and experience high in that order.
        engine::Random::script({0, kTop, 0, kTop});
        EXPECT_EQ(DeliveryMission::silverBonus(c.count), c.silverLow);
        EXPECT_EQ(DeliveryMission::silverBonus(c.count), c.silverHigh);  // r = 1, beyond the Part's range
        EXPECT_EQ(DeliveryMission::experienceBonus(c.count), c.expLow);
        EXPECT_EQ(DeliveryMission::experienceBonus(c.count), c.expHigh);
    }
    // Low levels get a share, cut down to a whole number: a tenth at level 9 (59999 to 5999), a
    // fifth at level 10 (11999), a half at level 29 (29999) and the full sum at level 30.
    EXPECT_EQ(DeliveryMission::experienceAtLevel(20000, 9), 2000);
    EXPECT_EQ(DeliveryMission::experienceAtLevel(59999, 9), 5999);
    EXPECT_EQ(DeliveryMission::experienceAtLevel(59999, 30), 59999);
    EXPECT_EQ(DeliveryMission::experienceAtLevel(59999, 10), 11999);
    EXPECT_EQ(DeliveryMission::experienceAtLevel(59999, 29), 29999);

    // The item: u picks the band, "random" draws again among items 1 to 43.
    const int u36 = static_cast<int>(36.5 / 100.0 * 2147483648.0);
    // The first call takes 0 and gives 661. The second takes u36, lands in the random band and
    // draws again with 0, which is item 1. For a hundredth mission the same u36 gives 661, so the
    // bands depend on the count.
    engine::Random::script({0, u36, 0, u36, u36});
    EXPECT_EQ(DeliveryMission::itemBonus(1), 661);
    EXPECT_EQ(DeliveryMission::itemBonus(1), 1);
    EXPECT_EQ(DeliveryMission::itemBonus(100), 661);
}

TEST_F(DatauViewTest, EveryItemTheBonusDrawsIsOneOfOursAndTheFiveOuterAttacksAreToldApart) {
    // The "random" rows draw among items 1 to 43; a missing one would give nothing.
    for (int id = 1; id <= 43; ++id) {
        SCOPED_TRACE(id);
        const game::ItemObjectOpen* definition = player().itemDefs.objectForKey(id);
        ASSERT_NE(definition, nullptr);
        EXPECT_LE(definition->g.get(), 0) << "a set piece would be given as item 609";
    }
    // Codes 147-151 name the attribute a mission asks for, one per element; 186-190, the
    // inner attacks of the same elements, read apart from them and from each other.
    std::set<std::string> names;
    for (int code = 147; code <= 151; ++code) names.insert(text(code));
    // The set drops equal texts, so sizes of 5 and then 10 are reached only if all ten names
    // differ.
    EXPECT_EQ(names.size(), 5u);
    for (int code = 186; code <= 190; ++code) names.insert(text(code));
    EXPECT_EQ(names.size(), 10u);
}

TEST_F(DatauViewTest, DropsTakeOneEquipmentItemCentredOnTheCell) {
    // The item's corner lies half its size, rounded down, before the finger's cell and stops at
    // the edge. For 2 x 3 on cell 4, column 4 becomes 3 and row 0 stays 0. On cell 19, row 3
    // becomes 2, and three rows from there leave the four-row box.
    EXPECT_EQ(DatauView::targetCell(4, 2, 3), 3);    // column 3, row 0
    EXPECT_EQ(DatauView::targetCell(19, 2, 3), 13);  // column 3, row 2: a fifth row needed
    setMission(43, 5);
    DatauView* view = open();
    game::ItemObject* robe = item(2, {{43, 9}});        // 2 x 3
    game::ItemObject* pill = item(655, {});             // goods: type 50
    game::ItemObject* ring = item(3, {{43, 9}});        // 1 x 1
    const engine::Vec2 cell4 = view->getBoxCells()[4]->getPosition();
    const engine::Vec2 cell19 = view->getBoxCells()[19]->getPosition();
    // Cell positions are in the popup's own space, while setTouchEnd takes a point in its
    // parent's, so the point goes through the popup's transform.
    const engine::Vec2 inPopup = view->getNodeToParentTransform().apply(cell19);

    host_->take();
    EXPECT_FALSE(view->setTouchEnd(nullptr, pill, inPopup));
    EXPECT_EQ(host_->take(), std::vector<std::string>{"toast " + text(287)});
    EXPECT_FALSE(view->setTouchEnd(nullptr, robe, inPopup));
    EXPECT_EQ(robe->e.get(), 0);

    view->updateItemTouchBegin(robe);
    ASSERT_TRUE(view->setTouchEnd(nullptr, robe, view->getNodeToParentTransform().apply(cell4)));
    robe->e.set(DatauView::kBoxState);  // as the city's drop row sets it
    EXPECT_EQ(robe->f.get(), 3);
    // From cell 3, two columns and three rows in steps of 5 cover 3, 4, 8, 9, 13 and 14.
    for (const int cell : {3, 4, 8, 9, 13, 14}) EXPECT_TRUE(view->isCellTaken(cell)) << cell;
    EXPECT_TRUE(view->getDeliverButton()->isEnabled());
    // Cell 19 is free and the ring would fit, so this refusal comes from the box already holding
    // an item.
    EXPECT_FALSE(view->setTouchEnd(nullptr, ring, view->getNodeToParentTransform().apply(cell19)));
    EXPECT_EQ(host_->take(), std::vector<std::string>{"toast " + text(286)});
}

TEST_F(DatauViewTest, ADeliveredMatchGoesAndANonMatchComesBack) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> lines;
        bool matches;
    };
    const Case kCases[] = {
        {"a matching line", {{40, 1}, {43, 6}}, true},
        {"exactly the value", {{43, 5}}, false},
        {"on line 7 only", {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {43, 9}}, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // The last row's view has to go before this row's ring is boxed; otherwise open() would
        // close it with the ring already in the box and could send the ring to the bag.
        host_->removeChildByTag(DatauView::kTag, true);
        giveCharacter(10);
        player().bag.clear();
        player().bagGrid.reset();
        setMission(43, 5);
        game::ItemObject* ring = item(3, c.lines, 7);
        DatauView* view = open();
        ASSERT_EQ(view->getBoxIcons().size(), 1u);
        // The button is enabled in the rows that do not match too: the item is judged only once
        // the question is answered.
        EXPECT_TRUE(view->getDeliverButton()->isEnabled());
        host_->take();
        view->menuOpenCallback();
        EXPECT_EQ(host_->take(), (std::vector<std::string>{"report 10000 0 0 0",
                                                          "dialog -6666 2023 2 Giao vật phẩm đã đặt?"}));
        // menuOpenCallback only asks; the answer is what delivers, and it is handed in here in
        // place of a tap on the dialog.
        view->buttonDelegate(DatauView::kDeliverAnswer);
        if (c.matches) {
            EXPECT_EQ(countInBag(3), 0);
            EXPECT_EQ(character().dtt.get(), DatauView::kDelivered);
            EXPECT_TRUE(checkWordsHold());
            EXPECT_EQ(host_->take(), (std::vector<std::string>{"report 2023 353 0 0", "report 28 0 0 0",
                                                              "report 2023 10 0 0"}));
            EXPECT_TRUE(view->isBonusPanel());
            EXPECT_EQ(view->bagPanel(), nullptr);
        } else {
            EXPECT_EQ(ring->e.get(), 0);
            // Coming back takes both halves: the item leaves the box state, and the bag cell it
            // names is marked as taken.
            EXPECT_TRUE(player().bagGrid.test(static_cast<std::size_t>(ring->f.get())));
            EXPECT_TRUE(view->getBoxIcons().empty());
            EXPECT_EQ(host_->take(), std::vector<std::string>{"toast " + text(287)});
            EXPECT_EQ(character().dtt.get(), 43);
        }
    }
}

TEST_F(DatauViewTest, TheBonusesPayCountAndEndTheBoard) {
    struct Case {
        const char* what;
        void (DatauView::*press)();
        int level;
        int freeCells;  // -1: an empty bag
        bool spent;
    };
    // The item bonus needs more than 20 free cells, so 21 and 20 stand on either side of the
    // limit.
    const Case kCases[] = {
        {"silver", &DatauView::menuOpen1Callback, 10, -1, true},
        {"experience at level 9", &DatauView::menuOpen2Callback, 9, -1, true},
        {"an item with 21 free cells", &DatauView::menuOpen3Callback, 10, 21, true},
        {"an item with 20 free cells", &DatauView::menuOpen3Callback, 10, 20, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        giveCharacter(c.level);
        player().bag.clear();
        player().bagGrid.reset();
        if (c.freeCells >= 0) leaveFreeCells(c.freeCells);
        setSilver(0);
        // A count of 9 makes the bonus taken here the tenth, so the tenth mission's bands apply.
        setMission(DatauView::kDelivered, 5, 9);
        DatauView* view = open();
        ASSERT_TRUE(view->isBonusPanel());
        host_->take();
        engine::Random::script({0, 0, 0});
        (view->*c.press)();
        const std::vector<std::string> calls = host_->take();
        if (!c.spent) {
            // A refusal must cost nothing: the count stays 9 and the menu is enabled, so another
            // bonus can still be chosen.
            EXPECT_EQ(calls, std::vector<std::string>{"toast " + text(197)});
            EXPECT_EQ(character().dti.get(), 9);
            EXPECT_TRUE(menuOn(*view));
            continue;
        }
        EXPECT_EQ(character().dti.get(), 10);
        EXPECT_EQ(character().dtt.get(), 0);
        EXPECT_TRUE(checkWordsHold());
        ASSERT_GE(calls.size(), 2u);
        EXPECT_EQ(calls.back(), "report 2023 0 0 0");
        if (c.press == &DatauView::menuOpen1Callback) {
            EXPECT_EQ(silver(), 2000);  // the tenth mission
            EXPECT_EQ(calls.front(), "report 1 1 0 0");
        }
        if (c.press == &DatauView::menuOpen2Callback) {
            // The low end for a tenth mission is 100000, and level 9 gets a tenth of it: 10000.
            EXPECT_EQ(calls.front(), "report 20231 10000 0 0");
        }
        if (c.press == &DatauView::menuOpen3Callback) {
            EXPECT_EQ(countInBag(632), 1);  // u 0 of a tenth mission
            EXPECT_EQ(player().bag.back()->m.get(), 32);
        }
    }
}

TEST_F(DatauViewTest, CancellingCostsTenThousandSilverAndOnlyAPaidCancelClearsTheMission) {
    struct Case {
        const char* what;
        long long silver;
        bool refused;
        bool cancelled;
    };
    // The last row has silver to spare, so only the failed check can refuse it.
    const Case kCases[] = {{"exactly 10,000", 10'000, false, true},
                           {"9,999", 9'999, false, false},
                           {"a refused payment", 50'000, true, false}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        giveCharacter(10);
        setSilver(c.silver);
        setMission(43, 5, 7);
        DatauView* view = open();
        // The check text is spoiled after open(), so the view opens on a sound character and it is
        // the payment that meets the bad check.
        if (c.refused) character().checkText.set("0");
        host_->take();
        view->buttonDelegate(DatauView::kCancelAnswer);
        EXPECT_EQ(character().dtt.get(), c.cancelled ? 0 : 43);
        EXPECT_EQ(character().dti.get(), c.cancelled ? 0 : 7);
        if (c.cancelled) {
            EXPECT_EQ(silver(), 0);
            EXPECT_EQ(host_->take(), (std::vector<std::string>{"toast " + text(288) + " " + text(285), "report 1 1 0 0",
                                                              "report 28 0 0 0", "report 10000 0 0 0",
                                                              "report 2023 0 0 0"}));
        }
    }
}

TEST_F(DatauViewTest, ClosingReturnsTheBoxedItemUnlessTheBagIsFull) {
    setMission(43, 5);
    game::ItemObject* ring = item(3, {{43, 9}}, 7);
    open();
    host_->removeChildByTag(DatauView::kTag, true);
    EXPECT_EQ(ring->e.get(), 0);
    EXPECT_TRUE(player().bagGrid.test(static_cast<std::size_t>(ring->f.get())));

    ring->e.set(DatauView::kBoxState);
    // updateBox frees the cells the ring still names in `f`, so it has to run before `f` is
    // overwritten with the box cell 7.
    root()->updateBox(ring, false);
    ring->f.set(7);
    // With every cell marked as taken, closing finds no room and must leave the ring in the box.
    player().bagGrid.set();
    open();
    host_->removeChildByTag(DatauView::kTag, true);
    EXPECT_EQ(ring->e.get(), DatauView::kBoxState);
    player().bagGrid.reset();
    // No view is open by now, so open() closes nothing and the new view finds the ring still in
    // its box.
    const DatauView* again = open();
    EXPECT_EQ(again->getBoxIcons().size(), 1u);
    EXPECT_TRUE(again->getDeliverButton()->isEnabled());
}

}  // namespace
