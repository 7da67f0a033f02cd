// The forge's outcomes played through the city: confirmed with the forge button and the
// dialog's OK, then the two seconds of the effect.
#include <gtest/gtest.h>

#include <array>

#include "core/OpenDialog.h"
#include "items/FactoryChecks.h"
#include "items/ItemPacking.h"
#include "support/RecordingHost.h"
#include "views/smithy/SmithyFixture.h"

namespace forge_outcomes_test {
namespace {

using game::SmithyView0;

// Modes 752, 1, 2 and 751 pack an item into box 632, open a box, melt a piece and destroy an item.
// A test parks the item, reads the notes and price, confirms, lets the effect run and then checks
// the slot, bag, silver and toast. The outcome is worked out after the effect, so silver or room
// can change between the confirmation and the result; a stop at that point leaves the item parked,
// the silver untouched and the button off until the forge validates again.
constexpr engine::Color3B kRed{255, 0, 0};
constexpr engine::Color3B kGreen{0, 255, 0};

/// The tier, the seven codes and the seven values of an item.
std::array<int, 15> protectedValues(game::ItemObject& item, game::CharObject& character) {
    std::array<int, 15> values{};
    values[0] = testsupport::readItem(item, &character, 50);
    for (int line = 0; line < 7; ++line) {
        values[static_cast<std::size_t>(1 + line)] = testsupport::readItem(item, &character, 31 + line);
        values[static_cast<std::size_t>(8 + line)] = testsupport::readItem(item, &character, 11 + line);
    }
    return values;
}

class ForgeOutcomesTest : public smithytest::SmithyFixture {
protected:
    // The mark comes with a check computed from the item's a and the mark, so the two are passed
    // together. It is read back through m.
    void stampItem(game::ItemObject* item, int mark) {
        root()->addFridx(item, mark, game::addFridxCheck(item->a.get(), mark));
    }
    /// An equipment box in the bag holding `content` (0: empty; 931 with the set group).
    game::ItemObject* box(int content, int mark, int group = 0) {
        game::ItemObject* made = bagItem(632);
        stampItem(made, mark);
        if (content != 0) made->d.set(game::ItemPacking::packElementField(content, 3, *made, character()));
        if (group != 0) {
            game::takeOutItemLineTerm(*made, 6);
            testsupport::writeItem(*made, &character(), 17, group);
            game::putBackItemLineTerm(*made, 6);
        }
        // Stored last, after the mark, the content and the group have been written.
        game::storeCheckWords(*made);
        return made;
    }
    void removeRings(int count) {
        // Works on a copy of the list, because erasing from the bag inside the loop would disturb
        // a walk over the bag itself. Only items 3 with e at 0 are removed, and a count above what
        // is there removes them all.
        const std::vector<game::ItemObject*> owned = player().bag.raw();
        for (game::ItemObject* ring : owned) {
            if (count == 0) return;
            if (ring->a.get() != 3 || ring->e.get() != 0) continue;
            // The cells are given back while the ring is still in the bag; after eraseObject() the
            // pointer is not used again.
            game::BagGrid(player()).updateBox(ring, false);
            player().bag.eraseObject(ring);
            --count;
        }
    }
    // Gives rings until at most that many cells are free. A ring that can't be given ends the
    // helper through the assertion, so the loop can't run forever.
    void fillBagLeaving(int free) {
        while (game::BagGrid(player()).freeCells() > free) ASSERT_NE(giveItem(3), nullptr);
    }
    bool dialogShown() { return city().getChildByTag(game::OpenDialog::kTag) != nullptr; }
};

// A round trip: the sword is packed in mode 752 and opened again in mode 1. The element, mark,
// tier and seven lines are compared with what the sword had before, so anything lost on the way
// into the box or out of it shows here.
TEST_F(ForgeOutcomesTest, PackedItemComesBackWhole) {
    open(752);
    game::ItemObject* sword = bagItem(101);
    stampItem(sword, 100);
    const std::array<int, 15> values = protectedValues(*sword, character());
    const int element = sword->d.get();
    dragIn(sword);
    ASSERT_TRUE(forgeButtonOn());
    EXPECT_EQ(line(SmithyView0::kCostLine), "Cần: 0 vạn bạc 1000");
    EXPECT_EQ(line(79), "Chú ý: trang bị sẽ đóng gói");
    EXPECT_EQ(line(80), "vào Rương trang bị");
    // Recording starts before the forge and the result is kept by reference, so it shows the
    // writes that the forge makes later.
    const std::vector<std::string>& writes = recordWrites();
    forgeAndConfirm();

    game::ItemObject* packed = parkedIn(0);
    ASSERT_NE(packed, nullptr);
    EXPECT_EQ(packed->a.get(), 632);
    EXPECT_EQ(packed->m.get(), 100);
    EXPECT_FALSE(player().bag.contains(sword));
    EXPECT_EQ(silver(), 1'000'000 - 1'000);
    EXPECT_FALSE(writes.empty());
    EXPECT_EQ(toast(), "Đóng gói vật phẩm thành công");
    ASSERT_EQ(forge()->icons().size(), 1u);
    // The single icon must belong to the box; the sword's icon is gone from the slot.
    EXPECT_EQ(forge()->icons()[0]->value.get(), packed->b.get());
    // A box is no item to pack.
    EXPECT_EQ(line(SmithyView0::kItemLine), "Cần trang bị");
    EXPECT_FALSE(forgeButtonOn());

    // Another mode hands the box back to the bag first.
    closeForge();
    open(1);
    EXPECT_EQ(packed->e.get(), SmithyView0::kInBag);
    dragIn(packed);
    ASSERT_TRUE(forgeButtonOn());
    EXPECT_EQ(line(80), "-Thanh Phong kiếm");
    EXPECT_EQ(line(81), "(Vật phẩm sự kiện)");
    EXPECT_EQ(line(SmithyView0::kCostLine), "Cần: 1 vạn bạc");
    forgeAndConfirm();

    EXPECT_FALSE(player().bag.contains(packed));
    // The first sword has left the bag, as checked above, so a 101 found now is the one made from
    // the box.
    game::ItemObject* restored = nullptr;
    for (game::ItemObject* item : player().bag)
        if (item->a.get() == 101) restored = item;
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(restored->e.get(), SmithyView0::kInBag);
    EXPECT_EQ(restored->d.get(), element);
    EXPECT_EQ(restored->m.get(), 100);
    EXPECT_EQ(testsupport::readItem(*restored, &character(), 51), 1);
    EXPECT_EQ(protectedValues(*restored, character()), values);
    EXPECT_TRUE(game::checkWordsHold(*restored));
    EXPECT_EQ(restored->u.get(), game::itemThirdCheck(*restored));
    // 1'000 for packing and 1 vạn, 10'000, for opening leave 989'000.
    EXPECT_EQ(silver(), 1'000'000 - 1'000 - 10'000);
    EXPECT_EQ(toast(), "Nhận được 1 Thanh Phong kiếm");
    EXPECT_EQ(bag()->itemViews().size(), static_cast<std::size_t>(player().bag.size()));
}

// Room is checked only on confirming: with 41 free cells the button is on, yet the forge stops and
// keeps the box and the silver. One ring less gives the 42 it asks for.
TEST_F(ForgeOutcomesTest, SetBoxNeedsFortyTwoFreeCellsAndMakesSevenStonesAPiece) {
    open(1);
    game::ItemObject* setBox = box(931, 7, 1);
    dragIn(setBox);
    ASSERT_TRUE(forgeButtonOn());
    EXPECT_EQ(line(80), "-Thiên tinh thạch");
    fillBagLeaving(41);
    forgeAndConfirm();
    EXPECT_EQ(toast(), "Cần tối thiểu 42 ô trống túi đồ");
    EXPECT_EQ(parkedIn(0), setBox);
    EXPECT_EQ(silver(), 1'000'000);
    EXPECT_FALSE(forgeButtonOn()) << "a stop leaves the button off";

    removeRings(1);
    // The ring was removed behind the forge's back, so the state has to be asked for again; the
    // button would otherwise stay off after the stop.
    forge()->updateCheck();
    ASSERT_TRUE(forgeButtonOn());
    forgeAndConfirm();
    EXPECT_EQ(toast(), "Nhận được 1 bộ Thiên tinh thạch");
    EXPECT_FALSE(player().bag.contains(setBox));
    EXPECT_EQ(silver(), 1'000'000 - 10'000);
    // Set group 1 has four pieces, 101 to 104.
    std::array<int, 4 * 7> made{};
    for (game::ItemObject* stone : player().bag) {
        if (stone->a.get() != 931) continue;
        const int piece = testsupport::readItem(*stone, &character(), 11);
        const int level = testsupport::readItem(*stone, &character(), 12);
        ASSERT_TRUE(piece >= 101 && piece <= 104) << piece;
        ASSERT_TRUE(level >= 0 && level <= 6) << level;
        EXPECT_EQ(stone->m.get(), 7);
        EXPECT_TRUE(game::checkWordsHold(*stone));
        EXPECT_EQ(stone->u.get(), game::itemThirdCheck(*stone));
        ++made[static_cast<std::size_t>((piece - 101) * 7 + level)];
    }
    for (const int count : made) EXPECT_EQ(count, 1);
}

// The mark of the product depends on the mark of the box: 100 is passed on as 100, while 7 gives
// 13.
TEST_F(ForgeOutcomesTest, EmptyBoxWaitsForRoomThenLeavesItsProductParked) {
    struct Case {
        int mark;
        int productMark;
    };
    for (const Case c : {Case{100, 100}, Case{7, 13}}) {
        SCOPED_TRACE(c.mark);
        open(1);
        game::ItemObject* empty = box(0, c.mark);
        dragIn(empty);
        EXPECT_EQ(line(79), "Xác xuất nhận:");
        EXPECT_EQ(line(80), "-Nguyên liệu chế tạo đồ HK");
        EXPECT_EQ(colour(81), kGreen);
        // The box is parked first, as it needs a place in the bag to be made. Filling the bag
        // doesn't switch the button off; the stop comes after confirming.
        fillBagLeaving(0);
        forge()->updateCheck();
        ASSERT_TRUE(forgeButtonOn());
        forgeAndConfirm();
        EXPECT_EQ(toast(), text(197));
        EXPECT_EQ(parkedIn(0), empty);
        EXPECT_FALSE(forgeButtonOn());
        EXPECT_EQ(silver(), 1'000'000);

        removeRings(1);
        forge()->updateCheck();
        forgeAndConfirm();
        game::ItemObject* product = parkedIn(0);
        ASSERT_NE(product, nullptr);
        EXPECT_NE(product, empty);
        EXPECT_FALSE(player().bag.contains(empty));
        const int id = product->a.get();
        // The product is drawn at random from several kinds, so the test accepts the whole set and
        // builds the expected toast from the id it got.
        EXPECT_TRUE((id >= 701 && id <= 707) || id == 851) << id;
        EXPECT_EQ(product->m.get(), c.productMark);
        EXPECT_EQ(toast(), "Nhận được " + forge()->itemName(id));
        EXPECT_EQ(forge()->icons()[0]->value.get(), product->b.get());
        EXPECT_EQ(silver(), 1'000'000 - 10'000);
        closeForge();
        // More than the bag can be expected to hold, so all rings go. With the silver reset as
        // well, the second case starts from the same state as the first.
        removeRings(200);
        setSilver(1'000'000);
    }
}

TEST_F(ForgeOutcomesTest, MeltingLeavesAParkedIngredient) {
    open(2);
    game::ItemObject* piece = bagItem(102);
    dragIn(piece);
    EXPECT_EQ(line(82), "Chú ý: Thanh Phong giáp sẽ bị mất");
    EXPECT_EQ(line(SmithyView0::kCostLine), "Cần: 20 vạn bạc");
    forgeAndConfirm();
    game::ItemObject* product = parkedIn(0);
    ASSERT_NE(product, nullptr);
    EXPECT_FALSE(player().bag.contains(piece));
    EXPECT_EQ(product->m.get(), 14);
    EXPECT_EQ(toast(), "Nhận " + forge()->itemName(product->a.get()));
    // The 20 vạn shown in the cost row are 200'000 silver.
    EXPECT_EQ(silver(), 1'000'000 - 200'000);
}

// Unlike the other outcomes this one leaves no product: the slot is free, its icon is gone and the
// item row asks for an item again in red.
TEST_F(ForgeOutcomesTest, DestroyingPaysSavesAndValidatesAgain) {
    open(751);
    game::ItemObject* sword = bagItem(101);
    dragIn(sword);
    EXPECT_EQ(line(79), "Chú ý: Vật phẩm sẽ bị mất");
    EXPECT_EQ(line(80), "Không thể khôi phục lại");
    const std::vector<std::string>& writes = recordWrites();
    forgeAndConfirm();
    EXPECT_FALSE(player().bag.contains(sword));
    EXPECT_EQ(toast(), "Vật phẩm bị hủy và không thể khôi phục lại");
    EXPECT_EQ(silver(), 1'000'000 - 1'000);
    EXPECT_FALSE(writes.empty());
    EXPECT_TRUE(checkWordsHold());
    EXPECT_EQ(line(SmithyView0::kItemLine), "Cần Vật phẩm");
    EXPECT_EQ(colour(SmithyView0::kItemLine), kRed);
    EXPECT_TRUE(forge()->icons().empty());
    EXPECT_FALSE(forge()->isSlotTaken(0));
}

TEST_F(ForgeOutcomesTest, SlotsHoldStillWhileTheEffectPlays) {
    open(751);
    game::ItemObject* sword = bagItem(101);
    game::ItemObject* armour = bagItem(102);
    const int armourCell = armour->f.get();
    dragIn(sword);
    // Confirms without waiting for the effect, so the drags below fall in the middle of it.
    askAndConfirm();
    ASSERT_TRUE(forge()->isForging());
    // Both directions are tried during the effect: the sword must not leave its slot and the
    // armour must not enter one. The armour's f is compared as well, so a refused drag has to put
    // it back where it was.
    dragOut(sword, 60);
    dragIn(armour);
    EXPECT_EQ(sword->e.get(), SmithyView0::kParked);
    EXPECT_EQ(armour->e.get(), SmithyView0::kInBag);
    EXPECT_EQ(armour->f.get(), armourCell);
    runFrames(kFrames2s);
    // The sword that was parked at confirmation is the one destroyed; the armour dragged meanwhile
    // is untouched.
    EXPECT_FALSE(player().bag.contains(sword));
    EXPECT_TRUE(player().bag.contains(armour));
    EXPECT_FALSE(forge()->isForging());
}

// The silver or the guard is spoiled 30 frames into the effect, after the button and the dialog
// have let the forge through. The outcome then has to notice it by itself and leave the item
// parked.
TEST_F(ForgeOutcomesTest, StopsTakeNothing) {
    struct Case {
        const char* name;
        bool refusePayment;
    };
    constexpr Case kCases[] = {{"silver spent during the effect", false}, {"the currency guard refuses the payment", true}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        open(751);
        game::ItemObject* sword = bagItem(101);
        dragIn(sword);
        ASSERT_TRUE(forgeButtonOn());
        const long long before = silver();
        askAndConfirm();
        runFrames(30);
        if (c.refusePayment) {
            // Spoils only what the currency guard compares. The assertion below it shows that the
            // check words still hold, so the refusal can't come from them.
            character().checkText.set("0");
            ASSERT_TRUE(checkWordsHold());
        } else {
            // Less than the price of 1'000.
            setSilver(500);
        }
        // Read after the spoiling, so the comparison below shows that the stop took nothing more.
        const long long spoiled = silver();
        runFrames(kFrames2s);
        EXPECT_EQ(parkedIn(0), sword);
        EXPECT_EQ(silver(), spoiled);
        EXPECT_NE(toast(), "Vật phẩm bị hủy và không thể khôi phục lại");
        EXPECT_FALSE(forgeButtonOn());
        // Moving the item validates again.
        game::CurrencyGuard::rebuildChecks(character());
        setSilver(before);
        dragBack(0);
        EXPECT_TRUE(forgeButtonOn());
        closeForge();
    }
}

// One short of the price of 1'000. The tap lands on the button's place all the same, and frames
// are run to give a dialog time to appear, so its absence means that the tap was ignored.
TEST_F(ForgeOutcomesTest, BelowAThousandSilverNeitherModeConfirms) {
    setSilver(999);
    for (const int mode : {751, 752}) {
        SCOPED_TRACE(mode);
        open(mode);
        dragIn(bagItem(101));
        EXPECT_EQ(colour(SmithyView0::kCostLine), kRed);
        EXPECT_FALSE(forgeButtonOn());
        testsupport::tap(hostPoint({205.0f, 30.0f}));
        runFrames(kDialogFrames);
        EXPECT_FALSE(dialogShown());
        closeForge();
    }
}

// The view hangs under a recording host instead of the city, so the calls it makes to its delegate
// can be read as text. There is no finger here: the test itself plays the steps that the city
// otherwise takes on a drop and on the dialog's OK.
TEST_F(ForgeOutcomesTest, DestroyedStackOfPotionsIsReportedToTheHost) {
    testsupport::RecordingHost* host = testsupport::RecordingHost::create(root(), &player());
    root()->addChild(host, 1, 77);
    SmithyView0* view = SmithyView0::create();
    view->setDelegate(host);
    view->setPlayer(&player(), 751);
    host->addChild(view, 500, game::tags::kSmithyView0);
    game::ItemObject* potions = giveItem(601);
    // Field 51 is the size of the stack, 20 here. The check words are stored again because the
    // write changes the item directly.
    testsupport::writeItem(*potions, &character(), 51, 20);
    game::storeCheckWords(*potions);
    view->bagPanel()->addItemToBag(potions->b.get());
    // The icon just added is the last one in the panel.
    game::BagItemObject* icon = view->bagPanel()->itemViews().back();
    // The host's part of a drop: the forge takes it, the bag panel forgets it, then the state.
    ASSERT_TRUE(view->setTouchEnd(icon, potions, view->slotAt(0)->getPosition()));
    view->removeTouch(icon, potions);
    potions->e.set(SmithyView0::kParked);
    view->updateCheck();
    ASSERT_TRUE(view->button(SmithyView0::kForgeButton)->isEnabled());
    // Takes away the calls recorded during the set-up, so the next take() is about the forge
    // alone.
    host->take();
    view->buttonDelegate(SmithyView0::kConfirmCode);
    runFrames(kFrames2s);
    EXPECT_FALSE(player().bag.contains(potions));
    const std::vector<std::string> calls = host->take();
    // Only the presence of the two reports is checked, not their order. The first one carries the
    // item's id, 601.
    EXPECT_NE(std::find(calls.begin(), calls.end(), "report 20000 1 601 0"), calls.end());
    EXPECT_NE(std::find(calls.begin(), calls.end(), "report 28 0 0 0"), calls.end());
    // The price is 1'000 for the whole stack, not for each of the 20 potions.
    EXPECT_EQ(silver(), 1'000'000 - 1'000);
}

}  // namespace
}  // namespace forge_outcomes_test
