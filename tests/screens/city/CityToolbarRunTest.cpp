// The built game binary driven by scripts as a player would: every toolbar view opened and
// closed, and a trip from the city into a map and back.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "host/GameProcess.h"
#include "host/HostTempFolder.h"
#include "screens/city/CityScripts.h"

namespace city_toolbar_run_test {
namespace {

using hosttest::GameRun;
using hosttest::dumpsOf;
using hosttest::HostTempFolder;

using citytest::kCreateAndEnter;
using citytest::kEnter;
using citytest::kScriptClock;
/// Where the least popup views keep their close button.
constexpr const char* kClose = "tap 30 450\nwait 0.2\n";
/// The extension menu's close button: (-7, 410) on the panel whose corner is at (500, 0).
constexpr const char* kMenuClose = "tap 493 410\nwait 0.2\n";
/// The settings popup's close button, top right of its 600 x 420 frame.
constexpr const char* kSettingsClose = "tap 690 433\nwait 0.2\n";
/// The campaign map's close button, top right.
constexpr const char* kMapClose = "tap 770 450\nwait 0.2\n";

// Counts matches that do not overlap, since the search resumes after each match: "aa" is found
// once in "aaa". The part must not be empty, or the search would never advance.
int occurrences(const std::string& text, const std::string& part) {
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

// Each run is a separate game process that plays a script and exits. The tests judge it by the
// dumps it prints, in script order, and by its log.
class CityToolbarRun : public ::testing::Test {
protected:
    // The data folder is the same for every call within a test, so a second run finds the
    // character the first one made. The clock can be moved between runs while the seed stays
    // fixed.
    GameRun run(const std::string& script, std::int64_t clock = kScriptClock) {
        const std::string file = temp_.write("run.txt", script);
        return hosttest::runGame({"--data", temp_.file("data"), "--log", logPath(), "--log-level", "debug", "--clock", std::to_string(clock),
                                  "--script", file, "--seed", "7"},
                                 temp_.path());
    }
    std::string logPath() const { return temp_.file("game.log"); }
    std::string log() const { return HostTempFolder::read(logPath()); }

    HostTempFolder temp_;
};

// One table drives both the script and the checks. Button i yields dump 2 * i with its view open
// and 2 * i + 1 after closing, so the 11 buttons fill dumps 0 to 21 and the two rankings follow as
// 22 and 23.
TEST_F(CityToolbarRun, EachToolbarButtonOpensItsViewAndItsCloseButtonReturnsToTheCity) {
    // Rows without a close script use the common button at (30, 450).
    struct Button {
        int x;
        int y;
        const char* shown;  // what the dump shows while it is open
        const char* close = kClose;
    };
    // A new character is level 1: both rankings answer with a toast instead.
    const Button kButtons[] = {
        {45, 30, "CardListHero tag=2078 z=500 "},  {95, 30, "CubeView tag=2012 z=500 "},
        {145, 30, "TranphapView tag=2088 z=500 "}, {195, 30, "SummonTime tag=2098 z=500 "},
        {30, 450, "AutoView tag=2022 z=1500 ", kSettingsClose}, {620, 405, "ShopView tag=2017 z=500 "},
        {750, 50, "WorldView tag=1000 z=2101 ", kMapClose},  {660, 50, "TrainView tag=1001 z=500 "},
        {570, 50, "TrainView tag=1001 z=500 "},    {770, 405, "ButtonView tag=2034 z=1202 ", kMenuClose},
        {482, 460, "OpenCave tag=1700 z=500 "},
    };
    std::string script = kCreateAndEnter;
    for (const Button& button : kButtons)
        script += "tap " + std::to_string(button.x) + " " + std::to_string(button.y) + "\nwait 0.2\ndump\n" + button.close +
                  "dump\n";
    script += "tap 670 405\nwait 0.2\ndump\nwait 6\ntap 720 405\nwait 0.2\ndump\nback\nwait 1\n";
    const GameRun result = run(script);
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const std::vector<std::string> dumps = dumpsOf(result.out);
    // The checks index by table position, so a missing dump would shift every later one.
    ASSERT_EQ(dumps.size(), 2 * std::size(kButtons) + 2) << result.out;

    for (std::size_t i = 0; i < std::size(kButtons); ++i) {
        SCOPED_TRACE(kButtons[i].shown);
        const std::string& open = dumps[2 * i];
        const std::string& closed = dumps[2 * i + 1];
        EXPECT_EQ(occurrences(open, kButtons[i].shown), 1) << open;
        // The dump marks a disabled menu with enabled=0, so the same text must be present while
        // the view is open and gone once it is closed.
        EXPECT_NE(open.find("Menu tag=5 z=419 pos=(0,0) scale=(1,1) enabled=0"), std::string::npos)
            << "the toolbar is off while the view is up";
        EXPECT_EQ(occurrences(closed, kButtons[i].shown), 0) << closed;
        EXPECT_NE(closed.find(" city tag=2 "), std::string::npos);
        EXPECT_EQ(closed.find("Menu tag=5 z=419 pos=(0,0) scale=(1,1) enabled=0"), std::string::npos);
    }
    const std::string& rankings = dumps[2 * std::size(kButtons)];
    EXPECT_NE(rankings.find("text=\"Cần cấp 50 Mở Xếp hạng\""), std::string::npos) << rankings;
    EXPECT_EQ(rankings.find("RankView"), std::string::npos);
    const std::string& race = dumps.back();
    EXPECT_NE(race.find("text=\"Cần cấp 20 Mở Xếp hạng\""), std::string::npos) << race;
    // The newlines on both sides make this match a whole log line and not part of a longer one.
    EXPECT_NE(log().find("\ncl2\n"), std::string::npos) << "the back key still leaves the city";
}

// The tap at (650, 280) less the panel corner (500, 0) is (150, 280), the place of button 7 in the
// grid below. The menu is opened twice and goes in two ways: by reporting a button, then by its
// own close button.
TEST_F(CityToolbarRun, TheExtensionMenuShowsItsButtonsAndEachTapReachesTheCity) {
    // Open it, tap the quests button (7, second row, middle), open it again and close it.
    const GameRun result = run(std::string(kCreateAndEnter) + "tap 770 405\nwait 0.2\ndump\ntap 650 280\nwait 0.2\ndump\n" +
                               kClose + "tap 770 405\nwait 0.2\n" + kMenuClose + "dump\n");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const std::vector<std::string> dumps = dumpsOf(result.out);
    ASSERT_EQ(dumps.size(), 3u) << result.out;

    const std::string& menu = dumps[0];
    EXPECT_NE(menu.find("ButtonView tag=2034 z=1202 pos=(650,240) scale=(1,1) frame=\"bgmask.png\""), std::string::npos)
        << menu;
    EXPECT_NE(menu.find("Menu tag=222 z=50 "), std::string::npos);
    EXPECT_NE(menu.find("pos=(-7,410) scale=(1,1)"), std::string::npos);
    EXPECT_NE(menu.find("frame=\"close.png\""), std::string::npos);
    // A new client is trusted: all seven captioned buttons, on the three-column grid.
    const std::pair<int, const char*> grid[] = {{1, "(60,390)"}, {2, "(150,390)"}, {3, "(240,390)"}, {4, "(60,280)"},
                                                {7, "(150,280)"}, {8, "(240,280)"}, {9, "(60,170)"}};
    // Places follow the order of the buttons, not their codes, and 5 and 6 are absent. Counting
    // from 0, button n stands at x = 60 + 90 * (n % 3) and y = 390 - 110 * (n / 3): code 7 is n =
    // 4, so (150, 280).
    for (const auto& [code, at] : grid) {
        SCOPED_TRACE(code);
        EXPECT_NE(menu.find("ControlObject tag=" + std::to_string(code) + " z=0 pos=" + at), std::string::npos);
        // The icon's file name is built from the code, and the same frame serves both states of
        // the button.
        EXPECT_EQ(occurrences(menu, "frame=\"mvbuttondesicon" + std::to_string(code) + ".png\""), 2) << "normal and pressed";
    }
    for (const char* icon : {"ControlObject tag=-3 z=0 pos=(160,50)", "ControlObject tag=-2 z=0 pos=(210,50)",
                             "ControlObject tag=-1 z=0 pos=(260,50)"})
        EXPECT_NE(menu.find(icon), std::string::npos) << icon;
    EXPECT_NE(menu.find("text=\"Vinh dự\""), std::string::npos);

    EXPECT_EQ(dumps[1].find("ButtonView"), std::string::npos) << "the report closed the menu";
    EXPECT_EQ(occurrences(dumps[1], "QuestView tag=2014 "), 1) << dumps[1];
    EXPECT_EQ(dumps[2].find("ButtonView"), std::string::npos);
    EXPECT_EQ(dumps[2].find("Menu tag=5 z=419 pos=(0,0) scale=(1,1) enabled=0"), std::string::npos)
        << "the close gave the city back";
    // One line for each of the two times the menu went away.
    EXPECT_EQ(occurrences(log(), "REMOVE ITEM VIEW INFO GAME\n"), 2);
}

TEST_F(CityToolbarRun, AClockTurnedBackSendsThePlayerToPrisonAndTheBattleScreenLeavesForCharacterSelect) {
    // The first run makes the character and leaves the city at the normal clock, which gives the
    // second run a later time to be compared with.
    ASSERT_EQ(run(std::string(kCreateAndEnter) + "back\nwait 1\n").exitCode, 0);
    // Both runs log to the same path; removing the file keeps the first run's city exit out of the
    // checks at the end.
    std::filesystem::remove(logPath());

    // Three hours behind the last clock the character saw: the first minute block, two
    // minutes in, travels to the prison map.
    const GameRun result =
        run(std::string(kEnter) + "wait 115\ndump\nwait 8\ndump\nback\nwait 1\ndump\nback\nwait 1\n", kScriptClock - 3 * 3600);
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const std::vector<std::string> dumps = dumpsOf(result.out);
    ASSERT_EQ(dumps.size(), 3u) << result.out;
    // The dumps stand on either side of the two-minute mark. Counting the 2 s wait that ends the
    // entry script, the first comes about 117 s after the tap into the city and the second about
    // 125 s after it.
    EXPECT_NE(dumps[0].find(" city tag=2 "), std::string::npos) << dumps[0];
    EXPECT_NE(dumps[1].find(" play tag=3 "), std::string::npos) << dumps[1];
    EXPECT_EQ(dumps[1].find(" city tag=2 "), std::string::npos) << "the city is gone";
    EXPECT_NE(dumps[1].find("file=\"map/tmx/mapgame146.tmx\""), std::string::npos) << "on the prison map";
    EXPECT_NE(dumps[1].find("frame=\"bttkrank.png\""), std::string::npos);
    // This searches the whole dump, so a hidden node anywhere on the battle screen would fail it
    // too.
    EXPECT_EQ(dumps[1].find("visible=0"), std::string::npos) << "the prison shows its scoreboard button";
    EXPECT_NE(dumps[2].find(" mychar tag=10 "), std::string::npos) << "the battle's back key leaves for character select";
    EXPECT_EQ(dumps[2].find(" play tag=3 "), std::string::npos);
    EXPECT_EQ(dumps[2].find(" city tag=2 "), std::string::npos);

    // The city that travelled ended by itself: no leave path ran before it went.
    const std::string text = log();
    const std::size_t gone = text.find("\nremove city 1\n");
    ASSERT_NE(gone, std::string::npos) << text;
    // Searches backwards from the city's removal, so a cl1 line logged later does not matter.
    EXPECT_EQ(text.rfind("\ncl1\n", gone), std::string::npos);
    EXPECT_EQ(occurrences(text, "\nremove city 1\n"), 1) << "once on travel";
}

}  // namespace
}  // namespace city_toolbar_run_test
