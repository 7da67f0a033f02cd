// The battle screen's heads-up buttons that open views, its popup openers and the
// switching of its controls around them.
#include <string>
#include <vector>

#include "core/OpenDialog.h"
#include "engine/Log.h"
#include "items/BagGrid.h"
#include "screens/battle/BattleFixture.h"
#include "screens/battle/ControlSkillPlay.h"
#include "screens/battle/BattlePopupFactory.h"
#include "views/PlaceholderView.h"
#include "views/activities/AdsGifttime.h"
#include "views/activities/GuideView.h"
#include "views/smithy/SmithyView0.h"
#include "views/world/AutoView.h"
#include "views/world/MonphaiView.h"
#include "views/world/ShopView.h"

namespace {

using battletest::BattleFixture;

// Fixture for the tests that press the screen's own callbacks. They then read back three things
// that must agree: the child tags, the open list and whether the controls are on.
class BattleOpeners : public BattleFixture {
protected:
    game::play& screen() { return onMap50(); }
    // Counts the direct children because getChildByTag hands back a single node, which would hide
    // a second view stacked under the same tag.
    int childrenTagged(int tag) {
        int found = 0;
        for (const engine::Node* child : screen().getChildren())
            if (child->getTag() == tag) ++found;
        return found;
    }
};

TEST_F(BattleOpeners, TheHeadsUpButtonsOpenTheirViewsOnceAndTheirCloseGivesTheControlsBack) {
    struct Case {
        const char* name;
        // A pointer to the callback lets one body press either button. The sender is passed as
        // null throughout.
        void (game::play::*press)(engine::Ref*);
        int tag;
        int z;
        const char* view;
    };
    const Case kCases[] = {
        {"storage", &game::play::cityBagCallback, 2012, 500, "CubeView"},
        {"auto-battle settings", &game::play::menuSkillAutoCallback, 2022, 1500, "AutoView"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        (screen().*c.press)(nullptr);
        (screen().*c.press)(nullptr);
        // The button has been pressed twice by now. The second press must neither stack another
        // view nor close the first, and the open list below must hold the tag once.
        EXPECT_EQ(childrenTagged(c.tag), 1);
        EXPECT_EQ(viewName(c.tag), c.view);
        EXPECT_EQ(screen().getChildByTag(c.tag)->getLocalZOrder(), c.z);
        EXPECT_EQ(screen().getOpenViews().tags(), std::vector<int>{c.tag});
        EXPECT_FALSE(controlsOn());
        // Stands in for the view's own close report: its tag as the code and 0 as the answer. It
        // also leaves the screen clear for the next case, which uses the same battle.
        screen().actionDelegate(c.tag, 0, 0, 0);
        EXPECT_EQ(screen().getChildByTag(c.tag), nullptr);
        EXPECT_TRUE(screen().getOpenViews().empty());
        EXPECT_TRUE(controlsOn());
    }
}

// One callback both opens and closes the panel. It is tracked by isQuickUseOpen() and not by the
// open list, so code that reads only that list will not notice it.
TEST_F(BattleOpeners, TheQuickUseButtonTogglesItsPanelOutsideTheOpenList) {
    screen().menuItemEpandCallback(nullptr);
    EXPECT_EQ(viewName(10000), "UsingItem");
    EXPECT_EQ(screen().getChildByTag(10000)->getLocalZOrder(), 2000);
    EXPECT_TRUE(screen().isQuickUseOpen());
    EXPECT_TRUE(screen().getOpenViews().empty());
    screen().menuItemEpandCallback(nullptr);
    EXPECT_EQ(screen().getChildByTag(10000), nullptr);
    EXPECT_FALSE(screen().isQuickUseOpen());
}

TEST_F(BattleOpeners, TheScoreboardButtonOpensTheScoreboardOfItsMap) {
    struct Case {
        int map;
        int tag;
        const char* view;
    };
    // Maps 30 and 50 share tag 2031 but get different views, so the name has to be checked as well
    // as the tag. On map 146 the same button opens the gift code popup under 2001.
    const Case kCases[] = {{30, 2031, "TkRankView30"}, {50, 2031, "TkRankView"}, {146, 2001, "OpenGiftcodeOnline"}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.map);
        ASSERT_NE(enterBattle(c.map), nullptr);
        battle().menuTkRankCallback(nullptr);
        EXPECT_EQ(viewName(c.tag), c.view);
        EXPECT_EQ(screen().getOpenViews().tags(), std::vector<int>{c.tag});
        if (c.tag != 2031) {
            EXPECT_EQ(screen().getChildByTag(2031), nullptr) << "no scoreboard on the prison map";
        }
        // The battle hangs under the root with tag 3. Taking it off and running a frame clears it
        // away before the next case enters another map.
        root()->removeModel(3, true, true);
        runFrames(1);
    }
}

TEST_F(BattleOpeners, TheSameShopStaysAndAnotherReplacesIt) {
    screen().openShop(3);
    engine::Node* first = screen().getChildByTag(2017);
    ASSERT_NE(first, nullptr);
    screen().openShop(3);
    // The same pointer shows that the open shop was kept, not closed and built again. Tag and
    // count alone could not tell the two apart.
    EXPECT_EQ(screen().getChildByTag(2017), first);
    // All shops share tag 2017, so the screen has to compare shop numbers to know that 4 is not
    // the 3 already open.
    screen().openShop(4);
    EXPECT_EQ(childrenTagged(2017), 1);
    EXPECT_NE(screen().getChildByTag(2017), first);
    EXPECT_EQ(screen().getOpenViews().tags(), std::vector<int>{2017});
    auto* shop = dynamic_cast<game::ShopView*>(screen().getChildByTag(2017));
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->getShop(), 4);
}

