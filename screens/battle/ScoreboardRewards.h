#pragma once

namespace game {

class CharObject;

/// What one scoreboard reward gives: an item (0 none) with its creation value, silver
/// and an honour award of up to (or, at 1, exactly) that much leader honour.
struct ScoreboardReward {
    int itemId = 0;
    int creation = 0;
    int silver = 0;
    int honour = 0;
};

/// The scoreboard's reward kinds as data: the draws of each kind's item by the bonus
/// counter and the level, and its silver and honour.
class ScoreboardRewards {
public:
    /// Draws the reward of `kind` for a character of `level`; `wave` is the stage counter
    /// of the line-up. A kind whose draw asks for it advances the bonus counter `cpb`
    /// when that is a multiple of 8, with fresh check words.
    static ScoreboardReward draw(int kind, int level, CharObject& character, unsigned wave);
    /// The silver base by level.
    static int silverBase(int level);
};

}  // namespace game
