#pragma once

#include <string>
#include <vector>

namespace game {

class PlayerClass;

/// What the player is told before creation opens after a character was set aside: the
/// file that did not open and the number its copies carry ("<name>.damaged<n>").
struct SetAsideNotice {
    std::string damagedFile;
    int number = 0;

    bool isValid() const { return number > 0; }
};

/// A character one of whose save files does not open cannot be played, and a new one
/// created in its place would write over the rest: all its files are set aside together
/// under one ".damaged<n>", so nothing of it is lost and the player can start afresh or
/// restore from the cloud. A file that opens but breaks the rules (a sum that disagrees)
/// is no damage; its refusal stays as it was.
class DamagedCharacter {
public:
    /// The character file, every other per-character file and the old versions' containers
    /// of character number `id`.
    static std::vector<std::string> filesOf(int id);
    /// The first per-character file (bag, hero files, achievements, quests) of character
    /// `id` that exists but does not open; "" when every one opens or is missing.
    static std::string firstDamaged(const PlayerClass& player, int id);
    /// Moves every file of character `id` aside; an invalid notice when they could not all move.
    /// The notice is also kept in the writable folder, so a start after a quit still tells it.
    static SetAsideNotice setAside(int id, const std::string& damagedFile);

    // --- the kept notice
    static constexpr const char* kNoticeFileName = "damaged.notice";
    /// The kept notice while the damaged file's copy is still there; invalid otherwise.
    static SetAsideNotice keptNotice();
    /// Once the player has been told.
    static void forgetNotice();
};

}  // namespace game
