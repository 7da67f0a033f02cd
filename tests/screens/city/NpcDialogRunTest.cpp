// The NPC dialog driven through the built game: a quest taken from the steward's quest
// list, and a training map chosen through the ticket picker.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameConstants.h"
#include "core/SaveEnvelope.h"
#include "core/SaveFileNames.h"
#include "host/GameProcess.h"
#include "host/HostTempFolder.h"
#include "screens/city/CityScripts.h"

namespace {

using hosttest::dumpsOf;
using hosttest::dumpSubtree;
using hosttest::GameRun;
using hosttest::HostTempFolder;

constexpr const char* kToSteward = "tap 205 455\nwait 1\ntap 280 390\nwait 0.5\n";
constexpr const char* kToPicker = "tap 570 50\nwait 0.5\ntap 750 30\nwait 0.5\n";

class NpcDialogRun : public ::testing::Test {
protected:
    GameRun run(const std::string& script) {
        return hosttest::runGame({"--data", temp_.file("data"), "--seed", "7", "--clock",
                                  std::to_string(citytest::kScriptClock), "--script", temp_.write("run.txt", script),
                                  "--dump"},
                                 temp_.path());
    }
    HostTempFolder temp_;
};

TEST_F(NpcDialogRun, TheStewardsQuestAndATrainingTicket) {
    // The steward's five services and the close row: the quest list is the fourth; a new
    // character may take quest 1 alone, above the back row. Then the ticket picker's first
    // band and its first map.
    using citytest::npcRowTap;
    const GameRun played = run(std::string(citytest::kCreateAndEnter) + kToSteward + "dump\n" + npcRowTap(6, 3) +
                               "dump\n" + npcRowTap(2, 0) + "dump\n" + kToPicker + "dump\n" + npcRowTap(4, 0) + "dump\n" +
                               npcRowTap(5, 0) + "wait 1\ndump\n");
    ASSERT_EQ(played.exitCode, 0) << played.err;
    const std::vector<std::string> dumps = dumpsOf(played.out);
    ASSERT_GE(dumps.size(), 6u) << played.out;

    const std::string steward = dumpSubtree(dumps[0], "NpcView tag=2020 z=1000 ");
    EXPECT_EQ(hosttest::occurrences(dumpSubtree(steward, "Menu tag=22 "), "ControlObject "), 6) << steward;
    EXPECT_NE(steward.find("text=\"Nhận nhiệm vụ\""), std::string::npos) << steward;
    // The close row at the bottom, at y0; the one-line title 20 px above the top row.
    EXPECT_NE(steward.find("ControlObject tag=9 z=0 pos=(300,20) "), std::string::npos) << steward;
    EXPECT_NE(steward.find("Label tag=21 z=100 pos=(122.8,198.4) "), std::string::npos) << steward;

    const std::string quests = dumpSubtree(dumps[1], "NpcView tag=2020 z=1000 ");
    EXPECT_NE(quests.find("Dẹp loạn sơn tặc"), std::string::npos) << quests;
    EXPECT_EQ(dumps[2].find("NpcView"), std::string::npos) << dumps[2];
    EXPECT_NE(dumps[2].find("text=\"Nhận nhiệm vụ thành công\""), std::string::npos) << dumps[2];
    const game::EnvelopeRead questFile =
        game::SaveEnvelope::readFile(temp_.file("data") + "/" + game::SaveFileNames::questFile(1), game::constants::kSaveKey);
    ASSERT_TRUE(questFile) << "the quest file";
    const pugi::xml_node quest1 = questFile.document->child("at").find_child_by_attribute("a", "i", "1");
    EXPECT_STREQ(quest1.attribute("g").value(), "true");

    const std::string picker = dumpSubtree(dumps[3], "NpcView tag=2020 z=1000 ");
    EXPECT_NE(picker.find("text=\"Chọn bản đồ luyện công (Tiêu hao 1 Vé luyện công)\""), std::string::npos) << picker;
    const std::string band = dumpSubtree(dumps[4], "NpcView tag=2020 z=1000 ");
    EXPECT_NE(band.find("Bãi luyện công (cấp 1)"), std::string::npos) << band;
    EXPECT_NE(dumps[5].find(" play tag=3 "), std::string::npos) << dumps[5];
}

}  // namespace
