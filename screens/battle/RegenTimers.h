#pragma once

#include <cstdint>

#include "core/CharObject.h"
#include "core/GameConstants.h"

namespace game {

/// The timed 5 %-a-tick regeneration a potion starts, in battle-clock seconds, and the
/// check value kept beside the two timers so that a changed timer is noticed.
struct RegenTimers {
    static constexpr int kPotionSeconds = 15;

    int hpRegenSeconds = 0;
    int mpRegenSeconds = 0;
    std::uint32_t regenCheck = 0;

    /// Over both timers and the character's scramble key (32-bit wrapping).
    static std::uint32_t check(int hpSeconds, int mpSeconds, const CharObject& character) {
        const auto* k = constants::kRegenCheck;
        return k[0] * static_cast<std::uint32_t>(hpSeconds) + k[1] * static_cast<std::uint32_t>(mpSeconds) +
               k[2] * static_cast<std::uint32_t>(character.sch.get());
    }
    bool holds(const CharObject& character) const {
        return regenCheck == check(hpRegenSeconds, mpRegenSeconds, character);
    }
    void reseal(const CharObject& character) { regenCheck = check(hpRegenSeconds, mpRegenSeconds, character); }
};

}  // namespace game
