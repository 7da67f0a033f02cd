#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/Log.h"

namespace host {

/// What the command line asked for. Empty folder and file names mean "not given".
struct HostOptions {
    int windowWidth = 800;
    int windowHeight = 480;
    std::string dataFolder;     ///< --data; empty: the user's data folder
    std::string assetsFolder;   ///< --assets; empty: "assets" next to the binary
    std::optional<double> seconds;  ///< --seconds: game time to run, or the cap on a script
    std::string scriptFile;
    std::optional<std::uint32_t> seed;
    std::optional<std::int64_t> clockSeconds;  ///< --clock: device seconds since 1970
    bool dump = false;
    std::string screenshotFile;  ///< --screenshot: PNG of the last frame when the run ends
    bool window = false;         ///< --window: show the game in a desktop window
    bool frameNames = false;     ///< --frame-names: write each stand-in box's frame name in it
    std::string logFile;
    engine::LogLevel logLevel = engine::LogLevel::Info;  ///< --log-level, --verbose: the lowest level written
    std::string serverUrl;      ///< --server: base address of the game's API server
    bool offline = false;       ///< --server none: no server, whatever the build sets
    bool help = false;

    /// Frames run as fast as they can (--seconds or --script without --window), so the
    /// device clock must follow game time, not the wall.
    bool runsFasterThanRealTime() const { return !window && (seconds || !scriptFile.empty()); }
};

struct HostOptionsResult {
    HostOptions options;
    std::string error;  ///< empty when the command line was good
    bool ok() const { return error.empty(); }
};

/// Parses the arguments after the program name. "--name VALUE" and "--name=VALUE" both work;
/// a later repeat of an option wins.
HostOptionsResult parseHostOptions(std::span<const std::string> args);

/// The --help text: every option and every script command.
const char* hostUsage();

}  // namespace host
