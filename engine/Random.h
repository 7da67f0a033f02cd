#pragma once

#include <deque>

namespace engine {

/// The game's one source of randomness, behaving like the C library's rand()
/// (0 .. 2^31-1). Tests seed it or script the exact values it returns.
class Random {
public:
    static constexpr int kMax = 2147483647;

    static int next();
    static void seed(unsigned seed);
    /// Values returned, in order, before the generator is consulted again.
    static void script(std::deque<int> values);
    static void clearScript();
    /// How many values have been drawn since the last seed (scripted ones included).
    static long drawCount();
};

}  // namespace engine
