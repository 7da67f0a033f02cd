#pragma once

#include <array>

namespace game {

// Meridians: eight channels of ten acupoints; a channel stores points, and acupoint b of
// channel c is open from T(c, b) points on.
inline constexpr int kChannels = 8;
inline constexpr int kAcupoints = 10;

/// T(c, b) = b(b+1)(b+2)(b+5) + 4c(c+1) + 20, c 1-8, b 1-10.
constexpr int meridianThreshold(int channel, int acupoint) {
    return acupoint * (acupoint + 1) * (acupoint + 2) * (acupoint + 5) + 4 * channel * (channel + 1) + 20;
}

/// A channel is full at its tenth acupoint.
constexpr int fullMeridian(int channel) { return meridianThreshold(channel, kAcupoints); }

/// Open acupoints 0-10 at `points`.
constexpr int openAcupoints(int channel, int points) {
    int open = 0;
    for (int b = 1; b <= kAcupoints; ++b)
        if (points >= meridianThreshold(channel, b)) open = b;
    return open;
}

static_assert(meridianThreshold(1, 1) == 64 && fullMeridian(1) == 19828);
static_assert(meridianThreshold(8, 1) == 344 && fullMeridian(8) == 20108);

}  // namespace game
