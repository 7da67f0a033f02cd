#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/CharObject.h"
#include "online/CloudCopy.h"

namespace game {

class GameplayDelegate;
class PlayerClass;

/// Replaces the device's character and its save files by a cloud copy, all or nothing.
/// First everything is checked: each file text the copy carries must open as a save
/// file, and the record must decode and agree with its check words. Only then are the
/// files replaced, each whole, and should one write fail the ones already replaced are
/// put back as they were. The copy's record takes the device's `id` and `tism` (and its
/// `hti` when the copy has none), is bound to the signed-in account when it has none, and
/// its play counter starts again at 1. A copy without a record leaves the device's record
/// as it is. Empty file texts remove their files.
class CharacterRestore {
public:
    enum class Result {
        Restored,
        /// Nothing written: a text that does not open, a record that does not decode or
        /// whose check words disagree, or a write that failed and was undone.
        Refused,
    };

    CharacterRestore(PlayerClass& player, GameplayDelegate& services) : player_(player), services_(services) {}

    Result restore(const CloudCopy& copy);

private:
    /// One file of the copy: its path and its new bytes (none: remove the file).
    struct Target {
        std::string path;
        std::optional<std::string> bytes;
    };

    bool filesOpen(const CloudCopy& copy) const;
    /// The copy's record made ready for this device, or null (and a log line) when it does not pass.
    std::unique_ptr<CharObject> downloadedRecord(const std::string& text) const;
    std::optional<std::vector<Target>> targets(const CloudCopy& copy, const CharObject& record) const;
    /// Writes or removes every target; on a failed write puts back what it changed.
    static bool replaceAll(const std::vector<Target>& targets);

    PlayerClass& player_;
    GameplayDelegate& services_;
};

}  // namespace game
