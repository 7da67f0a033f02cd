#include "core/SaveFileWriter.h"

#include "core/SaveEnvelope.h"

namespace game {

bool writeSaveFile(PlayerClass& player, const std::string& fileName, const pugi::xml_document& document) {
    player.sharedText.set(fileName);
    return SaveEnvelope::write(document, player.sharedText.str(), player.saveKey);
}

}  // namespace game
