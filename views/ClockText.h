#pragma once

#include <cstdint>
#include <string>

namespace game {

/// The clock lines the settings popup and the guide show: a caption, then the hour, the
/// minute, the day, the month and the four-digit year of a device-clock second in local
/// time ("Vào game: 08h:05p Ngày 15/12/2026").
class ClockText {
public:
    static std::string line(const std::string& caption, std::int64_t seconds);
    /// The device clock stands before a stored stamp: it was set back.
    static bool isBehind(std::uint32_t stamp);
};

}  // namespace game
