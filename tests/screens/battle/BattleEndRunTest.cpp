// The built game driven by a script as a player would: a prepared character travels from
// the city to map 50, switches auto battle and double speed on and lets the battle play
// itself to victory or defeat; the result screen's close leads back to the city. The
// floor is 1 or above: a cleared floor 0 only places the mechanism figure.
#include <gtest/gtest.h>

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
const char* const kLetItPlay = "tap 720 30\nwait 0.5\ntap 770 30\nwait 150\ndump\ntap 30 450\nwait 1\ndump\n";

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
    void playToTheEnd(const char* outcome) {
        const GameRun result = run(std::string(citytest::kEnter) + kJourney + kLetItPlay);
        ASSERT_EQ(result.exitCode, 0) << result.err;
        const std::vector<std::string> dumps = hosttest::dumpsOf(result.out);
        ASSERT_EQ(dumps.size(), 2u) << result.out;
        EXPECT_EQ(hosttest::occurrences(dumps[0], "TkRankEnd tag=2049"), 1) << dumps[0];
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
