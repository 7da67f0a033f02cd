/*
 * Checks a cloud copy in stages, from cheap tests on the texts to a full trial load, and writes to
 * the device only when every stage has passed. The record decoded from the copy is adjusted in
 * memory, lent to the player while the loader runs, and sealed again for writing. The loader fills
 * the player's own lists, so a successful restore leaves them ready to use, while a refusal from
 * the trial load onwards leaves them empty. The player's record is replaced last, once the files
 * are committed.
 */
#include "screens/start/CharacterRestore.h"

#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "core/CharacterFile.h"
#include "core/ChestStamps.h"
#include "core/CurrencyGuard.h"
#include "core/EmptyChest.h"
#include "core/GameplayDelegate.h"
#include "core/PlayerClass.h"
#include "core/SaveBatch.h"
#include "core/SaveEnvelope.h"
#include "core/SaveFileSource.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "screens/start/AccountBinding.h"
#include "screens/start/CharacterLoader.h"

namespace game {
namespace {

constexpr const char* kTag = "restore";

/// The stored form of a record, exactly as the character file holds it.
std::string sealedRecord(const CharObject& record, std::string_view key) {
    return SaveEnvelope::seal(SaveEnvelope::print(CharacterFile::build(record)), key);
}

std::string memberName(std::size_t index) { return std::string(CloudFiles::kMembers[index]); }

bool isOnDevice(const std::string& fileName) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string path = files->writablePathFor(fileName);
    return !path.empty() && files->isFileExist(path);
}

}  // namespace

CharacterRestore::Result CharacterRestore::restore(const CloudCopy& copy) {
    if (!player_.character) {
        engine::logError(kTag, "no character record to restore into");
        return Result::Refused;
    }
    // The order matters: filesOpen skips empty texts, so on its own it would let a copy without a
    // needed file through.
    if (!holdsEveryNeededFile(copy) || !filesOpen(copy)) return Result::Refused;
    std::unique_ptr<CharObject> downloaded = downloadedRecord(copy.characterText());
    if (!downloaded || !filesLoad(copy, downloaded)) return Result::Refused;
    if (!writeAll(copy, *downloaded)) {
        // The trial load has filled the lists from the copy, but the player still has the old
        // record; clearing them keeps the two characters from mixing.
        player_.clearCharacterLists();
        return Result::Refused;
    }
    // Destroys the old record, so a pointer or reference taken from it earlier is no longer valid.
    player_.character = std::move(downloaded);
    // A set-aside character's notice was for the creation this restore makes needless.
    player_.setAside = {};
    engine::logTagged(kTag, "the account's character is on the device");
    return Result::Restored;
}

bool CharacterRestore::holdsEveryNeededFile(const CloudCopy& copy) const {
    for (std::size_t i = 0; i < CloudFiles::kCount; ++i) {
        if (CloudFiles::kRows[i].role != CloudFiles::Role::Needed || !copy.files[i].empty()) continue;
        engine::logTagged(kTag, "the copy has no %s; nothing is written", memberName(i).c_str());
        return false;
    }
    return true;
}

bool CharacterRestore::filesOpen(const CloudCopy& copy) const {
    for (std::size_t i = 0; i < CloudFiles::kCount; ++i) {
        const std::string& text = copy.files[i];
        if (text.empty()) continue;
        const EnvelopeRead read = SaveEnvelope::read(text, player_.saveKey);
        if (!read) {
            engine::logTagged(kTag, "%s does not open (%s); nothing is written", memberName(i).c_str(),
                              describeFault(read.fault));
            return false;
        }
    }
    return true;
}

