#include "items/HeroReset.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "core/GameConstants.h"
#include "items/HeroStatCells.h"

namespace game {
namespace {

using S = HeroStat;

struct OwnSetRow {
    int firstGroup;
    std::array<int, UpcState::kOwnGroups> pieceCounts;
};

// Hero types 1-35 in order.
constexpr std::array<OwnSetRow, 35> kOwnSets{{
    {7, {6, 6, 6, 10}},    {10, {6, 6, 5, 5}},    {14, {6, 6, 10, 10}},  {16, {6, 6, 5, 10}},   {19, {5, 6, 10, 10}},
    {21, {5, 6, 5, 10}},   {24, {5, 6, 6, 10}},   {27, {6, 6, 5, 10}},   {30, {6, 6, 10, 10}},  {32, {6, 6, 6, 10}},
    {35, {6, 10, 10, 10}}, {40, {6, 10, 10, 10}}, {45, {6, 10, 10, 10}}, {50, {6, 10, 10, 10}}, {55, {6, 10, 10, 10}},
    {60, {5, 10, 10, 10}}, {65, {5, 10, 10, 10}}, {70, {6, 10, 10, 10}}, {75, {6, 10, 10, 10}}, {80, {6, 10, 10, 10}},
    {85, {6, 5, 10, 10}},  {90, {5, 10, 10, 10}}, {95, {6, 10, 10, 10}}, {100, {5, 10, 10, 10}}, {105, {6, 5, 10, 10}},
    {110, {5, 10, 10, 10}}, {115, {6, 10, 10, 10}}, {120, {6, 10, 10, 10}}, {125, {6, 10, 10, 10}}, {130, {6, 5, 10, 10}},
    {135, {5, 10, 10, 10}}, {140, {6, 10, 10, 10}}, {145, {6, 10, 10, 10}}, {150, {6, 10, 10, 10}}, {155, {6, 10, 10, 10}},
}};
constexpr int kNoOwnSetPieces = 10;

// By the hero's element, Metal .. Fire.
struct ElementRow {
    S stat;
    std::array<int, kElementCount> byElement;
};
constexpr std::array<ElementRow, 5> kByElement{{
    {S::InnerAttack, {10, 20, 30, 20, 20}},
    {S::OuterAttack, {20, 20, 20, 20, 20}},
    {S::MaxLife, {100, 50, 40, 80, 90}},
    {S::MaxMana, {50, 80, 100, 80, 60}},
    {S::ExtraPool, {100, 100, 100, 80, 120}},
}};
constexpr int kResistanceEdge = 25;

// The same for every element; effect cells by the element of the cell.
struct FixedRow {
    S stat;
    int value;
};
constexpr std::array<FixedRow, 17> kFixed{{
    {S::CritChance, 5},        {S::Accuracy, 150},        {S::Dodge, 300},           {S::MoveSpeed, 10},
    {S::CritDamage, 20},       {S::InnerAttackSpeed, 10}, {S::OuterAttackSpeed, 10}, {S::EffectChance1, 30},
    {S::EffectChance2, 0},     {S::EffectChance3, 30},    {S::EffectChance4, 15},    {S::EffectChance5, 0},
    {S::EffectDuration1, 20},  {S::EffectDuration2, 0},   {S::EffectDuration3, 20},  {S::EffectDuration4, 10},
    {S::EffectDuration5, 0},
}};

constexpr int resetElement(int element) { return element >= 1 && element <= 4 ? element : kElementCount; }

constexpr bool isElementStat(S stat) {
    for (const auto& row : kByElement) {
        if (row.stat == stat) return true;
    }
    return stat >= S::Resistance1 && stat <= S::Resistance5;
}

constexpr int resistanceReset(S stat, int element) {
    const int k = static_cast<int>(stat) - static_cast<int>(S::Resistance1) + 1;
    if (k == elementAfter(element, 1)) return kResistanceEdge;                // the element it overcomes
    if (k == elementAfter(element, kElementCount - 1)) return -kResistanceEdge;  // the one that overcomes it
    return 0;
}

constexpr int valueFor(S stat, int element) {
    const int e = resetElement(element);
    for (const auto& row : kByElement) {
        if (row.stat == stat) return row.byElement[static_cast<std::size_t>(e - 1)];
    }
    if (stat >= S::Resistance1 && stat <= S::Resistance5) return resistanceReset(stat, e);
    for (const auto& row : kFixed) {
        if (row.stat == stat) return row.value;
    }
    return 0;
}

/// Every stat's reset value for each reset element (1-5), and which stats are reset by
/// element: worked out once here rather than by searching the rows for every cell.
struct ResetTable {
    std::array<std::array<int, kHeroStatCount>, kElementCount> values{};
    std::array<bool, kHeroStatCount> byElement{};
};
constexpr ResetTable makeResetTable() {
    ResetTable table;
    for (std::size_t n = 0; n < kHeroStatCount; ++n) {
        const auto stat = static_cast<S>(n);
        table.byElement[n] = isElementStat(stat);
        for (int e = 1; e <= kElementCount; ++e) table.values[static_cast<std::size_t>(e - 1)][n] = valueFor(stat, e);
    }
    return table;
}
constexpr ResetTable kReset = makeResetTable();

/// The stats of one reset group (fixed, or by element), in cell order.
template <bool ElementGroup>
constexpr auto groupStats() {
    constexpr std::size_t count = [] {
        std::size_t n = 0;
        for (const bool byElement : kReset.byElement) n += byElement == ElementGroup ? 1 : 0;
        return n;
    }();
    std::array<std::uint8_t, count> stats{};
    std::size_t at = 0;
    for (std::size_t n = 0; n < kHeroStatCount; ++n) {
        if (kReset.byElement[n] == ElementGroup) stats[at++] = static_cast<std::uint8_t>(n);
    }
    return stats;
}
static_assert(kHeroStatCount <= 256);
constexpr auto kFixedGroup = groupStats<false>();
constexpr auto kElementGroup = groupStats<true>();

const std::array<int, kHeroStatCount>& resetValues(int element) {
    return kReset.values[static_cast<std::size_t>(resetElement(element) - 1)];
}

// --- self-check: a weighted sum of the reset cells, with a checkpoint every ten cells

namespace k = constants;
constexpr std::size_t kCheckpointEvery = 10;
constexpr int kCheckpoints = 2 + static_cast<int>(kHeroStatCount / kCheckpointEvery);

constexpr std::uint32_t weightOf(std::size_t n) { return k::kUpcGuardSum[0] + k::kUpcGuardSum[1] * static_cast<std::uint32_t>(n); }

constexpr std::uint32_t expectedTotal(int element) {
    std::uint32_t sum = k::kUpcGuardSum[2];
    for (std::size_t n = 0; n < kHeroStatCount; ++n) sum += weightOf(n) * static_cast<std::uint32_t>(valueFor(static_cast<S>(n), element));
    return sum;
}
constexpr std::array<std::uint32_t, kElementCount> kExpectedTotals{expectedTotal(1), expectedTotal(2), expectedTotal(3),
                                                                   expectedTotal(4), expectedTotal(5)};

constexpr int kStageStart = k::kUpcGuardStages[0];
constexpr int kStageStep = k::kUpcGuardStages[1];
constexpr int kStageFinal = k::kUpcGuardStages[2];
static_assert(kStageStart + kCheckpoints * kStageStep != kStageFinal, "the final stage must not be reachable by steps alone");

}  // namespace

HeroReset::OwnSets HeroReset::ownSetsFor(int heroType) {
    if (heroType < 1 || heroType > static_cast<int>(kOwnSets.size())) {
        return {0, {kNoOwnSetPieces, kNoOwnSetPieces, kNoOwnSetPieces, kNoOwnSetPieces}};
    }
    const OwnSetRow& row = kOwnSets[static_cast<std::size_t>(heroType - 1)];
    return {row.firstGroup, row.pieceCounts};
}

bool HeroReset::isGuardComplete(const UpcState& state) { return state.guardStage == kStageFinal; }

bool HeroReset::resetHero(HeroObject& hero, bool buildSkills, int element) {
    state_.ownPieceCounts.fill(kNoOwnSetPieces);
    const OwnSets own = ownSetsFor(hero.a.get());
    state_.firstOwnGroup = own.firstGroup;
    state_.ownPieceCounts = own.pieceCounts;
    state_.buildSkills = buildSkills;
    state_.completeSet = false;
    state_.sets = SetTally{};
    for (auto& bonus : hero.potentialBonuses) bonus.set(0);

    const auto& values = resetValues(element);
    for (const std::uint8_t n : kFixedGroup) hero.stats[n].set(values[n]);
    for (const std::uint8_t n : kElementGroup) hero.stats[n].set(values[n]);
    for (auto& flag : hero.supportFlags) flag.set(false);
    hero.waterEffectChance.set(0);
    state_.guardStage = kStageStart;

    if (!readsBack(hero, element, false)) return false;
    state_.guardStage += kStageStep;
    if (!readsBack(hero, element, true)) return false;
    state_.guardStage += kStageStep;
    return checkchan(hero, element);
}

bool HeroReset::readsBack(const HeroObject& hero, int element, bool elementGroup) const {
    const auto& values = resetValues(element);
    const auto differs = [&](const auto& group) {
        for (const std::uint8_t n : group) {
            if (hero.stats[n].get() != values[n]) return true;
        }
        return false;
    };
    return elementGroup ? !differs(kElementGroup) : !differs(kFixedGroup);
}

bool HeroReset::checkchan(const HeroObject& hero, int element) {
    std::uint32_t sum = k::kUpcGuardSum[2];
    int stage = state_.guardStage;
    // A checkpoint after every ten cells, counted apart from the cells' reads.
    for (std::size_t first = 0; first < kHeroStatCount; first += kCheckpointEvery) {
        const std::size_t end = std::min(first + kCheckpointEvery, kHeroStatCount);
        for (std::size_t n = first; n < end; ++n) sum += weightOf(n) * static_cast<std::uint32_t>(hero.stats[n].get());
        if (end - first == kCheckpointEvery) stage += kStageStep;
    }
    state_.guardStage = stage;
    state_.guardSum = static_cast<int>(sum);
    const bool flagsClear = !hero.supportFlags[0].get() && !hero.supportFlags[1].get() && !hero.supportFlags[2].get() &&
                            hero.waterEffectChance.get() == 0;
    const int expectedStage = kStageStart + kCheckpoints * kStageStep;
    if (!flagsClear || sum != kExpectedTotals[static_cast<std::size_t>(resetElement(element) - 1)] ||
        state_.guardStage != expectedStage) {
        return false;
    }
    state_.guardStage = kStageFinal;
    return true;
}

}  // namespace game
