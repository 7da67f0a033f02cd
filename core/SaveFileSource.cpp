/*
 * Opens a save file by name from the in-memory texts when a map was given, otherwise from the
 * writable folder. Both routes end in SaveEnvelope with the caller's key, and a name that gives no
 * path reports the same Missing fault as an absent text.
 */
#include "core/SaveFileSource.h"

#include "engine/FileUtils.h"

namespace game {
namespace {

EnvelopeRead missing() {
    EnvelopeRead read;
    read.fault = EnvelopeFault::Missing;
    return read;
}

}  // namespace

SaveFileSource SaveFileSource::texts(std::map<std::string, std::string> byName) {
    SaveFileSource source;
    source.texts_ = std::move(byName);
    return source;
}

EnvelopeRead SaveFileSource::open(const std::string& fileName, std::string_view key) const {
    // A map that is present but empty still counts as the source, so its lookups report Missing
    // and do not fall back to the folder.
    if (!texts_) {
        const std::string path = engine::FileUtils::getInstance()->writablePathFor(fileName);
        return path.empty() ? missing() : SaveEnvelope::readFile(path, key);
    }
    const auto found = texts_->find(fileName);
    if (found == texts_->end() || found->second.empty()) return missing();
    return SaveEnvelope::read(found->second, key);
}

}  // namespace game
