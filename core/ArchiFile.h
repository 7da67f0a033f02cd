#pragma once

#include <pugixml.hpp>

#include "core/PlayerClass.h"

namespace game {

/// The achievement file "\dbb_lbbf553259archi4_%d.xml": the achievements not yet
/// claimed (`a`), then the summon results (`b`), then the check element `a3`.
class ArchiFile {
public:
    static pugi::xml_document build(const PlayerClass& player);
    static bool save(PlayerClass& player);
};

}  // namespace game
