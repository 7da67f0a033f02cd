/*
 * Opens the battle array screen in the city and drives it by tab presses, touches, drags and
 * dialog answers. Where a test needs items, it gives them to the player first, then opens the
 * screen on a tab and checks that the player's lists (bag and cardSlots), the icons on the tab and
 * bag panel, and the buttons agree. A tab change or a reopening replaces the tab view, so a
 * pointer to a tab or its icons holds only until then.
 */
#include "views/heroes/TranphapBonusView.h"

#include <gtest/gtest.h>

#include "core/FieldCodes.h"
#include "engine/Menu.h"
#include "items/BattleArrays.h"
#include "items/GameClass.h"
#include "views/heroes/BattleArraysFixture.h"
#include "views/heroes/BonusSkillButton.h"

namespace {

using game::TranphapBonusView;

class TranphapBonusViewTest : public herotest::BattleArraysFixture {};

TEST_F(TranphapBonusViewTest, OpensTheTabAskedForAndHandsItToTheBagPanel) {
    struct Case {
        int asked;
        int shown;
    };
    // A tab outside 1 to 4 falls back to the first: 0 and 5 are both shown as 1, while 2, 3 and 4
    // open as asked.
    constexpr Case kCases[] = {{0, 1}, {1, 1}, {5, 1}, {2, 2}, {3, 3}, {4, 4}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.asked);
        TranphapBonusView* view = open(c.asked);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->currentTab(), c.shown);
        ASSERT_NE(view->tabView(), nullptr);
        EXPECT_EQ(view->tabView()->getTag(), 100 + c.shown);
        EXPECT_EQ(view->bagPanel()->ownerArg(), c.shown);
        EXPECT_EQ(view->bagPanel()->ownerTag(), game::tags::kTranphapBonusView);
        for (int t = 1; t <= TranphapBonusView::kTabs; ++t) EXPECT_EQ(view->tabButton(t)->isEnabled(), t != c.shown) << t;
        closeScreen();
    }
}

TEST_F(TranphapBonusViewTest, ATabButtonReplacesTheTabViewAndItsButtonState) {
    TranphapBonusView* view = open(3);
    view->pressTab(2);
    EXPECT_EQ(view->getChildByTag(game::TranphapBonusTab3::kTag), nullptr);
    EXPECT_NE(view->getChildByTag(game::TranphapBonusTab2::kTag), nullptr);
    EXPECT_TRUE(view->tabButton(3)->isEnabled());
    EXPECT_FALSE(view->tabButton(2)->isEnabled());
    EXPECT_EQ(view->bagPanel()->ownerArg(), 2);
    // The close button hands the player back to the squad screen.
    view->close();
    EXPECT_EQ(screen(), nullptr);
    EXPECT_NE(city().getChildByTag(game::tags::kTranphapView), nullptr);
}

