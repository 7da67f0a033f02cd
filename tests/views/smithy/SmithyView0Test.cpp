/*
 * Plays the forge inside the city and checks its modes, its slot rules and what becomes of items
 * parked in it. Touches enter through the fixture, and the outcome is read from several places
 * that have to agree after a move: the item's e (in the bag or parked), its f (a bag cell or,
 * while parked, a slot), the bag grid, the forge's icons and the toast. A forge must be open
 * before a drag, because the coordinates of slots and cells are taken from it.
 */
#include "views/smithy/SmithyView0.h"

#include <gtest/gtest.h>

#include "views/smithy/SmithyFixture.h"

namespace smithy_view0_test {
namespace {

using game::SmithyView0;

constexpr engine::Color3B kRed{255, 0, 0};
constexpr engine::Color3B kGreen{0, 255, 0};

class SmithyView0Test : public smithytest::SmithyFixture {};

TEST_F(SmithyView0Test, EachModeShowsItsTitleLabelAndMainSlot) {
    struct Case {
        int mode;
        const char* title;
        const char* label;
        bool destroyButton;
    };
    constexpr Case kCases[] = {
        {1, "Mở Rương trang bị", "Mở", true},
        {2, "Tách trang bị hoàng kim", "Tách", true},
        {751, "Tiêu hủy trang bị", "Tiêu hủy", false},
        {752, "Đóng gói trang bị", "Đóng gói", true},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.mode);
        SmithyView0* view = open(c.mode);
        ASSERT_NE(view, nullptr);
        // Opening writes the mode into the character, and the check words must still hold
        // afterwards, so the write has to be sealed as well.
        EXPECT_EQ(character().lr.get(), c.mode);
        EXPECT_TRUE(checkWordsHold());
        EXPECT_EQ(line(SmithyView0::kTitleTag), c.title);
        const auto* caption = dynamic_cast<engine::Label*>(view->button(SmithyView0::kForgeButton)->getChildByTag(10));
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->getString(), c.label);
        ASSERT_EQ(view->slotCount(), 1);
        EXPECT_EQ(view->slotAt(0)->getPosition(), engine::Vec2(207, 243));
        EXPECT_EQ(view->slotAt(0)->getFrameName(), "mvitemct8.png");
        EXPECT_FALSE(forgeButtonOn());
        // Searching backwards from position 0 can match only at the start, so a result of 0 means
        // the line begins with this word.
        EXPECT_EQ(line(SmithyView0::kItemLine).rfind("Cần ", 0), 0u);
        EXPECT_EQ(colour(SmithyView0::kItemLine), kRed);
        // The panel's button 2 asks for mode 751, so it is hidden when the forge is already in
        // that mode.
        EXPECT_EQ(bag()->getChildByTag(game::CardBagView::kMenuTag)->getChildByTag(2)->isVisible(), c.destroyButton);
        // Each pass closes its forge, since an open one would stop the next opening.
        closeForge();
    }
}

TEST_F(SmithyView0Test, DropsFollowTheSlotRules) {
    struct Case {
        const char* name;
        int mode;
        int definition;
        int count;
        bool parked;
    };
    // Definition 601 appears twice with the same count to show that the mode decides, not the
    // item. Drops go to slot 0; ore 970, refused there in mode 3, is accepted by slots 1 and 2 in
    // a later test.
    constexpr Case kCases[] = {
        {"a stack of two is refused", 752, 601, 2, false},
        {"a stack of two is destroyed whole", 751, 601, 2, true},
        {"the gold recipe slot refuses forging ore", 3, 970, 1, false},
        {"the box slot refuses a sword", 1, 1, 1, false},
        {"the melt slot refuses a plain sword", 2, 1, 1, false},
        {"the pack slot refuses a box", 752, 632, 1, false},
        {"the pack slot takes a set sword", 752, 101, 1, true},
        {"the melt slot takes a set sword", 2, 101, 1, true},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        open(c.mode);
        // The toast is compared with an empty text when a drop is accepted, so one left by the
        // previous case must go first.
        clearToast();
        game::ItemObject* item = bagItem(c.definition);
        ASSERT_NE(item, nullptr);
        // The item is handed out as a single piece; a larger count is written into it directly,
        // and its check words have to be stored again to match.
        if (c.count > 1) {
            testsupport::writeItem(*item, &character(), 51, c.count);
            game::storeCheckWords(*item);
        }
        // Kept before the drag, because f holds the slot number once the item is parked.
        const int cell = item->f.get();
        dragIn(item);
        EXPECT_EQ(item->e.get(), c.parked ? SmithyView0::kParked : SmithyView0::kInBag);
        EXPECT_EQ(toast(), c.parked ? "" : text(287));
        // Parking clears the item's old bag cell in the grid; a refused item still occupies it.
        EXPECT_EQ(player().bagGrid.test(static_cast<std::size_t>(cell)), !c.parked);
        EXPECT_EQ(forge()->icons().size(), c.parked ? 1u : 0u);
        closeForge();
        EXPECT_EQ(item->e.get(), SmithyView0::kInBag) << "closing gives the item back";
    }
}

