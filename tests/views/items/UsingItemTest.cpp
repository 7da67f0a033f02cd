/*
 * Checks the panel for quickly used items: a buff's time left, the counts taken from the bag,
 * which use buttons are enabled and what a use changes. The fixture enters the city with an empty
 * bag, and the tests mostly open the panel by sending the city a report. Labels and use buttons
 * are then found by the item's definition number, not by a fixed row. The last test sets up a
 * panel by itself, with settings that let monster pieces be used, to reach the second page.
 */
#include "views/items/UsingItem.h"

#include <gtest/gtest.h>

#include <string>

#include "core/CharacterChecks.h"
#include "core/ControlObject.h"
#include "core/MonterObjectOpen.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "screens/city/CityServicesFixture.h"
#include "screens/city/city.h"
#include "support/GuardedRecords.h"

namespace using_item_test {
namespace {

using game::UsingItem;

constexpr int kFirstBuff = 609;
constexpr int kMonsterPiece = 906;
const engine::Color3B kRed{255, 0, 0};
const engine::Color3B kGreen{0, 255, 0};

class UsingItemTest : public citytest::CityServicesFixture {
protected:
    void SetUp() override {
        CityServicesFixture::SetUp();
        giveCharacter(30);
        // Emptied so that the counts, and what bag[0] is, depend only on the items a test gives.
        player().bag.clear();
        player().bagGrid.reset();
        enterCity();
    }
    game::city& city() { return *shownCity(); }
    /// The panel as the hatching screen's report opens it.
    UsingItem* openPanel() {
        city().actionDelegate(2068, 2, 0, 0);
        // The progress bar uses tag 10000 as well; the cast makes sure that the child found is
        // this panel.
        return dynamic_cast<UsingItem*>(city().getChildByTag(10000));
    }
    // value1 of an item button holds its definition number. A definition that is not on the page
    // gives null, which most callers dereference at once.
    engine::Label* labelOf(UsingItem* panel, int definition, int tag) {
        for (game::ControlObject* button : panel->itemButtons())
            if (static_cast<int>(button->value1.get()) == definition)
                return dynamic_cast<engine::Label*>(button->getChildByTag(tag));
        return nullptr;
    }
    // The two button lists run in parallel: the use button of a row has the same index as its item
    // button.
    engine::MenuItemSprite* useOf(UsingItem* panel, int definition) {
        for (std::size_t n = 0; n < panel->itemButtons().size(); ++n)
            if (static_cast<int>(panel->itemButtons()[n]->value1.get()) == definition) return panel->useButtons()[n];
        return nullptr;
    }
    void setBuff(int seconds) {
        character().t609.set(seconds);
        // tck is worked out from the character's values, so it has to be stored again after t609
        // changes.
        character().tck.set(game::CharacterChecks::tck(character()));
    }
    int stackOf(game::ItemObject* item) { return testsupport::readItem(*item, &character(), 51); }
};

TEST_F(UsingItemTest, ABuffShowsItsTimeLeftInMinutesAndSeconds) {
    struct Case {
        int seconds;
        const char* shown;
    };
    // 125 is 2 x 60 + 5. Minutes are not carried into hours, so 6000 seconds read 100:00, and a
    // buff that is not running shows an empty text rather than 00:00.
    constexpr Case kCases[] = {{125, "02:05"}, {6000, "100:00"}, {0, ""}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.seconds);
        setBuff(c.seconds);
        character().t610.set(c.seconds == 0 ? 0 : 7);
        // setBuff() stored the check word before t610 changed, so it is worked out once more.
        character().tck.set(game::CharacterChecks::tck(character()));
        UsingItem* panel = openPanel();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(labelOf(panel, kFirstBuff, UsingItem::kSecondTag)->getString(), c.shown);
        city().viewUsingItem(0, 0);
    }
}

TEST_F(UsingItemTest, StacksCountTheirSizesAndTheBattleOnlyItemsStayClosedInTheCity) {
    game::ItemObject* first = giveItem(kFirstBuff, 3);
    // A second stack of the same item: the label must add the sizes, 3 + 4 = 7, and not count two
    // stacks.
    giveItem(kFirstBuff, 4);
    for (const int bound : {906, 907, 908}) giveItem(bound);
    ASSERT_EQ(stackOf(first), 3);
    UsingItem* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->itemButtons().size(), UsingItem::kItems.size());
    EXPECT_EQ(labelOf(panel, kFirstBuff, UsingItem::kCountTag)->getString(), "7");
    EXPECT_EQ(labelOf(panel, kFirstBuff, UsingItem::kCountTag)->getColor(), kGreen);
    // No 610 is in the bag, so its count is red and its use button closed.
    EXPECT_EQ(labelOf(panel, 610, UsingItem::kCountTag)->getColor(), kRed);
    EXPECT_FALSE(useOf(panel, 610)->isEnabled());
    // Here owning a piece is not enough: the count is 1, yet the second label stays at a red 0 and
    // the button closed.
    for (const int bound : {906, 907, 908}) {
        SCOPED_TRACE(bound);
        EXPECT_EQ(labelOf(panel, bound, UsingItem::kCountTag)->getString(), "1");
        EXPECT_EQ(labelOf(panel, bound, UsingItem::kSecondTag)->getString(), "0");
        EXPECT_EQ(labelOf(panel, bound, UsingItem::kSecondTag)->getColor(), kRed);
        EXPECT_FALSE(useOf(panel, bound)->isEnabled());
    }

