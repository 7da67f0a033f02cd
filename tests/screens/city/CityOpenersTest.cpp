// Every full-view opener of the city, its refusals, the quick-use panel and the dialog.
#include <functional>
#include <string>
#include <vector>

#include "core/ControlChatPlay.h"
#include "core/ItemObjectOpen.h"
#include "core/ListApp.h"
#include "core/OpenDialog.h"
#include "engine/AudioEngine.h"
#include "engine/JavaBridge.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/RefPtr.h"
#include "host/ActivityStandIn.h"
#include "screens/city/CityFixture.h"
#include "screens/city/CityPopupFactory.h"
#include "support/TouchInput.h"

namespace {

using citytest::CityFixture;

// Expected as the vertical scale of the views marked as scaled; their width stays at 1.
constexpr float kPopupScale = 0.8f;

// Starts each test in a city whose character passes the openers' conditions: level 60, the same
// account id on character and device, and agreeing check words. A test then spoils one condition
// or opens views directly through the callbacks, and reads the result from the open-view list, the
// lock state, the toast and the click count.
class CityOpeners : public CityFixture {
protected:
    void SetUp() override {
        CityFixture::SetUp();
        giveCharacter(60).aid.set(5);
        // Openers compare the character's check words, so a direct change to the character is
        // followed by a reseal; otherwise they would refuse for that reason.
        resealCharacter();
        player().accid.set(5);
        player().uiScale.set(kPopupScale);
        enterCity();
    }
    game::city& city() const { return *shownCity(); }

