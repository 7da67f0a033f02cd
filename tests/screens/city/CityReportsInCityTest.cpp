// Popup reports and confirmation answers as the shown city handles them: which view is
// open afterwards, whether the city is locked, which question is asked, which request
// reaches the server and which files are written.
#include <functional>
#include <string>
#include <vector>

#include "core/BlessingPoints.h"
#include "core/OpenDialog.h"
#include "core/PlayerClass.h"
#include "engine/Clock.h"
#include "items/BagGrid.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "screens/city/CityOnlineFixture.h"
#include "views/ViewTags.h"
#include "views/summon/SummonTime.h"

namespace {


// Runs reports (actionDelegate) and dialog answers (buttonDelegate) through the real city with a
// local server behind it. The helpers read the result from the node tree, the open view list and
// the server's request log.
class CityReports : public citytest::CityOnlineFixture {
protected:
    void SetUp() override {
        CityOnlineFixture::SetUp();
        giveCharacter(60).aid.set(5);
        // The character was changed by hand, so its check words are renewed before the city is
        // entered; an answer given with broken ones leaves the city.
        resealCharacter();
        player().accid.set(5);
        enterCity();
    }

    // Valid only while the city is shown. A test that expects the city to be left has to ask
    // shownCity() instead.
    game::city& city() const { return *shownCity(); }
    bool toolbarEnabled() const {
        return dynamic_cast<engine::Menu*>(city().getChildByTag(game::city::kToolbarTag))->isEnabled();
    }
    // Locking covers three switches, the toolbar, the keyboard and the map taps; one left off
    // counts as locked.
    bool unlocked() const { return toolbarEnabled() && city().isKeyboardEnabled() && city().isMapTapsEnabled(); }
    std::vector<int> openViews() const { return city().getOpenViews().tags(); }

    game::OpenDialog* dialog() const {
        return dynamic_cast<game::OpenDialog*>(city().getChildByTag(game::OpenDialog::kTag));
    }
    // Without a dialog or its label this returns a marker text, so a failed comparison prints
    // something readable instead of crashing.
    std::string dialogText() const {
        auto* label = dialog() ? dynamic_cast<engine::Label*>(dialog()->getPanel()->getChildByTag(
                                     game::OpenDialog::kMessageTag))
                               : nullptr;
        return label ? label->getString() : "<no dialog>";
    }
    // The button must exist and be visible, since a dialog that only informs has no usable OK.
    bool dialogHasOk() const { return dialog() && dialog()->getOkButton() && dialog()->getOkButton()->isVisible(); }

