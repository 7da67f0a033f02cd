#pragma once

#include <string>

#include <pugixml.hpp>

#include "core/EnvelopeText.h"
#include "core/PlayerClass.h"

namespace game {

/// Writes one save file into the writable folder under the save key, whole and
/// atomically, or into the open SaveBatch. The name passes through the player's shared
/// text buffer, as every writer formats it there. False only for the log: saving never
/// fails visibly.
bool writeSaveFile(PlayerClass& player, const std::string& fileName, const pugi::xml_document& document);
/// The same for a file's text printed already; the text is spent.
bool writeSaveText(PlayerClass& player, const std::string& fileName, EnvelopeText& text);

}  // namespace game
