/*
 * Builds the names of the save and cache files from fixed patterns and decimal numbers. The
 * functions return bare names and touch no disk, so the caller joins them to a folder. Changing a
 * pattern cuts the game off from files already saved under the old name.
 */
#include "core/SaveFileNames.h"

#include <cstdio>

namespace game {
namespace {

template <typename... Numbers>
std::string format(const char* pattern, Numbers... numbers) {
    char name[96];
    // The conversions in the pattern must match the argument types. A name over 95 characters
    // would be cut, but the patterns here stay well below that even with the longest numbers.
    std::snprintf(name, sizeof name, pattern, numbers...);
    return name;
}

}  // namespace

std::string SaveFileNames::characterFile() { return "\\dbb_lbbf553259data.xml"; }

std::string SaveFileNames::itemFile(int characterId) { return format("\\dbb_lbbf553259item_%d.xml", characterId); }

std::string SaveFileNames::heroFile(int characterId, int kind) {
    switch (kind) {
        // The squad file follows the chest pattern: character 7 gives
        // "\amm_fdwa097272zpypzq_7_222.jcc".
        case 0: return chestFile(characterId, kSquadFileNumber);
        case 1: return format("\\dbb_lbbf553259itemin_%d_%d_2.xml", characterId, kHeroFileNumber);
        case 2: return format("\\dbb_lbbf553259itemin_%d_%d_3.xml", characterId, kHeroFileNumber);
        default: return "";
    }
}

std::string SaveFileNames::archiFile(int characterId) { return format("\\dbb_lbbf553259archi4_%d.xml", characterId); }

std::string SaveFileNames::questFile(int characterId) { return format("\\dbb_lbbf553259quest_%d.xml", characterId); }

std::string SaveFileNames::skillFile(int characterId) { return format("\\dbb_lbbf553259skill_%d.xml", characterId); }

std::string SaveFileNames::worldFile(int characterId) { return format("\\dbb_lbbf553259world4_%d.xml", characterId); }

std::string SaveFileNames::chestFile(int characterId, int chestCode) {
    return format("\\amm_fdwa097272zpypzq_%u_%u.jcc", static_cast<unsigned>(characterId), static_cast<unsigned>(chestCode));
}

std::vector<std::string> SaveFileNames::otherCharacterFiles(int id) {
    std::vector<std::string> names{itemFile(id), chestFile(id, kSquadFileNumber), skillFile(id),
                                   archiFile(id), questFile(id),  worldFile(id)};
    // 222 is also kSquadFileNumber, so the squad file is listed twice; whoever removes these files
    // must accept that one is already gone.
    for (const int chest : {2, 22, 222, 2222, 22222}) names.push_back(chestFile(id, chest));
    names.push_back(heroFile(id, 1));
    names.push_back(heroFile(id, 2));
    return names;
}

std::string SaveFileNames::legacyContainerFile(int characterId, int code) {
    return format("\\wyqe170423itemin_%d_%d.xml", characterId, code);
}

// The closing slash lets a file name follow directly, as in
// "\rankdata/\dbb_lbbf553259rank_2_1.bin".
std::string SaveFileNames::rankFolder() { return "\\rankdata/"; }

std::string SaveFileNames::rankFile(int formation, int page) {
    return format("\\dbb_lbbf553259rank_%d_%d.bin", formation, page);
}

std::string SaveFileNames::rankEventFile() { return "\\dbb_lbbf553259rank_event.bin"; }

}  // namespace game
