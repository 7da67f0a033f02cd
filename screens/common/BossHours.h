#pragma once

#include <algorithm>
#include <array>

namespace game {

/// When and where the timed bosses come out: both screens' clocks give hints by them.
class BossHours {
public:
    /// Local hours, each from :00 to :59.
    static constexpr std::array<int, 5> kHours{10, 14, 17, 21, 23};
    /// Levels of the training grounds the timed boss belongs to.
    static constexpr std::array<int, 5> kMapLevels{50, 60, 70, 80, 90};

    static bool isBossHour(int localHour) { return std::find(kHours.begin(), kHours.end(), localHour) != kHours.end(); }
    static bool isBossMapLevel(int level) { return std::find(kMapLevels.begin(), kMapLevels.end(), level) != kMapLevels.end(); }
};

}  // namespace game
