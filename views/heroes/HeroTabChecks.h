#pragma once

#include <cstdint>

#include "core/GameConstants.h"

namespace game {

// The check values the hero screen's right tabs keep beside what they show (32-bit
// wrapping), so that a cell changed behind a tab's back stops the action.

/// The meridians tab's word over its selection, the hero's type and the tab's salt.
constexpr std::uint32_t meridianSelectionWord(int channel, int open, int heroType, int salt) {
    const auto* k = constants::kHeroTabCheck;
    return k[0] * static_cast<std::uint32_t>(channel) + k[1] * static_cast<std::uint32_t>(open) +
           k[2] * static_cast<std::uint32_t>(heroType) + static_cast<std::uint32_t>(salt);
}

/// The meridians tab's word over the true qi it last read.
constexpr std::uint32_t cachedTrueQiWord(int trueQi) {
    const auto* k = constants::kHeroTabCheck;
    return k[0] * static_cast<std::uint32_t>(trueQi) + k[3];
}

/// Each count enters the cultivation tab's remaining total multiplied by this factor.
inline constexpr int kRemainingFactor = static_cast<int>(constants::kHeroTabCheck[4]);

/// The guard argument of the cultivation tab's beginItem.
constexpr int cultivationGuard(int itemId, int heroType) {
    const auto* k = constants::kHeroTabCheck;
    return static_cast<int>(k[5] * static_cast<std::uint32_t>(itemId) + k[6] * static_cast<std::uint32_t>(heroType));
}

}  // namespace game
