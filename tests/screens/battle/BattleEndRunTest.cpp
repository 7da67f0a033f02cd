// The built game driven by a script as a player would: a prepared character travels from
// the city to map 50, switches auto battle and double speed on and lets the battle play
// itself to victory or defeat; the result screen's close leads back to the city. The
// floor is 1 or above: a cleared floor 0 only places the mechanism figure.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/GameConstants.h"
#include "core/SaveEnvelope.h"
#include "core/SaveFileNames.h"
#include "host/GameProcess.h"
#include "host/HostTempFolder.h"
#include "screens/city/CityScripts.h"
#include "support/ToolRun.h"

namespace {

using hosttest::GameRun;
using hosttest::HostTempFolder;

// Building 4, NPC 18, row 73 of its eight: the journey to map 50.
const std::string kJourney = "tap 450 60\nwait 1\ntap 280 390\nwait 1\n" + citytest::npcRowTap(8, 0);
const char* const kLetItPlay = "tap 720 30\nwait 0.5\ntap 770 30\nwait 150\ndump\n";
const char* const kCloseCaption = "text=\"Nhận thưởng\"";

// The x of the result screen's close button in a dump: its place follows a draw.
int closeButtonX(const std::string& dump) {
    const std::size_t caption = dump.find(kCloseCaption);
    if (caption == std::string::npos) return -1;
    const std::size_t button = dump.rfind("MenuItemSprite", caption);
    const std::size_t pos = dump.find("pos=(", button);
    return button == std::string::npos || pos > caption ? -1 : std::atoi(dump.c_str() + pos + 5);
}

class BattleEndRun : public ::testing::Test {
protected:
    void prepare(const std::string& options) {
        const testsupport::ToolRun made = testsupport::runTool(std::string("'" GAME_BINARY_DIR "/datatool' make-character '") +
                                                               data() + "' " + options + " 2>&1");
        ASSERT_EQ(made.exitCode, 0) << made.out;
        ASSERT_EQ(run("wait 7\n").exitCode, 0);  // the first start makes the config
    }
    GameRun run(const std::string& script) {
        return hosttest::runGame({"--data", data(), "--log", log(), "--log-level", "debug", "--clock",
                                  std::to_string(citytest::kScriptClock), "--script", temp_.write("run.txt", script),
                                  "--seed", "7"},
                                 temp_.path());
    }
    std::string data() const { return temp_.file("data"); }
    std::string log() const { return temp_.file("game.log"); }
    std::string logText() const { return testsupport::readFile(log()); }
    int savedFloor() const {
        const game::EnvelopeRead read = game::SaveEnvelope::readFile(
            data() + "/" + game::SaveFileNames::characterFile(), game::constants::kSaveKey);
        return read ? read.document->child("at").child("a").attribute("idx50").as_int(-1) : -1;
    }
    // A first run finds the close button; the same seed and clock replay the battle from
    // the same folder and press it.
    void playToTheEnd(const char* outcome) {
        namespace fs = std::filesystem;
        fs::copy(data(), temp_.file("prepared"), fs::copy_options::recursive);
        const GameRun first = run(std::string(citytest::kEnter) + kJourney + kLetItPlay);
        ASSERT_EQ(first.exitCode, 0) << first.err;
        const std::vector<std::string> ending = hosttest::dumpsOf(first.out);
        ASSERT_GE(ending.size(), 1u) << first.out;
        EXPECT_EQ(hosttest::occurrences(ending[0], "TkRankEnd tag=2049"), 1) << ending[0];
        const int closeX = closeButtonX(ending[0]);
        ASSERT_TRUE(closeX == 460 || closeX == 560 || closeX == 660) << ending[0];

        fs::remove_all(data());
        fs::remove(log());
        fs::copy(temp_.file("prepared"), data(), fs::copy_options::recursive);
        const GameRun result = run(std::string(citytest::kEnter) + kJourney + kLetItPlay + "tap " +
                                   std::to_string(closeX) + " 80\nwait 1\ndump\n");
        ASSERT_EQ(result.exitCode, 0) << result.err;
        const std::vector<std::string> dumps = hosttest::dumpsOf(result.out);
        ASSERT_GE(dumps.size(), 2u) << result.out;
        EXPECT_EQ(dumps[0], ending[0]);
        const std::string text = logText();
        EXPECT_EQ(hosttest::occurrences(text, "kt end = won") + hosttest::occurrences(text, "kt end = lost"), 1) << text;
        EXPECT_EQ(hosttest::occurrences(text, std::string("kt end = ") + outcome), 1);
        EXPECT_NE(dumps[1].find(" city tag=2 "), std::string::npos) << dumps[1];
    }

    HostTempFolder temp_;
};

TEST_F(BattleEndRun, ASquadClearsATombFloorAndComesHome) {
    prepare("--level 150 --heroes 5 --hero-level 150 --idx50 1");
    playToTheEnd("won");
    EXPECT_EQ(savedFloor(), 2);
}

TEST_F(BattleEndRun, ALoneHeroFallsOnTheTwentyFourthFloorAndTheFloorStays) {
    prepare("--level 60 --heroes 1 --idx50 24");
    playToTheEnd("lost");
    EXPECT_EQ(savedFloor(), 24);
}

}  // namespace
