#include "core/SaveFileWriter.h"

#include "core/SaveBatch.h"
#include "core/SaveEnvelope.h"
#include "engine/Log.h"

namespace game {
namespace {

/// The open batch, or null with a log line: a file written on its own could pair with
/// files of another save.
SaveBatch* batchFor(const std::string& name) {
    SaveBatch* batch = SaveBatch::active();
    if (!batch) engine::logError("save", "%s refused: written outside a save batch", name.c_str());
    return batch;
}

}  // namespace

bool writeSaveFile(PlayerClass& player, const std::string& fileName, const pugi::xml_document& document) {
    player.sharedText.set(fileName);
    const std::string& name = player.sharedText.str();
    SaveBatch* batch = batchFor(name);
    return batch && batch->stage(name, SaveEnvelope::sealDocument(document, player.saveKey));
}

bool writeSaveText(PlayerClass& player, const std::string& fileName, EnvelopeText& text) {
    player.sharedText.set(fileName);
    const std::string& name = player.sharedText.str();
    SaveBatch* batch = batchFor(name);
    return batch && batch->stage(name, text.seal(player.saveKey));
}

}  // namespace game