// Only the scoreboards still stand in, until the end of battle builds them.
TEST_F(BattleOpeners, EveryOtherViewTheBattleOpensIsTheRealOne) {
    for (const int tag : {2001, 2008, 2012, 2017, 2021, 2022, 2025, 2028, 2029, 2034, 2035, 2039, 2041, 2042, 2059, 10000}) {
        SCOPED_TRACE(tag);
        // Built straight from the factory, so a tag is checked without the conditions its opener
        // may set, such as a level or a saved account.
        engine::Sprite* view = game::BattlePopupFactory::create(tag, &screen(), &player());
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(dynamic_cast<game::PlaceholderView*>(view), nullptr) << view->getDescription();
    }
}

TEST_F(BattleOpeners, TheSectTheSettingsAndTheGuideOpenAsTheBattleShowsThem) {
    screen().openMonphai(1);
    EXPECT_NE(dynamic_cast<game::MonphaiView*>(screen().getChildByTag(2021)), nullptr);
    screen().menuSkillAutoCallback(nullptr);
    auto* settings = dynamic_cast<game::AutoView*>(screen().getChildByTag(2022));
    ASSERT_NE(settings, nullptr);
    // The sect view was never reported closed, yet only 2022 is listed: opening the settings took
    // its place.
    EXPECT_EQ(screen().getOpenViews().tags(), std::vector<int>{2022});
    // Its guide button: the guide replaces it, at the battle's own depth.
    screen().actionDelegate(2022, game::AutoView::kGuide, 0, 0);
    auto* guide = dynamic_cast<game::GuideView*>(screen().getChildByTag(2028));
    ASSERT_NE(guide, nullptr);
    // The guide sits at 500 although the settings it came from sit at 1500, so the depth is not
    // inherited from the view that asked for it.
    EXPECT_EQ(guide->getLocalZOrder(), 500);
    EXPECT_EQ(screen().getOpenViews().tags(), std::vector<int>{2028});
    screen().actionDelegate(2028, 0, 0, 0);
    EXPECT_TRUE(screen().getOpenViews().empty());
    EXPECT_TRUE(controlsOn());
}

TEST_F(BattleOpeners, AShopWithBadCheckWordsLeavesForCharacterSelect) {
    screen();
    // Changed by hand with no resealCharacter() afterwards, unlike the other tests that edit the
    // character. That mismatch is what openShop() must notice.
    character().ck.set(character().ck.get() + 1);
    // The capture has to exist before openShop(), which writes the message during the call.
    engine::LogCapture log;
    battle().openShop(3);
    EXPECT_TRUE(log.contains("....Check data (5)...."));
    // The change of screen is looked for after a frame: the battle's tag 3 must be gone from the
    // root and tag 10 present.
    runFrames(1);
    EXPECT_EQ(root()->getChildByTag(3), nullptr);
    EXPECT_NE(root()->getChildByTag(10), nullptr);
}

