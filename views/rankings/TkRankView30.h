#pragma once

#include "views/rankings/ScoreboardView.h"

namespace game {

/// The tournament's scoreboard (world map 30): a knockout bracket of 40 entrants in 8
/// teams of 5, the player's squad the first team, one row per round from the bottom up.
/// The table is the player record's map parameters: hero types, levels and the round
/// each entrant reached.
class TkRankView30 : public ScoreboardView {
public:
    static constexpr int kMap = 30;
    static constexpr int kEntrants = 40;
    static constexpr int kTeamSize = 5;
    static constexpr int kRounds = 4;
    static constexpr int kWonCode = 301;
    static constexpr int kLostCode = 302;
    static constexpr int kLevelTag = 10;

    static TkRankView30* create();

    void openTkRank(int worldMapId, bool end);

    std::string getDescription() const override { return "TkRankView30"; }

    TkRankView30() = default;

protected:
    int rewardCode() const override;

private:
    /// Row `round` (1-4): every entrant who reached it, in teams of five.
    void addRow(int round, int currentRound);
    void addEntrant(int entrant, engine::Vec2 at);
    void addBracketLines();
    int entry(int index) const;
};

}  // namespace game
