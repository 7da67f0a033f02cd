#pragma once

#include <ctime>
#include <string>
#include <vector>

#include "host/GameProcess.h"
#include "support/TempFolder.h"
#include "support/LocalNoon.h"

namespace starttest {

inline bool has(const std::string& dump, const std::string& part) { return dump.find(part) != std::string::npos; }

/// Local noon of a date as the host's --clock takes it; inside the build's date range the
/// first run's date window holds it.
inline std::string noonOf(int year, int month, int day) {
    return std::to_string(testsupport::localNoon(year, month, day));
}

/// Runs the built game on data folder `data` of `temp` at noon of 15 December 2026 with
/// `script`, saved as `name` (its log beside it; with `debugLog` it holds the debug lines
/// too, the activity's calls among them).
inline hosttest::GameRun playScript(const testsupport::TempFolder& temp, const std::string& data,
                                    const std::string& name, const std::string& script, bool debugLog = false) {
    const std::string file = temp.write(name, script);
    std::vector<std::string> args{"--data", temp.file(data), "--log", temp.file(name + ".log"), "--clock",
                                  noonOf(2026, 12, 15), "--script", file};
    if (debugLog) args.insert(args.end(), {"--log-level", "debug"});
    return hosttest::runGame(args, temp.path());
}

}  // namespace starttest
