#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/SaveJournal.h"

namespace game {

/// Makes the save files written while it is open one unit: each writer's file goes to a
/// flushed temp file; commit() writes the journal naming them all, renames them into
/// place and removes the journal. Closed without a commit, or when the journal could not
/// be written, it removes its temps, the old files stay as they were, and the changes in
/// memory given to onAbandon are undone. A batch opened while another is open joins
/// it: its files are staged into the open one, whose commit alone writes them, so a
/// save-all inside a larger save stays part of it. Every per-character file is written
/// through the open batch; none is written while no batch is open. Main thread only.
class SaveBatch {
public:
    SaveBatch();
    ~SaveBatch();
    SaveBatch(const SaveBatch&) = delete;
    SaveBatch& operator=(const SaveBatch&) = delete;

    /// The outermost open batch, which save-file writes go to; null when none is open.
    static SaveBatch* active();

    /// Writes the contents of save file `fileName` to a temp file; false when it could not.
    bool stage(const std::string& fileName, std::string_view contents);
    /// What to put back in memory when the unit ends keeping the old files: a value the
    /// staged files carry that the old ones do not. Run newest first.
    void onAbandon(std::function<void()> undo);
    /// The unit is written only with save file `fileName` among its files: a file that
    /// must agree with another is never committed without it.
    void require(const std::string& fileName);
    /// The outermost: true only when every staged file has replaced its save file. A
    /// failed rename leaves the journal, so the next start finishes the save. A joined
    /// batch leaves the writing to the outermost: true while every stage so far succeeded.
    /// A joined batch closed without a commit drops the whole unit.
    bool commit();

private:
    void abandon();
    bool holdsRequired() const;

    std::vector<SaveJournal::Entry> staged_;
    std::vector<std::function<void()>> undos_;
    std::vector<std::string> required_;
    bool complete_ = true;    ///< every stage so far succeeded
    bool journaled_ = false;  ///< the journal exists: the temps belong to it now
    bool committed_ = false;
    SaveBatch* outer_ = nullptr;  ///< the outermost batch, which this one joined
};

}  // namespace game
