// datatool's usage and make-character, and the game playing what it made.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/SaveEnvelope.h"
#include "core/SaveFileNames.h"
#include "core/SaveTestSupport.h"
#include "engine/Clock.h"
#include "host/GameProcess.h"
#include "host/HostTempFolder.h"
#include "host/PreparedCharacter.h"
#include "screens/city/CityScripts.h"
#include "support/ScriptDrag.h"
#include "support/TempFolder.h"
#include "support/ToolRun.h"

namespace datatool_make_character_test {
namespace {

namespace fs = std::filesystem;

using testsupport::quoted;

/// The `a` records of a save file in data folder `data`; -1 when it does not open.
int records(const std::string& data, const std::string& fileName) {
    // The data folder and the bare file name are joined here, so callers pass names such as those
    // SaveFileNames builds, not paths.
    const game::EnvelopeRead read =
        game::SaveEnvelope::readFile((fs::path(data) / fileName).string(), game::constants::kSaveKey);
    // The -1 keeps a file that cannot be opened apart from one that opens with no records, which
    // gives 0.
    if (!read) return -1;
    const pugi::xml_node root = read.document->child("at");
    // Only direct `a` children of `at` are counted. A document without `at` yields a null node
    // whose child range is empty, so the count is then 0 and not an error.
    return static_cast<int>(std::distance(root.children("a").begin(), root.children("a").end()));
}

/// Exit code, standard output and standard error of one run of the tool.
struct ToolRun : testsupport::ToolRun {
    // Kept beside the inherited members because the shared runner does not return standard error;
    // the fixture's datatool() fills it from a file.
    std::string err;
};

// Runs the built tool against a data folder inside the test's own temporary folder. GoogleTest
// builds a new fixture for each test, so no test sees a character made by another.
class DatatoolMakeCharacter : public ::testing::Test {
protected:
    // The arguments go into the command line as they stand, so a caller has to quote every path in
    // them. Standard error is sent to a file because runTool takes a single command and its result
    // has no member for it.
    ToolRun datatool(const std::string& arguments) const {
        const std::string errFile = temp_.file("stderr.txt");
        const std::string command = quoted(GAME_BINARY_DIR "/datatool") + " " + arguments + " 2>" + quoted(errFile);
        // Braced initialisers are evaluated left to right, so the tool has ended before its error
        // file is read. The redirection truncates that file on each run, so messages of an earlier
        // run cannot satisfy a later check.
        return ToolRun{testsupport::runTool(command), testsupport::TempFolder::read(errFile)};
    }
    std::string data() const { return temp_.file("data"); }
    // The qualified name is needed: inside the class this one-argument member hides the free
    // function, and an unqualified call with two arguments would not compile.
    int records(const std::string& fileName) const { return datatool_make_character_test::records(data(), fileName); }

