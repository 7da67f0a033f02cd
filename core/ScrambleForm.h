#pragma once

#include <cstdint>
#include <optional>

namespace game {

/// Two's-complement wrap of a wide intermediate into 32 bits, without signed overflow.
constexpr std::int32_t wrap32(std::int64_t value) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(value)));
}
constexpr std::int32_t wrap32(std::uint64_t value) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(value)); }
constexpr std::int32_t wrapAdd(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
constexpr std::int32_t wrapMul(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}

/// Truncating division of 32-bit cells by one fixed divisor, by a multiply and a shift
/// with the rounded-up reciprocal 2^64 / |d|, which is exact for every 32-bit cell:
/// an item's fifteen line cells share the character's key, and a division per cell is
/// the costly part of reading them.
class CellDivisor {
public:
    explicit CellDivisor(std::int32_t divisor)
        : negative_(divisor < 0), magnitude_(divisor < 0 ? 0u - static_cast<std::uint32_t>(divisor) : static_cast<std::uint32_t>(divisor)),
          reciprocal_(magnitude_ > 1 ? ~std::uint64_t{0} / magnitude_ + 1 : 0) {}

    bool isZero() const { return magnitude_ == 0; }
    /// cell / divisor, truncated; 0 for a divisor of 0.
    std::int64_t quotient(std::int32_t cell) const {
        if (magnitude_ == 0) return 0;
        const bool negativeCell = cell < 0;
        const std::uint64_t dividend = negativeCell ? 0u - static_cast<std::uint32_t>(cell) : static_cast<std::uint32_t>(cell);
        const std::uint64_t unsignedQuotient =
            magnitude_ == 1 ? dividend : static_cast<std::uint64_t>((static_cast<unsigned __int128>(dividend) * reciprocal_) >> 64);
        const auto quotient = static_cast<std::int64_t>(unsignedQuotient);
        return negativeCell != negative_ ? -quotient : quotient;
    }

private:
    bool negative_;
    std::uint32_t magnitude_;
    std::uint64_t reciprocal_;
};

/// The range of values the game stores in a guarded field.
struct ValueRange {
    std::int32_t min = 0;
    std::int32_t max = 0;
};

/// The one shape of every guarded cell: cell = M x (A x value + B). M, A and B are
/// worked out from the record's own numbers in 32-bit wrapping arithmetic.
struct ScrambleForm {
    std::int32_t multiplier = 0;  ///< M
    std::int32_t factor = 0;      ///< A
    std::int32_t offset = 0;      ///< B

    /// A form with M or A of 0 cannot tell values apart; nothing is written with it.
    bool isUsable() const { return multiplier != 0 && factor != 0; }
    /// The cell for `value`; none when the form is unusable or the exact product leaves
    /// 32 bits (a wrapped cell would no longer decode, nor be a multiple of M).
    std::optional<std::int32_t> encode(std::int64_t value) const;
    /// ((cell / M) - B) / A with truncating division; 0 when a divisor is 0.
    std::int32_t decode(std::int32_t cell) const {
        if (multiplier == 0 || factor == 0) return 0;
        // A 32-bit division where it cannot overflow, and none for A = 1 (every item
        // form): the divisions are the costly part of a decode.
        return unscale(multiplier == -1 ? -static_cast<std::int64_t>(cell) : cell / multiplier);
    }
    /// decode() with the division by M done by `byMultiplier`, a divisor of this M
    /// worked out once for many cells.
    std::int32_t decode(std::int32_t cell, const CellDivisor& byMultiplier) const {
        if (byMultiplier.isZero() || factor == 0) return 0;
        return unscale(byMultiplier.quotient(cell));
    }
    /// Whether the cell is an exact multiple of M (never for M = 0).
    bool isWellFormed(std::int32_t cell) const;
    /// Whether the cell holds exactly the form of `value`.
    bool holds(std::int32_t cell, std::int64_t value) const;

private:
    /// (quotient - B) / A, the rest of a decode once the cell is divided by M.
    std::int32_t unscale(std::int64_t quotient) const {
        const std::int64_t unscaled = quotient - offset;
        if (factor == 1) return wrap32(unscaled);
        return wrap32(unscaled / factor);
    }
};


}  // namespace game
