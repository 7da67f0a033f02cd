/*
 * Turns the argument list into a HostOptions through a table of rows, each pairing an option's
 * name with whether it takes a value and the function that stores it. parseHostOptions splits an
 * argument, finds its row, fetches the value from behind the equals sign or from the next
 * argument, and calls the row's function. Those functions return an empty string for success or
 * the message to show, and the first message ends the parse. Values are checked here for form and
 * range; whether a path exists is left to the code that uses it.
 */
#include "host/HostOptions.h"

#include <array>
#include <string_view>

#include "host/NumberText.h"
#include "online/ServerAddress.h"

namespace host {
namespace {

// The --size message spells this limit out as text, as the --clock message does with the next one,
// so a change here needs a change there.
constexpr std::int64_t kMaxWindowSide = 16384;
constexpr std::int64_t kMaxClockSeconds = 253402300799;  // 9999-12-31 23:59:59 UTC
constexpr std::string_view kOffline = "none";

struct LevelName {
    std::string_view name;
    engine::LogLevel level;
};
constexpr std::array<LevelName, 3> kLogLevels{{
    {"debug", engine::LogLevel::Debug},
    {"info", engine::LogLevel::Info},
    {"error", engine::LogLevel::Error},
}};

/// Stores one option's value; returns what is wrong with it, or "" when it is good.
using ApplyOption = std::string (*)(HostOptions&, std::string_view value);

// takesValue steers the parser: when true, an argument without an equals sign uses up the one
// after it; when false, a value is refused and apply gets an empty view.
struct OptionRow {
    std::string_view name;
    bool takesValue;
    ApplyOption apply;
};

std::string applySize(HostOptions& options, std::string_view value) {
    // For 800x480 the x is at index 3, so the parts are 800 and 480. A second x lands in the
    // height part and has to pass as a number there.
    const std::size_t x = value.find('x');
    const std::string bad = "--size needs WIDTHxHEIGHT in pixels, each 1 to 16384, not '" + std::string(value) + "'";
    if (x == std::string_view::npos) return bad;
    const auto width = parseWholeNumber(value.substr(0, x), 1, kMaxWindowSide);
    const auto height = parseWholeNumber(value.substr(x + 1), 1, kMaxWindowSide);
    // Both sides are checked before either is stored, so a bad height does not leave a new width
    // behind.
    if (!width || !height) return bad;
    options.windowWidth = static_cast<int>(*width);
    options.windowHeight = static_cast<int>(*height);
    return {};
}

// Shared by the options that name a path. Empty is refused because an empty name in HostOptions
// means the option was not given, so --data= would otherwise silently pick the default folder.
std::string applyFolderOrFile(std::string& target, std::string_view name, std::string_view value) {
    if (value.empty()) return std::string(name) + " needs a non-empty path";
    target = value;
    return {};
}

std::string applyData(HostOptions& options, std::string_view value) {
    return applyFolderOrFile(options.dataFolder, "--data", value);
}

std::string applyAssets(HostOptions& options, std::string_view value) {
    return applyFolderOrFile(options.assetsFolder, "--assets", value);
}

std::string applyScript(HostOptions& options, std::string_view value) {
    return applyFolderOrFile(options.scriptFile, "--script", value);
}

std::string applyScreenshot(HostOptions& options, std::string_view value) {
    return applyFolderOrFile(options.screenshotFile, "--screenshot", value);
}

std::string applyLog(HostOptions& options, std::string_view value) {
    return applyFolderOrFile(options.logFile, "--log", value);
}

std::string applySeconds(HostOptions& options, std::string_view value) {
    // Stored before the test: a bad value leaves the option unset, even if an earlier --seconds
    // had set it, but the error ends the parse anyway.
    options.seconds = parseGameSeconds(value);
    if (!options.seconds) return "--seconds needs a number of seconds from 0 to 10000000, not '" + std::string(value) + "'";
    return {};
}

std::string applySeed(HostOptions& options, std::string_view value) {
    // The upper bound is the largest 32-bit value, so the narrowing cast below loses nothing.
    const auto seed = parseWholeNumber(value, 0, UINT32_MAX);
    if (!seed) return "--seed needs a whole number from 0 to 4294967295, not '" + std::string(value) + "'";
    options.seed = static_cast<std::uint32_t>(*seed);
    return {};
}

std::string applyClock(HostOptions& options, std::string_view value) {
    options.clockSeconds = parseWholeNumber(value, 0, kMaxClockSeconds);
    if (!options.clockSeconds)
        return "--clock needs whole seconds since 1970 from 0 to 253402300799, not '" + std::string(value) + "'";
    return {};
}

std::string applyServer(HostOptions& options, std::string_view value) {
    // Set on every call, not just for none, so the last --server wins in both directions: none
    // followed by a URL clears offline again, and a URL followed by none drops the URL.
    options.offline = value == kOffline;
    if (options.offline) {
        options.serverUrl.clear();
        return {};
    }
    if (value.empty() || !game::ServerAddress::isAcceptable(value))
        return "--server needs an address starting with http:// or https://, not '" + std::string(value) + "'";
    options.serverUrl = value;
    return {};
}

std::string applyLogLevel(HostOptions& options, std::string_view value) {
    // The match is exact, so Debug or a shortened name falls through to the error.
    for (const LevelName& row : kLogLevels) {
        if (row.name != value) continue;
        options.logLevel = row.level;
        return {};
    }
    return "--log-level needs debug, info or error, not '" + std::string(value) + "'";
}

// Writes the same field as --log-level, so whichever comes later on the line wins: --verbose
// --log-level error ends at error.
std::string applyVerbose(HostOptions& options, std::string_view) {
    options.logLevel = engine::LogLevel::Debug;
    return {};
}

std::string applyDump(HostOptions& options, std::string_view) {
    options.dump = true;
    return {};
}

std::string applyWindow(HostOptions& options, std::string_view) {
    options.window = true;
    return {};
}

std::string applyFrameNames(HostOptions& options, std::string_view) {
    options.frameNames = true;
    return {};
}

std::string applyHelp(HostOptions& options, std::string_view) {
    options.help = true;
    return {};
}

// Rows are found by name, so their order does not matter. The array size must equal the number of
// rows: too small does not compile, and too large adds rows with an empty name and a null
// function. A new option also needs its line in hostUsage.
constexpr std::array<OptionRow, 16> kOptions{{
    {"--size", true, applySize},
    {"--data", true, applyData},
    {"--assets", true, applyAssets},
    {"--seconds", true, applySeconds},
    {"--script", true, applyScript},
    {"--seed", true, applySeed},
    {"--clock", true, applyClock},
    {"--dump", false, applyDump},
    {"--screenshot", true, applyScreenshot},
    {"--window", false, applyWindow},
    {"--frame-names", false, applyFrameNames},
    {"--log", true, applyLog},
    {"--log-level", true, applyLogLevel},
    {"--verbose", false, applyVerbose},
    {"--server", true, applyServer},
    {"--help", false, applyHelp},
}};

// The pointer leads into the constant table, so it stays valid for the whole program; null means
// there is no such option.
const OptionRow* findOption(std::string_view name) {
    for (const OptionRow& row : kOptions)
        if (row.name == name) return &row;
    return nullptr;
}

}  // namespace

HostOptionsResult parseHostOptions(std::span<const std::string> args) {
    HostOptionsResult result;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        // Only the first equals sign splits, so --data=a=b gives the name --data and the value
        // a=b. Without one, equals is npos and substr takes the whole argument as the name.
        const std::size_t equals = arg.find('=');
        const std::string_view name = arg.substr(0, equals);
        // A bare word such as 800x480 is never looked up: there are no positional arguments, so it
        // is reported as unknown.
        const OptionRow* row = arg.starts_with("-") ? findOption(name) : nullptr;
        if (!row) {
            result.error = "unknown option '" + std::string(arg) + "'";
            return result;
        }
        std::string_view value;
        if (equals != std::string_view::npos) {
            // Refuses --dump= as well, since the equals sign counts even with nothing behind it.
            if (!row->takesValue) {
                result.error = std::string(name) + " takes no value";
                return result;
            }
            value = arg.substr(equals + 1);
        } else if (row->takesValue) {
            // Keeps the step to the next argument below from reading past the end of the list.
            if (i + 1 == args.size()) {
                result.error = std::string(name) + " needs a value";
                return result;
            }
            // Moves the loop on, so the value is not parsed as an option itself. It is taken
            // whatever it looks like: --data --dump names a folder called --dump and prints no
            // scene tree.
            value = args[++i];
        }
        // On an error the options read so far stay in the result, so a caller must test ok()
        // before using them.
        result.error = row->apply(result.options, value);
        if (!result.ok()) return result;
    }
    return result;
}

