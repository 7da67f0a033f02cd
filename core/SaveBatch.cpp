#include "core/SaveBatch.h"

#include <cassert>

#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace game {
namespace {

constexpr const char* kTag = "save";

SaveBatch*& activeSlot() {
    static SaveBatch* batch = nullptr;
    return batch;
}

engine::FileUtils* files() { return engine::FileUtils::getInstance(); }

std::string fileNameOf(const std::string& fullPath) { return fullPath.substr(fullPath.rfind('/') + 1); }

}  // namespace

SaveBatch::SaveBatch() : outer_(activeSlot()) {
    assert(outer_ == nullptr && "one save batch at a time");
    activeSlot() = this;
}

SaveBatch::~SaveBatch() {
    if (!journaled_) dropTemps();
    activeSlot() = outer_;
}

SaveBatch* SaveBatch::active() { return activeSlot(); }

bool SaveBatch::stage(const std::string& fileName, std::string_view contents) {
    const std::string path = files()->writablePathFor(fileName);
    const std::optional<std::string> temp = path.empty() ? std::nullopt : files()->writeTempFile(contents, path);
    if (!temp) {
        complete_ = false;
        return false;
    }
    staged_.push_back({fileNameOf(*temp), fileName});
    return true;
}

bool SaveBatch::commit() {
    if (staged_.empty()) return complete_;
    // A file that could not be staged would leave a mixed set: keep the old one whole.
    if (!complete_ || !SaveJournal::write(staged_)) {
        engine::logError(kTag, "save of %zu files abandoned; the old files stay", staged_.size());
        return false;
    }
    journaled_ = true;
    for (const SaveJournal::Entry& entry : staged_) {
        if (!files()->replaceFile(files()->writablePathFor(entry.temp), files()->writablePathFor(entry.target)))
            return false;
    }
    SaveJournal::remove();
    staged_.clear();
    return true;
}

void SaveBatch::dropTemps() {
    for (const SaveJournal::Entry& entry : staged_) files()->removeFile(files()->writablePathFor(entry.temp));
    staged_.clear();
}

}  // namespace game