    // Counts the clicks in the audio engine's whole event list, so tests take the count before and
    // after an action and use the difference.
    static int clicks() {
        int count = 0;
        for (const engine::AudioEvent& event : engine::AudioEngine::getInstance()->getEvents())
            count += event.call == engine::AudioCall::PlayEffect && event.file == "sound/click.ogg";
        return count;
    }
    bool toolbarEnabled() const {
        // The cast result is used unchecked, so this may be called only while the city has its
        // toolbar.
        return dynamic_cast<engine::Menu*>(city().getChildByTag(game::city::kToolbarTag))->isEnabled();
    }
    // Kept out of locked() because only some openers switch the feed off as well.
    bool feedEnabled() const { return city().getFeed()->getList()->isEnabled(); }
    // Requires toolbar, keyboard and map taps to be off together, and unlocked() requires all
    // three on. Neither is the negation of the other: a city with only some of them restored fails
    // both.
    bool locked() const { return !toolbarEnabled() && !city().isKeyboardEnabled() && !city().isMapTapsEnabled(); }
    bool unlocked() const { return toolbarEnabled() && city().isKeyboardEnabled() && city().isMapTapsEnabled(); }
    // Returns the first label's text. A missing toast gives a marker text and a toast without a
    // label gives an empty string, so a test can tell the two apart.
    std::string toastText() const {
        const engine::Node* toast = root()->getChildByTag(game::GameControl::kToastTag);
        if (!toast) return "<no toast>";
        for (const engine::Node* child : toast->getChildren())
            if (const auto* label = dynamic_cast<const engine::Label*>(child)) return label->getString();
        return "";
    }
    // One more than the sealed value is enough to make the words disagree. resealCharacter brings
    // them back into agreement.
    void damageSecondCheckWord() { character().ck4.set(character().ck4.get() + 1); }
};

// Each case opens its view, opens it again and closes it, all in one city. The closing has to
// restore toolbar, keyboard, map taps and feed, or the next case would start from a wrong state.
TEST_F(CityOpeners, EachOpenerAddsItsViewLockedAndASecondTapActsByItsGuard) {
    struct Case {
        const char* opener;
        std::function<void(game::city&)> open;
        int tag;
        int z;
        // scaled marks views whose height follows uiScale. guarded marks openers that leave an
        // open view untouched, while the others replace it. feedOff marks those that also disable
        // the feed.
        bool scaled;
        bool guarded;
        bool feedOff;
        int secondTapClicks = 0;  // a guarded opener's button may click before its opener refuses
    };
    // Several openers share a tag, such as the bag and openCube with 2012, or menuAtk2Callback and
    // menuAtk3Callback with 1001, so a tag alone does not tell which opener ran.
    const Case kCases[] = {
        {"cityCardCallback", [](game::city& c) { c.cityCardCallback(nullptr); }, 2078, 500, false, true, true},
        {"cityBagCallback", [](game::city& c) { c.cityBagCallback(nullptr); }, 2012, 500, true, true, true},
        {"cityCharCallback", [](game::city& c) { c.cityCharCallback(nullptr); }, 2088, 500, false, true, true},
        {"menuSummondCallback", [](game::city& c) { c.menuSummondCallback(nullptr); }, 2098, 500, false, true, false},
        {"menuSkillAutoCallback", [](game::city& c) { c.menuSkillAutoCallback(nullptr); }, 2022, 1500, true, true,
         false},
        {"cityKTCCallback", [](game::city& c) { c.cityKTCCallback(nullptr); }, 2017, 500, true, true, true, 1},
        {"menuRankCallback", [](game::city& c) { c.menuRankCallback(nullptr); }, 2029, 500, true, false, false},
        {"menuRankEventCallback", [](game::city& c) { c.menuRankEventCallback(nullptr); }, 2059, 500, true, false,
         false},
        {"menuSilverCallback", [](game::city& c) { c.menuSilverCallback(nullptr); }, 1700, 500, true, false, false},
        {"menuAtk1Callback", [](game::city& c) { c.menuAtk1Callback(nullptr); }, 1000, 2101, false, true, false},
        {"menuAtk2Callback", [](game::city& c) { c.menuAtk2Callback(nullptr); }, 1001, 500, false, true, false},
        {"menuAtk3Callback", [](game::city& c) { c.menuAtk3Callback(nullptr); }, 1001, 500, false, true, false},
        {"cityMenuCallback", [](game::city& c) { c.cityMenuCallback(nullptr); }, 2034, 1202, true, true, false},
        {"openCardList", [](game::city& c) { c.openCardList(2); }, 2078, 500, false, true, true},
        {"openTranphapBonus", [](game::city& c) { c.openTranphapBonus(3); }, 20881, 500, false, true, true},
        {"openCube", [](game::city& c) { c.openCube(2017, 3); }, 2012, 500, true, true, true},
        {"cityQuestCallback", [](game::city& c) { c.cityQuestCallback(nullptr); }, 2014, 500, true, true, false},
        {"openSmithy0", [](game::city& c) { c.openSmithy0(751, 0); }, 2035, 500, true, true, true},
        {"openShop", [](game::city& c) { c.openShop(3); }, 2017, 500, true, true, true},
        {"openBatbao(2038)", [](game::city& c) { c.openBatbao(2038); }, 2038, 500, true, true, false},
        {"openBatbao(2032)", [](game::city& c) { c.openBatbao(2032); }, 2032, 500, true, true, false},
        {"openMonphai", [](game::city& c) { c.openMonphai(7); }, 2021, 500, true, true, false},
        {"cityHoangkimCallback", [](game::city& c) { c.cityHoangkimCallback(nullptr); }, 2039, 500, true, false,
         false},
        {"cityArchiCallback", [](game::city& c) { c.cityArchiCallback(nullptr); }, 2015, 500, true, false, false},
        {"menuPutnameCallback", [](game::city& c) { c.menuPutnameCallback(nullptr); }, 100, 1000, true, true, false},
        {"cityGuide", [](game::city& c) { c.cityGuide(4); }, 2028, 2500, false, false, false},
        {"viewAdsGifttime", [](game::city& c) { c.viewAdsGifttime(0); }, 2041, 500, true, true, false},
    };
    // The roster, the squad screen and the sect viewer are built by their openers, not by
    // factory rows.
    const auto viewName = [](int tag) -> std::string {
        if (tag == 2021) return "MonphaiView";
        if (tag == 2078) return "CardListHero";
        if (tag == 2088) return "TranphapView";
        if (tag == 20881) return "TranphapBonusView";
        // Other tags take their name from the factory table. A tag without a row gives a marker
        // that matches no view's description, so the comparison fails with a readable message.
        const game::CityPopupRow* row = game::CityPopupFactory::find(tag);
        return row ? row->viewName : "<no row>";
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.opener);
        c.open(city());
        ASSERT_EQ(city().getOpenViews().tags(), std::vector<int>{c.tag});
        // The reference keeps the first view alive after an unguarded opener has removed it.
        // Without it a new view could be created at the same address, and the pointer comparison
        // below would prove nothing.
        const engine::RefPtr<engine::Node> first(city().getChildByTag(c.tag));
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->getDescription(), viewName(c.tag));
        EXPECT_EQ(first->getLocalZOrder(), c.z);
        EXPECT_FLOAT_EQ(first->getScaleY(), c.scaled ? kPopupScale : 1.0f);
        EXPECT_FLOAT_EQ(first->getScaleX(), 1.0f);
        EXPECT_TRUE(locked());
        EXPECT_EQ(feedEnabled(), !c.feedOff);