TEST_F(TranphapBonusViewTest, TouchesLeftOfX425GoToTheTabAndFromItToTheBag) {
    // Points are given in the view's own coordinates and turned into world space, so the dividing
    // line at 425 has to hold at a smaller popup scale as well.
    for (const float scale : {1.0f, 0.8f}) {
        SCOPED_TRACE(scale);
        game::ItemObject* banner = giveItem(kBanner);
        game::ItemObject* inBag = giveItem(kSecondBanner);
        putInSlot(banner, 145);
        TranphapBonusView* view = open(2, scale);
        auto* slots = tab<game::TranphapBonusTab2>();
        game::BagItemObject* slotted = slotIcon(*slots, banner);
        game::BagItemObject* bagged = bagIcon(inBag);
        ASSERT_NE(slotted, nullptr);
        ASSERT_NE(bagged, nullptr);
        // Both icons made to cover the line: the side of the point decides.
        slotted->setPosition(slots->convertToNodeSpace(view->convertToWorldSpace({424.5f, 200.0f})));
        // The two icons have different parents, so one world point is converted into each parent's
        // space; it lies half a unit from both touches below.
        bagged->setPosition(view->bagPanel()->convertToNodeSpace(view->convertToWorldSpace({424.5f, 200.0f})));
        EXPECT_EQ(view->setTouchBegin(view->convertToWorldSpace({424.0f, 200.0f})), slotted);
        EXPECT_EQ(view->setTouchBegin(view->convertToWorldSpace({425.0f, 200.0f})), bagged);
        // An icon at opacity 99 is not picked up.
        slotted->setOpacity(99);
        // The bag icon covers this point too, so null also shows that the left side does not fall
        // through to the bag.
        EXPECT_EQ(view->setTouchBegin(view->convertToWorldSpace({424.0f, 200.0f})), nullptr);
        // Tab 1 holds no icons.
        view->pressTab(1);
        EXPECT_EQ(view->setTouchBegin(view->convertToWorldSpace({424.0f, 200.0f})), nullptr);
        EXPECT_EQ(view->getItemByIdrd(banner->b.get()), banner);
        EXPECT_EQ(view->getItemByIdrd(inBag->b.get()), inBag);
        EXPECT_EQ(view->getItemByIdrd(0), nullptr);
        closeScreen();
        player().cardSlots.clear();
    }
}

TEST_F(TranphapBonusViewTest, ArrayItemsDraggedIntoTheirSlotsStayAndReachOnlyHeroesOnTheArray) {
    game::ItemObject* banner = nullptr;
    for (const float scale : {1.0f, 0.8f}) {
        SCOPED_TRACE(scale);
        player().cardSlots.clear();
        banner = skillItem(kBanner, kArraySkill, 3);
        game::ItemObject* second = skillItem(kSecondBanner, kSecondArraySkill, 4);
        open(2, scale);
        auto* slots = tab<game::TranphapBonusTab2>();
        ASSERT_NE(slots, nullptr);
        // Kept before the drag, because f is overwritten with the slot's cell.
        const int bagCell = banner->f.get();
        dragFromBag(banner, overCell(*slots, 0));
        EXPECT_FALSE(game::BagGrid(player()).isTaken(bagCell));
        EXPECT_TRUE(player().cardSlots.contains(banner));
        EXPECT_FALSE(player().bag.contains(banner));
        // An item in an array slot has e 11 and f 145 plus the slot's index, so slot 0 gives 145
        // and slot 1 gives 146; back in the bag e is 0.
        EXPECT_EQ(banner->e.get(), 11);
        EXPECT_EQ(banner->f.get(), 145);
        EXPECT_EQ(bagIcon(banner), nullptr);
        EXPECT_NE(slotIcon(*slots, banner), nullptr);
        EXPECT_EQ(game::BonusSkillButton::skillOf(*slots->skillButton(0)), kArraySkill);
        EXPECT_TRUE(slots->skillButton(0)->isEnabled());
        // The taken slot refuses the second banner; the free one takes it.
        dragFromBag(second, overCell(*slots, 0));
        EXPECT_TRUE(player().bag.contains(second));
        dragFromBag(second, overCell(*slots, 1));
        EXPECT_EQ(second->f.get(), 146);
        EXPECT_EQ(game::BonusSkillButton::skillOf(*slots->skillButton(1)), kSecondArraySkill);
        EXPECT_FALSE(slots->skillButton(2)->isEnabled());

        reopen(2);
        // The former tab went with the closed screen, so it is fetched again, and the icons have
        // to turn up on the new one.
        slots = tab<game::TranphapBonusTab2>();
        EXPECT_NE(slotIcon(*slots, banner), nullptr);
        EXPECT_NE(slotIcon(*slots, second), nullptr);
        // The second banner goes back to the bag: its button goes with it.
        dragFromSlot(*slots, second, overFreeBagCell());
        EXPECT_TRUE(player().bag.contains(second));
        EXPECT_EQ(second->e.get(), 0);
        EXPECT_FALSE(slots->skillButton(1)->isEnabled());
        // Only cardSlots is cleared at the head of a round, so the item returned to the bag is
        // taken out here.
        player().bag.eraseObject(second);
        closeScreen();
    }

    // Array 2 covers positions 1, 4, 5, 6 and 9; a slot item of life 100 shows in the values.
    player().cardSlots.clear();
    banner = giveItem(513);  // a type-33 stone, whose lines count as they stand
    setLine(banner, 0, 158, 100);
    putInSlot(banner, 38);
    setStat(game::CharacterWrite::BattleArray, 2);
    struct Position {
        int position;
        bool covered;
    };
    for (const auto [position, covered] : {Position{4, true}, Position{7, false}, Position{9, true}, Position{3, false}}) {
        SCOPED_TRACE(position);
        testsupport::HeroSpec spec = squadHero();
        spec.serial = 600 + position;
        spec.slot = position;
        game::HeroObject* squadMember = giveHero(spec);
        squadMember->battleRole.set(game::HeroObject::kBattleRoleSquad);
        // As a map recomputes its squad heroes.
        game::GameClass calculator;
        calculator.setPlayer(&player());
        // The hero is computed twice, with the stone in cardSlots and without it, and the
        // difference in MaxLife is the stone's share alone.
        ASSERT_EQ(calculator.recompute(*squadMember, nullptr, true, nullptr, 1), game::HeroUpcStatus::Done);
        const int withArray = squadMember->stat(game::HeroStat::MaxLife).get();
        player().cardSlots.eraseObject(player().cardSlots[0]);
        ASSERT_EQ(calculator.recompute(*squadMember, nullptr, true, nullptr, 1), game::HeroUpcStatus::Done);
        const int without = squadMember->stat(game::HeroStat::MaxLife).get();
        EXPECT_EQ(withArray - without > 0, covered);
        // The stone goes back in, or the next position would be measured with nothing to gain.
        player().cardSlots.pushBack(banner);
    }
}

