#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "core/PlayerClass.h"
#include "core/StaticDataFiles.h"

namespace game {

/// What one load of the static data gave.
struct StaticDataLoad {
    std::uint32_t sum = 0;      ///< the integrity sum over every record read
    bool everyFileRead = true;  ///< false when a file was missing or damaged
};

/// Reads the eleven static data files from one folder into the player's text table and
/// definition dictionaries, in the player's language. A file that cannot be read leaves
/// its dictionary as the reload left it and the others still load.
class StaticDataReader {
public:
    /// `folder` ends with '/'; relative folders resolve against the assets folder.
    explicit StaticDataReader(std::string folder = kStaticDataFolder) : folder_(std::move(folder)) {}

    StaticDataLoad read(PlayerClass& player) const;

    /// With `share`, the decrypted and parsed files are kept by their content and key for
    /// every later load of the process (the tests load the same files hundreds of times);
    /// a file whose bytes changed is read anew. The game loads once and keeps none.
    static void shareParsedFiles(bool share);

private:
    std::string folder_;
};

}  // namespace game
