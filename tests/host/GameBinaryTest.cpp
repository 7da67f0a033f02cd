// Runs the built game binary as a player or a script would.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "GameProcess.h"
#include "support/TempFolder.h"

namespace {

using hosttest::GameRun;
using testsupport::TempFolder;
using hosttest::runGame;

// Splits captured output at newlines. The newline that ends the text adds no empty entry, so
// "a\nb\n" gives two lines and an empty text gives none, while blank lines in the middle are kept
// and counted.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// GoogleTest builds a new fixture for each test, so tests don't share a temporary folder. Runs
// within one test do share it: a second run() there meets the data folder and the log path of the
// first.
class GameBinary : public ::testing::Test {
protected:
    /// Runs the game with a fresh data folder and a log file in the temporary folder.
    GameRun run(std::vector<std::string> args, const std::string& stopWhenLogHas = "") {
        // `args` is a copy, so the caller's list stays as it was. The fixture's options go in
        // front, and the arguments a test gives come last on the command line.
        args.insert(args.begin(), {"--data", dataFolder(), "--log", logPath()});
        return runGame(args, temp_.path(), stopWhenLogHas, logPath());
    }
    std::string dataFolder() const { return temp_.file("data"); }
    std::string logPath() const { return temp_.file("game.log"); }
    std::string log() const { return TempFolder::read(logPath()); }

