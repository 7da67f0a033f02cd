#pragma once

#include <string>
#include <vector>

namespace game {

/// The small file that makes a save of several files one unit: it names each temp file
/// with the save file it replaces. While it exists the renames may be half done; at start
/// a complete journal is finished and anything else of an unfinished save is dropped.
class SaveJournal {
public:
    static constexpr const char* kFileName = "saveall.journal";

    /// File names in the writable folder: a temp file and the save file it becomes.
    struct Entry {
        std::string temp;
        std::string target;
    };

    /// Writes the journal whole (it exists complete or not at all); false when it could not.
    static bool write(const std::vector<Entry>& entries);
    static void remove();
    /// At start, before any save is read: rolls a complete journal forward, drops an
    /// unreadable one with the temps it names, then removes every stray temp file.
    static void recover();

    // --- parts, for tests
    static std::string format(const std::vector<Entry>& entries);
    /// The entries of a complete, well-formed journal; false for anything else.
    static bool parse(const std::string& text, std::vector<Entry>& entries);
};

}  // namespace game
