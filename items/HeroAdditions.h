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
    AddedCells hero;
    std::array<int, kPercentCount> percent{};
    int innateSkillBonus = 0;
    int platinumPieces = 0;

    /// The values as they stand.
    static HeroAdditions read(const HeroObject& hero, const UpcState& state);
    /// What was added since `before`: these values less those, wrapping.
    void subtract(const HeroAdditions& before);
    /// Adds them to the calculator's sums, and to its pending cells for the hero.
    void addTo(UpcState& state) const;
    /// Writes the pending cells to the hero, each once, and clears them.
    static void flush(HeroObject& hero, UpcState& state);
};

}  // namespace game
