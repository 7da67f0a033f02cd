// The guide window driven through the built game as a player would.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/GameProcess.h"
#include "host/HostTempFolder.h"
#include "screens/city/CityScripts.h"

namespace {

using hosttest::dumpsOf;
using hosttest::dumpSubtree;
using hosttest::GameRun;
using hosttest::HostTempFolder;
using hosttest::occurrences;

// Each test gets its own temporary folder and so starts without saves, which is why its script has
// to create the character first.
class CityGuideRun : public ::testing::Test {
protected:
    // The fixed clock matters here because the guide's pages are compared with exact entries and
    // counts. The seed is fixed for the same reason.
    GameRun run(const std::string& script) {
        const std::string file = temp_.write("run.txt", script);
        return hosttest::runGame({"--data", temp_.file("data"), "--clock", std::to_string(citytest::kScriptClock),
                                  "--script", file, "--seed", "7"},
                                 temp_.path());
    }
    HostTempFolder temp_;
};

TEST_F(CityGuideRun, TheSettingsOpenTheGuideWhoseActivitiesOpenTheirInformation) {
    // The settings' guide button, the activities tab, the first entry, the information's
    // lower close button, then the guide's close button.
    const GameRun result = run(std::string(citytest::kCreateAndEnter) + "tap 30 450\nwait 0.2\ntap 670 390\nwait 0.2\ndump\n" +
                               "tap 160 455\nwait 0.2\ndump\ntap 100 373\nwait 0.2\ndump\n" +
                               "tap 400 55\nwait 0.2\ndump\ntap 775 455\nwait 0.2\ndump\n");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const std::vector<std::string> dumps = dumpsOf(result.out);
    // The dumps follow the taps: 0 the guide as it opens, 1 the activities tab, 2 the information,
    // 3 after closing the information, 4 after closing the guide.
    ASSERT_EQ(dumps.size(), 5u) << result.out;

    // The later searches run inside this subtree, so equal tags elsewhere on the screen cannot
    // satisfy them.
    const std::string rules = dumpSubtree(dumps[0], "GuideView tag=2028 z=2500 ");
    ASSERT_FALSE(rules.empty()) << dumps[0];
    EXPECT_EQ(dumps[0].find("AutoView"), std::string::npos);
    const std::string tabs = dumpSubtree(rules, "Menu tag=222 z=50 ");
    // The tab button at (60,455) is disabled while its page is open, and the button at (230,190)
    // is both hidden and disabled.
    EXPECT_EQ(occurrences(tabs, "pos=(60,455) scale=(1,1) enabled=0"), 1) << tabs;
    EXPECT_EQ(occurrences(tabs, "pos=(230,190) scale=(0.8,0.8) visible=0 enabled=0"), 1) << tabs;
    const std::string list = dumpSubtree(rules, "ListApp tag=5 z=10 ");
    // Five rows in total and one match for each of the five openings below mean that the list
    // holds these lines and no others.
    EXPECT_EQ(occurrences(list, "AppObject "), 5) << list;
    for (const char* line : {"text=\"-Dùng phần mềm", "text=\"-Chỉnh thời gian", "text=\"-Khi bị vào Đại lao",
                             "text=\"-Thời gian vào game lần trước", "text=\"-Thời gian hiện tại của máy"})
        EXPECT_EQ(occurrences(list, line), 1) << line;

    const std::string grid = dumpSubtree(dumps[1], "ListApp tag=5 z=10 ");
    // Takes the first entry in the grid, the one that the script taps next.
    const std::string first = dumpSubtree(grid, "ControlObject ");
    EXPECT_NE(first.find("ControlObject tag=1 z=0 pos=(90,85) "), std::string::npos) << grid;
    EXPECT_EQ(occurrences(first, "frame=\"questicon1.png\""), 2) << "normal and pressed: " << first;
    // The menu with tag 221 holds four entries, while the icon count below covers the whole grid.
    EXPECT_EQ(occurrences(dumpSubtree(grid, "Menu tag=221 "), "ControlObject "), 4);
    // Every entry shows the icon its rule gives, twice.
    EXPECT_EQ(2 * occurrences(grid, "ControlObject "), occurrences(grid, "frame=\"questicon"));

    const std::string info = dumpSubtree(dumps[2], "GuideViewGo tag=2000 z=500 ");
    ASSERT_FALSE(info.empty()) << dumps[2];
    EXPECT_EQ(occurrences(dumpSubtree(info, "Menu tag=111 z=100 "), "ControlObject "), 10) << info;
    // While the information is open the tab menu behind it is disabled. The same text must be gone
    // from dump 3, once the information has closed.
    EXPECT_NE(dumps[2].find("Menu tag=222 z=50 pos=(0,0) scale=(1,1) enabled=0"), std::string::npos);

    // Closing the information must leave the guide itself open, because the script's last tap is
    // on the guide's own close button.
    EXPECT_EQ(dumps[3].find("GuideViewGo"), std::string::npos) << dumps[3];
    EXPECT_EQ(dumps[3].find("Menu tag=222 z=50 pos=(0,0) scale=(1,1) enabled=0"), std::string::npos);

    // "GuideView" is also the start of "GuideViewGo", so this one search rules out both windows.
    EXPECT_EQ(dumps[4].find("GuideView"), std::string::npos);
    EXPECT_EQ(dumps[4].find("Menu tag=5 z=419 pos=(0,0) scale=(1,1) enabled=0"), std::string::npos)
        << "the city's toolbar is back";
}

}  // namespace
