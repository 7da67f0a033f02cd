#pragma once

#include <span>

namespace game {

/// A band of percentiles up to `top` and the value it gives. A table lists its bands
/// in ascending order; its last band reaches 100 and so also takes p = 100.
struct PercentBand {
    int top = 100;
    int value = 0;
};

/// The value of the band that holds `p` (the last band for anything above it).
constexpr int bandValue(std::span<const PercentBand> bands, int p) {
    for (const PercentBand& band : bands) {
        if (p <= band.top) return band.value;
    }
    return bands.empty() ? 0 : bands.back().value;
}

}  // namespace game
