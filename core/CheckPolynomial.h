#pragma once

#include <array>
#include <cstddef>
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

/// Sums over a record's cells that do not depend on the coefficients, so one pass over
/// the cells can give several check words (an item's two, for instance):
///   S0 = sum(x_i), S1 = sum(i x_i), squares = sum(x_i^2, i odd), products = sum(x_i x_(i-1)).
struct CheckSums {
    std::uint32_t plain = 0;
    std::uint32_t indexed = 0;
    std::uint32_t squares = 0;
    std::uint32_t products = 0;
    std::uint32_t count = 0;
    std::uint32_t last = 0;

    void add(std::uint32_t cell) {
        plain += cell;
        indexed += count * cell;
        if ((count & 1u) != 0) squares += cell * cell;
        if (count > 0) products += last * cell;
        last = cell;
        ++count;
    }
    /// The sums of N cells at once; a loop the compiler can unroll and vectorise.
    template <std::size_t N>
    static CheckSums of(const std::array<std::uint32_t, N>& cells) {
        CheckSums sums;
        // Unrolled: with N known the weights fold into constants.
#pragma GCC unroll 32
        for (std::size_t n = 0; n < N; ++n) {
            sums.plain += cells[n];
            sums.indexed += static_cast<std::uint32_t>(n) * cells[n];
        }
#pragma GCC unroll 32
        for (std::size_t n = 1; n < N; n += 2) sums.squares += cells[n] * cells[n];
#pragma GCC unroll 32
        for (std::size_t n = 1; n < N; ++n) sums.products += cells[n - 1] * cells[n];
        sums.count = static_cast<std::uint32_t>(N);
        if constexpr (N > 0) sums.last = cells[N - 1];
        return sums;
    }
    /// addend + idFactor x sum((base + step x i) x_i) + square x squares + cross x products,
    /// with the weighted sum taken apart as base x S0 + step x S1.
    std::uint32_t value(const CheckCoefficients& c, std::uint32_t idFactor) const {
        return c.addend + idFactor * (c.base * plain + c.step * indexed) + c.square * squares + c.cross * products;
    }
};

/// The factor that makes records of different ids with equal cells differ (2 x id + 1, never 0).
constexpr std::uint32_t checkIdFactor(std::int32_t recordId) { return 2u * static_cast<std::uint32_t>(recordId) + 1u; }

/// A fixed polynomial over a record's cells, fed one cell at a time, in 32-bit
/// wrapping arithmetic:
///   addend + idFactor x sum(w_i x_i) + square x sum(x_i^2, i odd) + cross x sum(x_i x_(i-1)).
class CheckPolynomial {
public:
    CheckPolynomial(const CheckCoefficients& coefficients, std::int32_t recordId)
        : coefficients_(coefficients), idFactor_(checkIdFactor(recordId)) {}

    CheckPolynomial& add(std::int32_t cell) { return add(static_cast<std::uint32_t>(cell)); }
    CheckPolynomial& add(std::uint32_t cell) {
        sums_.add(cell);
        return *this;
    }
    CheckPolynomial& add(bool flag) { return add(static_cast<std::uint32_t>(flag ? 1 : 0)); }

    std::uint32_t value() const { return sums_.value(coefficients_, idFactor_); }

private:
    CheckCoefficients coefficients_;
    std::uint32_t idFactor_ = 1;
    CheckSums sums_;
};

}  // namespace game
