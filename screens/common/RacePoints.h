#pragma once

namespace game {

class CharObject;

/// The character's weekly race score (stat 214 for the week in stat 215).
class RacePoints {
public:
    /// Kinds the game awards: 1 and 2 from battles, 3 a single or triple summon, 30 a
    /// ten-fold summon; anything else counts as an ordinary event.
    /// addTrocyeu: false when a check word or guarded value fails, or the award would
    /// add more than 10 points (the points then stay as they were). Nothing is saved.
    static bool addTrocyeu(CharObject& character, int kind);

    /// The points after an award of `kind` to `points`, with r the uniform draw in [0, 1).
    static int awarded(int points, int kind, float r);

    static constexpr int kMostPerAward = 10;
};

}  // namespace game
