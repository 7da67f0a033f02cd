/*
 * Shapes raw generator values into the rolls used elsewhere. Only fraction and uniform call the
 * generator; the integer rolls scale a fraction and pass it through truncate. Functions with two
 * draws take both before they branch, so the generator advances equally whichever branch is
 * chosen.
 */
#include "core/RandomDraws.h"

#include <cstdint>

#include "engine/Random.h"

namespace game {
namespace {

/// rand() draws lie in [0, kRandRange).
constexpr double kRandRange = 2147483648.0;
constexpr float kFractionScale = 1.0f / static_cast<float>(kRandRange);

}  // namespace

double RandomDraws::uniform() { return static_cast<double>(engine::Random::next()) / kRandRange; }

float RandomDraws::fraction() { return static_cast<float>(engine::Random::next()) * kFractionScale; }

int RandomDraws::percentile() { return truncate(fraction() * 100.0f); }

int RandomDraws::range(int lo, int hi) {
    const float r = fraction();
    // For 3-5 there are three values: r = 0.5 gives 3 + 1.5 = 4.5, hence 4.
    return truncate(static_cast<float>(lo) + r * static_cast<float>(hi - lo + 1));
}

int RandomDraws::wrap(int n) {
    const int value = truncate(fraction() * static_cast<float>(n));
    return value == 0 ? n : value;
}

int RandomDraws::pickIndex(int n) {
    const int index = truncate(fraction() * static_cast<float>(n));
    return index >= n ? 0 : index;
}

int RandomDraws::skewed(int hi) {
    const float r1 = fraction();
    const float r2 = fraction();
    const float span = static_cast<float>(hi - 1);
    // With hi = 10 and r2 = 0.25, counting up gives 3.25, hence 3, and counting down gives 7.75,
    // hence 7.
    if (r1 < 0.5f) return truncate(1.0f + r2 * span);
    return truncate(static_cast<float>(hi) - r2 * span);
}

int RandomDraws::companionSkillLevel() {
    const int p1 = percentile();
    const int p2 = percentile();
    // Level 3 takes two values of p2 in either branch, 84-85 here and 15-16 below; p1 decides
    // whether 1 or 2 is the common level.
    if (p1 < 51) {
        if (p2 <= 83) return 1;
        return p2 <= 85 ? 3 : 2;
    }
    if (p2 < 15) return 2;
    return p2 <= 16 ? 3 : 1;
}

int RandomDraws::setValue(int min, int max) {
    const int p1 = percentile();
    const float r2 = fraction();
    const float d = static_cast<float>(max - min);
    if (p1 < 50) return truncate(static_cast<float>(min) + r2 * d);
    return truncate(static_cast<float>(max) - r2 * d);
}

int RandomDraws::setSkillLevel() {
    const int p1 = percentile();
    const int p2 = percentile();
    // Level 3 takes six values of p2 either way: 55-60 here, 40-45 below.
    if (p1 <= 50) {
        if (p2 <= 54) return 1;
        return p2 <= 60 ? 3 : 2;
    }
    if (p2 <= 39) return 2;
    return p2 <= 45 ? 3 : 1;
}

int RandomDraws::truncate(float value) {
    // The float-to-integer conversion is only defined inside the target's range; go
    // through 64 bits and wrap explicitly.
    const auto wide = static_cast<std::int64_t>(value);
    // Going through unsigned keeps the low 32 bits, so 2147483648 comes out as -2147483648.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(wide)));
}

}  // namespace game
