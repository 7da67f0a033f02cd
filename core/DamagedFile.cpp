/*
 * Renames unreadable save files to numbered copies in the writable folder, skipping numbers
 * already taken. Both movers look for a free number up to 999 through exists(), then rename
 * through replace(). moveAsideTogether() settles on a number before it touches a file and takes a
 * partial move back.
 */
#include "core/DamagedFile.h"

#include <algorithm>

#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace game {
namespace {

constexpr const char* kTag = "save";
constexpr int kMostCopies = 999;

engine::FileUtils* files() { return engine::FileUtils::getInstance(); }

bool exists(const std::string& fileName) {
    const std::string path = files()->writablePathFor(fileName);
    return !path.empty() && files()->isFileExist(path);
}

bool replace(const std::string& from, const std::string& to) {
    return files()->replaceFile(files()->writablePathFor(from), files()->writablePathFor(to));
}

}  // namespace

std::string DamagedFile::asideName(const std::string& fileName, int number) {
    return fileName + ".damaged" + std::to_string(number);
}

std::string DamagedFile::moveAside(const std::string& fileName) {
    if (files()->writablePathFor(fileName).empty()) return {};
    for (int n = 1; n <= kMostCopies; ++n) {
        const std::string aside = asideName(fileName, n);
        if (exists(aside)) continue;
        // A failed move ends the search instead of trying the next number, and the result is an
        // empty name.
        if (!replace(fileName, aside)) break;
        engine::logError(kTag, "unreadable %s moved aside as %s", fileName.c_str(), aside.c_str());
        return aside;
    }
    engine::logError(kTag, "could not move the unreadable %s aside", fileName.c_str());
    return {};
}

int DamagedFile::moveAsideTogether(const std::vector<std::string>& fileNames) {
    std::vector<std::string> present;
    for (const std::string& name : fileNames) {
        // A name listed twice is kept once: its second move would find the source gone, fail, and
        // take the whole set back.
        if (exists(name) && std::find(present.begin(), present.end(), name) == present.end()) present.push_back(name);
    }
    if (present.empty()) return 0;
    for (int n = 1; n <= kMostCopies; ++n) {
        // The number must be free for the whole set: if "a.damaged1" exists and "b.damaged1" does
        // not, both files take number 2.
        const bool free = std::none_of(present.begin(), present.end(),
                                       [n](const std::string& name) { return exists(asideName(name, n)); });
        if (!free) continue;
        std::vector<std::string> moved;
        for (const std::string& name : present) {
            if (!replace(name, asideName(name, n))) break;
            moved.push_back(name);
        }
        if (moved.size() == present.size()) {
            engine::logError(kTag, "%zu files of an unreadable character moved aside as .damaged%d", moved.size(), n);
            return n;
        }
        // Half a set would let a new character write over the rest: back where they were.
        for (const std::string& name : moved) replace(asideName(name, n), name);
        break;
    }
    engine::logError(kTag, "could not move the files of an unreadable character aside");
    return 0;
}

}  // namespace game
