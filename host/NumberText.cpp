/*
 * Turns words from the command line or a script into numbers with std::from_chars, which ignores
 * the locale, and returns nothing unless the whole text was used and the value is in range.
 */
#include "host/NumberText.h"

#include <charconv>
#include <cmath>

namespace host {

std::optional<double> parseFiniteNumber(std::string_view text) {
    double value = 0.0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // from_chars also reads "inf" and "nan", hence the isfinite check. "2s" reads as 2 but stops
    // before the s, so it is refused.
    if (text.empty() || error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<std::int64_t> parseWholeNumber(std::string_view text, std::int64_t low, std::int64_t high) {
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end || value < low || value > high) return std::nullopt;
    return value;
}

std::optional<double> parseGameSeconds(std::string_view text) {
    const std::optional<double> value = parseFiniteNumber(text);
    if (!value || *value < 0.0 || *value > kMaxGameSeconds) return std::nullopt;
    return value;
}

}  // namespace host
