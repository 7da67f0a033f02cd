/*
 * Captures what additive steps gave a hero as differences, and replays those amounts later without
 * running the steps. Values read before and after a step are subtracted; addTo then puts the
 * difference into the calculator, where the hero's share waits until flush writes it. All sums
 * wrap at 32 bits, so subtracting and adding again restores the same value even after an overflow.
 */
#include "items/HeroAdditions.h"

#include <cstring>

#include "core/ScrambleForm.h"

namespace game {
namespace {

constexpr std::size_t kPotentialLines = HeroObject::kPotentialLines;

template <std::size_t N>
void addAll(std::array<std::int32_t, N>& sums, const std::array<std::int32_t, N>& amounts) {
    for (std::size_t n = 0; n < N; ++n) sums[n] = wrapAdd(sums[n], amounts[n]);
}

/// The added cells four at a time, wrapping: every kept step adds them all.
void addFours(AddedCells& sums, const AddedCells& amounts) {
    using Four = std::uint32_t __attribute__((vector_size(16)));
#pragma GCC unroll 16
    // Each pass copies four whole cells, so kCount must be a multiple of four. The unsigned lanes
    // wrap, matching wrapAdd.
    for (std::size_t n = 0; n < AddedCells::kCount; n += 4) {
        Four sum;
        Four amount;
        std::memcpy(&sum, &sums.cells[n], sizeof sum);
        std::memcpy(&amount, &amounts.cells[n], sizeof amount);
        sum += amount;
        std::memcpy(&sums.cells[n], &sum, sizeof sum);
    }
}

template <std::size_t N>
void subtractAll(std::array<std::int32_t, N>& values, const std::array<std::int32_t, N>& before) {
    // Adds the negated old value: 120 after and 100 before leaves 20.
    for (std::size_t n = 0; n < N; ++n) values[n] = wrapAdd(values[n], wrapMul(before[n], -1));
}

void addToCell(IntCell& cell, std::int32_t amount) {
    // A zero amount leaves the cell unwritten.
    if (amount != 0) cell.set(wrapAdd(cell.get(), amount));
}

}  // namespace

// Reads the hero's own cells and not the pending ones, so amounts still waiting for a flush are
// absent. The order of stats, potential bonuses and water chance must match flush.
HeroAdditions HeroAdditions::read(const HeroObject& hero, const UpcState& state) {
    HeroAdditions values;
    auto& cells = values.hero.cells;
    for (std::size_t n = 0; n < kHeroStatCount; ++n) cells[n] = hero.stats[n].get();
    for (std::size_t n = 0; n < kPotentialLines; ++n) cells[AddedCells::kFirstPotentialBonus + n] = hero.potentialBonuses[n].get();
    cells[AddedCells::kWaterEffectChance] = hero.waterEffectChance.get();
    values.percent = state.percent;
    values.innateSkillBonus = state.innateSkillBonus;
    values.platinumPieces = state.platinumPieces;
    return values;
}

void HeroAdditions::subtract(const HeroAdditions& before) {
    subtractAll(hero.cells, before.hero.cells);
    subtractAll(percent, before.percent);
    innateSkillBonus = wrapAdd(innateSkillBonus, wrapMul(before.innateSkillBonus, -1));
    platinumPieces = wrapAdd(platinumPieces, wrapMul(before.platinumPieces, -1));
}

void HeroAdditions::addTo(UpcState& state) const {
    addFours(state.pending.added, hero);
    // Set even when the amounts are all zero; flush returns early without it. The sums below skip
    // the waiting stage and take effect at once.
    state.pending.any = true;
    addAll(state.percent, percent);
    state.innateSkillBonus = wrapAdd(state.innateSkillBonus, innateSkillBonus);
    state.platinumPieces = wrapAdd(state.platinumPieces, platinumPieces);
}

void HeroAdditions::flush(HeroObject& hero, UpcState& state) {
    PendingCells& pending = state.pending;
    if (!pending.any) return;
    const auto& cells = pending.added.cells;
    for (std::size_t n = 0; n < kHeroStatCount; ++n) addToCell(hero.stats[n], cells[n]);
    for (std::size_t n = 0; n < kPotentialLines; ++n) addToCell(hero.potentialBonuses[n], cells[AddedCells::kFirstPotentialBonus + n]);
    addToCell(hero.waterEffectChance, cells[AddedCells::kWaterEffectChance]);
    // Clearing both the amounts and the flag makes a second flush do nothing instead of adding
    // twice.
    pending = PendingCells{};
}

}  // namespace game