    // The use takes one from the first stack in bag order and closes the panel.
    setBuff(0);
    // The buff was just set to 0, so the positive t609 checked at the end can only come from this
    // use.
    useOf(panel, kFirstBuff)->activate();
    // The panel has left the city after this frame, so the pointer must not be used any more.
    runFrames(1);
    EXPECT_EQ(city().getChildByTag(10000), nullptr);
    EXPECT_FALSE(city().isQuickUseShown());
    EXPECT_EQ(stackOf(player().bag[0]), 2);
    EXPECT_GT(character().t609.get(), 0);
}

TEST_F(UsingItemTest, PiecesInAChestAreNotCounted) {
    // The value 22222 in e marks this stack of two as lying in a chest.
    giveItem(kFirstBuff, 2)->e.set(22222);
    UsingItem* panel = openPanel();
    EXPECT_EQ(labelOf(panel, kFirstBuff, UsingItem::kCountTag)->getString(), "0");
}

TEST_F(UsingItemTest, TheSecondPageListsSixPiecesAtMost) {
    // Reading begin() below is valid only if there is at least one definition.
    ASSERT_FALSE(player().monterDefs.empty());
    const int monster = player().monterDefs.begin()->first;
    // One piece more than a page can list. They all carry the same monster in field 11, so
    // whichever of them comes first shows the same name.
    for (int piece = 0; piece < 7; ++piece) {
        game::ItemObject* item = giveItem(kMonsterPiece);
        testsupport::writeItem(*item, &character(), 11, monster);
        testsupport::writeItem(*item, &character(), 12, 4);
        game::storeCheckWords(*item);
    }
    UsingItem* panel = UsingItem::create();
    panel->setDelegate(&city());
    // The three 5s take the place of what the city would pass; the second label of the piece then
    // reads 5 and its button opens.
    panel->setPlayer(&player(), false, 0, 5, 5, 5);
    panel->openUsing(1, 200);
    EXPECT_EQ(labelOf(panel, kMonsterPiece, UsingItem::kSecondTag)->getString(), "5");
    ASSERT_TRUE(useOf(panel, kMonsterPiece)->isEnabled());
    // The press turns the same panel to its second page, so the buttons have to be fetched again
    // afterwards. The refresh must be over when activate() returns, since no frame runs before
    // they are read.
    useOf(panel, kMonsterPiece)->activate();
    EXPECT_FALSE(panel->isRefreshing());
    ASSERT_EQ(panel->itemButtons().size(), static_cast<std::size_t>(UsingItem::kMostRows));
    for (engine::MenuItemSprite* use : panel->useButtons()) EXPECT_TRUE(use->isEnabled());
    // On this page the second label holds the monster's name, where the first page shows a number
    // or a time.
    auto* name = dynamic_cast<engine::Label*>(panel->itemButtons()[0]->getChildByTag(UsingItem::kSecondTag));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->getString(), player().monterDefs.objectForKey(monster)->name.str());
}

}  // namespace
}  // namespace using_item_test
