// The battle screen's report codes on the real screen, with the stand-in of the API
// server on loopback recording what the screen sends.
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "core/OpenDialog.h"
#include "core/SaveFileNames.h"
#include "online/OpenGiftcodeOnline.h"
#include "online/WaitSpinner.h"
#include "screens/battle/BattleFixture.h"
#include "server/WithStandInServer.h"
#include "support/TouchInput.h"

namespace battle_reports_test {
namespace {

// Set on both the player and the character, because the timed gift opens only when the two agree.
constexpr int kAccount = 41;

class BattleReports : public testserver::WithStandInServer<battletest::BattleFixture> {
protected:
    void SetUp() override {
        WithStandInServer::SetUp();
        // These three numbers come back in this order at the start of the gift code's parabonus
        // field, so changing one here means changing the expected text there.
        character().tc.set(1700000000u);
        character().idr.set(321);
        character().cas.set(5);
        character().aid.set(kAccount);
        // Sealing comes after the last edit of the character and before the battle is entered, so
        // the screen starts with check words that fit.
        resealCharacter();
        player().accid.set(kAccount);
        player().xuser.set("annlee");
        ASSERT_NE(enterBattle(50), nullptr);
        // With the enemy side emptied, no fight goes on while a test lets frames run.
        clearLineUp();
    }
    game::play& screen() { return battle(); }
    // On means both the keyboard and the heads-up menu. A false answer says only that at least one
    // of them is off.
    bool controlsOn() { return screen().isKeyboardEnabled() && hudMenu()->isEnabled(); }
    /// Frames in wall time until the server has `expected` requests (a fifth of a second
    /// when none is expected) and the spinner of any is gone.
    void waitForServer(std::size_t expected = 1) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(expected ? 5000 : 200);
        // Running out of time is not a failure here: the loop just ends, so the caller has to
        // check the requests itself. The frames carry a time step of 0, which lets replies be
        // handled without moving game time, and the short sleep gives the server time to answer.
        while (std::chrono::steady_clock::now() < deadline &&
               (server_.requests().size() < expected || game::WaitSpinner::isShown(*root()))) {
            director().tick(0.0f);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    std::vector<std::string> paths() const {
        std::vector<std::string> sent;
        for (const testserver::ReceivedRequest& request : server_.requests()) sent.push_back(request.path);
        return sent;
    }
    void leaveFreeCells(int free) {
        player().bagGrid.reset();
        // Marks the lowest cells as used, counting from 99: for 14 free cells it sets 0 to 84, for
        // 15 it sets 0 to 83. Only the grid is filled; no items are made.
        for (int cell = 0; cell < 99 - free; ++cell) player().bagGrid.set(static_cast<std::size_t>(cell));
    }
};

TEST_F(BattleReports, EachViewsReportClosesItAndGivesBackWhatItTook) {
    struct Case {
        const char* name;
        std::function<void(game::play&)> open;
        int code;
        int a;
        bool closed;
        bool controlsBack;
    };
    // Closing the view and giving the controls back are separate outcomes. The storage stays open
    // on an answer of 3, the sect closes even on 7, and the gift code closes on 5 but leaves the
    // controls off.
    const Case kCases[] = {
        {"storage closed", [](game::play& s) { s.cityBagCallback(nullptr); }, 2012, 0, true, true},
        {"storage, other a", [](game::play& s) { s.cityBagCallback(nullptr); }, 2012, 3, false, false},
        {"shop closed", [](game::play& s) { s.openShop(3); }, 2017, 0, true, true},
        {"sect closed", [](game::play& s) { s.openMonphai(1); }, 2021, 7, true, true},
        {"auto settings closed", [](game::play& s) { s.menuSkillAutoCallback(nullptr); }, 2022, 0, true, true},
        {"auto settings, rename", [](game::play& s) { s.menuSkillAutoCallback(nullptr); }, 2022, -1000, false, false},
        {"scoreboard closed", [](game::play& s) { s.menuTkRankCallback(nullptr); }, 2031, 0, true, true},
        {"forge closed", [](game::play& s) { s.openSmithy0(751, 0); }, 2035, 0, true, true},
        {"gift code closed", [](game::play& s) { s.openGiftcode(0); }, 2001, 0, true, true},
        {"gift code, other a", [](game::play& s) { s.openGiftcode(0); }, 2001, 5, true, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        c.open(screen());
        // Every opener must first take the controls, or finding them on after the report would
        // prove nothing.
        ASSERT_FALSE(controlsOn());
        screen().actionDelegate(c.code, c.a, 0, 0);
        EXPECT_EQ(screen().getChildByTag(c.code) == nullptr, c.closed);
        EXPECT_EQ(screen().isViewOpen(c.code), !c.closed);
        EXPECT_EQ(controlsOn(), c.controlsBack);
        // Some rows end with the controls off. Without this reset the next row's check that
        // opening turns them off would pass on what was left over.
        screen().removeHeroForm(1);
        screen().controlsBack(true);
    }
}

// The controls are on and nothing is open, so a late or repeated report must not switch or open
// anything. The last code belongs to no view used in these tests.
TEST_F(BattleReports, ReportsFromViewsThatAreNotOpenChangeNothing) {
    for (const int code : {20081, 20089, 2012, 2017, 2035, 2042, 2029, 20291, 2034, 2039, 2059, 2088, 123456}) {
        SCOPED_TRACE(code);
        screen().actionDelegate(code, 0, 0, 0);
        EXPECT_TRUE(controlsOn());
        EXPECT_TRUE(screen().getOpenViews().empty());
    }
}

TEST_F(BattleReports, TheGiftCodeSendsItsCodeWithTheParabonusAndGivesTheControlsBack) {
    screen().openGiftcode(0);
    runFrames(30);
    auto* popup = dynamic_cast<game::OpenGiftcodeOnline*>(screen().getChildByTag(2001));
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(testsupport::typeInto(*popup->getCodeBox(), "CODE12345"));
    screen().actionDelegate(2001, 1, 0, 0);
    // Checked before waiting for the server: the popup closes and the controls return as soon as
    // the code is sent, not when the reply comes.
    EXPECT_EQ(screen().getChildByTag(2001), nullptr);
    EXPECT_TRUE(controlsOn());
    EXPECT_TRUE(screen().isTouchEnabled());
    waitForServer();
    const std::vector<testserver::ReceivedRequest> sent = server_.requests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].path, "ZUVUDOZ/CheckGift.aspx");
    EXPECT_EQ(sent[0].field("id"), std::to_string(kAccount));
    EXPECT_EQ(sent[0].field("code"), "CODE12345");
    // The parts are joined by a bar with two spaces on each side. The first three and the user
    // name at the end are the values given in SetUp.
    EXPECT_EQ(sent[0].field("parabonus"), "1700000000  |  321  |  5  |  1  |  annlee");
}

TEST_F(BattleReports, TheTimedGiftAsksTheServerOnlyWithFifteenFreeCells) {
    struct Case {
        int free;
        bool sent;
    };
    // 14 and 15 lie on either side of the limit. The refused case goes first because the server
    // keeps its requests: in the other order the refused one would still see the earlier path.
    for (const Case c : {Case{14, false}, Case{15, true}}) {
        SCOPED_TRACE(c.free);
        leaveFreeCells(c.free);
        screen().viewAdsGifttime(0);
        ASSERT_TRUE(screen().isViewOpen(2041));
        screen().actionDelegate(2041, 2, 0, 0);
        EXPECT_EQ(screen().getChildByTag(2041), nullptr);
        waitForServer(c.sent ? 1 : 0);
        EXPECT_EQ(paths(), c.sent ? std::vector<std::string>{"ZUVUDOZ/CheckGiftTime.aspx"} : std::vector<std::string>{});
        // The popup closes either way, but a refusal leaves the controls off, which is why they
        // are given back by hand at the end of the loop.
        EXPECT_EQ(controlsOn(), c.sent);
        if (!c.sent) {
            EXPECT_EQ(toast(), "Cần tối thiểu 15 ô trống hòm đồ để có thể điểm danh");
        }
        screen().controlsBack(true);
    }
}

TEST_F(BattleReports, TheFanPageQuestionAnsweredYesAsksTheServer) {
    screen().openGiftcode(0);
    // The report closes the gift code popup and puts up a dialog under the same code, 7777, so the
    // answer below comes back with that code.
    screen().actionDelegate(7777, 0, 0, 0);
    EXPECT_EQ(screen().getChildByTag(2001), nullptr);
    auto* dialog = dynamic_cast<game::OpenDialog*>(screen().getChildByTag(game::OpenDialog::kTag));
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(controlsOn());
    screen().buttonDelegate(7777, 1, 0, 0);
    EXPECT_EQ(screen().getChildByTag(game::OpenDialog::kTag), nullptr);
    EXPECT_TRUE(controlsOn());
    waitForServer();
    const std::vector<testserver::ReceivedRequest> sent = server_.requests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].path, "ZUVUDOZ/GetFb.aspx");
    EXPECT_EQ(sent[0].field("gamefbid"), "2");
}

