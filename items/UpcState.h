#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "core/HeroObject.h"
#include "items/InputMemo.h"
#include "items/UpcDecoder.h"
#include "items/WornVerdicts.h"

namespace game {

class PlayerClass;

/// The percent accumulators, applied by the percentage step.
enum class PercentOf : std::size_t { InnerAttack, OuterAttack, MaxLife, MaxMana, ExtraPool, Accuracy, Dodge, Count };
inline constexpr std::size_t kPercentCount = static_cast<std::size_t>(PercentOf::Count);

/// The hero's worn set pieces, tallied once per recomputation at the first question
/// about them: every worn item asks, and the answer is the same for all of them.
struct SetTally {
    static constexpr std::size_t kPairedCells = 10;  ///< equipment cells 0-9 have partners
    static constexpr std::size_t kElements = 6;      ///< elements 1-5; 0 for none

    bool counted = false;
    /// Passing worn pieces with a definition, by equipment cell and element.
    std::array<std::array<int, kElements>, kPairedCells> pieces{};
};

/// The hero cells kept steps add to, by number: the stats, then the potential
/// bonuses, then the water effect chance, and one spare so whole groups of four are
/// added at once.
struct AddedCells {
    static constexpr std::size_t kFirstPotentialBonus = kHeroStatCount;
    static constexpr std::size_t kWaterEffectChance = kFirstPotentialBonus + HeroObject::kPotentialLines;
    static constexpr std::size_t kCount = kWaterEffectChance + 2;
    static_assert(kCount % 4 == 0);

    std::array<std::int32_t, kCount> cells{};
};

/// What kept steps add to the hero's cells, summed in plain integers and written to the
/// cells at once (HeroAdditions::flush) before a step reads them.
struct PendingCells {
    AddedCells added;
    bool any = false;
};

/// The hero stat calculator's own fields for one recomputation, in the calculator's
/// declaration order; every step reads and writes them.
struct UpcState {
    static constexpr std::size_t kOwnGroups = 4;
    static constexpr std::size_t kSpecialCells = 5;  ///< equipment cells 32-36
    static constexpr std::size_t kBeastCells = 2;    ///< equipment cells 145, 146

    int firstOwnGroup = 0;
    std::array<int, kOwnGroups> ownPieceCounts{};
    bool buildSkills = true;
    bool completeSet = false;
    SetTally sets;
    bool wearsItem210 = false;
    int tier10Count = -1;  ///< -1 until counted
    int guardStage = 0;
    int guardSum = 0;
    int platinumPieces = 0;
    std::array<int, kSpecialCells> specialCellSkills{};
    std::array<int, kBeastCells> beastCellSkills{};
    PlayerClass* player = nullptr;  ///< not owned
    std::array<int, kPercentCount> percent{};
    int innateSkillBonus = 0;
    /// The looks worn items chose in this recomputation (kWeaponLook, kMountLook).
    static constexpr std::uint8_t kWeaponLook = 1;
    static constexpr std::uint8_t kMountLook = 2;
    std::uint8_t looksChosen = 0;
    PendingCells pending;

    /// This recomputation's number, for answers kept from one to the next: a new
    /// number asks every kept answer to be compared with its cells again.
    std::uint64_t recomputation = nextRecomputation();
    /// Decodes guarded cells for the hero being recomputed.
    UpcDecoder decoder{recomputation};
    /// Each worn item's check words and decoded lines, read by every step.
    WornVerdicts worn{decoder, recomputation};

    int& percentOf(PercentOf which) { return percent[static_cast<std::size_t>(which)]; }
};

}  // namespace game
