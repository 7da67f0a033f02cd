#pragma once

#include "core/PlayerClass.h"
#include "core/SaveFileSource.h"

namespace game {

/// Reads the current character's six per-character files back into the player record
/// and tests each file's check element against the character. A missing or damaged file
/// reads as an empty one, whose zero check element fails. Character select builds its
/// stricter checks on these readers. Each reads from the writable folder unless given
/// another source.
class SaveFilesReader {
public:
    /// Empties the owned lists and the chest values, then reads all six files in order;
    /// false at the first file that does not pass.
    static bool readAll(PlayerClass& player);

    /// Bag items (an item in a card slot is dropped here) and the chest values.
    static bool readItemFile(PlayerClass& player, const SaveFileSource& source = SaveFileSource::writableFolder());
    /// Heroes of hero file `kind` (0-2), into the owned heroes and, with a formation
    /// slot, the squad; the squad file also gives the card-slot items.
    static bool readHeroFile(PlayerClass& player, int kind,
                             const SaveFileSource& source = SaveFileSource::writableFolder());
    /// Every achievement starts done and claimed, then takes the file's state; summon
    /// results are appended.
    static bool readArchiFile(PlayerClass& player, const SaveFileSource& source = SaveFileSource::writableFolder());
    /// Every quest starts with all three flags set, every world map with fresh progress
    /// (cells 0 and a valid check, so maps added later are not refused); then the file's state.
    static bool readQuestFile(PlayerClass& player, const SaveFileSource& source = SaveFileSource::writableFolder());
};

}  // namespace game
