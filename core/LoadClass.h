#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "core/PlayerClass.h"
#include "core/StaticDataFiles.h"

namespace game {

class GameplayDelegate;

/// Loads every definition and the text table (at start-up and after a language change)
/// and tells whether the data files are the ones the program was built for.
class LoadClass {
public:
    /// Against the build's own total and data folder.
    LoadClass();
    /// Against another total or folder (tools and tests of other data sets).
    LoadClass(std::uint32_t expectedTotal, std::string folder);

    /// Fills the player's text table and dictionaries; true when the integrity sum over
    /// all records equals the expected total and every file was read. The static checks
    /// come from the shared checksum functions the root's getStaticCk also uses, so the
    /// delegate may be null.
    bool setPlayer(GameplayDelegate* delegate, PlayerClass* player) const;

private:
    std::uint32_t expectedTotal_ = 0;
    std::string folder_ = kStaticDataFolder;
};

}  // namespace game
