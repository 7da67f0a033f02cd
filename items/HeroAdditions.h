#pragma once

#include <array>
#include <cstdint>

#include "core/HeroObject.h"
#include "items/UpcState.h"

namespace game {

/// The hero values and calculator sums that the calculator's additive steps add to. A
/// step that only adds to them, and reads none of them, adds the same amounts from the
/// same inputs whatever they held before, so what it added can be kept and added again.
struct HeroAdditions {
    std::array<std::int32_t, kHeroStatCount> stats{};
    std::array<std::int32_t, HeroObject::kPotentialLines> potentialBonuses{};
    std::int32_t waterEffectChance = 0;
    std::array<int, kPercentCount> percent{};
    int innateSkillBonus = 0;
    int platinumPieces = 0;

    /// The values as they stand.
    static HeroAdditions read(const HeroObject& hero, const UpcState& state);
    /// What was added since `before`: these values less those, wrapping.
    void subtract(const HeroAdditions& before);
    /// Adds them to the hero and the calculator, each stat written once.
    void addTo(HeroObject& hero, UpcState& state) const;
};

}  // namespace game
