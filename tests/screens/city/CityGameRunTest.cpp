// The built game binary driven by scripts as a player would: into the city, across its
// map, and back to character select with a full save.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "core/GameConstants.h"
#include "core/SaveEnvelope.h"
#include "core/SaveFileNames.h"
#include "host/GameProcess.h"
#include "host/HostTempFolder.h"
#include "screens/city/CityScripts.h"
#include "support/RenameWatch.h"
#include "support/ScriptDrag.h"

namespace {

using hosttest::GameRun;
using hosttest::dumpsOf;
using hosttest::HostTempFolder;

using citytest::kCreateAndEnter;
using citytest::kEnter;
using citytest::kScriptClock;
using testsupport::RenameWatch;

// Both drags in this file pass 40 steps, a count the position checks further down rely on.
std::string drag(float fromX, float fromY, float toX, float toY, int steps) {
    return testsupport::scriptDrag(fromX, fromY, toX, toY, steps);
}

/// The position of the first line of the dump that starts (after indentation) with `prefix`.
bool positionOf(const std::string& dump, const std::string& prefix, float& x, float& y) {
    // Returns true only when both numbers were read. If no line matches, `x` and `y` keep the
    // values the caller gave them.
    std::istringstream in(dump);
    for (std::string line; std::getline(in, line);) {
        const std::size_t start = line.find_first_not_of(' ');
        // The blank-line test has to come first: `compare` throws when its start position lies
        // beyond the end of the string, as `npos` does.
        if (start == std::string::npos || line.compare(start, prefix.size(), prefix) != 0) continue;
        const std::size_t pos = line.find(" pos=(");
        // The first matching line decides the result, so one without a position ends the search
        // instead of passing it on to a later line. `sscanf` must return 2, one for each
        // coordinate.
        return pos != std::string::npos && std::sscanf(line.c_str() + pos, " pos=(%f,%f)", &x, &y) == 2;
    }
    return false;
}

// Every run in a test shares one temporary folder, so a second run finds the saves that the first
// one left behind.
class CityGameRun : public ::testing::Test {
protected:
    // The script is rewritten under the same name for each run. The clock and the seed are fixed
    // so that a repeated run meets the same conditions, and the debug log level accompanies the
    // log lines that the tests search for.
    GameRun run(const std::string& script) {
        const std::string file = temp_.write("run.txt", script);
        return hosttest::runGame({"--data", dataFolder(), "--log", logPath(), "--log-level", "debug", "--clock", std::to_string(kScriptClock), "--script", file,
                                  "--seed", "7"},
                                 temp_.path());
    }
    std::string dataFolder() const { return temp_.file("data"); }
    std::string logPath() const { return temp_.file("game.log"); }
    std::string log() const { return HostTempFolder::read(logPath()); }
    // Gives -1 both when the envelope cannot be read and when the attribute is absent, so one
    // check for a value of at least 0 covers both failures.
    int savedCounter() const {
        const game::EnvelopeRead read = game::SaveEnvelope::readFile(
            dataFolder() + "/" + game::SaveFileNames::characterFile(), game::constants::kSaveKey);
        return read ? read.document->child("at").child("a").attribute("cet").as_int(-1) : -1;
    }

