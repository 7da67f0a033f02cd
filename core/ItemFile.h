#pragma once

#include <pugixml.hpp>

#include "core/PlayerClass.h"

namespace game {

/// The bag item file "\dbb_lbbf553259item_%d.xml": every item of the bag list, then the
/// check element `a2` carrying the four chest values and their check word.
class ItemFile {
public:
    static pugi::xml_document build(const PlayerClass& player);
    /// Writes the file of the current character (nothing without one).
    static bool save(PlayerClass& player);
};

}  // namespace game