    testsupport::TempFolder temp_;
};

TEST_F(DatatoolMakeCharacter, HelpPrintsTheUsageAndNoArgumentsIsAUsageError) {
    const ToolRun help = datatool("--help");
    EXPECT_EQ(help.exitCode, 0);
    // Requested help belongs to standard output with exit code 0, while the usage shown for a
    // missing command goes to standard error with exit code 2.
    EXPECT_EQ(help.err, "");
    for (const char* command : {"datatool pack", "datatool unpack", "datatool build", "datatool make-character DIR"})
        EXPECT_NE(help.out.find(command), std::string::npos) << command << "\n" << help.out;
    const ToolRun none = datatool("");
    EXPECT_EQ(none.exitCode, 2);
    EXPECT_NE(none.err.find("usage:"), std::string::npos) << none.err;
}

// Exit code 2 stands for a command line that is wrong in itself, and 1 for a well-formed one that
// fails on what it finds: an unknown item definition, assets that do not load, or a folder already
// in use.
TEST_F(DatatoolMakeCharacter, RefusesWhatItCannotMakeAndWritesNothing) {
    struct Case {
        std::string arguments;
        int exitCode;
        const char* errorPart;
    };
    const std::string dir = quoted(data());
    // The range cases sit just outside the limits: levels 0 and 151 for 1 to 150, 6 heroes for 1
    // to 5, 100 tokens for 0 to 99, and hero level 61 for a character of level 60. Apart from the
    // fault under test each line is complete, so the expected message can only come from that
    // fault.
    const Case cases[] = {
        {"make-character " + dir + " --heroes 3", 2, "--level is required"},
        {"make-character " + dir + " --level 60", 2, "--heroes is required"},
        {"make-character " + dir + " --level 151 --heroes 3", 2, "the level must be 1 to 150"},
        {"make-character " + dir + " --level 0 --heroes 3", 2, "the level must be 1 to 150"},
        {"make-character " + dir + " --level 60 --heroes 6", 2, "the squad holds 1 to 5 heroes"},
        {"make-character " + dir + " --level 60 --heroes 3 --hero-level 61", 2, "a hero's level must be 1 to the character's"},
        {"make-character " + dir + " --level 60 --heroes 3 --hero-level 0", 2, "a hero's level must be 1 to the character's"},
        {"make-character " + dir + " --level 6x --heroes 3", 2, "--level needs a whole number, not '6x'"},
        {"make-character " + dir + " --level 60 --heroes 3 --silver -1", 2, "silver must not be negative"},
        {"make-character " + dir + " --level 60 --heroes 3 --bag 4", 2, "unknown option --bag"},
        {"make-character " + dir + " --level 60 --heroes 3 --items 3,x", 2, "--items takes item ids separated by commas"},
        {"make-character " + dir + " --level 60 --heroes 3 --items 3,999999", 1, "no item definition 999999"},
        {"make-character " + dir + " --level 60 --heroes 3 --buildings 1,-1", 2, "--buildings takes building levels separated by commas"},
        {"make-character " + dir + " --level 60 --heroes 3 --buildings 1,1,1,1,1,1", 2, "the city has 5 buildings"},
        {"make-character " + dir + " --level 60 --heroes 3 --coins -5", 2, "coins must not be negative"},
        {"make-character " + dir + " --level 60 --heroes 3 --honour -1", 2, "honour must not be negative"},
        {"make-character " + dir + " --level 60 --heroes 3 --tokens 100", 2, "--tokens takes 0 to 99"},
        {"make-character " + dir + " --level 60 --heroes 3 --clock -5", 2, "--clock takes seconds since 1970"},
        {"make-character " + dir + " --level 60 --heroes 3 --clock 12x", 2, "--clock needs a whole number, not '12x'"},
        {"make-character " + dir + " --level 60 --heroes 3 --accid 1001 --user annlee", 2,
         "a linked account needs its user and password"},
        {"make-character --level 60 --heroes 3", 2, "usage: datatool make-character DIR"},
        {"make-character " + dir + " --level 60 --heroes 3 --assets " + quoted(temp_.file("none")), 1, "does not load"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        const ToolRun run = datatool(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_NE(run.err.find(c.errorPart), std::string::npos) << run.err;
        // All cases share one data folder, so this is checked after each run; the trace then names
        // the arguments that left a character behind.
        EXPECT_FALSE(fs::exists(fs::path(data()) / game::SaveFileNames::characterFile())) << "nothing was made";
    }
    // The folder is created only now, after the refusals. With one foreign file in it, arguments
    // that are otherwise valid must be refused because of the folder alone.
    fs::create_directories(data());
    temp_.write("data/keep.txt", "mine");
    const ToolRun used = datatool("make-character " + dir + " --level 60 --heroes 3");
    EXPECT_EQ(used.exitCode, 1);
    EXPECT_NE(used.err.find("is not empty"), std::string::npos) << used.err;
}

// The tool makes a character, the game plays it from a script, and three dumps are compared:
// character select, the city after one second, and the city after sixty more.
TEST_F(DatatoolMakeCharacter, TheGamePlaysTheCharacterIntoTheCityAndKeepsItThereWithoutAClock) {
    const ToolRun made = datatool("make-character " + quoted(data()) + " --level 60 --heroes 3 --idx50 2 --seed 9");
    ASSERT_EQ(made.exitCode, 0) << made.err;
    // The squad file holds one record per hero, so `--heroes 3` must give exactly 3.
    EXPECT_EQ(records(game::SaveFileNames::heroFile(1, 0)), 3) << "the squad file";

    const std::string script = temp_.write("play.txt",
                                           "wait 6\n"
                                           "tap 600 180\n"  // title menu: Play
                                           "wait 0.5\n"
                                           "dump\n"
                                           "tap 628 85\n"  // character select: Play
                                           "wait 1\n"
                                           "dump\n"
                                           "wait 60\n"
                                           "dump\n");
    // No --clock: the device clock follows game time, so a minute of fast frames is no speed-up.
    const hosttest::GameRun run =
        hosttest::runGame({"--data", data(), "--log", temp_.file("game.log"), "--script", script}, temp_.path());
    // A failed run would leave too few dumps, so the exit code and the count are asserted before
    // the dumps are indexed.
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<std::string> dumps = hosttest::dumpsOf(run.out);
    ASSERT_EQ(dumps.size(), 3u) << run.out;
    EXPECT_NE(dumps[0].find("text=\"cấp 60\""), std::string::npos) << dumps[0];
    EXPECT_NE(dumps[1].find("city tag=2"), std::string::npos) << dumps[1];
    EXPECT_NE(dumps[2].find("city tag=2"), std::string::npos) << dumps[2];
}

TEST_F(DatatoolMakeCharacter, TheSettingsShowTheEntryTimeOfTheClockItWasMadeAt) {
    struct Case {
        const char* name;
        std::optional<std::int64_t> clock;  ///< none: made and played on the wall clock
    };
    // Two days and five hours before the script clock; and now.
    const Case cases[] = {{"given", citytest::kScriptClock - 2 * 86400 - 5 * 3600 + 7 * 60}, {"now", std::nullopt}};
    // The given clock lies 172800 + 18000 - 420 = 190380 seconds before kScriptClock. The
    // difference in both day and minute lets the popup's line tell the time of making from the
    // time of playing.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // make-character refuses a folder that is not empty, so the character of the previous case
        // has to go first.
        fs::remove_all(data());
        // Read before the tool starts, so it cannot be later than the moment the character is
        // made.
        const std::int64_t before = engine::Clock::wallSeconds();
        const std::string clock = c.clock ? " --clock " + std::to_string(*c.clock) : "";
        const ToolRun made = datatool("make-character " + quoted(data()) + " --level 20 --heroes 1" + clock);
        ASSERT_EQ(made.exitCode, 0) << made.err;
        std::vector<std::string> arguments{"--data", data(), "--script",
                                           temp_.write("settings.txt", std::string(citytest::kEnterOnOwnClock) +
                                                                           "tap 30 450\nwait 0.2\ndump\n")};
        // The game gets the script clock only when the tool was given a clock too. In the other
        // case both run on the wall clock.
        if (c.clock) arguments.insert(arguments.end(), {"--clock", std::to_string(citytest::kScriptClock)});
        const hosttest::GameRun run = hosttest::runGame(arguments, temp_.path());
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const std::vector<std::string> dumps = hosttest::dumpsOf(run.out);
        ASSERT_EQ(dumps.size(), 1u) << run.out;
        // The search is narrowed to the settings popup, so a matching text elsewhere on the screen
        // does not count.
        const std::string popup = hosttest::dumpSubtree(dumps[0], "AutoView tag=2022 ");
        ASSERT_FALSE(popup.empty()) << dumps[0];
        // The wall clock may tick into the next minute while the tool runs.
        bool shown = false;
        // With a given clock the start and the end are the same second, so exactly one line is
        // tried.
        for (std::int64_t at = c.clock.value_or(before); at <= c.clock.value_or(engine::Clock::wallSeconds()); at += 60) {
            const engine::LocalDate entry = engine::Clock::localDateOf(at);
            // Hour and minute are padded to two digits, day and month are not: 9:05 on 3 April
            // 2024 gives "Vào game: 09h:05p Ngày 3/4/2024".
            char line[80];
            std::snprintf(line, sizeof line, "text=\"Vào game: %02dh:%02dp Ngày %d/%d/%d\"", entry.hour, entry.minute,
                          entry.day, entry.month, entry.year);
            shown |= popup.find(line) != std::string::npos;
        }
        EXPECT_TRUE(shown) << popup;
        // Second 0 falls on this date in UTC, so seeing it would point to an entry time that was
        // never set.
        EXPECT_EQ(popup.find("1/1/1970"), std::string::npos);
    }
}

// Two runs of the game share one data folder: the first drags the sword and leaves, the second
// only opens the same view and dumps it. What the second run shows must therefore have come from
// the files.
TEST(DatatoolMadeCharacter, PutsItsSwordIntoChestOneAndFindsItThereAfterARestart) {
    const hosttest::HostTempFolder temp;
    const hosttest::PreparedCharacter character(temp);
    ASSERT_TRUE(character.prepare("--level 10 --heroes 1 --items 1"));
    // Both runs start with these steps, so they look at the same view; only what follows differs.
    const std::string open = std::string(citytest::kEnter) + "tap 95 30\nwait 0.2\n";
    const hosttest::GameRun moved =
        character.run(open + testsupport::scriptDrag(455, 385, 85, 340, 8) + "wait 0.5\nback\nwait 2\n");
    ASSERT_EQ(moved.exitCode, 0) << moved.err;
    // The chest file is counted before the second run starts, which separates a sword that was
    // never saved from one that was saved but not shown.
    EXPECT_EQ(records(character.data(), game::SaveFileNames::chestFile(1, 22222)), 1) << "the chest took the sword";

    const hosttest::GameRun again = character.run(open + "dump\n");
    ASSERT_EQ(again.exitCode, 0) << again.err;
    const std::vector<std::string> dumps = hosttest::dumpsOf(again.out);
    ASSERT_EQ(dumps.size(), 1u) << again.out;
    const std::string cube = hosttest::dumpSubtree(dumps[0], "CubeView tag=2012 ");
    // The position equals the end point of the drag, (85,340), so the sword has to reappear in the
    // very place where it was dropped, at full scale.
    EXPECT_NE(cube.find("pos=(85,340) scale=(1,1) frame=\"itemicon1.png\""), std::string::npos) << dumps[0];
    EXPECT_EQ(dumps[0].find("NO SUPPORT]"), std::string::npos) << dumps[0];
}

}  // namespace
}  // namespace datatool_make_character_test
