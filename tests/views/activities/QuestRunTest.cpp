// The quest popup and the achievements played through the built game: NPC 10 of
// building 1 on a new character, its services 95 and 96.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "host/GameProcess.h"
#include "host/HostTempFolder.h"
#include "screens/city/CityScripts.h"
#include "support/ToolRun.h"

namespace quest_run_test {
namespace {

using hosttest::GameRun;
using hosttest::HostTempFolder;
using hosttest::dumpSubtree;

// The steward's second and third rows of five services and the close row.
const std::string kQuestsRow = citytest::npcRowTap(6, 1);
const std::string kAchievementsRow = citytest::npcRowTap(6, 2);

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

/// The frames of the dump's shown sprites, in dump order.
std::vector<std::string> shownFrames(const std::string& dump) {
    std::vector<std::string> frames;
    std::size_t at = 0;
    while ((at = dump.find("frame=\"", at)) != std::string::npos) {
        const std::size_t lineStart = dump.rfind('\n', at) + 1;
        const std::size_t end = dump.find('"', at + 7);
        if (!has(dump.substr(lineStart, at - lineStart), "visible=0")) frames.push_back(dump.substr(at + 7, end - at - 7));
        at = end;
    }
    return frames;
}

std::string lineOf(const std::string& dump, const std::string& start) {
    const std::size_t at = dump.find(start);
    if (at == std::string::npos) return "";
    return dump.substr(at, dump.find('\n', at) - at);
}

class QuestRun : public ::testing::Test {
protected:
    GameRun play(const std::string& steps) {
        const std::string script = std::string(citytest::kCreateAndEnter) + citytest::kToSteward + steps;
        return hosttest::runGame({"--data", temp_.file("data"), "--clock", std::to_string(citytest::kScriptClock),
                                  "--server", "none", "--script", temp_.write("run.txt", script)},
                                 temp_.path());
    }
    /// The quest file of the one character, as datatool prints it.
    std::string questFile() {
        for (const auto& entry : std::filesystem::directory_iterator(temp_.file("data"))) {
            const std::string name = entry.path().filename().string();
            if (!has(name, "quest_")) continue;
            return testsupport::runTool(testsupport::quoted(GAME_BINARY_DIR "/datatool") + " unpack --key-name save " +
                                        testsupport::quoted(entry.path().string()))
                .out;
        }
        return "<no quest file>";
    }

    HostTempFolder temp_;
};

TEST_F(QuestRun, TheStewardsQuestServiceOpensTheListAndAcceptingSavesTheQuest) {
    // Quest 1 is the third row; the action button sits at (200, 30).
    const GameRun run = play(std::string(kQuestsRow) + "dump\ntap 665 365\nwait 0.5\ntap 200 30\nwait 0.5\ndump\nquit\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<std::string> dumps = hosttest::dumpsOf(run.out);
    ASSERT_EQ(dumps.size(), 2u) << run.out;
    const std::string quests = dumpSubtree(dumps[0], "QuestView tag=2014 z=500");
    ASSERT_FALSE(quests.empty()) << dumps[0];
    const std::string rows = dumpSubtree(quests, "Menu tag=220 ");
    std::vector<std::string> expected{"questicon1000.png", "questicon2000_dis.png"};
    for (int id = 1; id <= 12; ++id) expected.push_back("questicon" + std::to_string(id) + "_dis.png");
    EXPECT_EQ(shownFrames(rows), expected);

    EXPECT_TRUE(has(dumps[1], "text=\"Nhận nhiệm vụ thành công\"")) << dumps[1];
    const std::string saved = questFile();
    EXPECT_TRUE(has(saved, "i=\"1\" o=\"false\" s=\"false\" g=\"true\"")) << saved;
}

TEST_F(QuestRun, TheStewardsAchievementServiceListsEveryAchievement) {
    const GameRun run = play(std::string(kAchievementsRow) + "dump\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<std::string> dumps = hosttest::dumpsOf(run.out);
    ASSERT_EQ(dumps.size(), 1u) << run.out;
    const std::string achievements = dumpSubtree(dumps[0], "ArchiView tag=2015 ");
    ASSERT_FALSE(achievements.empty()) << dumps[0];
    // One row per achievement; the list shows those its height holds.
    EXPECT_TRUE(has(lineOf(achievements, "TableView "), "rows=19")) << achievements;
    EXPECT_TRUE(has(lineOf(achievements, "Label tag=11 "), "Khách quen")) << "the first, achievement 9\n" << achievements;
}

}  // namespace
}  // namespace quest_run_test