TEST_F(TranphapBonusViewTest, AnswersNeedSoundCharacterCheckWords) {
    struct Case {
        int code;
        bool broken;
        bool opensSomething;
    };
    // Code 3 opens something only while the check word holds; 31 and 7 add no child to the city in
    // the states tried.
    constexpr Case kCases[] = {{3, false, true}, {3, true, false}, {31, false, false}, {31, true, false}, {7, false, false}};
    giveItem(657);
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.code << (c.broken ? " broken" : ""));
        open(3);
        ASSERT_NE(screen(), nullptr);
        // Disabled as it is while a dialog waits, so that an accepted answer has something to
        // switch back on.
        screen()->setEnable(false);
        // Flipping the lowest bit gives a value different from the right one whatever that is; 6,
        // for example, becomes 7.
        if (c.broken) character().ck.set(character().ck.get() ^ 1u);
        const std::size_t before = city().getChildren().size();
        screen()->buttonDelegate(c.code);
        EXPECT_EQ(city().getChildren().size() != before, c.opensSomething);
        // A refused answer leaves the screen as the dialog left it.
        if (screen()) { EXPECT_EQ(dynamic_cast<engine::Menu*>(screen()->getChildByTag(TranphapBonusView::kMenuTag))->isEnabled(), !c.broken); }
        // The word is made to match again before the next case, which opens the same character's
        // screen.
        if (c.broken) resealCharacter();
        city().removeChildByTag(game::OpenDialog::kTag, true);
        city().closeViews();
    }
}

TEST_F(TranphapBonusViewTest, TheGuestHouseAnswerClosesTheScreenForBuildingTwo) {
    open(1);
    // The press raises the dialog and the answer acts on it, so the dialog is checked before
    // answering; the city then has the building view in place of the screen.
    tab<game::TranphapBonusTab1>()->pressArray(3);
    EXPECT_NE(dialogText(), "<no dialog>");
    answer(game::TranphapBonusTab1::kGuestHouseAnswer);
    EXPECT_EQ(screen(), nullptr);
    EXPECT_NE(city().getChildByTag(game::tags::kBuildingView), nullptr);
}

}  // namespace
