/*
 * Formats, parses and replays the journal that ties the temp files of one save together. At start
 * recover() reads it: a journal that parses has its remaining renames done, one that does not has
 * its named temps deleted, and either way the journal goes and leftover temps are swept. The
 * renames come before both removals, because the journal and the temps are what a further attempt
 * would need.
 */
#include "core/SaveJournal.h"

#include <sstream>

#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace game {
namespace {

constexpr const char* kTag = "save";
constexpr const char* kHeader = "saveall 1";
constexpr const char* kEnd = "end";
// sizeof counts the closing zero byte, so one is taken off: the suffix is 11 characters long.
constexpr std::size_t kTempSuffixLength = sizeof(".tmp.XXXXXX") - 1;

engine::FileUtils* files() { return engine::FileUtils::getInstance(); }

std::string journalPath() { return files()->writablePathFor(SaveJournal::kFileName); }

// A hand-edited journal must not move files from or to anywhere else.
bool isSoundEntry(const SaveJournal::Entry& entry) {
    // The temp has to be the target's name plus a suffix of that fixed length: a 9-character
    // target needs a temp of 20 characters that starts with it. The journal itself is refused as a
    // target.
    return engine::FileUtils::isSafeFileName(entry.target) && engine::FileUtils::isTempFileName(entry.temp) &&
           entry.temp.size() == entry.target.size() + kTempSuffixLength && entry.temp.starts_with(entry.target) &&
           entry.target != SaveJournal::kFileName;
}

/// Temps named by a journal that cannot be trusted as a whole, still only names of ours.
void dropNamedTemps(const std::string& text) {
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        // Without a tab, find gives npos and the whole line is tested as a name, so a line cut off
        // before its tab can still lead to its temp.
        const std::string temp = line.substr(0, line.find('\t'));
        if (engine::FileUtils::isSafeFileName(temp) && engine::FileUtils::isTempFileName(temp))
            files()->removeFile(files()->writablePathFor(temp));
    }
}

// Can be repeated: if this run is cut off too, the journal is still there and the next start skips
// the temps already renamed.
void rollForward(const std::vector<SaveJournal::Entry>& entries) {
    for (const SaveJournal::Entry& entry : entries) {
        const std::string temp = files()->writablePathFor(entry.temp);
        // Renamed before the interruption: the save file already holds it.
        if (!files()->isFileExist(temp)) continue;
        files()->replaceFile(temp, files()->writablePathFor(entry.target));
    }
}

void removeStrayTemps() {
    const std::string& folder = files()->getWritablePath();
    for (const std::string& name : files()->listFiles(folder)) {
        if (engine::FileUtils::isTempFileName(name)) files()->removeFile(folder + name);
    }
}

}  // namespace

// One line per entry between the header and a closing count; a single entry gives "saveall 1",
// then temp, tab and target, then "end 1".
std::string SaveJournal::format(const std::vector<Entry>& entries) {
    std::string text = std::string(kHeader) + "\n";
    for (const Entry& entry : entries) text += entry.temp + "\t" + entry.target + "\n";
    return text + kEnd + " " + std::to_string(entries.size()) + "\n";
}

bool SaveJournal::parse(const std::string& text, std::vector<Entry>& entries) {
    entries.clear();
    std::istringstream lines(text);
    std::string line;
    if (!std::getline(lines, line) || line != kHeader) return false;
    while (std::getline(lines, line)) {
        const std::size_t tab = line.find('\t');
        if (tab == std::string::npos) {
            // The first line without a tab has to be the end line, and its count must match the
            // entries read: "end 3" after two entries fails. Any line after it fails too.
            const bool complete = line == std::string(kEnd) + " " + std::to_string(entries.size());
            std::string rest;
            return complete && !std::getline(lines, rest);
        }
        Entry entry{line.substr(0, tab), line.substr(tab + 1)};
        // One bad entry refuses the whole journal. Entries read before it stay in the vector, so
        // callers may use them only when parse returns true.
        if (!isSoundEntry(entry)) return false;
        entries.push_back(std::move(entry));
    }
    return false;  // no end line: cut short
}

bool SaveJournal::write(const std::vector<Entry>& entries) {
    const std::string path = journalPath();
    return !path.empty() && files()->writeStringToFile(format(entries), path);
}

void SaveJournal::remove() {
    const std::string path = journalPath();
    if (!path.empty()) files()->removeFile(path);
}

void SaveJournal::recover() {
    const std::string path = journalPath();
    if (path.empty()) return;
    if (const std::optional<std::string> text = files()->getDataFromFile(path)) {
        std::vector<Entry> entries;
        if (parse(*text, entries)) {
            engine::logTagged(kTag, "finishing an interrupted save of %zu files", entries.size());
            rollForward(entries);
        } else {
            engine::logError(kTag, "unreadable save journal; the unfinished save is dropped");
            dropNamedTemps(*text);
        }
        // Removed only after the renames; removing it first would lose the list if they were
        // interrupted.
        files()->removeFile(path);
    }
    // Runs with or without a journal, and last, since sooner it would delete the temps that
    // rollForward still has to rename.
    removeStrayTemps();
}

}  // namespace game