        const int clicksBefore = clicks();
        // The second tap comes while the first view is still open, which is the situation the
        // guards are for.
        c.open(city());
        EXPECT_EQ(city().getOpenViews().tags(), std::vector<int>{c.tag});
        ASSERT_NE(city().getChildByTag(c.tag), nullptr);
        if (c.guarded) {
            EXPECT_EQ(city().getChildByTag(c.tag), first.get()) << "a guarded opener leaves its view alone";
            // The shop button is the one case that expects a click here: it sounds before the
            // opener behind it refuses.
            EXPECT_EQ(clicks() - clicksBefore, c.secondTapClicks) << "and makes no sound of its own";
        } else {
            EXPECT_NE(city().getChildByTag(c.tag), first.get()) << "an unguarded opener opens it afresh";
            // The old view must have left the tree, not just be hidden behind the new one under
            // the same tag.
            EXPECT_EQ(first->getParent(), nullptr);
        }
        EXPECT_TRUE(locked());

        // Reports to the city as a closing view does, with the view's tag and no further values.
        city().actionDelegate(c.tag, 0, 0, 0);
        // The rankings asked the server for their page: its (failed) answer comes a frame later.
        if (c.tag == 2029 || c.tag == 2059) runFrames(2);
        EXPECT_TRUE(city().getOpenViews().empty());
        EXPECT_TRUE(unlocked());
        EXPECT_TRUE(feedEnabled());
    }
}

// Measures the clicks of the opening alone. Openers reached from a button that clicks by itself
// have to stay silent, or the player would hear two.
TEST_F(CityOpeners, PlayTheirClickWhereTheirRowSays) {
    struct Case {
        const char* opener;
        std::function<void(game::city&)> open;
        int clicks;
    };
    const Case kCases[] = {
        {"squad screen", [](game::city& c) { c.cityCharCallback(nullptr); }, 1},
        {"storage chests: silent", [](game::city& c) { c.openCube(0, 0); }, 0},
        {"forge: silent", [](game::city& c) { c.openSmithy0(1, 0); }, 0},
        {"shop button: its own click, the shop is silent", [](game::city& c) { c.cityKTCCallback(nullptr); }, 1},
        {"rankings", [](game::city& c) { c.menuRankCallback(nullptr); }, 1},
        {"rename", [](game::city& c) { c.menuPutnameCallback(nullptr); }, 1},
        {"gold sets", [](game::city& c) { c.cityHoangkimCallback(nullptr); }, 1},
        {"campaign map", [](game::city& c) { c.menuAtk1Callback(nullptr); }, 1},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.opener);
        const int before = clicks();
        c.open(city());
        EXPECT_EQ(clicks() - before, c.clicks);
        // Closes whatever view the opener left open, so the table needs no tags and the next
        // opener meets no open view.
        city().actionDelegate(city().getOpenViews().front(), 0, 0, 0);
    }
}

TEST_F(CityOpeners, TheExtensionMenuHasItsToolbarButtonBesideTheRankings) {
    engine::Node* toolbar = city().getChildByTag(game::city::kToolbarTag);
    // The button is found as the toolbar's last child, so a button added after it would break this
    // lookup.
    const engine::Node* button = toolbar->getChildren().back();
    EXPECT_FLOAT_EQ(button->getPositionX(), 770.0f);
    EXPECT_FLOAT_EQ(button->getPositionY(), 405.0f);
    // A real touch instead of a callback call, so it also shows that the button is reachable at
    // that place and connected to its opener.
    testsupport::tap({770, 405});
    EXPECT_EQ(city().getOpenViews().tags(), std::vector<int>{2034});
    EXPECT_EQ(city().getChildByTag(2034)->getDescription(), "ButtonView");
}

