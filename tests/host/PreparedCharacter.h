#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/GameProcess.h"
#include "screens/city/CityScripts.h"
#include "support/TempFolder.h"

namespace hosttest {

/// How a run of the built game starts. The defaults are the script tests' own: the
/// script clock, inside the build's date window, and seed 7, with no log file.
struct GameOptions {
    std::optional<std::int64_t> clock = citytest::kScriptClock;  ///< none: the device clock starts at wall time
    std::optional<std::uint32_t> seed = 7;                        ///< none: the host's own seed
    bool log = false;                  ///< the debug log into PreparedCharacter::log()
    std::vector<std::string> more{};  ///< further options, as the host reads them
};

/// The host's own clock and seed, as a player starts the game.
inline const GameOptions kOwnClockAndSeed{.clock = std::nullopt, .seed = std::nullopt};

/// A data folder in a test's temporary folder, which datatool make-character may fill,
/// and the runs of the built game on it.
class PreparedCharacter {
public:
    explicit PreparedCharacter(const testsupport::TempFolder& temp, const std::string& name = "data");

    // Preparing
    /// datatool make-character with `options`, at the script clock unless they give one; a
    /// failure carries what the tool wrote.
    ::testing::AssertionResult make(const std::string& options) const;
    /// The first start, which writes the config.
    ::testing::AssertionResult start(const GameOptions& options = {}) const;
    /// make(), start() and keep(): a character to replay from its first start.
    ::testing::AssertionResult prepare(const std::string& options, const GameOptions& first = {}) const;
    /// Sets attributes of the config file's record (the first start writes it), as a
    /// player's earlier settings would have left them.
    ::testing::AssertionResult setConfig(const std::vector<std::pair<std::string, std::string>>& values) const;
    /// The config file's XML, as datatool unpacks it.
    std::string config() const;
    /// Keeps a copy of the folder as it is now, for restore().
    void keep() const;
    /// The kept copy again and no log, so the same seed and clock replay the same run.
    void restore() const;

    // Playing
    /// Runs `script` on the folder; its output goes to the temporary folder.
    GameRun run(const std::string& script, const GameOptions& options = {}) const;
    /// run(), killed at `point` in this data folder (its folder is set here); `killed` says
    /// whether the point was reached.
    GameRun runKilledAt(const std::string& script, KillPoint point, bool& killed, const GameOptions& options = {}) const;

    const std::string& data() const { return data_; }
    std::string log() const { return data_ + ".log"; }
    std::string logText() const { return testsupport::readFile(log()); }
    /// The marks of the battle ends the log tells of, in order: negative a victory,
    /// positive a defeat (the zeros of the checks between are left out).
    std::vector<int> battleEndMarks() const;

private:
    std::string kept() const { return data_ + ".kept"; }
    std::vector<std::string> argsFor(const std::string& script, const GameOptions& options) const;
    std::string configPath() const { return data_ + "/\\wyqe170423cf3.xml"; }

    const testsupport::TempFolder* temp_;
    std::string data_;
};

}  // namespace hosttest