TEST_F(BattleReports, TheExitQuestionOfTheAutoSettingsReturnsToTheCity) {
    screen().menuSkillAutoCallback(nullptr);
    screen().actionDelegate(2022, -2000, 0, 0);
    EXPECT_EQ(screen().getChildByTag(2022), nullptr);
    ASSERT_NE(screen().getChildByTag(game::OpenDialog::kTag), nullptr);
    // A question asked for a popup names the popup, 2022, in the second argument and puts the yes
    // in the third. The fan page question above has its yes in the second.
    screen().buttonDelegate(game::OpenDialog::kPopupQuestion, 2022, 1, 0);
    runFrames(1);
    EXPECT_EQ(root()->getChildByTag(3), nullptr);
    EXPECT_NE(shownCity(), nullptr);
}

TEST_F(BattleReports, TheBagPanelOpensTheStorageOrTheDestroyingForge) {
    screen().actionDelegate(2010, 3, 0, 0);
    EXPECT_TRUE(screen().isViewOpen(2012));
    // Only the forge is listed, so it took the place of the storage opened just before. Both
    // reports work although the bag panel itself was not opened.
    screen().actionDelegate(2010, 4, 0, 0);
    EXPECT_EQ(screen().getOpenViews().tags(), std::vector<int>{2035});
}

// Its answer 0 goes home through map 1 with the view to reopen (the battle-end tests
// follow it into the city); another answer does nothing.
TEST_F(BattleReports, TheResultScreenClosesOnlyOnAnswerZero) {
    // Puts the controls in the state a shown result screen would need. The answer 5 then carries
    // 2088 as the view to reopen, which must not be stored.
    screen().controlsOff();
    screen().actionDelegate(2049, 5, 2088, 0);
    EXPECT_EQ(player().viewToReopen.get(), 0);
    EXPECT_NE(character().map.get(), 1);
}

}  // namespace
}  // namespace battle_reports_test
