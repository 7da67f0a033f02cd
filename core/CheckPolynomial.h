#pragma once

#include <cstdint>

namespace game {

/// Coefficients of one check-word formula: term i of a sum is weighted by
/// base + step x i; odd terms are also squared, neighbours multiplied.
struct CheckCoefficients {
    std::uint32_t base = 0;
    std::uint32_t step = 0;
    std::uint32_t square = 0;
    std::uint32_t cross = 0;
    std::uint32_t addend = 0;

    /// From a five-entry constants list (base, step, square, cross, addend).
    static constexpr CheckCoefficients from(const unsigned (&list)[5]) { return {list[0], list[1], list[2], list[3], list[4]}; }
};

/// A fixed polynomial over a record's cells, fed one cell at a time, in 32-bit
/// wrapping arithmetic:
///   addend + idFactor x sum(w_i x_i) + square x sum(x_i^2, i odd) + cross x sum(x_i x_(i-1)).
/// The id factor (2 x id + 1, never 0) makes records of different ids with equal cells differ.
class CheckPolynomial {
public:
    CheckPolynomial(const CheckCoefficients& coefficients, std::int32_t recordId);

    CheckPolynomial& add(std::int32_t cell) { return add(static_cast<std::uint32_t>(cell)); }
    CheckPolynomial& add(std::uint32_t cell);
    CheckPolynomial& add(bool flag) { return add(static_cast<std::uint32_t>(flag ? 1 : 0)); }

    std::uint32_t value() const;

private:
    CheckCoefficients coefficients_;
    std::uint32_t idFactor_ = 1;
    std::uint32_t index_ = 0;
    std::uint32_t previous_ = 0;
    std::uint32_t weighted_ = 0;
    std::uint32_t squares_ = 0;
    std::uint32_t products_ = 0;
};

// Inline: a recompute feeds every worn item's cells through here, and a call per cell
// costs more than the arithmetic.
inline CheckPolynomial& CheckPolynomial::add(std::uint32_t cell) {
    weighted_ += (coefficients_.base + coefficients_.step * index_) * cell;
    if ((index_ & 1u) != 0) squares_ += cell * cell;
    if (index_ > 0) products_ += previous_ * cell;
    previous_ = cell;
    ++index_;
    return *this;
}

inline std::uint32_t CheckPolynomial::value() const {
    return coefficients_.addend + idFactor_ * weighted_ + coefficients_.square * squares_ + coefficients_.cross * products_;
}

}  // namespace game
