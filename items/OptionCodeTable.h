#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "core/HeroObject.h"
#include "items/UpcState.h"

namespace game {

/// What an option code raises on a hero.
enum class OptionTarget : std::uint8_t {
    None,
    Stat,              ///< a derived value (index: HeroStat)
    Percent,           ///< a percent accumulator (index: PercentOf)
    PotentialBonus,    ///< strength, agility, vitality, inner power (index 0-3)
    InnateSkillBonus,  ///< extra levels of the hero's own skills
    WaterEffectChance,
    AllResistances,    ///< the five resistances
    SkillBonusLevels,  ///< bonus levels of the skill whose id is the code
    SupportBonus,      ///< support bonus of the learned skill whose id is the code - 600000
};

/// One effect: value / divisor (truncated toward zero) added to the target. With
/// byCode the index grows with the code across the row's range (43-47: resistances 1-5).
struct OptionEffect {
    OptionTarget target = OptionTarget::None;
    std::size_t index = 0;
    int divisor = 1;
    bool byCode = false;
    /// divisor != 1, kept apart: tested on the divisor itself, the compiler would drop
    /// the test (value / 1 is value) and divide for every effect.
    bool divides = divisor != 1;
};

inline constexpr std::size_t kOptionEffectsMax = 3;
using OptionEffects = std::array<OptionEffect, kOptionEffectsMax>;

/// Codes first..last and what they do from an item line or a bond (line) and from a
/// skill effect or skill buff (skill). A code without a row does nothing.
struct OptionRow {
    int first;
    int last;
    OptionEffects line;
    OptionEffects skill;
};

inline constexpr int kSkillBonusCodeFirst = 10001;
inline constexpr int kSupportCodeOffset = 600000;

/// The row covering the code, or null.
const OptionRow* findOptionRow(int code);

/// The stat cells a code adds its value to, whole, when that is all the code does: most
/// codes. Each cell is listed once per addition.
struct PlainStats {
    static constexpr std::size_t kMost = 8;
    std::uint8_t count = 0;
    std::array<std::uint8_t, kMost> stats{};
    constexpr bool operator==(const PlainStats&) const = default;
};

inline constexpr int kIndexedOptionCodes = 4096;
inline constexpr std::uint8_t kNotPlain = 0xff;

/// The plain stats of every small code, for item lines or for skill effects.
struct PlainStatsTable {
    std::array<std::uint8_t, kIndexedOptionCodes> entryOfCode;  ///< index into entries, or kNotPlain
    std::array<PlainStats, kNotPlain> entries;

    /// The code's plain stats, or null when the code does anything else. Inline, ahead of
    /// the row walk: every worn line and skill effect asks.
    const PlainStats* find(int code) const {
        if (code < 0 || code >= kIndexedOptionCodes) return nullptr;
        const std::uint8_t entry = entryOfCode[static_cast<std::size_t>(code)];
        return entry == kNotPlain ? nullptr : &entries[entry];
    }
};
extern const PlainStatsTable kPlainLineStats;
extern const PlainStatsTable kPlainSkillStats;

}  // namespace game