TEST_F(SmithyView0Test, ParkedItemMovesBackAndForthAtBothPopupScales) {
    for (const float scale : {1.0f, 0.8f}) {
        SCOPED_TRACE(scale);
        open(752, scale);
        // The popup scale acts on y, so the fixture maps slot positions through the forge's
        // transform. At 0.8 a raw slot position would miss on screen.
        ASSERT_EQ(forge()->getScaleY(), scale);
        game::ItemObject* sword = bagItem(101);
        dragIn(sword);
        ASSERT_EQ(sword->e.get(), SmithyView0::kParked);
        EXPECT_EQ(sword->f.get(), 0);
        EXPECT_TRUE(forgeButtonOn());
        EXPECT_EQ(line(SmithyView0::kItemLine), "Thanh Phong kiếm");
        EXPECT_EQ(forge()->icons()[0]->getPosition(), forge()->slotAt(0)->getPosition());

        // Back onto its own slot: nothing moves and the forge validates again.
        dragBack(0);
        EXPECT_EQ(sword->e.get(), SmithyView0::kParked);
        EXPECT_TRUE(forge()->isSlotTaken(0));
        EXPECT_TRUE(forgeButtonOn());

        // The drag start alone turns the button off; a drop back turns it on again.
        testsupport::touchDown(overSlot(0));
        // Moving 40 points away is enough to start a drag, and the forge is then no longer ready
        // although the item still counts as parked.
        testsupport::touchMove(overSlot(0) + engine::Vec2(40, 0));
        EXPECT_FALSE(forgeButtonOn());
        testsupport::touchUp(overSlot(0));
        runFrames(1);
        EXPECT_TRUE(forgeButtonOn());

        // On the line at x = 425 the city moves nothing: the forge keeps the item.
        const int free = game::BagGrid(player()).freeCells();
        // The x of 425 is a screen position and is not mapped; only y goes through the forge's
        // transform. The free cells were counted just before, while the sword was parked and took
        // none.
        testsupport::drag(overSlot(0), {425.0f, hostPoint({0, 300}).y}, 8);
        runFrames(1);
        EXPECT_EQ(sword->e.get(), SmithyView0::kParked);
        EXPECT_EQ(sword->f.get(), 0);
        EXPECT_EQ(game::BagGrid(player()).freeCells(), free);
        EXPECT_EQ(forge()->icons()[0]->getPosition(), forge()->slotAt(0)->getPosition());

        dragOut(sword, 40);
        EXPECT_EQ(sword->e.get(), SmithyView0::kInBag);
        // The finger's cell is not the stored one: targetCell turns cell 40 into the cell for an
        // item one wide and three high.
        EXPECT_EQ(sword->f.get(), game::CardBagView::targetCell(40, 1, 3));
        // The sword takes its 1 x 3 cells again, three fewer than were free while it was parked.
        EXPECT_EQ(game::BagGrid(player()).freeCells(), free - 3);
        EXPECT_TRUE(forge()->icons().empty());
        EXPECT_FALSE(forgeButtonOn());
        closeForge();
        // The grid cells are released while the sword is still owned by the bag, and only then is
        // it erased, so the second scale starts with the room restored.
        game::BagGrid(player()).updateBox(sword, false);
        player().bag.eraseObject(sword);
    }
}

TEST_F(SmithyView0Test, DestroyButtonOfItsBagPanelHandsTheParkedItemBackAndKeepsTheForgeOpen) {
    open(752);
    game::ItemObject* sword = bagItem(101);
    dragIn(sword);
    ASSERT_EQ(sword->e.get(), SmithyView0::kParked);
    const engine::Node* destroy = bag()->getChildByTag(game::CardBagView::kMenuTag)->getChildByTag(2);
    // The button's position is relative to its menu, so the parent converts it to the point to
    // tap.
    testsupport::tap(destroy->getParent()->convertToWorldSpace(destroy->getPosition()));
    runFrames(1);
    // Mode 751 differs from the stored mode: the parked item goes back before the open forge
    // stops the opening.
    ASSERT_NE(forge(), nullptr);
    EXPECT_EQ(forge()->mode(), 752);
    EXPECT_EQ(sword->e.get(), 0);
    // Back in the bag, f is a cell again and can index the grid.
    EXPECT_TRUE(player().bagGrid.test(static_cast<std::size_t>(sword->f.get())));
}