TEST_F(BattleOpeners, AForgeModeChangeHandsTheForgeItemsBackOrOpensModeZeroWhenTheBagIsFull) {
    struct Case {
        const char* name;
        bool fullBag;
        int stateAfter;
        int modeShown;
    };
    // Both items start at 3. With room they end at 0 and the forge shows the mode asked for, 751.
    // With a full bag they stay at 3 and the forge falls back to mode 0, so no item is lost for
    // want of a cell.
    const Case kCases[] = {{"room", false, 0, 751}, {"full bag", true, 3, 0}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        screen();
        character().lr.set(0);
        std::vector<game::ItemObject*> parked;
        for (int n = 0; n < 2; ++n) {
            game::ItemObject* item = giveItem(1);
            game::BagGrid(player()).updateBox(item, false);
            item->e.set(3);
            parked.push_back(item);
        }
        // Setting every bit of the grid makes the bag count as full without giving the character
        // any more items.
        if (c.fullBag)
            for (std::size_t cell = 0; cell < game::PlayerClass::kBagCells; ++cell) player().bagGrid.set(cell);
        battle().openSmithy0(751, 0);
        auto* forge = dynamic_cast<game::SmithyView0*>(battle().getChildByTag(2035));
        ASSERT_NE(forge, nullptr);
        EXPECT_EQ(forge->mode(), c.modeShown);
        for (const game::ItemObject* item : parked) EXPECT_EQ(item->e.get(), c.stateAfter);
        // Two items are parked because one could not show this: the cell given to the first must
        // count as taken before the second is placed.
        if (!c.fullBag) {
            EXPECT_NE(parked[0]->f.get(), parked[1]->f.get()) << "each in a cell of its own";
        }
        battle().actionDelegate(2035, 0, 0, 0);
        EXPECT_TRUE(controlsOn());
        // Both cases share one player. Items or grid bits left from the first would change what
        // the second one finds.
        for (game::ItemObject* item : parked) player().bag.eraseObject(item);
        player().bagGrid.reset();
    }
}

// The second argument is the level needed, and the message ends with it. Level 10 against 18 gives
// the toast and no view; the forge test above passes 0 and so meets no such bar.
TEST_F(BattleOpeners, TheForgeBelowItsLevelShowsTheLevelMessage) {
    giveCharacter(10);
    screen().openSmithy0(14, 18);
    EXPECT_EQ(screen().getChildByTag(2035), nullptr);
    EXPECT_EQ(toast(), text(96) + " " + text(16) + " 18");
}

TEST_F(BattleOpeners, TheTimedGiftNeedsTheCharacterSavedUnderTheAccount) {
    screen().viewAdsGifttime(0);
    EXPECT_EQ(toast(), "Cần lưu lại nhân vật trước khi gặp thương nhân");
    EXPECT_EQ(screen().getChildByTag(2041), nullptr);
    // The account number must be the same on the player and on the character. The character is
    // sealed again after the edit, since a mismatch in its check words can send the battle to
    // character select.
    player().accid.set(77);
    character().aid.set(77);
    resealCharacter();
    screen().viewAdsGifttime(0);
    EXPECT_EQ(viewName(2041), "AdsGifttime");
    EXPECT_FALSE(controlsOn());
}

TEST_F(BattleOpeners, TheCheckInsAccountNoticeKeepsTheBattleAndGivesThePopupBack) {
    player().accid.set(77);
    character().aid.set(77);
    resealCharacter();
    // Yes arrives through buttonDelegate and a refusal through closeDelegate. Both must end the
    // same way: dialog gone, battle still shown, popup usable.
    for (const bool confirmed : {true, false}) {
        SCOPED_TRACE(confirmed);
        screen().viewAdsGifttime(0);
        auto* checkin = dynamic_cast<game::AdsGifttime*>(screen().getChildByTag(2041));
        ASSERT_NE(checkin, nullptr);
        // The device holds no signed-in account, so its first button asks instead of sending.
        checkin->menuNap1Callback();
        ASSERT_NE(screen().getChildByTag(game::OpenDialog::kTag), nullptr);
        auto* menu = dynamic_cast<engine::Menu*>(checkin->getChildByTag(game::AdsGifttime::kMenuTag));
        ASSERT_NE(menu, nullptr);
        // While the question is up the popup's menu is off, so its buttons cannot be pressed
        // behind the dialog. This also gives the later check that it is on again something to
        // prove.
        ASSERT_FALSE(menu->isEnabled());
        if (confirmed)
            screen().buttonDelegate(game::AdsGifttime::kAccountQuestion, 2041, 1, 0);
        else
            screen().closeDelegate(game::AdsGifttime::kAccountQuestion, 2041, 0, 0);
        runFrames(1);
        EXPECT_EQ(root()->getChildByTag(3), &screen());
        EXPECT_EQ(screen().getChildByTag(game::OpenDialog::kTag), nullptr);
        EXPECT_TRUE(menu->isEnabled());
        // Closes the popup so that the second answer is tried on a freshly opened one.
        screen().actionDelegate(2041, 0, 0, 0);
    }
}

TEST_F(BattleOpeners, ASecondDialogReplacesTheFirst) {
    screen().viewDialog(22, 0, 0, "first", true, 0, 0);
    screen().viewDialog(75, 0, 0, "second", true, 0, 0);
    // The dialogs carry different codes, 22 and 75, but both go under kTag, so a count of one
    // means that they do not stack.
    EXPECT_EQ(childrenTagged(game::OpenDialog::kTag), 1);
    EXPECT_EQ(screen().getChildByTag(game::OpenDialog::kTag)->getLocalZOrder(), 2000);
}

}  // namespace
