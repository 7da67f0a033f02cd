#include "core/CharacterSaves.h"

#include <algorithm>
#include <cstdint>

#include "core/ArchiFile.h"
#include "core/CharacterFile.h"
#include "core/Checksums.h"
#include "core/GameplayDelegate.h"
#include "core/HeroFiles.h"
#include "core/ItemFile.h"
#include "core/QuestFile.h"
#include "core/RandomDraws.h"
#include "core/SaveBatch.h"
#include "engine/Log.h"

namespace game {
namespace {

/// One save operation as a unit of its own, or as part of the save already open.
template <typename Write>
bool asOneUnit(const Write& write) {
    SaveBatch batch;
    const bool written = write();
    return batch.commit() && written;
}

/// A save-all's files check its new counter: when they stay unwritten, the counter and
/// the check words over it go back, so a later save pairs with the files on disk.
void putCounterBackOnAbandon(SaveBatch& batch, CharObject& character) {
    batch.onAbandon([&character, cet = character.cet.get(), ck = character.ck.get(), ck4 = character.ck4.get()] {
        character.cet.set(cet);
        character.ck.set(ck);
        character.ck4.set(ck4);
    });
}

}  // namespace

bool CharacterSaves::saveData(PlayerClass& player) {
    return asOneUnit([&] { return CharacterFile::save(player); });
}

bool CharacterSaves::saveItemOpen(PlayerClass& player) {
    return asOneUnit([&] {
        const bool items = ItemFile::save(player);
        return saveHeroOpen(player, HeroFiles::kSquadFile, 0) && items;
    });
}

bool CharacterSaves::saveHeroOpen(PlayerClass& player, int kind, int start) {
    if (start < 0) return false;
    return asOneUnit([&] { return HeroFiles::save(player, kind, static_cast<std::size_t>(start)); });
}

bool CharacterSaves::saveArchiOpen(PlayerClass& player) {
    return asOneUnit([&] { return ArchiFile::save(player); });
}

bool CharacterSaves::saveQuestOpen(PlayerClass& player) {
    return asOneUnit([&] { return QuestFile::save(player); });
}

void CharacterSaves::advanceSaveCounter(CharObject& character) {
    const bool checksHold = checkWordsHold(character);
    if (!checksHold) return;
    const std::int32_t before = character.cet.get();
    // Single precision, as the rule is written: old + 19 + r x 9, truncated.
    std::int64_t counter = RandomDraws::truncate(static_cast<float>(before) + kSaveCounterStep +
                                                 RandomDraws::fraction() * kSaveCounterSpread);
    // r reaches 1.0 at the very top of the generator; the step stays 19..27.
    counter = std::min<std::int64_t>(counter, std::int64_t{before} + kSaveCounterStep + kSaveCounterSpread - 1);
    if (counter <= std::int64_t{before} + kSaveCounterStep - 1) {
        // Far outside 1..9999 single precision cannot add 19 exactly: keep everything as it is.
        engine::logTagged("save", "save counter %d cannot advance; kept", before);
        return;
    }
    if (counter > kSaveCounterMax)
        counter = 1 + std::min(RandomDraws::truncate(RandomDraws::fraction() * kSaveCounterSpread),
                               kSaveCounterSpread - 1);
    character.cet.set(static_cast<std::int32_t>(counter));
    storeCheckWords(character);
}

bool CharacterSaves::saveAll(PlayerClass& player) {
    if (!player.character) return false;
    // Every file checks the new counter: they replace the old ones together or not at all.
    SaveBatch batch;
    putCounterBackOnAbandon(batch, *player.character);
    advanceSaveCounter(*player.character);
    bool written = saveData(player);
    written = saveItemOpen(player) && written;
    written = saveArchiOpen(player) && written;
    saveSkillOpen(player);
    written = saveQuestOpen(player) && written;
    return batch.commit() && written;
}

bool CharacterSaves::saveAllThrough(GameplayDelegate& root, CharObject* character,
                                    const std::function<void()>& stepCounter) {
    SaveBatch batch;
    if (character) putCounterBackOnAbandon(batch, *character);
    stepCounter();
    root.saveData(false);
    root.saveItemOpen();
    root.saveArchiOpen();
    root.saveSkillOpen();
    root.saveQuestOpen();
    return batch.commit();
}

}  // namespace game
