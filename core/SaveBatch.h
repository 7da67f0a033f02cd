#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/SaveJournal.h"

namespace game {

/// Makes the save files written while it is open one unit: each writer's file goes to a
/// flushed temp file; commit() writes the journal naming them all, renames them into
/// place and removes the journal. Closed without a commit, or when the journal could not
/// be written, it removes its temps and the old files stay as they were. Main thread
/// only; one open at a time.
class SaveBatch {
public:
    SaveBatch();
    ~SaveBatch();
    SaveBatch(const SaveBatch&) = delete;
    SaveBatch& operator=(const SaveBatch&) = delete;

    /// The open batch that save-file writes go to; null when none is open.
    static SaveBatch* active();

    /// Writes the contents of save file `fileName` to a temp file; false when it could not.
    bool stage(const std::string& fileName, std::string_view contents);
    /// True only when every staged file has replaced its save file. A failed rename leaves
    /// the journal, so the next start finishes the save.
    bool commit();

private:
    void dropTemps();

    std::vector<SaveJournal::Entry> staged_;
    bool complete_ = true;   ///< every stage so far succeeded
    bool journaled_ = false;  ///< the journal exists: the temps belong to it now
    SaveBatch* outer_ = nullptr;
};

}  // namespace game
