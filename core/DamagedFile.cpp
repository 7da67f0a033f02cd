#include "core/DamagedFile.h"

#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace game {
namespace {

constexpr const char* kTag = "save";
constexpr int kMostCopies = 999;

}  // namespace

std::string DamagedFile::moveAside(const std::string& fileName) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string path = files->writablePathFor(fileName);
    if (path.empty()) return {};
    for (int n = 1; n <= kMostCopies; ++n) {
        const std::string aside = fileName + ".damaged" + std::to_string(n);
        const std::string asidePath = files->writablePathFor(aside);
        if (files->isFileExist(asidePath)) continue;
        if (!files->replaceFile(path, asidePath)) break;
        engine::logError(kTag, "unreadable %s moved aside as %s", fileName.c_str(), aside.c_str());
        return aside;
    }
    engine::logError(kTag, "could not move the unreadable %s aside", fileName.c_str());
    return {};
}

}  // namespace game
