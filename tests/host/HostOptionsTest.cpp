/*
 * Feeds argument lists to the command line parser and checks the options or the error text that
 * come back. Lists that should parse go through one helper, which reports an unexpected error and
 * hands on the options; lists that should be refused call the parser directly and look for part of
 * its message. Most tests are tables whose rows are parsed independently, so a row can be added
 * without touching the others. The last test holds the usage text to the options and script
 * commands it must mention.
 */
#include "host/HostOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using host::HostOptions;
using host::parseHostOptions;

// Uses EXPECT and not ASSERT because a fatal assertion can only stand in a function returning
// void. A refused list is therefore reported here, with the parser's message, and the caller still
// goes on to compare whatever options came back.
HostOptions parseGood(const std::vector<std::string>& args) {
    const host::HostOptionsResult result = parseHostOptions(args);
    EXPECT_TRUE(result.ok()) << result.error;
    return result.options;
}

TEST(HostOptions, DefaultsWhenNothingIsGiven) {
    const HostOptions options = parseGood({});
    EXPECT_EQ(options.windowWidth, 800);
    EXPECT_EQ(options.windowHeight, 480);
    EXPECT_TRUE(options.dataFolder.empty());
    EXPECT_TRUE(options.assetsFolder.empty());
    // An absent number is an empty optional and not 0, because 0 is itself a valid value for the
    // seconds, the seed and the clock.
    EXPECT_FALSE(options.seconds.has_value());
    EXPECT_TRUE(options.scriptFile.empty());
    EXPECT_FALSE(options.seed.has_value());
    EXPECT_FALSE(options.clockSeconds.has_value());
    EXPECT_FALSE(options.dump);
    EXPECT_TRUE(options.logFile.empty());
    EXPECT_TRUE(options.screenshotFile.empty());
    EXPECT_FALSE(options.window);
    EXPECT_FALSE(options.frameNames);
    EXPECT_TRUE(options.serverUrl.empty());
    EXPECT_FALSE(options.offline);
    // The level is Info unless --log-level or --verbose changes it.
    EXPECT_EQ(options.logLevel, engine::LogLevel::Info);
    EXPECT_FALSE(options.help);
}

TEST(HostOptions, TakesEveryOptionInBothSpellings) {
    // The value stands in an argument of its own here and after an equals sign in the second list.
    // Both lists must yield the same options, so a new option belongs in both, with one check in
    // the loop. The seed is the largest that fits in 32 unsigned bits.
    const std::vector<std::string> separate = {
        "--size", "1280x720", "--data", "/tmp/d", "--assets", "a", "--seconds", "2.5", "--script", "s.txt",
        "--seed", "4294967295", "--clock", "1700000000", "--dump", "--log", "game.log", "--server", "http://127.0.0.1:8080",
        "--screenshot", "last.png", "--window", "--frame-names", "--help"};
    const std::vector<std::string> joined = {
        "--size=1280x720", "--data=/tmp/d", "--assets=a", "--seconds=2.5", "--script=s.txt",
        "--seed=4294967295", "--clock=1700000000", "--dump", "--log=game.log", "--server=http://127.0.0.1:8080",
        "--screenshot=last.png", "--window", "--frame-names", "--help"};
    for (const auto& args : {separate, joined}) {
        // The first argument tells the spellings apart: "--size" alone, or "--size=1280x720".
        SCOPED_TRACE(args.front());
        const HostOptions options = parseGood(args);
        EXPECT_EQ(options.windowWidth, 1280);
        EXPECT_EQ(options.windowHeight, 720);
        EXPECT_EQ(options.dataFolder, "/tmp/d");
        EXPECT_EQ(options.assetsFolder, "a");
        EXPECT_EQ(options.seconds, 2.5);
        EXPECT_EQ(options.scriptFile, "s.txt");
        EXPECT_EQ(options.seed, 4294967295u);
        EXPECT_EQ(options.clockSeconds, 1700000000);
        EXPECT_TRUE(options.dump);
        EXPECT_EQ(options.logFile, "game.log");
        EXPECT_EQ(options.screenshotFile, "last.png");
        EXPECT_TRUE(options.window);
        EXPECT_TRUE(options.frameNames);
        EXPECT_EQ(options.serverUrl, "http://127.0.0.1:8080");
        EXPECT_TRUE(options.help);
    }
}

