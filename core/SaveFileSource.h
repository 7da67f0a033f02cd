#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/SaveEnvelope.h"

namespace game {

/// Where a character's save files are read from: the writable folder, where the game keeps
/// them, or stored texts held in memory by save-file name (a cloud copy, read through the
/// same readers before any of it is written).
class SaveFileSource {
public:
    static SaveFileSource writableFolder() { return SaveFileSource(); }
    /// A name without a text, or with an empty one, reads as a missing file.
    static SaveFileSource texts(std::map<std::string, std::string> byName);

    /// The file under a save-file name (leading backslash included), opened with `key`.
    EnvelopeRead open(const std::string& fileName, std::string_view key) const;

private:
    SaveFileSource() = default;

    std::optional<std::map<std::string, std::string>> texts_;
};

}  // namespace game
