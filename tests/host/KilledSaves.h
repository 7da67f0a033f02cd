#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "host/GameProcess.h"

namespace hosttest {

/// How many kills must land inside a save, and the most a test makes to get them.
inline constexpr int kKillsLandedAtLeast = 20;
inline constexpr int kMostKills = 64;

/// What one kill during a save left, and what the next start made of it.
struct KillOutcome {
    std::chrono::microseconds delay{0};
    bool killed = false;             ///< the run reached its kill point
    bool landed = false;             ///< a temp file or the journal lay there: killed inside the save
    GameRun next;                    ///< the start after the kill
    std::vector<std::string> strays;  ///< temp files and journals left after that start
};

/// A save cut short again and again: `script` runs on a fresh copy of the prepared data
/// folder `prepared` and is killed `delay` after `point`; after each kill a start runs
/// `nextScript`. The kills go in rounds of eight, four at a time, their delays spread
/// evenly over `window`, until `landed` of them fell inside the save or `most` were made;
/// a round whose late kills came after the save ended narrows the window to the ones
/// that landed, as the save's length moves with the machine's load.
std::vector<KillOutcome> killDuringSave(const std::string& prepared, const std::string& script, const KillPoint& point,
                                        std::chrono::microseconds window, int landed, int most,
                                        const std::string& nextScript);

/// The last save of a run that nothing stops, found by the files it writes.
struct LastSave {
    int count = 0;                         ///< files starting with the prefix made in the run
    std::chrono::microseconds length{0};  ///< from the last of them until its journal is gone
};

/// Runs `script` on a copy of `prepared`, watching for files whose name starts with
/// `namePrefix`; the KillPoint of the last save is {folder, namePrefix, count}.
LastSave timeLastSave(const std::string& prepared, const std::string& script, const std::string& namePrefix);

/// Checks what every kill must leave: the next start entered the city and opened chest 1
/// with no refusal, `item` (a frame name, or "") lies once in the chest or the bag, no
/// temp file or journal is left, and at least `landedAtLeast` kills fell inside the save.
void expectWholeAfterEveryKill(const std::vector<KillOutcome>& outcomes, const std::string& item, int landedAtLeast);

/// The temp files and journals in `folder`.
std::vector<std::string> strayFiles(const std::string& folder);

}  // namespace hosttest
