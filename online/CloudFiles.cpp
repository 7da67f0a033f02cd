/*
 * Maps an upload position to its save-file name for character number 1. The cases have to follow
 * kMembers, or one file's text would travel under another's name.
 */
#include "online/CloudFiles.h"

#include "core/SaveFileNames.h"

namespace game {

std::string CloudFiles::fileName(std::size_t index) {
    constexpr int n = kCharacterNumber;
    switch (index) {
        case 0: return SaveFileNames::characterFile();
        case 1: return SaveFileNames::itemFile(n);
        case 2: return SaveFileNames::skillFile(n);
        case 3: return SaveFileNames::archiFile(n);
        case 4: return SaveFileNames::questFile(n);
        case 5: return SaveFileNames::chestFile(n, 2);
        case 6: return SaveFileNames::chestFile(n, 22);
        case 7: return SaveFileNames::chestFile(n, 222);
        case 8: return SaveFileNames::chestFile(n, 2222);
        case 9: return SaveFileNames::chestFile(n, 22222);
        // Positions 10 and 11 are hero files, although their member names resemble those of the
        // chests.
        case 10: return SaveFileNames::heroFile(n, 1);
        case 11: return SaveFileNames::heroFile(n, 2);
        default: return "";
    }
}

}  // namespace game
