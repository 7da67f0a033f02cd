#pragma once

#include <cstdint>

#include "core/CharObject.h"
#include "core/GameConstants.h"

namespace game {

/// The check argument of getExp, computed at each call site.
constexpr int expCheck(int level) {
    return static_cast<int>(constants::kExpCheck[0] * static_cast<std::uint32_t>(level) + constants::kExpCheck[1]);
}

/// Experience needed at `level` to reach the next one; -1 for a wrong check argument.
int getExp(int level, int check);

/// 0 when `needed` is the experience requirement of `level` (and `sum` is level +
/// needed), else -1. Changes nothing.
int x9e(const CharObject* character, int level, int needed, int sum);

}  // namespace game
