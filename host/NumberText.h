#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace host {

/// Longest stretch of game time one command line or script line may ask for (about 115 days),
/// so a frame count can never overflow.
inline constexpr double kMaxGameSeconds = 1.0e7;

/// The whole text as a finite decimal number ("2", "0.5", "-3"); nothing else, no spaces.
std::optional<double> parseFiniteNumber(std::string_view text);
/// The whole text as a whole decimal number within [low, high].
std::optional<std::int64_t> parseWholeNumber(std::string_view text, std::int64_t low, std::int64_t high);
/// Game time in seconds: a finite number from 0 to kMaxGameSeconds.
std::optional<double> parseGameSeconds(std::string_view text);

}  // namespace host
