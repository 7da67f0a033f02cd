/*
 * Probes a character's save files for one that exists but does not open, moves the character's
 * whole file set aside under one number, and keeps a one-line notice of it on disk. setAside()
 * records the file name it is given, such as one found by firstDamaged(). keptNotice() reads that
 * line back on a later start and forgetNotice() deletes it. The class holds no state of its own;
 * the notice file carries it between calls.
 */
#include "core/DamagedCharacter.h"

#include <sstream>

#include "core/DamagedFile.h"
#include "core/PlayerClass.h"
#include "core/SaveFileNames.h"
#include "core/SaveFileSource.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace game {
namespace {

constexpr const char* kTag = "save";
constexpr int kLegacyContainers[] = {2, 22, 222, 2222, 22222};
constexpr int kHeroFiles = 3;

engine::FileUtils* files() { return engine::FileUtils::getInstance(); }
std::string noticePath() { return files()->writablePathFor(DamagedCharacter::kNoticeFileName); }

}  // namespace

std::vector<std::string> DamagedCharacter::filesOf(int id) {
    std::vector<std::string> names{SaveFileNames::characterFile()};
    for (std::string& name : SaveFileNames::otherCharacterFiles(id)) names.push_back(std::move(name));
    for (const int code : kLegacyContainers) names.push_back(SaveFileNames::legacyContainerFile(id, code));
    return names;
}

std::string DamagedCharacter::firstDamaged(const PlayerClass& player, int id) {
    // This list is narrower than filesOf(): the character file and the legacy containers are moved
    // with the rest but not probed here.
    std::vector<std::string> loaded{SaveFileNames::itemFile(id)};
    for (int kind = 0; kind < kHeroFiles; ++kind) loaded.push_back(SaveFileNames::heroFile(id, kind));
    loaded.push_back(SaveFileNames::archiFile(id));
    loaded.push_back(SaveFileNames::questFile(id));
    const SaveFileSource folder = SaveFileSource::writableFolder();
    for (const std::string& name : loaded) {
        const EnvelopeRead read = folder.open(name, player.saveKey);
        if (!read && read.fault != EnvelopeFault::Missing) {
            engine::logError(kTag, "%s does not open (%s)", name.c_str(), describeFault(read.fault));
            return name;
        }
    }
    return {};
}

SetAsideNotice DamagedCharacter::setAside(int id, const std::string& damagedFile) {
    const SetAsideNotice notice{.damagedFile = damagedFile, .number = DamagedFile::moveAsideTogether(filesOf(id))};
    const std::string path = noticePath();
    // Failing to keep the notice is only logged: the files have already moved, so the caller still
    // gets the valid number. With number 0 nothing is written, and an earlier notice file stays as
    // it was.
    if (notice.isValid() && (path.empty() || !files()->writeStringToFile(std::to_string(notice.number) + " " +
                                                                              notice.damagedFile + "\n", path)))
        engine::logError(kTag, "the set-aside notice was not kept");
    return notice;
}

SetAsideNotice DamagedCharacter::keptNotice() {
    const std::string path = noticePath();
    if (path.empty() || !files()->isFileExist(path)) return {};
    std::istringstream text(files()->getStringFromFile(path));
    SetAsideNotice notice;
    // Anything else than "<number> <file name>" whose copy exists is no notice.
    if (!(text >> notice.number >> notice.damagedFile) || notice.number <= 0) return {};
    // The copy's name is rebuilt from the two parts: a line "2 bag" looks for "bag.damaged2".
    const std::string copy = files()->writablePathFor(DamagedFile::asideName(notice.damagedFile, notice.number));
    if (copy.empty() || !files()->isFileExist(copy)) return {};
    return notice;
}

void DamagedCharacter::forgetNotice() {
    const std::string path = noticePath();
    if (!path.empty() && files()->isFileExist(path)) files()->removeFile(path);
}

}  // namespace game
