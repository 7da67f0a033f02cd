#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace game {

/// How a set line finds its option code and value.
enum class SetLineKind : std::uint8_t {
    Plain,    ///< `code` is the option code; value drawn from [min, max]
    Element,  ///< `code` is a row 1-6 of the element code table; value drawn from [min, max]
    Skill,    ///< `code` is a skill id (10001 and above); value a set skill level, range [1, 3]
    Fixed,    ///< code 55 with value 0 or code 163 with value 1
};

struct SetLine {
    SetLineKind kind = SetLineKind::Plain;
    int code = 0;
    int min = 0;
    int max = 0;
};

/// One entry: the definition ids it serves within its set group and its lines in order.
struct SetEntry {
    static constexpr int kMaxIds = 5;
    static constexpr int kMaxLines = 6;

    int group = 0;
    std::array<int, kMaxIds> ids{};
    int idCount = 0;  ///< 0 for the entry that serves every definition id of its group
    std::array<SetLine, kMaxLines> lines{};
    int lineCount = 0;

    std::span<const SetLine> lineSpan() const { return {lines.data(), static_cast<std::size_t>(lineCount)}; }
};

/// (set group, definition id) -> entry index, sorted by group then id.
struct SetKey {
    int group = 0;
    int definitionId = 0;
    int entry = 0;
};

/// The set option table, built into the game: one entry per (set group, definition id).
class SetOptionTable {
public:
    /// The group whose single entry serves every definition id.
    static constexpr int kEveryIdGroup = 3;

    /// The entry of an item of set group `group` and definition `definitionId`; null
    /// when the table holds none (the item gets no line).
    static const SetEntry* find(int group, int definitionId);

    static std::span<const SetEntry> entries();
    static std::span<const SetKey> keys();
};

}  // namespace game