    HostTempFolder temp_;
};

TEST_F(CityGameRun, EntersTheCityPansToBothEdgesAndLeavesForCharacterSelect) {
    // The second drag starts where the first one ended. The dumps come out as: 0 on arrival, 1
    // after the first drag, 2 after the second, 3 after the back key.
    const GameRun result = run(std::string(kCreateAndEnter) + "dump\n" + drag(100, 100, 790, 470, 40) + "dump\n" +
                               drag(790, 470, 10, 10, 40) + "dump\nback\nwait 1\ndump\n");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const std::vector<std::string> dumps = dumpsOf(result.out);
    // This must stop the test on a mismatch, because the checks below index `dumps` directly.
    ASSERT_EQ(dumps.size(), 4u) << result.out;

    // The sample character's city: the map picture (1200 x 900) and its five buildings.
    const std::string& city = dumps[0];
    // The newline and the exact run of spaces pin the nesting depth: four spaces for the city, six
    // for its direct children, eight for the buildings.
    ASSERT_NE(city.find("\n    city tag=2 "), std::string::npos) << city;
    EXPECT_NE(city.find("\n      Sprite tag=0 z=0 pos=(400,240) scale=(1,1) frame=\"mapcityview.png\"\n"),
              std::string::npos);
    // In each row z equals 3000 minus y, for example 3000 - 665 = 2335, so a building lower on the
    // map gets the higher z.
    for (const char* building : {
             "MapObject tag=-1 z=2335 pos=(405,665) scale=(1,1) frame=\"mvbuilding1_1.png\" kind=1",
             "MapObject tag=-1 z=2275 pos=(650,725) scale=(1,1) frame=\"mvbuilding2_1.png\" kind=2",
             "MapObject tag=-1 z=2335 pos=(865,665) scale=(1,1) frame=\"mvbuilding3_1.png\" kind=3",
             "MapObject tag=-1 z=2770 pos=(605,230) scale=(1,1) frame=\"mvbuilding4_1.png\" kind=4",
             "MapObject tag=-1 z=2615 pos=(865,385) scale=(1,1) frame=\"mvbuilding5_1.png\" kind=5"})
        EXPECT_NE(city.find("\n        " + std::string(building) + "\n"), std::string::npos) << building;
    EXPECT_NE(city.find("Label tag=66 z=10 pos=(648,472) scale=(0.55,0.55) text=\"1\""), std::string::npos);
    EXPECT_NE(city.find("Label tag=68 z=5 "), std::string::npos) << "the top bar with the name";
    EXPECT_NE(city.find("text=\"Tieu Dao Tu\""), std::string::npos);
    EXPECT_NE(city.find("Label tag=65 z=110 "), std::string::npos);
    EXPECT_NE(city.find("Menu tag=5 z=419 "), std::string::npos);

    // Panned up and right, then down and left: each time the last position inside the bounds
    // x (200, 600) and y (30, 450).
    float x = 0;
    float y = 0;
    ASSERT_TRUE(positionOf(dumps[1], "Sprite tag=0 z=0 pos=", x, y)) << dumps[1];
    // Spread evenly, the first drag moves 690 / 40 = 17.25 across and 370 / 40 = 9.25 up per step.
    // A refused step therefore leaves the picture less than one step from the bound, well within
    // the 25 allowed here.
    EXPECT_GT(x, 575.0f);
    EXPECT_LT(x, 600.0f);
    EXPECT_GT(y, 425.0f);
    EXPECT_LT(y, 450.0f);
    ASSERT_TRUE(positionOf(dumps[2], "Sprite tag=0 z=0 pos=", x, y)) << dumps[2];
    // The way back moves 780 / 40 = 19.5 across and 460 / 40 = 11.5 down per step, again less than
    // the 25 allowed.
    EXPECT_GT(x, 200.0f);
    EXPECT_LT(x, 225.0f);
    EXPECT_GT(y, 30.0f);
    EXPECT_LT(y, 55.0f);

    // The back key: character select again, the city gone.
    EXPECT_NE(dumps[3].find("\n    mychar tag=10 "), std::string::npos) << dumps[3];
    EXPECT_EQ(dumps[3].find(" city tag=2 "), std::string::npos);
    const std::string text = log();
    // The newlines on both sides make these match whole log lines, not a piece of a longer
    // message.
    EXPECT_NE(text.find("\ncl1\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\ncl2\n"), std::string::npos);
    EXPECT_NE(text.find("\nremove city 1\n"), std::string::npos);
}

TEST_F(CityGameRun, LeavingWritesEverySaveFileInOrderWithTheSaveCounterStepped) {
    // The first run creates the character and leaves the city once, which puts a save on disk to
    // take the starting counter from.
    ASSERT_EQ(run(std::string(kCreateAndEnter) + "back\nwait 1\n").exitCode, 0);
    const int before = savedCounter();
    ASSERT_GE(before, 0);

    // The watch starts between the two runs, so the saves of the first run are not among its
    // names.
    const RenameWatch watch(dataFolder());
    ASSERT_TRUE(watch.ok());
    // Uses the script that only enters, since the character already exists in the shared data
    // folder.
    const GameRun result = run(std::string(kEnter) + "back\nwait 1\n");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    ASSERT_NE(log().find("\ncl2\n"), std::string::npos);

    std::vector<std::string> saves;
    const std::vector<std::string> kSaveFiles{
        game::SaveFileNames::characterFile(), game::SaveFileNames::itemFile(1), game::SaveFileNames::heroFile(1, 0),
        game::SaveFileNames::heroFile(1, 1),  game::SaveFileNames::heroFile(1, 2), game::SaveFileNames::archiFile(1),
        game::SaveFileNames::questFile(1)};
    // Names outside the list are dropped but repeats are kept, so a file written twice fails the
    // comparison just as a missing or misplaced one does.
    for (const std::string& name : watch.names())
        if (std::find(kSaveFiles.begin(), kSaveFiles.end(), name) != kSaveFiles.end()) saves.push_back(name);
    EXPECT_EQ(saves, kSaveFiles);

    const int after = savedCounter();
    const int step = after - before;
    // Near 10000 the counter starts again from a small number. From 9981 the smallest step gives
    // 9981 + 19 = 10000, so 1 to 9 is expected; from 500 the result must lie between 519 and 527.
    if (before + 19 >= 10000) {
        EXPECT_GE(after, 1);
        EXPECT_LE(after, 9);
    } else {
        EXPECT_GE(step, 19) << before << " -> " << after;
        EXPECT_LE(step, 27) << before << " -> " << after;
    }
}

}  // namespace
