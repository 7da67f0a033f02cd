// The built game started as a player starts it: the loading screen and its hand-over.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "host/GameProcess.h"
#include "support/TempFolder.h"

namespace {

using hosttest::GameRun;
using testsupport::TempFolder;

// The closing newline keeps step 1 from matching the lines of steps 10 and 11.
std::string stepLine(int step) { return "--------step cache----------- " + std::to_string(step) + "\n"; }

/// The Vietnamese wording of a text id, as our sample text file gives it.
std::string sampleText(int id) {
    const std::string texts = TempFolder::read(std::string(GAME_SOURCE_DIR) + "/data/text.xml");
    // The quotes around the id make the match exact: searching for 22 does not stop at 322.
    const std::string key = "i=\"" + std::to_string(id) + "\" n=\"";
    const std::size_t start = texts.find(key);
    // An unknown id gives an empty string, which callers must rule out before searching for it, as
    // an empty text is found anywhere.
    if (start == std::string::npos) return "";
    const std::size_t from = start + key.size();
    return texts.substr(from, texts.find('"', from) - from);
}

class GameStart : public ::testing::Test {
protected:
    GameRun run(std::vector<std::string> args) {
        // The common options go in front of the test's own. Data and log lie in the temporary
        // folder, which is new for each test, so no run sees what another one saved. The screen
        // contents the tests search arrive in the result's out text.
        args.insert(args.begin(), {"--data", dataFolder(), "--log", logPath(), "--log-level", "debug", "--seconds", "6", "--dump"});
        return hosttest::runGame(args, temp_.path());
    }
    std::string dataFolder() const { return temp_.file("data"); }
    std::string logPath() const { return temp_.file("game.log"); }
    std::string log() const { return TempFolder::read(logPath()); }
    /// Position of each step line in the log, in step order; npos for a step never run.
    std::vector<std::size_t> stepPositions() const {
        // The log is read once, so that all twelve positions refer to the same text and can be
        // compared.
        const std::string text = log();
        std::vector<std::size_t> positions;
        for (int step = 0; step < 12; ++step) positions.push_back(text.find(stepLine(step)));
        return positions;
    }

    TempFolder temp_;
};

TEST_F(GameStart, AFreshStartLoadsInTwelveStepsAndShowsTheTitleMenu) {
    const GameRun result = run({});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const std::vector<std::size_t> positions = stepPositions();
    for (std::size_t step = 0; step < positions.size(); ++step) {
        SCOPED_TRACE(step);
        // Has to stop the test: npos is the largest size_t, so a missing step would pass the
        // greater-than comparison below.
        ASSERT_NE(positions[step], std::string::npos) << log();
        if (step > 0) {
            EXPECT_GT(positions[step], positions[step - 1]);
        }
    }
    EXPECT_NE(log().find("--------end cache-----------\n"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(dataFolder() + "/\\wyqe170423cf3.xml"));
    // The newline and the four spaces fix the menu's depth in the dump, not just its presence.
    EXPECT_NE(result.out.find("\n    menu tag=1 z=0 pos=(0,0) "), std::string::npos) << result.out;
    EXPECT_EQ(result.out.find("loading tag=0"), std::string::npos) << result.out;
}

TEST_F(GameStart, ADamagedStaticFileStopsAtStepZeroWithTheInvalidDataText) {
    const std::string assets = temp_.file("assets");
    // Works on a copy, so the damage stays out of the built assets that other tests use.
    std::filesystem::copy(std::string(GAME_BINARY_DIR) + "/assets", assets, std::filesystem::copy_options::recursive);
    const std::string hero = assets + "/datastatic/hero17042023.bin";
    std::string bytes = TempFolder::read(hero);
    ASSERT_GT(bytes.size(), 40u);
    // Changes one byte in the middle and keeps the length. An A becomes B and anything else
    // becomes A, so the byte differs whatever it was.
    bytes[bytes.size() / 2] = bytes[bytes.size() / 2] == 'A' ? 'B' : 'A';
    std::filesystem::remove(hero);
    temp_.write("assets/datastatic/hero17042023.bin", bytes);

    const GameRun result = run({"--assets", assets});
    // Damaged data is reported on the screen, not by the exit code, which is still 0.
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const std::vector<std::size_t> positions = stepPositions();
    EXPECT_NE(positions[0], std::string::npos) << log();
    // Step 1 must not appear at all: loading halts where the damage is found, and the loading
    // screen stays up in place of the menu.
    EXPECT_EQ(positions[1], std::string::npos) << log();
    EXPECT_NE(result.out.find("  loading tag=0 "), std::string::npos) << result.out;
    EXPECT_EQ(result.out.find("menu tag=1"), std::string::npos) << result.out;
    const std::string message = sampleText(322);
    ASSERT_FALSE(message.empty());
    EXPECT_NE(result.out.find("Label tag=-1 z=100 pos=(400,150) scale=(0.6,0.6) text=\"" + message + "\""),
              std::string::npos)
        << result.out;
}

}  // namespace
