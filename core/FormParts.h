#pragma once

#include <algorithm>
#include <cstdint>

#include "core/ScrambleForm.h"

namespace game {

/// A signed record number as a 64-bit modular one.
constexpr std::uint64_t u64(std::int64_t v) { return static_cast<std::uint64_t>(v); }

/// M, A and B of a guarded cell in 64-bit modular arithmetic: taken mod 2^32 they are the
/// 32-bit wrapping values the cells use; for the small numbers the game hands out they
/// are exact, which lets the compiler prove that every stored range fits its cell.
struct FormParts {
    std::uint64_t multiplier = 0;
    std::uint64_t factor = 0;
    std::uint64_t offset = 0;

    constexpr ScrambleForm wrapped() const { return {wrap32(multiplier), wrap32(factor), wrap32(offset)}; }

    /// Whether M x (A x value + B) stays within 32 bits for every value of `range`, with
    /// M and A positive. Every part grows with the record's numbers, so parts worked out
    /// from their largest values give the largest cell.
    constexpr bool fitsExactly(ValueRange range) const {
        constexpr std::int64_t kLimit = 2147483647;
        const std::int64_t m = exact(multiplier);
        const std::int64_t a = exact(factor);
        if (m <= 0 || a <= 0) return false;
        const std::int64_t value = std::max(magnitude(range.min), magnitude(range.max));
        return a * value + magnitude(exact(offset)) <= kLimit / m;
    }

private:
    static constexpr std::int64_t exact(std::uint64_t v) { return static_cast<std::int64_t>(v); }
    static constexpr std::int64_t magnitude(std::int64_t v) { return v < 0 ? -v : v; }
};

}  // namespace game