    TempFolder temp_;
};

TEST_F(GameBinary, RunsTwoSecondsAndDumpsTheSceneWithTheRoot) {
    const GameRun result = run({"--seconds", "2", "--dump"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const std::vector<std::string> lines = linesOf(result.out);
    // Must be an ASSERT: the checks below index lines[0] and lines[1], which a shorter dump would
    // not have.
    ASSERT_GE(lines.size(), 2u) << result.out;
    EXPECT_TRUE(lines[0].starts_with("Scene ")) << lines[0];
    EXPECT_TRUE(lines[1].starts_with("  GameControl tag=0 ")) << lines[1];
    EXPECT_NE(lines[1].find(" scale=(1,1)"), std::string::npos) << lines[1];
    EXPECT_TRUE(std::filesystem::is_directory(dataFolder()));
    // A run advances 60 frames per second of game time, so 2 seconds are 120 frames.
    EXPECT_NE(log().find("[host] run ended after 120 frames\n"), std::string::npos) << log();
}

TEST_F(GameBinary, ScalesTheRootToTheWindowSize) {
    const GameRun result = run({"--size", "1280x720", "--seconds", "0.1", "--dump"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const std::vector<std::string> lines = linesOf(result.out);
    ASSERT_GE(lines.size(), 2u) << result.out;
    EXPECT_TRUE(lines[1].starts_with("  GameControl tag=0 ")) << lines[1];
    // The root is laid out for 800 x 480 and each axis is scaled by itself: 1280 / 800 = 1.6 and
    // 720 / 480 = 1.5.
    EXPECT_NE(lines[1].find(" scale=(1.6,1.5)"), std::string::npos) << lines[1];
}

TEST_F(GameBinary, ABadScriptLineStopsTheRunBeforeItStarts) {
    const std::string script = temp_.write("run.txt", "wait 1\n# fine so far\njump 3 4\nwait 1\n");
    const GameRun result = run({"--script", script, "--dump"});
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_NE(result.err.find("script " + script + ":3: unknown command 'jump'"), std::string::npos) << result.err;
    EXPECT_EQ(result.out, "");
    // No log file and no output show that the whole script is checked first: the valid "wait 1"
    // ahead of the bad line is not played either.
    EXPECT_FALSE(std::filesystem::exists(logPath()));
}

TEST_F(GameBinary, RefusesBadCommandLinesWithExitTwo) {
    struct Case {
        std::vector<std::string> args;
        const char* errorPart;
    };
    // Each row pairs arguments with a part of the error they must cause. In the last row the zero
    // seconds are accepted; the missing folder is what gets refused.
    const Case cases[] = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"--size", "12"}, "--size needs WIDTHxHEIGHT"},
        {{"--seconds", "-1"}, "--seconds needs a number"},
        {{"--script", "/nonexistent/run.txt"}, "script /nonexistent/run.txt: cannot be read"},
        {{"--assets", "/nonexistent/assets", "--seconds", "0"}, "no assets folder at '/nonexistent/assets'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.errorPart);
        const GameRun result = run(c.args);
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_NE(result.err.find(c.errorPart), std::string::npos) << result.err;
    }
}

TEST_F(GameBinary, HelpListsTheOptionsAndExitsZero) {
    const GameRun result = runGame({"--help"}, temp_.path());
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_NE(result.out.find("--script FILE"), std::string::npos) << result.out;
}

TEST_F(GameBinary, SecondsCapTheScriptsGameTime) {
    // The first dump falls at 0.5 s and the second at 5.5 s, so a cap of 1 s lets just the first
    // one out and ends the run at 60 frames.
    const std::string script = temp_.write("run.txt", "wait 0.5\ndump\nwait 5\ndump\n");
    const GameRun result = run({"--script", script, "--seconds", "1"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    std::size_t dumps = 0;
    // A dump has one line that starts with "Scene ", its first, so counting those lines counts the
    // dumps.
    for (const std::string& line : linesOf(result.out)) dumps += line.starts_with("Scene ") ? 1 : 0;
    EXPECT_EQ(dumps, 1u);
    EXPECT_NE(log().find("[host] run ended after 60 frames\n"), std::string::npos) << log();
}

TEST_F(GameBinary, RealTimeRunEndsNormallyOnSigterm) {
    // With neither a script nor --seconds the run has no end of its own; it is stopped once the
    // log holds this text, and the dump must still be printed.
    const GameRun result = run({"--dump"}, "running in real time");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const std::vector<std::string> lines = linesOf(result.out);
    ASSERT_GE(lines.size(), 2u) << result.out;
    EXPECT_TRUE(lines[1].starts_with("  GameControl tag=0 ")) << lines[1];
    // The frame count is left open because it depends on how long the run lasted in real time.
    EXPECT_NE(log().find("[host] run ended after "), std::string::npos) << log();
}

TEST_F(GameBinary, APlainRunIsQuietAndTheDebugLevelBringsTheTracesBack) {
    // Calls runGame directly, without the --log option that run() adds, because the checks here
    // read the error stream.
    const GameRun plain = runGame({"--data", dataFolder(), "--seconds", "8"}, temp_.path());
    ASSERT_EQ(plain.exitCode, 0) << plain.err;
    EXPECT_LE(linesOf(plain.err).size(), 3u) << plain.err;
    for (const std::vector<std::string>& asked : {std::vector<std::string>{"--log-level", "debug"},
                                                  std::vector<std::string>{"--verbose"}}) {
        SCOPED_TRACE(asked.front());
        std::vector<std::string> args{"--data", dataFolder(), "--seconds", "8"};
        args.insert(args.end(), asked.begin(), asked.end());
        const GameRun verbose = runGame(args, temp_.path());
        ASSERT_EQ(verbose.exitCode, 0) << verbose.err;
        EXPECT_NE(verbose.err.find("--------step cache-----------"), std::string::npos) << verbose.err;
    }
    const GameRun errorsOnly = runGame({"--data", dataFolder(), "--seconds", "1", "--log-level", "error"}, temp_.path());
    ASSERT_EQ(errorsOnly.exitCode, 0) << errorsOnly.err;
    EXPECT_EQ(errorsOnly.err, "");
}

TEST_F(GameBinary, ServerNoneMeansOffline) {
    const GameRun result = run({"--server", "none", "--seconds", "0.5"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
}

TEST_F(GameBinary, TheTitlesExitAndBackKeyEndTheRunAfterTheExitSave) {
    for (const char* leave : {"tap 750 40\n", "back\n"}) {
        SCOPED_TRACE(leave);
        // Both rounds use the same log path. Removing the file ensures that the lines found below
        // come from this round's run.
        std::filesystem::remove(logPath());
        const std::string script = temp_.write("exit.txt", std::string("wait 6\n") + leave + "dump\nwait 30\ndump\n");
        const GameRun result = run({"--script", script, "--log-level", "debug"});
        ASSERT_EQ(result.exitCode, 0) << result.err;
        // Both dumps come after the exit command, so a single dumped line would mean that the
        // script went on.
        EXPECT_EQ(result.out, "") << "the script ended at the exit";
        const std::string text = log();
        // The searches below start at this position, so the exit request and the save must both be
        // logged after it. Their order between themselves is not checked.
        const std::size_t exit = text.find("activity: addExit()\n");
        ASSERT_NE(exit, std::string::npos) << text;
        EXPECT_NE(text.find("[host] the game asked to exit\n", exit), std::string::npos) << text;
        EXPECT_NE(text.find("save a2\n", exit), std::string::npos) << text;
        // The waits add up to 36 s, or 2160 frames at 60 per second; a count of 2161 would mean
        // the script was played to its end.
        EXPECT_EQ(text.find("run ended after 2161 frames"), std::string::npos) << text;
    }
}

}  // namespace