// Both shops stand under tag 2017, so the tag cannot show whether a view was kept or replaced; the
// test compares the node pointers instead.
TEST_F(CityOpeners, TheShopButtonIgnoresTheOpenPremiumShopButReplacesAnotherShop) {
    city().openShop(100);
    // Held by reference so that its address cannot be reused while it is compared.
    const engine::RefPtr<engine::Node> premium(city().getChildByTag(2017));
    city().cityKTCCallback(nullptr);
    EXPECT_EQ(city().getChildByTag(2017), premium.get());

    // The premium shop has to be closed first, since openShop is guarded and would leave an open
    // shop alone.
    city().actionDelegate(2017, 0, 0, 0);
    city().openShop(3);
    const engine::RefPtr<engine::Node> third(city().getChildByTag(2017));
    city().cityKTCCallback(nullptr);
    EXPECT_NE(city().getChildByTag(2017), third.get());
    EXPECT_EQ(third->getParent(), nullptr);
    EXPECT_EQ(city().getOpenViews().tags(), std::vector<int>{2017});
}

// The refusals fall into three kinds: leaving the city for another screen, staying with a toast
// and an ad, or staying without a word. In none of them may a view open.
TEST_F(CityOpeners, CheckWordsThatDisagreeRefuseAsEachOpenerSays) {
    host::ActivityStandIn activity;
    engine::JavaBridge::setHost(&activity);
    struct Case {
        const char* opener;
        std::function<void(game::city&)> open;
        // An empty text means that the case checks no log line; the loop tests only its first
        // character.
        const char* logLine;  // "" none
        bool leaves;
        bool toast;
    };
    const Case kCases[] = {
        {"storage chests", [](game::city& c) { c.openCube(0, 0); }, "....Check data (4)....", true, false},
        {"shop", [](game::city& c) { c.openShop(2); }, "....Check data (4)....", true, false},
        {"gold sets", [](game::city& c) { c.cityHoangkimCallback(nullptr); }, "activity: showInterstitialAd()", false,
         true},
        {"achievements", [](game::city& c) { c.cityArchiCallback(nullptr); }, "activity: showInterstitialAd()", false,
         true},
        {"daily check-in", [](game::city& c) { c.viewAdsGifttime(0); }, "", false, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.opener);
        // A case that leaves the city takes the shown city away, so the next one removes the
        // screen that replaced it, gets a new character and enters again.
        if (!shownCity()) {
            root()->removeModel(10, true, true);
            giveCharacter(60);
            enterCity();
        }
        // Drops the toast of an earlier case, which would hide that the current opener showed
        // none.
        root()->removeChildByTag(game::GameControl::kToastTag, true);
        damageSecondCheckWord();
        // Starts after the re-entry and the damage, so that only lines logged by the opener are
        // counted.
        const engine::LogCapture log;
        c.open(city());
        if (*c.logLine) { EXPECT_EQ(log.count(c.logLine), 1); }
        if (c.leaves) {
            // The change of screen is looked at only after one more frame; then the model with tag
            // 10 stands in the city's place.
            runFrames(1);
            EXPECT_EQ(shownCity(), nullptr);
            EXPECT_NE(root()->getChildByTag(10), nullptr);
            continue;
        }
        EXPECT_TRUE(city().getOpenViews().empty());
        EXPECT_TRUE(unlocked());
        EXPECT_EQ(toastText(), c.toast ? root()->getText(289) : "<no toast>");
        // The city stays in use for the next case, so the words are repaired here. Cases that left
        // the city skip this and get a new character instead.
        resealCharacter();
    }
    // The activity is a local of this test and must not stay registered after it ends.
    engine::JavaBridge::setHost(nullptr);
}