// Kept by hand beside the table above: the defaults and ranges quoted here, such as 800x480,
// repeat values set in HostOptions and in the checks, and nothing ties them together. The text is
// a string literal, so the caller does not free it.
const char* hostUsage() {
    return R"(Usage: game [options]

Runs the game headless, or with --window in a desktop window. With neither --seconds
nor --script it runs in real time, 60 frames a second, until SIGINT or SIGTERM (or,
in a window, until the window is closed, or the game's own Exit); every run ends the
engine normally. Without --window, --seconds and --script run as fast as possible and
the device clock moves with game time (from the wall clock, or from --clock).

Options:
  --size WxH      window size in pixels (default 800x480)
  --data DIR      writable folder for settings and saves, created if missing
                  (default $XDG_DATA_HOME/tolvarenquistade, else ~/.local/share/tolvarenquistade)
  --assets DIR    assets folder (default: the "assets" folder next to the binary)
  --seconds S     run S seconds of game time as fast as possible, then end;
                  with --script it caps the script's total game time instead
  --script FILE   run the commands in FILE as fast as possible, then end
  --seed N        seed the game's random numbers (0 to 4294967295)
  --clock T       start the device clock at T seconds since 1970; it then moves
                  with game time only
  --dump          print the scene tree to standard output when the run ends
  --screenshot FILE
                  write the last frame as a PNG when the run ends (drawn off-screen,
                  no display needed)
  --window        show the game in a window (needs a display); frames then follow
                  the wall clock, also with --seconds and --script. The mouse's left
                  button is finger 0, Escape the back key, typing goes to the focused
                  text box (Enter ends it), and losing or regaining the window's focus
                  sends the game to the background or brings it back
  --frame-names   write the frame's file name in each box drawn for a missing image
  --log FILE      append log lines to FILE instead of standard error
  --log-level LEVEL
                  the lowest level of log line written: debug, info (default)
                  or error
  --verbose       the same as --log-level debug
  --server URL    base address of the game's API server (http:// or https://);
                  without it the built-in address is used; --server none plays
                  offline
  --help          show this text

Script commands, one a line; blank lines and lines starting with # are ignored.
X and Y are in the 800x480 design space (origin lower left, y up), scaled to the window.
  wait S                    run S seconds of frames
  tap X Y                   finger 0 down, one frame, up
  touch down|move|up X Y [ID]
                            one touch phase for finger ID (default 0)
  back                      the back key
  type TEXT                 the rest of the line into the focused text box
  dump                      print the scene tree now
  screenshot FILE           write the current frame as a PNG (the rest of the line)
  background                the application goes to the background
  foreground                the application returns to the foreground
  quit                      end the run

Exit status: 0 when the run ended normally, 1 when the game (or its window) could
not start, 2 for a bad option or script line, 3 when a screenshot could not be written.
)";
}

}  // namespace host
