// The settings popup and the rename driven through the built game as a player would.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameConstants.h"
#include "core/SaveEnvelope.h"
#include "core/SaveFileNames.h"
#include "host/GameProcess.h"
#include "host/HostTempFolder.h"
#include "screens/city/CityScripts.h"
#include "support/ToolRun.h"

namespace {

using hosttest::dumpsOf;
using hosttest::dumpSubtree;
using hosttest::GameRun;
using hosttest::HostTempFolder;
using hosttest::occurrences;

/// The settings button, and the popup's buttons on the screen: its lower-left corner
/// stands at (100, 30).
constexpr const char* kOpenSettings = "tap 30 450\nwait 0.2\n";
// Popup point (590, 403) plus the corner (100, 30).
constexpr const char* kCloseSettings = "tap 690 433\nwait 0.2\n";

// Runs the built game as a separate process with a fixed clock and seed, so the test sees what the
// game leaves behind: its dumps on standard output, the files in the data folder and the log. All
// of them live under the test's own temporary folder.
class CitySettingsRun : public ::testing::Test {
protected:
    GameRun run(const std::string& script) {
        const std::string file = temp_.write("run.txt", script);
        return hosttest::runGame({"--data", dataFolder(), "--log", logPath(), "--clock",
                                  std::to_string(citytest::kScriptClock), "--script", file, "--seed", "7", "--log-level", "debug"},
                                 temp_.path());
    }
    std::string dataFolder() const { return temp_.file("data"); }
    std::string logPath() const { return temp_.file("game.log"); }
    // Unpacks the config with the data tool. Error output is merged in, so a failed unpack shows
    // its message in the text that the expectations print.
    std::string config() const {
        return testsupport::runTool(testsupport::quoted(GAME_BINARY_DIR "/datatool") + " unpack --key-name save " +
                                    testsupport::quoted(dataFolder() + "/\\wyqe170423cf3.xml") + " 2>&1")
            .out;
    }

    HostTempFolder temp_;
};

// Taps are screen points: (125, 330) less the corner (100, 30) is the popup's (25, 300). The three
// dumps show the popup untouched, changed and closed; the second visit has no dump and is seen
// through the config file.
TEST_F(CitySettingsRun, TheSwitchesAndThresholdsReachTheConfigFile) {
    // Auto battle, t1 (the switch at (25, 300)), the HP threshold raised twice, then close;
    // open again and switch the music off.
    const GameRun result = run(std::string(citytest::kCreateAndEnter) + kOpenSettings + "dump\n" +
                               "tap 125 60\nwait 0.1\ntap 125 330\nwait 0.1\ntap 370 120\nwait 0.1\ntap 370 120\n"
                               "wait 0.1\ndump\n" +
                               kCloseSettings + "dump\n" + kOpenSettings + "tap 125 405\nwait 0.1\n" + kCloseSettings);
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const std::vector<std::string> dumps = dumpsOf(result.out);
    // The dumps are indexed below, so a wrong count has to stop the test here.
    ASSERT_EQ(dumps.size(), 3u) << result.out;

    // Cut down to the popup's own nodes, so that a label elsewhere in the city cannot satisfy the
    // checks.
    const std::string popup = dumpSubtree(dumps[0], "AutoView tag=2022 z=1500 ");
    ASSERT_FALSE(popup.empty()) << dumps[0];
    EXPECT_NE(popup.find("text=\"Vào game: "), std::string::npos) << popup;
    EXPECT_NE(popup.find("text=\"Hiện tại: "), std::string::npos);
    EXPECT_EQ(occurrences(popup, "Label tag=78 z=5 pos=(225,90) scale=(0.6,0.6) text=\"<0%\""), 1) << popup;
    EXPECT_EQ(occurrences(popup, "Label tag=79 z=5 pos=(225,60) scale=(0.6,0.6) text=\"<0%\""), 1);
    // At 0% there is nothing to lower, so the button at x = 180 in both threshold rows starts
    // disabled.
    for (const char* lower : {"pos=(180,90) scale=(1,1) enabled=0", "pos=(180,60) scale=(1,1) enabled=0"})
        EXPECT_EQ(occurrences(popup, lower), 1) << lower;

    // The two taps at (370, 120) hit the popup's (270, 90), the row of label 78, and take it from
    // <0% to <10%.
    EXPECT_NE(dumps[1].find("text=\"<10%\""), std::string::npos) << dumps[1];
    EXPECT_EQ(dumps[2].find("AutoView"), std::string::npos);

    // The first three values come from the first visit and s from the second, so the later write
    // must also keep the earlier changes.
    const std::string saved = config();
    for (const char* value : {"t00=\"true\"", "t1=\"true\"", "t12=\"10\"", "s=\"false\""})
        EXPECT_NE(saved.find(value), std::string::npos) << value << "\n" << saved;
}

// Two attempts in one panel: Abcd has 4 characters, one below the minimum, and is refused; Tieu
// Dao has 8 with its space and passes. The second entry must replace the first, since the result
// is not both names joined.
TEST_F(CitySettingsRun, ARenameFromTheSettingsReachesTheTopBarAndTheCharacterFile) {
    // The rename button, then the name box and OK on the panel (its corner at (260, 150)).
    const GameRun result = run(std::string(citytest::kCreateAndEnter) + kOpenSettings + "tap 547 370\nwait 0.5\n" +
                               "tap 393 250\ntype Abcd\ntap 335 178\nwait 0.1\ndump\n" +
                               "tap 393 250\ntype Tieu Dao\ntap 335 178\nwait 0.2\ndump\n");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const std::vector<std::string> dumps = dumpsOf(result.out);
    ASSERT_EQ(dumps.size(), 2u) << result.out;

    EXPECT_EQ(dumps[0].find("AutoView"), std::string::npos) << "the rename closes the settings";
    // The panel stays open after the refusal, which is what lets the second attempt use the same
    // taps.
    const std::string popup = dumpSubtree(dumps[0], "OpenName tag=100 z=1000 ");
    ASSERT_FALSE(popup.empty()) << dumps[0];
    EXPECT_NE(popup.find("text=\"Tên nhân vật không hợp lệ (5-20 ký tự)\""), std::string::npos) << popup;

    const std::string& renamed = dumps[1];
    EXPECT_EQ(renamed.find("OpenName"), std::string::npos) << renamed;
    EXPECT_NE(dumpSubtree(renamed, "Label tag=68 ").find("text=\"Tieu Dao\""), std::string::npos) << renamed;
    EXPECT_NE(renamed.find("text=\"Tên nhân vật [Tieu Dao]\""), std::string::npos);

    const game::EnvelopeRead read = game::SaveEnvelope::readFile(
        dataFolder() + "/" + game::SaveFileNames::characterFile(), game::constants::kSaveKey);
    // The record is read through the document, so a failed read must end the test first.
    ASSERT_TRUE(read);
    const pugi::xml_node record = read.document->child("at").child("a");
    EXPECT_STREQ(record.attribute("name").as_string(), "Tieu Dao");
    EXPECT_TRUE(record.attribute("ina").as_bool());
    EXPECT_NE(HostTempFolder::read(logPath()).find("activity: removeAds()"), std::string::npos);
}

}  // namespace
