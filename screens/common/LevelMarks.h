#pragma once

#include <array>

namespace game {

/// The level achievements: an achievement is reached from its level on.
struct LevelMark {
    int fromLevel;
    int achievement;
};
inline constexpr std::array<LevelMark, 9> kLevelMarks{{
    {5, 10}, {15, 11}, {30, 12}, {45, 13}, {60, 14}, {75, 15}, {90, 16}, {105, 17}, {120, 18}}};

}  // namespace game
