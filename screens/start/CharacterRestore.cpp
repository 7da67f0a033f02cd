#include "screens/start/CharacterRestore.h"

#include "core/CharacterFile.h"
#include "core/CurrencyGuard.h"
#include "core/GameplayDelegate.h"
#include "core/PlayerClass.h"
#include "core/SaveEnvelope.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "screens/start/AccountBinding.h"

namespace game {
namespace {

constexpr const char* kTag = "restore";

/// The stored form of a record, exactly as the character file holds it.
std::string sealedRecord(const CharObject& record, std::string_view key) {
    return SaveEnvelope::seal(SaveEnvelope::print(CharacterFile::build(record)), key);
}

}  // namespace

CharacterRestore::Result CharacterRestore::restore(const CloudCopy& copy) {
    if (!player_.character) {
        engine::logError(kTag, "no character record to restore into");
        return Result::Refused;
    }
    if (!filesOpen(copy)) return Result::Refused;
    std::unique_ptr<CharObject> downloaded;
    if (!copy.characterText().empty()) {
        downloaded = downloadedRecord(copy.characterText());
        if (!downloaded) return Result::Refused;
    }
    const std::optional<std::vector<Target>> files = targets(copy, downloaded ? *downloaded : *player_.character);
    if (!files || !replaceAll(*files)) return Result::Refused;
    if (downloaded) player_.character = std::move(downloaded);
    engine::logTagged(kTag, "the account's character is on the device");
    return Result::Restored;
}

bool CharacterRestore::filesOpen(const CloudCopy& copy) const {
    for (std::size_t i = 0; i < CloudFiles::kCount; ++i) {
        const std::string& text = copy.files[i];
        if (text.empty()) continue;
        const EnvelopeRead read = SaveEnvelope::read(text, player_.saveKey);
        if (!read) {
            engine::logTagged(kTag, "%s does not open (%s); nothing is written",
                              std::string(CloudFiles::kMembers[i]).c_str(), describeFault(read.fault));
            return false;
        }
    }
    return true;
}

std::unique_ptr<CharObject> CharacterRestore::downloadedRecord(const std::string& text) const {
    const EnvelopeRead read = SaveEnvelope::read(text, player_.saveKey);
    const pugi::xml_node element = read ? read.document->child("at").child("a") : pugi::xml_node();
    if (!element) {
        engine::logTagged(kTag, "the downloaded character holds no record; nothing is written");
        return nullptr;
    }
    const CharObject& local = *player_.character;
    auto record = std::make_unique<CharObject>();
    CharacterFile::readRecord(element, *record);
    // The device's own cells: its number, its next free summon and, when the copy has
    // none, its last clock reading.
    record->id.set(local.id.get());
    record->tism.set(local.tism.get());
    if (!element.attribute("hti")) record->hti.set(local.hti.get());
    CurrencyGuard::rebuildChecks(*record);

    const bool wordsHold = AccountBinding::checkWordsHold(*record, services_);
    if (record->ver.get() != 0 && !wordsHold) {
        engine::logTagged(kTag, "the downloaded character's check words disagree; nothing is written");
        return nullptr;
    }
    if (record->ver.get() != 0 && record->aid.get() == 0) AccountBinding::bind(*record, services_, player_.accid.get());
    if (wordsHold) AccountBinding::restartPlayCounter(*record, services_);
    return record;
}

std::optional<std::vector<CharacterRestore::Target>> CharacterRestore::targets(const CloudCopy& copy,
                                                                             const CharObject& record) const {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    std::vector<Target> list;
    for (std::size_t i = 0; i < CloudFiles::kCount; ++i) {
        const std::string path = files->writablePathFor(CloudFiles::fileName(i));
        if (path.empty()) {
            engine::logError(kTag, "no writable folder; nothing is written");
            return std::nullopt;
        }
        if (i == CloudFiles::kCharacterIndex)
            list.push_back({path, sealedRecord(record, player_.saveKey)});
        else
            list.push_back({path, copy.files[i].empty() ? std::nullopt : std::optional<std::string>(copy.files[i])});
    }
    return list;
}

bool CharacterRestore::replaceAll(const std::vector<Target>& targets) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    std::vector<std::optional<std::string>> before;
    before.reserve(targets.size());
    for (const Target& target : targets) before.push_back(files->getDataFromFile(target.path));

    for (std::size_t i = 0; i < targets.size(); ++i) {
        const Target& target = targets[i];
        if (!target.bytes) {
            if (before[i]) files->removeFile(target.path);
            continue;
        }
        if (files->writeDataToFile(*target.bytes, target.path)) continue;
        engine::logError(kTag, "could not write %s; the files are put back", target.path.c_str());
        for (std::size_t done = 0; done < i; ++done) {
            if (before[done])
                files->writeDataToFile(*before[done], targets[done].path);
            else
                files->removeFile(targets[done].path);
        }
        return false;
    }
    return true;
}

}  // namespace game
