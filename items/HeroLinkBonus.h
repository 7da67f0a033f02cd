#pragma once

namespace game {

/// The bonus a further hero type gives (a bond): an option code and a value, drawn by
/// a percentile, for some codes a further percentile among equal steps, then a skewed
/// value S(hi). Hero-link items and rolled heroes draw it the same way.
class HeroLinkBonus {
public:
    int code = 0;
    int value = 0;

    /// Two to five draws: the percentile, the further percentile if any, then S(hi).
    static HeroLinkBonus draw();
};

}  // namespace game
