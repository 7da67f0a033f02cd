#pragma once

#include <cstddef>
#include <optional>
#include <vector>

namespace game {

/// The factory's draws on the game's random seam. A fraction r is rand() in single
/// precision times 2^-31: it lies in [0, 1] and is exactly 1.0 for raw values of
/// 2^31 - 64 and above. Every integer result is truncated toward zero. Each function
/// says how many generator calls it makes; the order of draws is part of every roll.
class RandomDraws {
public:
    /// r (one draw).
    static float fraction();
    /// The same draw in double precision, where a rule scales it as a double.
    static double uniform();
    /// truncate(r x 100), 0-100 (one draw).
    static int percentile();
    /// lo-hi: truncate(lo + r x (hi - lo + 1)); hi + 1 only when r is 1 (one draw).
    static int range(int lo, int hi);
    /// wrap N: truncate(r x N) with 0 read as N, so 1..N (one draw).
    static int wrap(int n);
    /// Index truncate(r x n) into a list of n, the index n read as 0 (one draw).
    static int pickIndex(int n);
    /// S(hi): r1 < 0.5 counts up from 1, otherwise down from hi (two draws).
    static int skewed(int hi);
    /// Level 1-3 of a companion's skill line, SL (two draws).
    static int companionSkillLevel();
    /// Value of a set line over [min, max]: p1 picks the end it counts from (two draws).
    static int setValue(int min, int max);
    /// Level 1-3 of a set skill line (two draws).
    static int setSkillLevel();

    /// Takes a picked entry out of the list (one draw); none and no draw when empty.
    template <typename T>
    static std::optional<T> takeFrom(std::vector<T>& list) {
        if (list.empty()) return std::nullopt;
        const auto index = static_cast<std::size_t>(pickIndex(static_cast<int>(list.size())));
        T picked = list[index];
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
        return picked;
    }
    /// A picked entry, left in the list (one draw); none and no draw when empty.
    template <typename T>
    static std::optional<T> pickFrom(const std::vector<T>& list) {
        if (list.empty()) return std::nullopt;
        return list[static_cast<std::size_t>(pickIndex(static_cast<int>(list.size())))];
    }

    /// truncate toward zero of a single-precision result, wrapped into 32 bits so that
    /// results at or beyond 2^31 never overflow.
    static int truncate(float value);
};

}  // namespace game
