#pragma once

namespace engine {

/// Frame times are summed in double; 60 frames of 1/60 s must reach exactly one second
/// despite rounding, so comparisons allow a tolerance far below one frame.
inline constexpr double kTimeTolerance = 1e-6;

inline bool reachedTime(double elapsed, double due) { return elapsed + kTimeTolerance >= due; }

/// The largest carry-over kept after a timer fires: just below one interval.
inline double capBelow(double interval) {
    const double cap = interval - 2 * kTimeTolerance;
    return cap > 0.0 ? cap : 0.0;
}

}  // namespace engine
