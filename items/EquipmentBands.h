#pragma once

#include <array>
#include <cstdint>

namespace game {

/// The percentile bands of the equipment types 1-9: for each of lines 1-6, the bands
/// of p in ascending order (the last one reaching 100) and what each gives.
namespace equipment {

enum class CodeKind : std::uint8_t {
    None,        ///< the line stays empty and no value is drawn
    Fixed,       ///< `code` itself
    ElementPlus, ///< element + `code` (146 or 185)
    Row,         ///< row `code` of the element code table
};

struct LineCode {
    CodeKind kind = CodeKind::None;
    int code = 0;
    constexpr bool operator==(const LineCode&) const = default;
};

/// What a band writes: the code and the range lo-hi of its value.
struct Outcome {
    LineCode code;
    int lo = 0;
    int hi = 0;
};

/// "Line `line` already holds `code`"; line 0 always holds.
struct Check {
    int line = 0;
    LineCode code;
};

/// The outcome of a band when both checks hold.
struct Rule {
    Check first;
    Check second;
    Outcome outcome;
};

/// Band results that read the character's level and draw before they decide.
enum class Special : std::uint8_t {
    None,
    Type1Top,  ///< level above 64 and r >= 0.7: the rare line; otherwise 42, 1-9
    Type3Top,  ///< level below 5 or r > 0.5: 155, 1-5; otherwise the rare line
};

struct Band {
    int top = 100;  ///< highest percentile of the band
    Special special = Special::None;
    std::array<Rule, 3> rules{};  ///< the first rule whose checks hold wins
    int ruleCount = 0;
};

inline constexpr int kMaxBands = 8;
inline constexpr int kBandedLines = 6;

struct LineBands {
    std::array<Band, kMaxBands> bands{};
    int count = 0;
};

using TypeBands = std::array<LineBands, kBandedLines>;

/// The bands of type 1-9; null for any other type.
const TypeBands* bandsForType(int type);
/// The band a percentile p (0-100) falls in: the first whose top is p or more.
const Band& bandAt(const LineBands& line, int p);

}  // namespace equipment
}  // namespace game
