#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace hosttest {

/// What one run of the built `game` binary left behind.
struct GameRun {
    int exitCode = -1;  ///< -1 when it did not exit normally
    std::string out;
    std::string err;
};

/// Runs the built game binary with `args`, its standard output and error going to files
/// in `folder`. If `stopWhenLogHas` is not empty, SIGTERM is sent once the file at
/// `logPath` holds that text. A run that outlives 180 s is killed and reported as -1,
/// with a line in `err` saying so.
GameRun runGame(const std::vector<std::string>& args, const std::string& folder,
                const std::string& stopWhenLogHas = "", const std::string& logPath = "");

/// Where a run is cut short as by a power loss: SIGKILL `delay` after the `count`-th file
/// whose name starts with `namePrefix` appeared in `folder`.
struct KillPoint {
    std::string folder;
    std::string namePrefix;
    int count = 1;
    std::chrono::microseconds delay{0};
};

/// runGame, killed at `point`; `killed` says whether the point was reached (a run that
/// never reaches it ends as runGame's does).
GameRun runGameKilledAt(const std::vector<std::string>& args, const std::string& folder, const KillPoint& point,
                        bool& killed);

/// The scene dumps a run printed, one text per "dump".
std::vector<std::string> dumpsOf(const std::string& out);

/// How often `part` stands in `text`, without overlaps.
int occurrences(const std::string& text, const std::string& part);
/// The lines of a dump from the first one holding `from` to the next at its depth or
/// above; "" when no line holds it.
std::string dumpSubtree(const std::string& dump, const std::string& from);

}  // namespace hosttest
