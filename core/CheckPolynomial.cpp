/*
 * Sets a polynomial's coefficients and its odd id factor, 2 x id + 1.
 */
#include "core/CheckPolynomial.h"

namespace game {

CheckPolynomial::CheckPolynomial(const CheckCoefficients& coefficients, std::int32_t recordId)
    : coefficients_(coefficients), idFactor_(2u * static_cast<std::uint32_t>(recordId) + 1u) {}

}  // namespace game