TEST_F(CityOpeners, TheShopNamesTheCheckWordThatFailed) {
    // Only ck is changed and ck4 still holds, so the log has to name (5) and not the (4) that a
    // damaged ck4 gives.
    character().ck.set(character().ck.get() + 1);
    const engine::LogCapture log;
    city().openShop(100);
    EXPECT_EQ(log.count("....Check data (5)...."), 1);
    EXPECT_EQ(log.count("....Check data (4)...."), 0);
}

TEST_F(CityOpeners, TheWeeklyRaceWithoutAnAccountToastsAndLeavesTheCityUnlocked) {
    struct Case {
        int characterAccount;
        int deviceAccount;
    };
    // The account must be known on both sides: either id being 0 is enough for the refusal, even
    // when the other is set.
    constexpr Case kCases[] = {{0, 5}, {5, 0}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.characterAccount << "/" << c.deviceAccount);
        character().aid.set(c.characterAccount);
        // Keeps the check words in agreement after the id was changed, so the toast can only be
        // about the account.
        resealCharacter();
        player().accid.set(c.deviceAccount);
        // As when the extension menu has just closed itself: locked, nothing open.
        city().lockCity();
        city().menuRankEventCallback(nullptr);
        EXPECT_TRUE(city().getOpenViews().empty());
        EXPECT_EQ(toastText(), "Cần lưu lại nhân vật trước khi xem xếp hạng");
        EXPECT_TRUE(unlocked());
    }
}

TEST_F(CityOpeners, TheWeeklyRaceBelowLevelTwentyNamesTheLevel) {
    // 19 is one short of the 20 in the toast. The account ids from SetUp remain set, so the level
    // is the only condition that fails.
    testsupport::writeStat(character(), 11, 19);
    resealCharacter();
    city().menuRankEventCallback(nullptr);
    EXPECT_TRUE(city().getOpenViews().empty());
    // The toast is put together from numbered texts of the chosen language with the level between
    // them, so the test builds it the same way instead of spelling it out.
    EXPECT_EQ(toastText(), root()->getText(96) + " " + root()->getText(16) + " 20 " + root()->getText(229) + " " +
                               root()->getText(299));
}

TEST_F(CityOpeners, TheForgeBelowItsLevelToastsAndOpensNothing) {
    // The second argument is the level the forge demands; 61 is one above the character's 60. The
    // other tests pass 0, which asks for none.
    city().openSmithy0(5, 61);
    EXPECT_TRUE(city().getOpenViews().empty());
    EXPECT_EQ(toastText(), root()->getText(96) + " " + root()->getText(16) + " 61");
    EXPECT_TRUE(unlocked());
}

TEST_F(CityOpeners, AForgeInAnotherModeHandsItsItemsBackToTheBagUntilTheBagIsFull) {
    // Items of one cell, lying in the forge; the bag's other 99 - n cells are taken.
    struct Case {
        int freeCells;
        int returned;
    };
    // Three items lie in the forge, so the number handed back is the smaller of 3 and the free
    // cells: 5 free cells return all three, 2 return two, 0 return none.
    constexpr Case kCases[] = {{5, 3}, {2, 2}, {0, 0}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.freeCells);
        player().bag.clear();
        // Marks the whole bag as taken, then frees the first cells, so exactly freeCells of them
        // can receive an item.
        player().bagGrid.set();
        for (int cell = 0; cell < c.freeCells; ++cell) player().bagGrid.reset(static_cast<std::size_t>(cell));
        for (int serial = 1; serial <= 3; ++serial) {
            testsupport::ItemSpec spec;
            spec.definition = 3;  // one bag cell
            spec.serial = serial;
            // State 3 places the item in the forge; the count below recognises a returned one by
            // its e being 0.
            spec.state = 3;
            spec.cell = 0;
            player().bag.pushBack(testsupport::makeItem(character(), spec));
        }
        character().lr.set(1);
        // The character was changed directly, and with disagreeing check words the opening could
        // be refused before any item is handed back.
        resealCharacter();
        const engine::LogCapture log;
        city().openSmithy0(751, 0);
        int inBag = 0;
        for (const game::ItemObject* item : player().bag) inBag += item->e.get() == 0;
        EXPECT_EQ(inBag, c.returned);
        // The forge opens even when the bag could not take all the items; those left over do not
        // stop it.
        EXPECT_EQ(city().getOpenViews().tags(), std::vector<int>{2035});
        // Closes the forge so that the next case opens it anew instead of meeting the guard of an
        // open one.
        city().actionDelegate(2035, 0, 0, 0);
    }
}

