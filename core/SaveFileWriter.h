#pragma once

#include <string>

#include <pugixml.hpp>

#include "core/EnvelopeText.h"
#include "core/PlayerClass.h"

namespace game {

/// Writes one per-character save file under the save key into the open SaveBatch, which
/// writes it with the rest of its unit; refused (logged, false) while no batch is open.
/// The name passes through the player's shared text buffer, as every writer formats it
/// there. False only for the log: saving never fails visibly.
bool writeSaveFile(PlayerClass& player, const std::string& fileName, const pugi::xml_document& document);
/// The same for a file's text printed already; the text is spent.
bool writeSaveText(PlayerClass& player, const std::string& fileName, EnvelopeText& text);

}  // namespace game
