#pragma once

#include <cstdint>

#include "core/GameConstants.h"

namespace game {

/// The check word `lcck` that belongs to the combat power `lc` (32-bit wrapping). Whoever
/// writes `lc` stores this beside it; the city refuses to recompute a power whose check
/// word disagrees.
constexpr std::uint32_t combatPowerCheck(std::int32_t lc) {
    const auto value = static_cast<std::uint32_t>(lc);
    return constants::kLcCheck[0] * value * value + constants::kLcCheck[1] * value + constants::kLcCheck[2];
}

}  // namespace game