    /// The path of the one request the server got after the first `before`, once its
    /// answer was handled.
    std::string nextRequestPath(std::size_t before = 0) {
        if (!tickUntil([&] { return server_.requestCount() > before && !spinnerShown(); })) return "<no request>";
        // Two more frames give a second, unwanted request the chance to show up. With before = 0
        // and two requests the result is "<2 requests>", which matches no path.
        runFrames(2);
        const auto requests = server_.requests();
        return requests.size() == before + 1 ? requests.back().path
                                             : "<" + std::to_string(requests.size() - before) + " requests>";
    }
};

TEST_F(CityReports, ReportsCloseOpenAndLockAsTheirRowsSay) {
    struct Case {
        const char* name;
        std::function<void(game::city&)> open;  // the view that reports
        int code, a, b, n;
        std::vector<int> viewsAfter;
        bool unlockedAfter;
        int dialogCode;  // 0: no dialog afterwards
    };
    // A report can close its view and still leave the city locked: the exit rows end with no view,
    // but a question is up. The quests row ends locked for another reason, as view 2014 has taken
    // the menu's place.
    const Case kCases[] = {
        {"achievements close", [](game::city& c) { c.cityArchiCallback(nullptr); }, 2015, 0, 0, 0, {}, true, 0},
        {"extension menu, unknown button", [](game::city& c) { c.cityMenuCallback(nullptr); }, 2034, 9, 0, 0, {}, true, 0},
        {"extension menu, exit", [](game::city& c) { c.cityMenuCallback(nullptr); }, 2034, -1, 0, 0, {}, false, -1000},
        {"extension menu, quests", [](game::city& c) { c.cityMenuCallback(nullptr); }, 2034, 7, 0, 0, {2014}, false, 0},
        {"settings, exit question", [](game::city& c) { c.menuSkillAutoCallback(nullptr); }, 2022, -2000, 0, 0, {}, false,
         -6666},
        {"settings, other value keeps it", [](game::city& c) { c.menuSkillAutoCallback(nullptr); }, 2022, 5, 0, 0, {2022},
         false, 0},
        {"shop close", [](game::city& c) { c.cityKTCCallback(nullptr); }, 2017, 0, 0, 0, {}, true, 0},
        {"quests, delivery board", [](game::city& c) { c.cityQuestCallback(nullptr); }, 2014, 1000, 0, 0, {2023}, false, 0},
        {"a view that is not open", [](game::city&) {}, 2015, 0, 0, 0, {}, true, 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // Rows share one city, and some end with a dialog, an open view or the lock, so all three
        // are reset before the next view opens.
        city().closeViews();
        city().removeChildByTag(game::OpenDialog::kTag, true);
        city().unlockCity();
        c.open(city());
        city().actionDelegate(c.code, c.a, c.b, c.n);
        runFrames(1);
        EXPECT_EQ(openViews(), c.viewsAfter);
        EXPECT_EQ(unlocked(), c.unlockedAfter);
        EXPECT_EQ(dialog() != nullptr, c.dialogCode != 0);
    }
}

TEST_F(CityReports, CampaignStageTravelsToMap55WithTheBattleClock) {
    city().actionDelegate(1000, 7, 3, 0);
    // No frame has run yet, so the journey is still pending while the values below are already
    // set: the stage from a = 7 and the view to reopen from b = 3.
    EXPECT_TRUE(city().isTravelPending());
    EXPECT_EQ(player().stageParam.get(), 7);
    EXPECT_EQ(player().viewToReopen.get(), 3);
    EXPECT_EQ(player().battleTimer.get(), 1800);
    EXPECT_EQ(player().character->map.get(), 55);
}

TEST_F(CityReports, ChestsReopenTheHeroScreenTheyCameFrom) {
    game::HeroObject* hero = giveHero({.type = 3, .serial = 41});
    city().openCube(2008, hero->b.get());
    // 207805 is in the roster range, so this goes back to the hero screen with the hero given by
    // n. The plain 2008 below takes the same way with a serial that nobody has.
    city().actionDelegate(2012, 0, 207805, hero->b.get());
    EXPECT_EQ(openViews(), std::vector<int>{2008});
    city().closeViews();
    city().openCube(2008, hero->b.get());
    city().actionDelegate(2012, 0, 2008, hero->b.get() + 1000);  // no such hero: nothing reopens
    EXPECT_TRUE(openViews().empty());
    EXPECT_TRUE(unlocked());
}

TEST_F(CityReports, CheckinQuestionNeedsTheTimeAndFifteenFreeCells) {
    const auto now = engine::Clock::deviceSeconds();
    // The field holds the second from which the next check-in is possible. Now + 90 leaves 90
    // seconds, shown as 1 minute 30, and the dialog only informs.
    character().tinv.set(static_cast<std::uint32_t>(now + 90));
    city().actionDelegate(2041, 1, 0, 0);
    EXPECT_EQ(dialogText(), "Lần kế tiếp: 1 phút 30 giây");
    EXPECT_FALSE(dialogHasOk());

    // Both limits are met exactly here: the time has just come and 15 cells are free, which must
    // be enough.
    character().tinv.set(static_cast<std::uint32_t>(now));
    leaveFreeCells(15);
    city().actionDelegate(2041, 1, 0, 0);
    EXPECT_EQ(dialogText(), "Bạn có đồng ý điểm danh nhận thưởng?");
    EXPECT_TRUE(dialogHasOk());

    // The earlier question is removed, so that finding no dialog below proves that none was asked.
    // With 14 cells a toast takes its place and the city is unlocked.
    city().removeChildByTag(game::OpenDialog::kTag, true);
    leaveFreeCells(14);
    city().actionDelegate(2041, 1, 0, 0);
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(toast(), "Cần tối thiểu 15 ô trống hòm đồ để có thể điểm danh");
    EXPECT_TRUE(unlocked());
}

TEST_F(CityReports, CheckinAnswerSendsTheCheckinRequest) {
    // The answer is given directly, without asking first: it carries the code of the question,
    // 2041, and the request must name the character by its aid.
    city().buttonDelegate(2041, 1, 0, 0);
    const std::string path = nextRequestPath();
    EXPECT_EQ(path, "ZUVUDOZ/CheckGiftTime.aspx");
    const auto requests = server_.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].field("id"), std::to_string(character().aid.get()));
}

