// The sect viewer as a player reaches it: the steward's sect-skills row, type 1's table,
// and the back button that gives the city back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/GameProcess.h"
#include "host/HostTempFolder.h"
#include "screens/city/CityScripts.h"

namespace sect_viewer_run_test {
namespace {

using hosttest::dumpsOf;
using hosttest::dumpSubtree;
using hosttest::GameRun;
using hosttest::HostTempFolder;

constexpr const char* kToSteward = "tap 205 455\nwait 1\ntap 280 390\nwait 0.5\n";
constexpr const char* kToolbarOff = "Menu tag=5 z=419 pos=(0,0) scale=(1,1) enabled=0";

TEST(SectViewerRun, TheStewardsRowOpensTypeOnesTableAndBackGivesTheCityBack) {
    HostTempFolder temp;
    const std::string script = std::string(citytest::kCreateAndEnter) + kToSteward + citytest::npcRowTap(6, 4) +
                               "dump\ntap 30 450\nwait 1\ndump\n";
    const GameRun played = hosttest::runGame({"--data", temp.file("data"), "--seed", "7", "--clock",
                                              std::to_string(citytest::kScriptClock), "--script",
                                              temp.write("run.txt", script), "--dump"},
                                             temp.path());
    ASSERT_EQ(played.exitCode, 0) << played.err;
    const std::vector<std::string> dumps = dumpsOf(played.out);
    ASSERT_GE(dumps.size(), 2u) << played.out;

    const std::string viewer = dumpSubtree(dumps[0], "MonphaiView tag=2021 z=500 ");
    ASSERT_FALSE(viewer.empty()) << dumps[0];
    EXPECT_NE(viewer.find("text=\"Kiếm Khách\""), std::string::npos) << viewer;
    EXPECT_NE(dumps[0].find(kToolbarOff), std::string::npos);
    // Type 1's sample skills: the level-30 inner art on its row's counter, the level-120
    // art on the shared one after the level-90 sword art that belongs to every type.
    const std::string icons = dumpSubtree(viewer, "Menu tag=21 ");
    for (const char* icon : {"ControlObject tag=11011 z=0 pos=(280,293) ", "ControlObject tag=11012 z=0 pos=(280,191) ",
                             "ControlObject tag=11013 z=0 pos=(280,89) ", "ControlObject tag=12010 z=0 pos=(280,89) ",
                             "ControlObject tag=11014 z=0 pos=(320,55) "})
        EXPECT_NE(icons.find(icon), std::string::npos) << icon << "\n" << icons;
    EXPECT_NE(icons.find("frame=\"skillicon11011.png\""), std::string::npos) << icons;
    EXPECT_NE(viewer.find("DrawNode tag=22 z=50 "), std::string::npos) << viewer;
    EXPECT_NE(viewer.find("primitives=7"), std::string::npos) << viewer;
    EXPECT_NE(viewer.find("SkeletonAnimation tag=49 z=0 pos=(440,160) scale=(-"), std::string::npos) << viewer;

    EXPECT_EQ(dumps[1].find("MonphaiView"), std::string::npos) << dumps[1];
    EXPECT_EQ(dumps[1].find(kToolbarOff), std::string::npos) << dumps[1];
}

}  // namespace
}  // namespace sect_viewer_run_test