TEST_F(SmithyView0Test, TakenSlotRefusesABagItemWithoutValidating) {
    open(3);
    game::ItemObject* first = bagItem(970);
    dragIn(first, 1);
    ASSERT_EQ(first->e.get(), SmithyView0::kParked);
    EXPECT_EQ(first->f.get(), 1);
    forge()->writeLine(82, "marker", kGreen);
    game::ItemObject* second = bagItem(970);
    const int cell = second->f.get();
    dragIn(second, 1);
    EXPECT_EQ(second->e.get(), SmithyView0::kInBag);
    // The item falls back to the cell it came from, and no toast appears, unlike a drop the slot
    // finds unsuitable.
    EXPECT_EQ(second->f.get(), cell);
    EXPECT_EQ(line(82), "marker");
    EXPECT_EQ(toast(), "");
    EXPECT_EQ(forge()->icons().size(), 1u);
    // The next slot is free.
    dragIn(second, 2);
    EXPECT_EQ(second->e.get(), SmithyView0::kParked);
    EXPECT_EQ(forge()->icons().size(), 2u);
}

TEST_F(SmithyView0Test, FullBagWithItemsOfAnotherModeOpensTheList) {
    game::ItemObject* sword = giveItem(101);
    game::ItemObject* armour = giveItem(102);
    // Both items claim slot 0, as two saves of a one-slot mode could leave them. Parking also
    // frees their bag cells, which fillBag then takes, so neither can return.
    parkAsSaved(sword, 0, 752);
    parkAsSaved(armour, 0, 752);
    fillBag();
    const auto removeRings = [this] {
        // Iterates over a copy, because erasing a ring changes the bag's own list. Definition 3 is
        // the filler that fillBag hands out.
        const std::vector<game::ItemObject*> owned = player().bag.raw();
        for (game::ItemObject* ring : owned) {
            if (ring->a.get() != 3) continue;
            game::BagGrid(player()).updateBox(ring, false);
            player().bag.eraseObject(ring);
        }
    };
    open(1);
    ASSERT_NE(forge(), nullptr);
    // The parked items belong to mode 752 and must go back before mode 1 can open. With no room
    // the forge falls back to mode 0, the list, and stores that mode too.
    EXPECT_EQ(forge()->mode(), 0);
    EXPECT_EQ(character().lr.get(), 0);
    EXPECT_EQ(line(SmithyView0::kTitleTag), text(20));
    ASSERT_EQ(forge()->slotCount(), 2);
    EXPECT_EQ(forge()->slotAt(0)->getPosition(), engine::Vec2(134, 378));
    EXPECT_EQ(forge()->slotAt(1)->getPosition(), engine::Vec2(194, 378));
    ASSERT_EQ(forge()->icons().size(), 2u);
    EXPECT_EQ(forge()->icons()[0]->getPosition(), engine::Vec2(134, 378));
    // The list gives each item a slot of its own, so the armour moves from slot 0 to 1.
    EXPECT_EQ(armour->f.get(), 1);
    EXPECT_FALSE(forge()->button(SmithyView0::kForgeButton)->isVisible());
    EXPECT_FALSE(forge()->button(SmithyView0::kGuideButton)->isVisible());
    EXPECT_EQ(line(82), "*Cần tháo toàn bộ vật phẩm vào túi đồ trước khi mở");
    EXPECT_EQ(colour(82), kRed);
    EXPECT_FALSE(forge()->getChildByTag(SmithyView0::kSilverIcon)->isVisible());

    // The list takes nothing back, and gives as the bag makes room.
    removeRings();
    // Even with room in the bag, a drop on a list slot is refused with the toast and the sword
    // stays in slot 0.
    testsupport::drag(overSlot(0), overSlot(1), 8);
    runFrames(1);
    EXPECT_EQ(sword->e.get(), SmithyView0::kParked);
    EXPECT_EQ(sword->f.get(), 0);
    EXPECT_EQ(toast(), text(287));
    dragOut(sword, 50);
    EXPECT_EQ(sword->e.get(), SmithyView0::kInBag);
    EXPECT_EQ(forge()->icons().size(), 1u);
    fillBag();
    closeForge();
    // The bag was filled again before closing, so the armour remains parked instead of being lost.
    EXPECT_EQ(armour->e.get(), SmithyView0::kParked) << "no room when the forge closed";

    // With room the next opening returns everything.
    removeRings();
    open(1);
    EXPECT_EQ(forge()->mode(), 1);
    EXPECT_EQ(armour->e.get(), SmithyView0::kInBag);
    EXPECT_EQ(parkedCount(), 0);
    EXPECT_TRUE(forge()->icons().empty());
}

}  // namespace
}  // namespace smithy_view0_test