std::unique_ptr<CharObject> CharacterRestore::downloadedRecord(const std::string& text) const {
    const EnvelopeRead read = SaveEnvelope::read(text, player_.saveKey);
    // A failed read, an absent "at" and an absent "a" all end as a null node, so the one test
    // below covers the three cases.
    const pugi::xml_node element = read ? read.document->child("at").child("a") : pugi::xml_node();
    if (!element) {
        engine::logTagged(kTag, "the downloaded character holds no record; nothing is written");
        return nullptr;
    }
    const CharObject& local = *player_.character;
    auto record = std::make_unique<CharObject>();
    CharacterFile::readRecord(element, *record);
    if (record->ver.get() == 0) {
        // "No character" would leave the device without one and bring nothing back.
        engine::logTagged(kTag, "the downloaded record holds no character; nothing is written");
        return nullptr;
    }
    // The device's own cells: its number, its next free summon and, when the copy has
    // none, its last clock reading.
    record->id.set(local.id.get());
    record->tism.set(local.tism.get());
    // Presence decides, not value: an hti of 0 in the copy is not replaced by the device's.
    if (!element.attribute("hti")) record->hti.set(local.hti.get());
    CurrencyGuard::rebuildChecks(*record);

    // Tested before the account binding and the play counter are changed below.
    if (!AccountBinding::checkWordsHold(*record, services_)) {
        engine::logTagged(kTag, "the downloaded character's check words disagree; nothing is written");
        return nullptr;
    }
    if (record->aid.get() == 0) AccountBinding::bind(*record, services_, player_.accid.get());
    AccountBinding::restartPlayCounter(*record, services_);
    return record;
}

bool CharacterRestore::filesLoad(const CloudCopy& copy, std::unique_ptr<CharObject>& record) {
    std::map<std::string, std::string> texts;
    // A file the copy lacks goes in as an empty text under its name, so the map has an entry for
    // each member.
    for (std::size_t i = 0; i < CloudFiles::kCount; ++i) texts[CloudFiles::fileName(i)] = copy.files[i];
    // The loader checks the files against the current character: the copy's, for this once.
    std::swap(player_.character, record);
    const std::optional<LoadRefusal> refused =
        CharacterLoader(player_, services_, SaveFileSource::texts(std::move(texts))).load();
    // Swapped back before the verdict is looked at, so on either outcome the player has the old
    // record and the caller's pointer has the copy's.
    std::swap(player_.character, record);
    if (!refused) return true;
    engine::logTagged(kTag, "the copy's files do not load (%s); nothing is written",
                      refused->silent ? "a guarded value" : refused->text.c_str());
    // The loader empties the lists and then fills them as it reads, so a refusal midway can leave
    // some of the copy's elements behind.
    player_.clearCharacterLists();
    return false;
}

bool CharacterRestore::writeAll(const CloudCopy& copy, const CharObject& record) {
    std::vector<std::string> unread;
    {
        SaveBatch batch;
        bool staged = true;
        for (std::size_t i = 0; i < CloudFiles::kCount; ++i) {
            const std::string name = CloudFiles::fileName(i);
            const CloudFiles::Row& row = CloudFiles::kRows[i];
            // The record is sealed anew because the copy's own text still has the cells from
            // before downloadedRecord changed them.
            if (i == CloudFiles::kCharacterIndex) {
                staged = batch.stage(name, sealedRecord(record, player_.saveKey)) && staged;
            } else if (!copy.files[i].empty()) {
                // stage() stands left of && so that it runs even after an earlier file failed; one
                // failure still keeps staged false and stops the commit.
                staged = batch.stage(name, copy.files[i]) && staged;
            } else if (row.role == CloudFiles::Role::Chest && isOnDevice(name)) {
                // The device's chest belongs to its old character; the restored one's is empty.
                const IntCell* counter = ChestStamps::counterOf(player_, row.chestCode);
                // Without a counter for this chest code, the empty chest is sealed with 0.
                staged = batch.stage(name, EmptyChest::sealed(record, counter ? counter->get() : 0, player_.saveKey)) &&
                         staged;
            } else if (isOnDevice(name)) {
                // Needed files cannot get here, since restore() has already refused a copy in
                // which one is empty.
                unread.push_back(name);
            }
        }
        if (!staged || !batch.commit()) {
            engine::logError(kTag, "the restore's files were not all written; the device keeps its character");
            return false;
        }
    }
    // Nothing reads these, so they need not be part of the unit.
    engine::FileUtils* files = engine::FileUtils::getInstance();
    // Reached only after the commit, so a failed batch leaves these files in place too. isOnDevice
    // found a path for each name, so none is empty here.
    for (const std::string& name : unread) files->removeFile(files->writablePathFor(name));
    return true;
}

}  // namespace game
