#pragma once

#include <memory>
#include <string>

#include "core/CharObject.h"
#include "online/CloudCopy.h"

namespace game {

class GameplayDelegate;
class PlayerClass;

/// Replaces the device's character and its save files by a cloud copy, all or nothing.
/// First everything is checked: the copy must hold a character (a record with `ver`) and
/// every file a created character has; each file text must open as a save file; the
/// record must decode and agree with its check words; and the files must pass the loader
/// Play uses, read from the copy itself. Only then are the files written, as one save
/// batch, so a kill leaves the old files or the new ones. The copy's record takes the
/// device's `id` and `tism` (and its `hti` when the copy has none), is bound to the
/// signed-in account when it has none, and its play counter starts again at 1. A storage
/// chest the copy leaves empty is an empty chest; the skill file, which nothing reads,
/// goes when the copy has none.
class CharacterRestore {
public:
    enum class Result {
        Restored,
        /// The device's files and record as they were: a copy that lacks a file or a
        /// character, a file that does not open or load, a record that does not decode or
        /// whose check words disagree, or a save batch that did not go through.
        Refused,
    };

    CharacterRestore(PlayerClass& player, GameplayDelegate& services) : player_(player), services_(services) {}

    Result restore(const CloudCopy& copy);

private:
    bool holdsEveryNeededFile(const CloudCopy& copy) const;
    bool filesOpen(const CloudCopy& copy) const;
    /// The copy's record made ready for this device, or null (and a log line) when it does not pass.
    std::unique_ptr<CharObject> downloadedRecord(const std::string& text) const;
    /// The loader's verdict on the copy's files against `record`; the player's lists then
    /// hold the copy's (emptied again when it is refused).
    bool filesLoad(const CloudCopy& copy, std::unique_ptr<CharObject>& record);
    /// Writes the copy as one save batch; false when the batch did not go through.
    bool writeAll(const CloudCopy& copy, const CharObject& record);

    PlayerClass& player_;
    GameplayDelegate& services_;
};

}  // namespace game