TEST_F(CityOpeners, AnOpenForgeAskedForAnotherModeHandsItsItemsBackAndStaysTheOnlyOne) {
    player().bag.clear();
    // Frees all cells, so bag space cannot be the reason for an item staying behind.
    player().bagGrid.reset();
    city().openSmithy0(751, 0);
    ASSERT_EQ(city().getOpenViews().tags(), std::vector<int>{2035});
    // The items are put in after the forge has opened, so the first opening could not have handed
    // them back; only the second call can.
    for (int serial = 1; serial <= 2; ++serial) {
        testsupport::ItemSpec spec;
        spec.definition = 3;
        spec.serial = serial;
        spec.state = 3;
        spec.cell = 0;
        player().bag.pushBack(testsupport::makeItem(character(), spec));
    }
    // Two things happen in a fixed order: the items go back first, then the guard finds the open
    // forge and ends the call. With the order reversed the items would stay in the forge.
    city().openSmithy0(2, 0);
    int inBag = 0;
    for (const game::ItemObject* item : player().bag) inBag += item->e.get() == 0;
    EXPECT_EQ(inBag, 2) << "the parked items are back before the open forge stops the opening";
    EXPECT_EQ(city().getOpenViews().tags(), std::vector<int>{2035});
}

TEST_F(CityOpeners, OtherLuckyDrawTagsOpenNothing) {
    // 2033 lies between the two tags that openBatbao opens, 2032 and 2038, so a range check in
    // place of the exact tags would let it through.
    city().openBatbao(2033);
    EXPECT_TRUE(city().getOpenViews().empty());
    EXPECT_TRUE(unlocked());
}

TEST_F(CityOpeners, TheQuickUsePanelStandsBesideTheViewsWithoutLocking) {
    // A first argument of 1 shows the panel and 0 removes it, as the second call further down
    // does.
    city().viewUsingItem(1, 200);
    const engine::Node* panel = city().getChildByTag(10000);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getDescription(), "UsingItem");
    EXPECT_EQ(panel->getLocalZOrder(), 2000);
    EXPECT_FLOAT_EQ(panel->getScaleY(), kPopupScale);
    EXPECT_TRUE(city().isQuickUseShown());
    // The panel is a child of the city but not in its list of open views, which is why it neither
    // locks the city nor has to be closed before another view opens.
    EXPECT_TRUE(city().getOpenViews().empty());
    EXPECT_TRUE(unlocked());

    city().viewUsingItem(0, 0);
    EXPECT_EQ(city().getChildByTag(10000), nullptr);
    EXPECT_FALSE(city().isQuickUseShown());
}

TEST_F(CityOpeners, ADialogReplacesTheDialogBeforeItAndLeavesTheLockAsItWas) {
    // Opens a view first so that the city is already locked. The dialogs must then leave both the
    // lock and the list of open views as this view set them.
    city().cityCharCallback(nullptr);
    city().viewDialog(7777, 1, 0, "first", true, 0, 0);
    const engine::RefPtr<engine::Node> first(city().getChildByTag(game::OpenDialog::kTag));
    city().viewDialog(8, 655, 0, "second", true, 655, 0);
    // Counts the children by hand, because getChildByTag returns a single node and would not
    // reveal a second dialog under the same tag.
    int dialogs = 0;
    for (const engine::Node* child : city().getChildren()) dialogs += child->getTag() == game::OpenDialog::kTag;
    EXPECT_EQ(dialogs, 1);
    const engine::Node* second = city().getChildByTag(game::OpenDialog::kTag);
    EXPECT_NE(second, first.get());
    EXPECT_EQ(second->getLocalZOrder(), 2200);
    EXPECT_FLOAT_EQ(second->getScaleY(), kPopupScale);
    EXPECT_EQ(city().getOpenViews().tags(), std::vector<int>{2088});
    EXPECT_TRUE(locked());
}

}  // namespace
