/*
 * Turns the top bar's numbers into short texts, with no state kept between calls.
 */
#include "screens/city/TopBarFormat.h"

#include <cstdio>

namespace game {

std::string formatSilver(int tenThousands, int rest) {
    char text[32];
    if (tenThousands < 1)
        std::snprintf(text, sizeof text, "%d", rest);
    else
        std::snprintf(text, sizeof text, "%d.%.4d", tenThousands, rest);
    return text;
}

std::string formatExperience(int level, int value, int maximum) {
    char text[32];
    if (level < kPercentExperienceLevel) {
        std::snprintf(text, sizeof text, "%d/%d", value, maximum);
        return text;
    }
    // The cast drops the fraction, so 199 of 200 is 99.5 and shows 99%; 100% needs the full
    // maximum.
    const int percent =
        maximum > 0 ? static_cast<int>(static_cast<float>(value) * 100.0f / static_cast<float>(maximum)) : 0;
    std::snprintf(text, sizeof text, "%d%c", percent, '%');
    return text;
}

}  // namespace game
