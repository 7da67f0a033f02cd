/*
 * Collects save files as temp files and swaps them in as one unit. A static slot holds the
 * outermost open batch, and a batch opened meanwhile forwards its calls there, so one set of
 * staged files, undos and required names serves them all. commit then either abandons that set or
 * journals and renames it.
 */
#include "core/SaveBatch.h"

#include <algorithm>
#include <utility>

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

// Only '/' separates folders here, so a leading backslash stays in the name. Without a slash, npos
// + 1 wraps to 0 and the whole text is kept.
std::string fileNameOf(const std::string& fullPath) { return fullPath.substr(fullPath.rfind('/') + 1); }

}  // namespace

SaveBatch::SaveBatch() : outer_(activeSlot()) {
    if (!outer_) activeSlot() = this;
}

SaveBatch::~SaveBatch() {
    if (outer_) {
        if (!committed_) outer_->complete_ = false;
        return;
    }
    // After a failed commit the lists are already empty, so no undo runs twice.
    if (!journaled_) abandon();
    activeSlot() = nullptr;
}

SaveBatch* SaveBatch::active() { return activeSlot(); }

bool SaveBatch::stage(const std::string& fileName, std::string_view contents) {
    if (outer_) return outer_->stage(fileName, contents);
    const std::string path = files()->writablePathFor(fileName);
    const std::optional<std::string> temp = path.empty() ? std::nullopt : files()->writeTempFile(contents, path);
    if (!temp) {
        complete_ = false;
        return false;
    }
    staged_.push_back({fileNameOf(*temp), fileName});
    return true;
}

void SaveBatch::onAbandon(std::function<void()> undo) {
    if (outer_) return outer_->onAbandon(std::move(undo));
    undos_.push_back(std::move(undo));
}

void SaveBatch::require(const std::string& fileName) {
    if (outer_) return outer_->require(fileName);
    required_.push_back(fileName);
}

bool SaveBatch::commit() {
    committed_ = true;
    if (outer_) return outer_->complete_;
    // A file that could not be staged would leave a mixed set: keep the old one whole.
    if (!complete_ || !holdsRequired() || (!staged_.empty() && !SaveJournal::write(staged_))) {
        engine::logError(kTag, "save of %zu files abandoned; the old files stay", staged_.size());
        abandon();
        return false;
    }
    // From here the new files are the save, now or after the next start's recovery.
    undos_.clear();
    if (staged_.empty()) return true;
    journaled_ = true;
    for (const SaveJournal::Entry& entry : staged_) {
        // On a failed rename the journal and the remaining temps stay; journaled_ keeps the
        // destructor from removing them.
        if (!files()->replaceFile(files()->writablePathFor(entry.temp), files()->writablePathFor(entry.target)))
            return false;
    }
    // Removed only after the last rename: were it gone earlier, a stop midway would leave old and
    // new files mixed with no record to finish from.
    SaveJournal::remove();
    staged_.clear();
    return true;
}

bool SaveBatch::holdsRequired() const {
    // The search stops at the first missing name, so only that one is logged.
    return std::all_of(required_.begin(), required_.end(), [this](const std::string& name) {
        const bool held = std::any_of(staged_.begin(), staged_.end(),
                                      [&name](const SaveJournal::Entry& entry) { return entry.target == name; });
        if (!held) engine::logError(kTag, "%s is missing from its save", name.c_str());
        return held;
    });
}

void SaveBatch::abandon() {
    for (const SaveJournal::Entry& entry : staged_) files()->removeFile(files()->writablePathFor(entry.temp));
    staged_.clear();
    // Newest first: a later change may rest on an earlier one.
    for (auto undo = undos_.rbegin(); undo != undos_.rend(); ++undo) (*undo)();
    undos_.clear();
}

}  // namespace game
