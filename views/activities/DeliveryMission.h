#pragma once

#include <array>

namespace game {

/// The rules of the delivery mission: the draw of a mission, whether an item's lines
/// meet it, and the three bonuses by the mission count. Every draw is one call of the
/// game's random seam, in the order written.
class DeliveryMission {
public:
    struct Mission {
        int target;  ///< `dtt`: the attribute code
        int value;   ///< `dtv`: the value to beat
    };
    /// An option line: attribute code and value.
    struct Line {
        int code;
        int value;
    };
    static constexpr int kLines = 6;

    /// a = floor(36 r) + 146, then the code and value by a (two draws).
    static Mission draw();
    /// Some line carries the target's code with a value above the required one.
    static bool matches(const std::array<Line, kLines>& lines, Mission mission);

    // --- bonuses, by the count after this mission (one draw each)
    static int silverBonus(int count);
    static int experienceBonus(int count);
    /// The experience the character gets of a bonus at its level.
    static int experienceAtLevel(int bonus, int level);
    /// The item's definition id: u = floor(100 r), and for "random" a second draw.
    static int itemBonus(int count);
};

}  // namespace game
