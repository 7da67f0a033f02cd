#pragma once

#include <string>
#include <vector>

namespace game {

/// The names of a character's save files in the writable folder. Every name begins with
/// a backslash that is part of the file name; every number is written in decimal.
class SaveFileNames {
public:
    /// Numbers the hero container files carry besides the character id.
    static constexpr int kSquadFileNumber = 222;
    static constexpr int kHeroFileNumber = 22222;

    static std::string characterFile();                 ///< "\dbb_lbbf553259data.xml"
    static std::string itemFile(int characterId);       ///< bag items and chest values
    /// Hero container `kind`: 0 the squad file, 1 the second, 2 the third hero file;
    /// "" for any other kind.
    static std::string heroFile(int characterId, int kind);
    static std::string archiFile(int characterId);      ///< achievements and summon results
    static std::string questFile(int characterId);      ///< quests and world progress
    static std::string skillFile(int characterId);      ///< skills; uploaded and removed, no longer written
    static std::string worldFile(int characterId);      ///< world progress of older versions; only removed
    /// A storage chest's file (chest codes 2, 22, 2222, 22222); the squad file shares the pattern.
    static std::string chestFile(int characterId, int chestCode);
    /// Every per-character file of character number `id` besides the character file, in
    /// the order the character reset removes them.
    static std::vector<std::string> otherCharacterFiles(int id);
    /// The container name of old versions, removed when a character is created.
    static std::string legacyContainerFile(int characterId, int code);

    // --- the rank-data folder, which holds the ranking caches
    static std::string rankFolder();                      ///< "\rankdata/", after the writable path
    static std::string rankFile(int formation, int page);  ///< one ranking page's cache, in the rank folder
    static std::string rankEventFile();                   ///< the weekly race's cache, in the rank folder
};

}  // namespace game