TEST(HostOptions, AcceptsValuesAtTheirLimits) {
    struct Case {
        std::vector<std::string> args;
        int width;
        int height;
        double seconds;
    };
    // The first two rows hold the smallest and largest accepted values: 1 and 16384 for each side,
    // 0 and 10000000 for the seconds. The last row repeats both options, and the later value
    // replaces the earlier one: 1024x768 and 3 seconds.
    const Case cases[] = {
        {{"--size", "1x1", "--seconds", "0"}, 1, 1, 0.0},
        {{"--size", "16384x16384", "--seconds", "10000000"}, 16384, 16384, 1.0e7},
        {{"--size", "640x960", "--seconds", "0.016"}, 640, 960, 0.016},
        {{"--size", "1x1", "--size", "1024x768", "--seconds", "9", "--seconds", "3"}, 1024, 768, 3.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[1]);
        const HostOptions options = parseGood(c.args);
        EXPECT_EQ(options.windowWidth, c.width);
        EXPECT_EQ(options.windowHeight, c.height);
        EXPECT_EQ(options.seconds, c.seconds);
    }
    // An empty optional never equals a number, so these also prove that a given 0 is kept as a
    // value and not taken for an option left out.
    EXPECT_EQ(parseGood({"--seed", "0"}).seed, 0u);
    EXPECT_EQ(parseGood({"--clock", "0"}).clockSeconds, 0);
}

TEST(HostOptions, LogLevelsAndAnOfflineServer) {
    EXPECT_EQ(parseGood({"--log-level", "debug"}).logLevel, engine::LogLevel::Debug);
    EXPECT_EQ(parseGood({"--log-level=error"}).logLevel, engine::LogLevel::Error);
    // Both options set the same level and the later one wins, so --verbose gives way to the info
    // that follows it.
    EXPECT_EQ(parseGood({"--verbose", "--log-level", "info"}).logLevel, engine::LogLevel::Info);
    EXPECT_EQ(parseGood({"--verbose"}).logLevel, engine::LogLevel::Debug);
    // The later --server wins as a whole: "none" also clears the address given before it, and an
    // address given after "none" ends the offline state. Options that were offline and still held
    // an address would contradict themselves.
    const HostOptions offline = parseGood({"--server", "http://127.0.0.1:1", "--server", "none"});
    EXPECT_TRUE(offline.offline);
    EXPECT_TRUE(offline.serverUrl.empty());
    const HostOptions online = parseGood({"--server", "none", "--server", "http://127.0.0.1:1"});
    EXPECT_FALSE(online.offline);
    EXPECT_EQ(online.serverUrl, "http://127.0.0.1:1");
}

