// The extension menu on the real battle screen and the views it leads to (the rankings,
// the weekly race, the gold sets), with the stand-in of the API server on loopback
// recording what the screen asks for.
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "core/FieldCodes.h"
#include "core/OpenDialog.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "online/WaitSpinner.h"
#include "screens/battle/BattleFixture.h"
#include "server/WithStandInServer.h"
#include "views/rankings/RankViewEvent.h"
#include "views/smithy/GoldSets.h"
#include "views/smithy/HoangkimView.h"

namespace {

// SetUp stores this one id in both the character's aid and the player's accid, and the rankings
// test expects it back in the request's accid field.
constexpr int kAccount = 41;
constexpr const char* kRankPath = "ZUVUDOZ/GetRankByType.aspx";
constexpr const char* kRacePath = "ZUVUDOZ/GetRankEvent.aspx";
constexpr const char* kRaceRewardPath = "ZUVUDOZ/getRankEventReward.aspx";

class BattleExtension : public testserver::WithStandInServer<battletest::BattleFixture> {
protected:
    // Level 60 passes both gates tested here, 50 for the rankings and 20 for the race, so a test
    // that needs a refusal lowers the level itself. The line-up is cleared only after the entry is
    // asserted, because clearLineUp dereferences the battle, and it also takes off the entry toast
    // that shownToast would otherwise read.
    void SetUp() override {
        WithStandInServer::SetUp();
        character().aid.set(kAccount);
        player().accid.set(kAccount);
        setStat(game::CharacterWrite::Level, 60);
        ASSERT_NE(enterBattle(50), nullptr);
        clearLineUp();
    }
    game::play& screen() { return battle(); }
    // Counts over everything recorded since the server was set up, comparing the whole path, so a
    // count of 1 also proves that no second request went out.
    std::size_t requestsOf(const char* path) const {
        std::size_t count = 0;
        for (const testserver::ReceivedRequest& r : server_.requests()) count += r.path == path;
        return count;
    }
    /// Frames in wall time until `path` has been asked for and no spinner is up; a fifth
    /// of a second when it is not expected.
    void waitFor(const char* path, bool expected = true) {
        // Running out of time is not reported, so the caller has to check requestsOf afterwards.
        // With `expected` false the wait is short because the full 200 ms normally pass, yet a
        // request that does arrive is still recorded for the check.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(expected ? 5000 : 200);
        while (std::chrono::steady_clock::now() < deadline &&
               (requestsOf(path) == 0 || game::WaitSpinner::isShown(*root()))) {
            // A zero step runs frames without advancing game time, so the wait depends on the wall
            // clock and not on anything timed in the battle.
            director().tick(0.0f);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    // The asserts leave only this helper and not the calling test. Controls must be off while the
    // menu is up, which is what gives the later controlsOn checks their meaning.
    void openMenu() {
        screen().playMenuCallback(nullptr);
        ASSERT_EQ(viewName(2034), "ButtonView");
        ASSERT_EQ(screen().getChildByTag(2034)->getLocalZOrder(), 1202);
        ASSERT_FALSE(controlsOn());
    }
};

TEST_F(BattleExtension, EachButtonOpensItsViewAndOneWithNothingHereGivesTheControlsBack) {
    struct Case {
        int a;
        int tag;  ///< 0: nothing opens
        const char* view;
    };
    // Tag 0 marks the codes that open nothing: 7, 8, -1, 9 and 0. For these the loop expects an
    // empty view list and the controls back on, while 2, for example, must leave exactly view 2059
    // open with the controls off.
    const Case kCases[] = {
        {1, 2017, "ShopView"},  {2, 2059, "RankViewEvent"}, {3, 2029, "RankView"}, {4, 2039, "HoangkimView"},
        {-2, 2022, "AutoView"}, {-3, 2028, "GuideView"},    {7, 0, ""},            {8, 0, ""},
        {-1, 0, ""},            {9, 0, ""},                 {0, 0, ""},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.a);
        openMenu();
        // Reports the button's code under the menu's own tag, 2034, as the menu does. Whatever the
        // code, the menu itself must be gone afterwards.
        screen().actionDelegate(2034, c.a, 0, 0);
        EXPECT_EQ(screen().getChildByTag(2034), nullptr);
        if (c.tag == 0) {
            EXPECT_TRUE(screen().getOpenViews().empty());
            EXPECT_TRUE(controlsOn());
            continue;
        }
        EXPECT_EQ(screen().getOpenViews().tags(), std::vector<int>{c.tag});
        EXPECT_EQ(viewName(c.tag), c.view);
        EXPECT_FALSE(controlsOn());
        // Closes the opened view and gives the controls back, so the next round starts from a
        // plain battle screen and its controls check in openMenu is not met by leftovers.
        screen().removeHeroForm(1);
        screen().controlsBack(true);
    }
}

// The gate includes its limit: 49 is refused with a toast naming 50, and 50 opens the view.
TEST_F(BattleExtension, TheRankingsWaitForLevelFiftyAndTheirCloseGivesBackTheTouchesTheRequestTook) {
    setStat(game::CharacterWrite::Level, 49);
    screen().menuRankCallback(nullptr);
    EXPECT_TRUE(screen().getOpenViews().empty());
    EXPECT_TRUE(controlsOn());
    EXPECT_EQ(shownToast(), text(96) + " " + text(16) + " 50 " + text(229) + " " + text(299));

    setStat(game::CharacterWrite::Level, 50);
    screen().menuRankCallback(nullptr);
    ASSERT_EQ(viewName(2029), "RankView");
    EXPECT_EQ(screen().getChildByTag(2029)->getLocalZOrder(), 500);
    // No cached page: the first page is asked for, and the screen takes its touches.
    waitFor(kRankPath);
    ASSERT_EQ(requestsOf(kRankPath), 1u);
    // Takes the last request of any kind, so the field checks rely on the ranking request being
    // the newest one recorded.
    const testserver::ReceivedRequest asked = server_.requests().back();
    EXPECT_EQ(asked.field("accid"), std::to_string(kAccount));
    EXPECT_EQ(asked.field("type"), "0");
    EXPECT_EQ(asked.field("page"), "1");
    // waitFor returned with the spinner down, so these touches stay off because of the open view
    // and not because of a pending request. Closing it must restore both the touches and the
    // controls.
    EXPECT_FALSE(screen().isTouchEnabled());
    EXPECT_FALSE(controlsOn());

    // Code 57 asks for the ranked fight. Nothing may happen here, so the character's map has to
    // stay at 50.
    screen().actionDelegate(2029, 57, 0, 0);
    EXPECT_EQ(character().map.get(), 50) << "the ranked fight starts from the city only";
    screen().actionDelegate(2029, 0, 0, 0);
    EXPECT_EQ(screen().getChildByTag(2029), nullptr);
    EXPECT_TRUE(screen().isTouchEnabled());
    EXPECT_TRUE(controlsOn());
}

// The race is loaded first, so its own request is out of the way before the reward path is
// watched.
TEST_F(BattleExtension, TheRaceRewardIsNeverClaimedFromTheBattleAndTheRaceStaysUsable) {
    screen().menuRankEventCallback(nullptr);
    auto* race = dynamic_cast<game::RankViewEvent*>(screen().getChildByTag(2059));
    ASSERT_NE(race, nullptr);
    waitFor(kRacePath);
    EXPECT_EQ(requestsOf(kRacePath), 1u);

    // The claim question answered yes reaches the popup, which reports its claim.
    race->setEnable(false);
    screen().buttonDelegate(game::OpenDialog::kPopupQuestion, 2059, game::RankViewEvent::kClaimQuestion, 0);
    // Here the wait is for a request that must not come; the short limit gives a wrong claim time
    // to show up in the record.
    waitFor(kRaceRewardPath, false);
    EXPECT_EQ(requestsOf(kRaceRewardPath), 0u);
    auto* menu = dynamic_cast<engine::Menu*>(race->getChildByTag(game::RankViewEvent::kMenuTag));
    ASSERT_NE(menu, nullptr);
    // setEnable(false) above put the view in its locked state, so an enabled menu now proves that
    // the answer unlocked it again.
    EXPECT_TRUE(menu->isEnabled());

    screen().actionDelegate(2059, 0, 0, 0);
    EXPECT_TRUE(screen().getOpenViews().empty());
    EXPECT_TRUE(controlsOn());
}

TEST_F(BattleExtension, TheRaceNeedsAnAccountAndLevelTwenty) {
    player().accid.set(0);
    screen().menuRankEventCallback(nullptr);
    EXPECT_EQ(shownToast(), "Cần lưu lại nhân vật trước khi xem xếp hạng");
    // With the account restored, only the level can cause the second refusal; 19 is the highest
    // level still refused.
    player().accid.set(kAccount);
    setStat(game::CharacterWrite::Level, 19);
    screen().menuRankEventCallback(nullptr);
    EXPECT_EQ(shownToast(), text(96) + " " + text(16) + " 20 " + text(229) + " " + text(299));
    EXPECT_TRUE(screen().getOpenViews().empty());
    EXPECT_TRUE(controlsOn());
    // Both refusals happen before any request is sent.
    EXPECT_EQ(requestsOf(kRacePath), 0u);
}

TEST_F(BattleExtension, TheGoldSetsShowAGroupAndCloseAndBrokenCheckWordsOpenNothing) {
    // One step off is enough to make the character's check word disagree with its data. The gold
    // sets then stay shut with toast 289 until resealCharacter makes the two match again.
    character().ck.set(character().ck.get() + 1);
    screen().playHoangkimCallback(nullptr);
    EXPECT_EQ(screen().getChildByTag(2039), nullptr);
    EXPECT_EQ(shownToast(), text(289));
    resealCharacter();

    screen().playHoangkimCallback(nullptr);
    ASSERT_EQ(viewName(2039), "HoangkimView");
    // A code other than 0 picks a group and leaves the view open: 7 must put the name of group 7
    // in its label. Code 0 closes the view.
    screen().actionDelegate(2039, 7, 0, 0);
    const auto* name = dynamic_cast<const engine::Label*>(screen().getChildByTag(2039)->getChildByTag(game::HoangkimView::kNameLabel));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->getString(), game::GoldSets::nameOf(7));
    screen().actionDelegate(2039, 0, 0, 0);
    EXPECT_EQ(screen().getChildByTag(2039), nullptr);
    EXPECT_TRUE(controlsOn());
}

}  // namespace