TEST_F(CityReports, BlessingQuestionShowsOkOnlyFromTwentyFivePoints) {
    // The two sides of the limit. The question appears in both cases with the current points, and
    // only the OK button depends on them.
    for (const int points : {24, 25}) {
        SCOPED_TRACE(points);
        ASSERT_TRUE(game::BlessingPoints::write(character(), points));
        resealCharacter();
        city().actionDelegate(2038, 1, 0, 0);
        // The spaces around the number keep 24 from matching inside a longer one.
        EXPECT_NE(dialogText().find(" " + std::to_string(points) + " "), std::string::npos) << dialogText();
        EXPECT_EQ(dialogHasOk(), points >= 25);
    }
    // The points are still 25 from the loop, so the refusal can only come from the full bag.
    leaveFreeCells(0);
    city().removeChildByTag(game::OpenDialog::kTag, true);
    city().actionDelegate(2038, 1, 0, 0);
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(toast(), "Cần tối thiểu 1 ô trống hòm đồ để có thể đổi");
}

TEST_F(CityReports, RaceAndSummonReportsSendTheirRequests) {
    struct Case {
        std::function<void(game::city&)> open;
        int code, a, b;
        const char* path;
    };
    const Case kCases[] = {
        {[](game::city& c) { c.menuRankEventCallback(nullptr); }, 2059, 1, 0, "ZUVUDOZ/GetRankEvent.aspx"},
        {[](game::city& c) { c.menuRankEventCallback(nullptr); }, 2059, 2, 0, "ZUVUDOZ/getRankEventReward.aspx"},
        {[](game::city& c) { c.menuSummondCallback(nullptr); }, 2098, 1, 3, "ZUVUDOZ/getSummonList.aspx"},
        {[](game::city& c) { c.menuSummondCallback(nullptr); }, 2098, 11, 3, "ZUVUDOZ/getSummonFreeCk.aspx"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.path);
        // The server keeps counting across rows, so each row measures from the count it starts
        // with.
        const std::size_t before = server_.requestCount();
        city().closeViews();
        city().unlockCity();
        c.open(city());
        // The race asks for its list as it opens.
        if (c.code == 2059) {
            EXPECT_EQ(nextRequestPath(before), "ZUVUDOZ/GetRankEvent.aspx");
        }
        // Taken after the race's opening request is finished, so that only the request of the
        // report itself is counted below.
        const std::size_t opened = server_.requestCount();
        city().actionDelegate(c.code, c.a, c.b, 0);
        if (c.code == game::tags::kSummonTime) {
            const engine::Node* summon = city().getChildByTag(game::tags::kSummonTime);
            ASSERT_NE(summon, nullptr);
            const auto* menu = dynamic_cast<const engine::Menu*>(summon->getChildByTag(game::SummonTime::kMenuTag));
            ASSERT_NE(menu, nullptr);
            EXPECT_TRUE(menu->isEnabled()) << "a summon request leaves the popup as it was";
        }
        EXPECT_EQ(nextRequestPath(opened), c.path);
    }
}

