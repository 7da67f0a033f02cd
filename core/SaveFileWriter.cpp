#include "core/SaveFileWriter.h"

#include "core/SaveBatch.h"
#include "core/SaveEnvelope.h"

namespace game {

bool writeSaveFile(PlayerClass& player, const std::string& fileName, const pugi::xml_document& document) {
    player.sharedText.set(fileName);
    const std::string& name = player.sharedText.str();
    if (SaveBatch* batch = SaveBatch::active())
        return batch->stage(name, SaveEnvelope::sealDocument(document, player.saveKey));
    return SaveEnvelope::write(document, name, player.saveKey);
}

bool writeSaveText(PlayerClass& player, const std::string& fileName, EnvelopeText& text) {
    player.sharedText.set(fileName);
    const std::string& name = player.sharedText.str();
    if (SaveBatch* batch = SaveBatch::active()) return batch->stage(name, text.seal(player.saveKey));
    return SaveEnvelope::writeSealed(text.seal(player.saveKey), name);
}

}  // namespace game
