/*
 * Builds and tests guarded cells for a form; holds() re-encodes the value through encode() and
 * compares cells.
 */
#include "core/ScrambleForm.h"

#include <limits>

namespace game {

std::optional<std::int32_t> ScrambleForm::encode(std::int64_t value) const {
    if (!isUsable()) return std::nullopt;
    // With M = 3, A = 2 and B = 5, value 4 gives 13, then cell 39.
    const __int128 inner = static_cast<__int128>(factor) * value + offset;
    const __int128 cell = inner * multiplier;
    if (cell < std::numeric_limits<std::int32_t>::min() || cell > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(cell);
}

bool ScrambleForm::isWellFormed(std::int32_t cell) const {
    // Widened first: INT32_MIN % -1 would overflow in 32 bits.
    return multiplier != 0 && static_cast<std::int64_t>(cell) % multiplier == 0;
}

bool ScrambleForm::holds(std::int32_t cell, std::int64_t value) const {
    const auto expected = encode(value);
    return expected.has_value() && *expected == cell;
}

}  // namespace game
