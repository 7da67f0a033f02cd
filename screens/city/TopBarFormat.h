#pragma once

#include <string>

namespace game {

/// The character level from which the experience text turns into a percentage.
inline constexpr int kPercentExperienceLevel = 20;

/// Silver as the top bar shows it: the rest alone while there is no whole ten-thousand,
/// else ten-thousands, a point and the rest in four digits (12 and 345 show "12.0345").
std::string formatSilver(int tenThousands, int rest);

/// The experience text beside the bar: "value/maximum" below level 20, from level 20 the
/// share of the maximum in whole percent. A maximum of 0 or below shows 0 % rather than
/// dividing by it.
std::string formatExperience(int level, int value, int maximum);

}  // namespace game
