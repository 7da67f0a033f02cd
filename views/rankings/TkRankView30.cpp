/*
 * Draws a knockout bracket from one flat table, the player's mapParams, which is read through
 * entry(). openTkRank adds the rows from the bottom up, then the joining lines, then the menu.
 * When the call marks the end, it first settles the result and shows the flag. rewardCode turns
 * that stored result into a code, so it depends on the mapId_ and won_ that openTkRank has set.
 */
#include "views/rankings/TkRankView30.h"

#include <vector>

#include "core/PlayerClass.h"
#include "core/PopupWidgets.h"
#include "core/TextFormat.h"
#include "core/WorldObject.h"
#include "engine/Label.h"

namespace game {
namespace {

constexpr float kPortraitScale = 0.75f;
constexpr float kLevelScale = 0.5f;
constexpr int kPortraitZ = 5;
constexpr int kLevelZ = 10;
constexpr int kMarkZ = 2;
constexpr engine::Color3B kMagenta{255, 0, 255};
// The table is three runs of 40: hero types from index 0, levels from 40 and rounds reached from
// 80. Entrant 7 is read at 7, 47 and 87.
constexpr int kLevels = 40;
constexpr int kRoundsReached = 80;
/// The upper line of row 1, the step between rows and the lower line below it.
constexpr float kFirstRowY = 95.0f;
constexpr float kRowStep = 100.0f;
constexpr float kLowerLine = 30.0f;

/// The centre of group `group` of row `round`: groups are 100 x 2^(round - 1) apart, so the
/// final's one group stands at 400.
float groupCentre(int round, int group) { return 50.0f * static_cast<float>(1 << (round - 1)) * static_cast<float>(2 * group + 1); }
float rowY(int round) { return kFirstRowY + kRowStep * static_cast<float>(round - 1); }

}  // namespace

TkRankView30* TkRankView30::create() { return engine::createAutoreleased<TkRankView30>(); }

// An index outside the table reads as 0, so with a short table an entrant without a round entry
// appears in no row.
int TkRankView30::entry(int index) const {
    const std::vector<std::int32_t>& table = player_->mapParams;
    return index >= 0 && static_cast<std::size_t>(index) < table.size() ? table[static_cast<std::size_t>(index)] : 0;
}

void TkRankView30::openTkRank(int worldMapId, bool end) {
    if (!player_ || !player_->worldDefs.objectForKey(worldMapId)) {
        // The board still closes.
        addMenuEnd(false);
        return;
    }
    mapId_ = worldMapId;
    const int currentRound = static_cast<int>(player_->mapRound.get());
    for (int round = 1; round <= kRounds; ++round) addRow(round, currentRound);
    addBracketLines();
    if (!end) {
        addMenuEnd(false);
        return;
    }
    if (mapId_ == kMap) {
        // Entry 80 is entrant 0, who stands for the player's whole squad: in round 3 a value of 3
        // wins and 2 loses.
        won_ = entry(kRoundsReached) >= currentRound;
        showFlag(won_);
    }
    addMenuEnd(true);
}

int TkRankView30::rewardCode() const {
    if (mapId_ != kMap) return 0;
    return won_ ? kWonCode : kLostCode;
}

void TkRankView30::addRow(int round, int currentRound) {
    int placed = 0;
    for (int entrant = 0; entrant < kEntrants; ++entrant) {
        if (entry(kRoundsReached + entrant) < round) continue;
        // Groups count only the entrants who pass the filter, so survivors close up to the left.
        // If teams 0 and 3 reach row 3, entrants 15 to 19 are placed 5 to 9 and form group 1.
        const int group = placed / kTeamSize;
        const int place = placed % kTeamSize;
        const float centre = groupCentre(round, group);
        const float upper = rowY(round);
        // Three on the upper line, two on the lower.
        const engine::Vec2 at = place < 3 ? engine::Vec2(centre - 30.0f + 30.0f * static_cast<float>(place), upper)
                                          : engine::Vec2(centre - 15.0f + 30.0f * static_cast<float>(place - 3), upper - kLowerLine);
        addEntrant(entrant, at);
        ++placed;
        // The final's row marks every entrant; the others mark a team once it is complete.
        if (round != kRounds && place != kTeamSize - 1) continue;
        // A team is judged by its fifth member: with current round 3, a team that reached 2 gets
        // the second image in rows 1 and 2.
        const bool out = round != kRounds && entry(kRoundsReached + entrant) < currentRound;
        engine::Sprite* mark = engine::Sprite::createWithSpriteFrameName(out ? "herotem2.png" : "herotem1.png");
        mark->setPosition(centre, upper);
        addChild(mark, kMarkZ);
    }
}

void TkRankView30::addEntrant(int entrant, engine::Vec2 at) {
    engine::Sprite* portrait = engine::Sprite::createWithSpriteFrameName(formatText("heroimg%d.png", entry(entrant)));
    portrait->setPosition(at);
    portrait->setScale(kPortraitScale);
    addChild(portrait, kPortraitZ);
    engine::Label* level = PopupWidgets::label(formatText("%d", entry(kLevels + entrant)), kLevelScale, {at.x, at.y - 25.0f});
    if (entrant == 0) level->setColor(kMagenta);
    addChild(level, kLevelZ, kLevelTag);
}

void TkRankView30::addBracketLines() {
    std::vector<std::pair<engine::Vec2, engine::Vec2>> lines;
    for (int round = 1; round < kRounds; ++round) {
        // Rows 1, 2 and 3 have 8, 4 and 2 groups. The final is left out because each pass joins a
        // row to the one above.
        const int groups = 8 >> (round - 1);
        for (int pair = 0; pair < groups / 2; ++pair) {
            const float left = groupCentre(round, 2 * pair);
            const float right = groupCentre(round, 2 * pair + 1);
            const float from = rowY(round);
            const float to = rowY(round + 1);
            lines.push_back({{left, from}, {left, to}});
            lines.push_back({{right, from}, {right, to}});
            // The crossbar's middle is the next row's group centre: centres 50 and 150 in row 1
            // meet at 100.
            lines.push_back({{left, to}, {right, to}});
        }
    }
    addLines(lines, kLinesZ);
}

}  // namespace game
