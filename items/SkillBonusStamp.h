#pragma once

namespace game {

class PlayerClass;
class SkillObjectOpen;

/// Bonus levels collected for a skill during one recomputation live in its definition's
/// bonus cell as the player's recalculation stamp plus the levels, so a value left by an
/// earlier recomputation (another stamp) is recognised and ignored.
class SkillBonusStamp {
public:
    static constexpr int kStep = 30;
    static constexpr int kWrapAbove = 1'999'999'899;
    static constexpr int kRestart = 100;
    static constexpr int kMostLevels = kStep - 1;

    /// Next recomputation's stamp: +30, back to 100 past the limit.
    static void advance(PlayerClass& player);
    /// Adds v levels; a cell left by another stamp, or already holding 30 or more, restarts at v.
    static void addBonusLevels(int stamp, SkillObjectOpen& skill, int levels);
    /// The levels collected under this stamp (0 outside 1-29); clears the cell.
    static int takeBonusLevels(int stamp, SkillObjectOpen& skill);
};

}  // namespace game
