#include "core/CheckPolynomial.h"

namespace game {

CheckPolynomial::CheckPolynomial(const CheckCoefficients& coefficients, std::int32_t recordId)
    : coefficients_(coefficients), idFactor_(2u * static_cast<std::uint32_t>(recordId) + 1u) {}

CheckPolynomial& CheckPolynomial::add(std::int32_t cell) { return add(static_cast<std::uint32_t>(cell)); }

CheckPolynomial& CheckPolynomial::add(std::uint32_t cell) {
    weighted_ += (coefficients_.base + coefficients_.step * index_) * cell;
    if ((index_ & 1u) != 0) squares_ += cell * cell;
    if (index_ > 0) products_ += previous_ * cell;
    previous_ = cell;
    ++index_;
    return *this;
}

std::uint32_t CheckPolynomial::value() const {
    return coefficients_.addend + idFactor_ * weighted_ + coefficients_.square * squares_ + coefficients_.cross * products_;
}

}  // namespace game
