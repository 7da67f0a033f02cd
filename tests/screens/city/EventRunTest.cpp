// The exchange screen of event 811 as a new offline player meets it: opened from the
// counsellor's dialog, and a starter item that no box asks for sent back to its bag cell.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/GameProcess.h"
#include "host/HostTempFolder.h"
#include "screens/city/CityScripts.h"
#include "support/ScriptDrag.h"

namespace {

TEST(EventRun, TheCounsellorsGiftScreenRefusesAnItemOfNoBox) {
    hosttest::HostTempFolder temp;
    // Building 1, NPC 13, then the fourth of its five rows: function 811.
    const std::string toScreen = "tap 205 455\nwait 1\ntap 580 390\nwait 1\n" + citytest::npcRowTap(5, 3);
    // The starter 650 sits on the panel's cell at (300, 360), the grid's first cell at (155, 285).
    const std::string script = std::string(citytest::kCreateAndEnter) + toScreen + "dump\n" +
                               testsupport::scriptDrag(725, 385, 155, 285, 20) + "wait 0.5\ndump\n";
    const hosttest::GameRun result = hosttest::runGame(
        {"--data", temp.file("data"), "--clock", std::to_string(citytest::kScriptClock), "--seed", "7", "--script",
         temp.write("run.txt", script)},
        temp.path());
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const std::vector<std::string> dumps = hosttest::dumpsOf(result.out);
    ASSERT_EQ(dumps.size(), 2u) << result.out;

    const std::string screen = hosttest::dumpSubtree(dumps[0], "EventView tag=2025 z=500");
    ASSERT_FALSE(screen.empty()) << dumps[0];
    EXPECT_NE(screen.find("Label tag=74 z=100 pos=(134.9,450) scale=(0.6,0.6) text=\"Trao quà duyên kỳ ngộ\""),
              std::string::npos)
        << screen;
    EXPECT_EQ(hosttest::occurrences(screen, "text=\"0/1\""), 1);
    EXPECT_NE(screen.find("Label tag=80 z=5 pos=(130,70) scale=(0.6,0.6) text=\"Cần: 0 vạn bạc 5000\""), std::string::npos);
    const std::string starter = "BagItemObject tag=-1 z=100 pos=(300,360) scale=(1,1) frame=\"itemicon650.png\"";
    EXPECT_NE(screen.find(starter), std::string::npos);

    const std::string after = hosttest::dumpSubtree(dumps[1], "EventView tag=2025 z=500");
    EXPECT_NE(after.find(starter), std::string::npos) << "back on its bag cell";
    EXPECT_NE(dumps[1].find("text=\"Vật phẩm không phù hợp\""), std::string::npos) << "text 287";
}

}  // namespace