TEST(HostOptions, OnlyFastRunsWithoutAWindowRunFasterThanRealTime) {
    struct Case {
        std::vector<std::string> args;
        bool fast;
    };
    // A run is fast when it has a length or a script and no window. Without either it keeps real
    // time, and --window brings real time back even when one of them is given.
    const Case cases[] = {
        {{}, false},
        {{"--seconds", "3"}, true},
        {{"--script", "s.txt"}, true},
        {{"--seconds", "3", "--window"}, false},
        {{"--script", "s.txt", "--window"}, false},
        {{"--window"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        EXPECT_EQ(parseGood(c.args).runsFasterThanRealTime(), c.fast);
    }
}

TEST(HostOptions, RefusesBadOptionsAndValuesNamingTheProblem) {
    struct Case {
        std::vector<std::string> args;
        const char* errorPart;
    };
    // Each row pairs a list with the part of the message that must name the problem. Several
    // values lie just past a limit: 16385 for a side, 10000001 seconds, and 4294967296 for the
    // seed, which is one more than 32 bits hold. Others begin like a number but do not end like
    // one, such as "2s" and "12abc", and must not be cut to their leading digits. A missing value
    // and an empty one get different messages, as do an unknown option and a flag given a value.
    // The row ending in "--bogus" shows that good options before a bad one do not save the list.
    const Case cases[] = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"stray"}, "unknown option 'stray'"},
        {{"-size", "800x480"}, "unknown option '-size'"},
        {{"--size"}, "--size needs a value"},
        {{"--size", "800"}, "--size needs WIDTHxHEIGHT"},
        {{"--size", "800x"}, "--size needs WIDTHxHEIGHT"},
        {{"--size", "x480"}, "--size needs WIDTHxHEIGHT"},
        {{"--size", "0x480"}, "--size needs WIDTHxHEIGHT"},
        {{"--size", "-800x480"}, "--size needs WIDTHxHEIGHT"},
        {{"--size", "800x480x2"}, "--size needs WIDTHxHEIGHT"},
        {{"--size", "16385x480"}, "--size needs WIDTHxHEIGHT"},
        {{"--size", "800.5x480"}, "--size needs WIDTHxHEIGHT"},
        {{"--size", " 800x480"}, "--size needs WIDTHxHEIGHT"},
        {{"--seconds", "-1"}, "--seconds needs a number"},
        {{"--seconds", "abc"}, "--seconds needs a number"},
        {{"--seconds", "nan"}, "--seconds needs a number"},
        {{"--seconds", "inf"}, "--seconds needs a number"},
        {{"--seconds", "2s"}, "--seconds needs a number"},
        {{"--seconds", "10000001"}, "--seconds needs a number"},
        {{"--seconds", ""}, "--seconds needs a number"},
        {{"--seed", "-1"}, "--seed needs a whole number"},
        {{"--seed", "4294967296"}, "--seed needs a whole number"},
        {{"--seed", "1.5"}, "--seed needs a whole number"},
        {{"--clock", "-5"}, "--clock needs whole seconds"},
        {{"--clock", "99999999999999999999"}, "--clock needs whole seconds"},
        {{"--clock", "12abc"}, "--clock needs whole seconds"},
        {{"--data", ""}, "--data needs a non-empty path"},
        {{"--data="}, "--data needs a non-empty path"},
        {{"--assets="}, "--assets needs a non-empty path"},
        {{"--script", ""}, "--script needs a non-empty path"},
        {{"--log"}, "--log needs a value"},
        {{"--dump=1"}, "--dump takes no value"},
        {{"--help=yes"}, "--help takes no value"},
        {{"--screenshot"}, "--screenshot needs a value"},
        {{"--screenshot="}, "--screenshot needs a non-empty path"},
        {{"--window=yes"}, "--window takes no value"},
        {{"--frame-names=1"}, "--frame-names takes no value"},
        {{"--server"}, "--server needs a value"},
        {{"--server", ""}, "--server needs an address starting with http:// or https://"},
        {{"--server", "ftp://example.org/"}, "--server needs an address starting with http:// or https://"},
        {{"--server", "127.0.0.1:8080"}, "--server needs an address starting with http:// or https://"},
        {{"--server", "http://"}, "--server needs an address starting with http:// or https://"},
        {{"--seconds", "1", "--bogus"}, "unknown option '--bogus'"},
        {{"--log-level", "trace"}, "--log-level needs debug, info or error, not 'trace'"},
        {{"--log-level"}, "--log-level needs a value"},
        {{"--verbose=1"}, "--verbose takes no value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.errorPart);
        // Calls the parser directly, because parseGood would count the expected refusal as a
        // failure.
        const host::HostOptionsResult result = parseHostOptions(c.args);
        EXPECT_FALSE(result.ok());
        // Only a part is searched for, so the message may say more around it; the whole message is
        // printed when the part is missing.
        EXPECT_NE(result.error.find(c.errorPart), std::string::npos) << result.error;
    }
}

TEST(HostOptions, UsageListsEveryOptionAndScriptCommand) {
    const std::string usage = host::hostUsage();
    // Entries with placeholders, such as "touch down|move|up X Y [ID]", must appear letter for
    // letter, so rewording the usage text means changing them here too.
    for (const char* word : {"--size", "--data", "--assets", "--seconds", "--script", "--seed", "--clock", "--dump",
                             "--log", "--server", "--help", "wait S", "tap X Y", "touch down|move|up X Y [ID]", "back",
                             "type TEXT", "dump", "background", "foreground", "quit", "--screenshot FILE",
                             "--window", "screenshot FILE", "--log-level LEVEL", "--verbose", "--server none"}) {
        SCOPED_TRACE(word);
        EXPECT_NE(usage.find(word), std::string::npos);
    }
}

}  // namespace
