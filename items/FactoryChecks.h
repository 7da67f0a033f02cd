#pragma once

#include <cstdint>

#include "core/GameConstants.h"

namespace game {

/// Check arguments of the item factory: every caller forms them with these formulas
/// (32-bit wrapping) and the factory refuses a call whose argument differs.

/// newItem's first check, over the content choice, level, roll mode and definition id.
constexpr int newItemFirstCheck(int contentChoice, int level, int rollMode, int definitionId) {
    const auto* k = constants::kFactoryCheck;
    return static_cast<int>(k[0] * static_cast<std::uint32_t>(contentChoice) + k[1] * static_cast<std::uint32_t>(level) +
                            k[2] * static_cast<std::uint32_t>(rollMode) + k[3] * static_cast<std::uint32_t>(definitionId) +
                            k[4]);
}

/// newItem's second check, over the element argument.
constexpr int newItemSecondCheck(int element) {
    const auto* k = constants::kFactoryCheck;
    return static_cast<int>(k[5] * static_cast<std::uint32_t>(element) + k[6]);
}

/// addFridx's check, over the definition id and the source.
constexpr int addFridxCheck(int definitionId, int source) {
    const auto* k = constants::kFactoryCheck;
    return static_cast<int>(k[7] * static_cast<std::uint32_t>(definitionId) + k[8] * static_cast<std::uint32_t>(source) + k[9]);
}

}  // namespace game
