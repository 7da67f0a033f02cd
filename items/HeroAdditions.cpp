#include "items/HeroAdditions.h"

#include "core/ScrambleForm.h"

namespace game {
namespace {

template <std::size_t N>
void subtractAll(std::array<std::int32_t, N>& values, const std::array<std::int32_t, N>& before) {
    for (std::size_t n = 0; n < N; ++n) values[n] = wrapAdd(values[n], wrapMul(before[n], -1));
}

template <std::size_t N>
void addAll(std::array<IntCell, N>& cells, const std::array<std::int32_t, N>& amounts) {
    for (std::size_t n = 0; n < N; ++n) {
        if (amounts[n] != 0) cells[n].set(wrapAdd(cells[n].get(), amounts[n]));
    }
}

}  // namespace

HeroAdditions HeroAdditions::read(const HeroObject& hero, const UpcState& state) {
    HeroAdditions values;
    for (std::size_t n = 0; n < kHeroStatCount; ++n) values.stats[n] = hero.stats[n].get();
    for (std::size_t n = 0; n < values.potentialBonuses.size(); ++n) values.potentialBonuses[n] = hero.potentialBonuses[n].get();
    values.waterEffectChance = hero.waterEffectChance.get();
    values.percent = state.percent;
    values.innateSkillBonus = state.innateSkillBonus;
    values.platinumPieces = state.platinumPieces;
    return values;
}

void HeroAdditions::subtract(const HeroAdditions& before) {
    subtractAll(stats, before.stats);
    subtractAll(potentialBonuses, before.potentialBonuses);
    subtractAll(percent, before.percent);
    waterEffectChance = wrapAdd(waterEffectChance, wrapMul(before.waterEffectChance, -1));
    innateSkillBonus = wrapAdd(innateSkillBonus, wrapMul(before.innateSkillBonus, -1));
    platinumPieces = wrapAdd(platinumPieces, wrapMul(before.platinumPieces, -1));
}

void HeroAdditions::addTo(HeroObject& hero, UpcState& state) const {
    addAll(hero.stats, stats);
    addAll(hero.potentialBonuses, potentialBonuses);
    if (waterEffectChance != 0) hero.waterEffectChance.set(wrapAdd(hero.waterEffectChance.get(), waterEffectChance));
    for (std::size_t n = 0; n < kPercentCount; ++n) state.percent[n] = wrapAdd(state.percent[n], percent[n]);
    state.innateSkillBonus = wrapAdd(state.innateSkillBonus, innateSkillBonus);
    state.platinumPieces = wrapAdd(state.platinumPieces, platinumPieces);
}

}  // namespace game