TEST_F(CityReports, SaveCodesAndARenameWriteTheirFiles) {
    // A reference to the live list: it fills as the city writes, and it has to be cleared between
    // steps.
    std::vector<std::string>& written = recordWrites();
    for (const int code : {20, 22, 25, 28}) {
        SCOPED_TRACE(code);
        written.clear();
        city().actionDelegate(code, 0, 0, 0);
        EXPECT_FALSE(written.empty());
    }
    // Copied, not referenced, because the list is cleared next. Code 28, the full save, must stay
    // last in the loop for this to hold its files; the rename below is expected to write the same
    // ones in the same order.
    const std::vector<std::string> saveAll = written;
    written.clear();
    city().actionDelegate(24, 0, 0, 0);  // skills are static: nothing to write
    EXPECT_TRUE(written.empty());

    city().actionDelegate(100, 1, 0, 0);
    EXPECT_EQ(written, saveAll);
    EXPECT_EQ(toast(), city().getText(3) + " [" + character().name.str() + "]");
}

TEST_F(CityReports, GuidePillQuestionAndItsAnswerRaiseTheLevelToTheCap) {
    // The level is set under 11 and read back under 31. It starts at 145 so that the pill still
    // has room below the cap of 150.
    setStat(11, 145);
    game::ItemObject* pill = giveItem(655);
    ASSERT_NE(pill, nullptr);
    city().cityGuide(0);
    city().actionDelegate(2028, 99999, 99999, 0);
    EXPECT_TRUE(openViews().empty());
    ASSERT_NE(dialog(), nullptr);
    EXPECT_TRUE(dialogHasOk());

    std::vector<std::string>& written = recordWrites();
    // The answer uses up the question, sets the level to 150 with the experience at 0, saves and
    // unlocks the city.
    city().buttonDelegate(8, 655, 0, 655);
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(stat(31), 150);
    EXPECT_EQ(stat(36), 0);
    EXPECT_FALSE(written.empty());
    EXPECT_EQ(toast(), "[HT]" + city().getText(281) + ": 150");
    EXPECT_TRUE(unlocked());

    // At the cap the pill is refused and stays in the bag.
    game::ItemObject* second = giveItem(655);
    city().buttonDelegate(8, 655, 0, 655);
    EXPECT_EQ(stat(31), 150);
    // Compares the pointer only, so the check stays valid even if the pill had been destroyed.
    EXPECT_NE(std::find(player().bag.begin(), player().bag.end(), second), player().bag.end());
    EXPECT_EQ(toast(), city().getText(16) + " " + city().getText(250));
}

TEST_F(CityReports, BrokenCheckWordsOnAnAnswerLeaveTheCity) {
    // Changed by one and not resealed, so the stored word no longer fits the character.
    character().ck4.set(character().ck4.get() + 1);
    city().buttonDelegate(2042, 111, 0, 0);
    runFrames(2);
    EXPECT_EQ(shownCity(), nullptr);
}

TEST_F(CityReports, FeedTapOpensTheItemPopupOnlyForAnItemWithGoodCheckWords) {
    game::ItemObject* item = giveItem(609);
    ASSERT_NE(item, nullptr);
    // The tap names the item by its serial, and the popup is found under tag 10000.
    city().actionDelegate(10001, item->b.get(), 0, 0);
    ASSERT_NE(city().getChildByTag(10000), nullptr);
    EXPECT_EQ(city().getChildByTag(10000)->getDescription(), "ItemView");

    // Puts the first popup away; otherwise it would still be found under the tag after the refused
    // tap.
    city().viewItem(0, nullptr, false, {}, nullptr, nullptr);
    item->ck4.set(item->ck4.get() + 1);
    city().actionDelegate(10001, item->b.get(), 0, 0);
    EXPECT_EQ(city().getChildByTag(10000), nullptr);
    city().actionDelegate(10001, item->b.get() + 1, 0, 0);  // no such serial
    EXPECT_EQ(city().getChildByTag(10000), nullptr);
}

}  // namespace
