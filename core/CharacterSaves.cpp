#include "core/CharacterSaves.h"

#include <cstdint>

#include "core/ArchiFile.h"
#include "core/CharacterFile.h"
#include "core/Checksums.h"
#include "core/HeroFiles.h"
#include "core/ItemFile.h"
#include "core/QuestFile.h"
#include "engine/Random.h"

namespace game {

bool CharacterSaves::saveData(PlayerClass& player) { return CharacterFile::save(player); }

bool CharacterSaves::saveItemOpen(PlayerClass& player) {
    const bool items = ItemFile::save(player);
    return saveHeroOpen(player, HeroFiles::kSquadFile, 0) && items;
}

bool CharacterSaves::saveHeroOpen(PlayerClass& player, int kind, int start) {
    if (start < 0) return false;
    return HeroFiles::save(player, kind, static_cast<std::size_t>(start));
}

bool CharacterSaves::saveArchiOpen(PlayerClass& player) { return ArchiFile::save(player); }

bool CharacterSaves::saveQuestOpen(PlayerClass& player) { return QuestFile::save(player); }

void CharacterSaves::advanceSaveCounter(CharObject& character) {
    const bool checksHold = character.ck.get() == static_cast<std::uint32_t>(getData2Ck(&character)) &&
                            character.ck4.get() == static_cast<std::uint32_t>(getData4Ck(&character));
    if (!checksHold) return;
    // Wide sum: a counter near the top of its cell must not overflow.
    std::int64_t counter = std::int64_t{character.cet.get()} + kSaveCounterStep + engine::Random::next() % kSaveCounterSpread;
    if (counter > kSaveCounterMax) counter = 1 + engine::Random::next() % kSaveCounterSpread;
    character.cet.set(static_cast<std::int32_t>(counter));
    character.ck.set(static_cast<std::uint32_t>(getData2Ck(&character)));
    character.ck4.set(static_cast<std::uint32_t>(getData4Ck(&character)));
}

bool CharacterSaves::saveAll(PlayerClass& player) {
    if (!player.character) return false;
    advanceSaveCounter(*player.character);
    bool written = saveData(player);
    written = saveItemOpen(player) && written;
    written = saveArchiOpen(player) && written;
    saveSkillOpen(player);
    written = saveQuestOpen(player) && written;
    return written;
}

}  // namespace game
