#include "core/DamagedCharacter.h"

#include "core/DamagedFile.h"
#include "core/PlayerClass.h"
#include "core/SaveFileNames.h"
#include "core/SaveFileSource.h"
#include "engine/Log.h"

namespace game {
namespace {

constexpr const char* kTag = "save";
constexpr int kLegacyContainers[] = {2, 22, 222, 2222, 22222};
constexpr int kHeroFiles = 3;

}  // namespace

std::vector<std::string> DamagedCharacter::filesOf(int id) {
    std::vector<std::string> names{SaveFileNames::characterFile()};
    for (std::string& name : SaveFileNames::otherCharacterFiles(id)) names.push_back(std::move(name));
    for (const int code : kLegacyContainers) names.push_back(SaveFileNames::legacyContainerFile(id, code));
    return names;
}

std::string DamagedCharacter::firstDamaged(const PlayerClass& player, int id) {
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
    return {.damagedFile = damagedFile, .number = DamagedFile::moveAsideTogether(filesOf(id))};
}

}  // namespace game
