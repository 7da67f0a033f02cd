#pragma once

#include <pugixml.hpp>

#include "core/PlayerClass.h"

namespace game {

/// The quest file "\dbb_lbbf553259quest_%d.xml": the quests not yet claimed (`a`), then
/// every world map's progress (`b`), then the check element `a3`.
class QuestFile {
public:
    static pugi::xml_document build(const PlayerClass& player);
    static bool save(PlayerClass& player);
};

}  // namespace game
