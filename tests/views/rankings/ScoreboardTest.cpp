// The two scoreboards of the battle screen: the side battles' ranked units, totals, time
// and end-mode flags, and the tournament's bracket, with the reports of their buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/AppObject.h"
#include "core/ListApp.h"
#include "core/MonterObjectOpen.h"
#include "engine/DrawNode.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/RefMap.h"
#include "views/rankings/EndOfBattleFixture.h"
#include "views/rankings/TkRankView.h"
#include "views/rankings/TkRankView30.h"

namespace {

using game::TkRankView;
using game::TkRankView30;

/// The frames of the sprites among a node's children, in order.
std::vector<std::string> framesOf(const engine::Node& node) {
    std::vector<std::string> frames;
    for (const engine::Node* child : node.getChildren())
        if (const auto* sprite = dynamic_cast<const engine::Sprite*>(child)) frames.push_back(sprite->getFrameName());
    return frames;
}
int count(const std::vector<std::string>& all, const std::string& one) {
    // Matches whole names, as does has below; part of a frame name or text does not count.
    return static_cast<int>(std::count(all.begin(), all.end(), one));
}
std::vector<std::string> textsOf(const engine::Node& node) {
    std::vector<std::string> texts;
    for (const engine::Node* child : node.getChildren())
        if (const auto* label = dynamic_cast<const engine::Label*>(child)) texts.push_back(label->getString());
    return texts;
}
bool has(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}
/// The menu's first button: the reward button in end mode, else the close button.
engine::MenuItemSprite* mainButton(const engine::Node& board) {
    // Gives null when there is no menu, when it is empty or when its first child is of another
    // kind, so callers can assert on it.
    auto* menu = dynamic_cast<engine::Menu*>(board.getChildByTag(game::ScoreboardView::kMenuTag));
    return menu && !menu->getChildren().empty() ? dynamic_cast<engine::MenuItemSprite*>(menu->getChildren().front()) : nullptr;
}
const engine::DrawNode* linesOf(const engine::Node& board) {
    for (const engine::Node* child : board.getChildren())
        if (const auto* lines = dynamic_cast<const engine::DrawNode*>(child)) return lines;
    return nullptr;
}

class TkRankViewTest : public rankingstest::EndOfBattleFixture {
protected:
    // Shows whatever the test has put into units_ so far, keyed by unit id. Each call adds a new
    // board and points board_ at it, so the helpers look at the latest one. The calls are cleared
    // before openTkRank, which keeps set-up reports out of the comparison.
    TkRankView* open(int map, int seconds, bool end) {
        engine::RefMap<game::MonterObject> units;
        for (game::MonterObject* made : units_) units.setObject(made->unitId.get(), made);
        board_ = game::PopupView::make<TkRankView>(host_, &player());
        host_->addChild(board_, 500, TkRankView::kTag);
        host_->calls.clear();
        board_->openTkRank(map, units, seconds, end);
        return board_;
    }
    /// Each row's six texts, top row first.
    std::vector<std::vector<std::string>> rows() const {
        std::vector<std::vector<std::string>> all;
        for (game::AppObject* row : board_->getList()->getRows()) all.push_back(textsOf(*row));
        return all;
    }
    void pressMain() {
        ASSERT_NE(mainButton(*board_), nullptr);
        mainButton(*board_)->activate();
    }

    TkRankView* board_ = nullptr;
};

// The units' arguments are hero type, place, score and level; a negative place is on the player's
// side. The 900 of type 126 and the 700 of type 111 enter neither the list nor the totals, which
// leaves 30 for the player and 50 + 10 = 60 for the other side.
TEST_F(TkRankViewTest, UnitsAreRankedByScoreWithTheSidesTotalsAndTheTimeLeft) {
    unit(1, -2, 30, 15);
    unit(2, 3, 50, 12);
    unit(126, 4, 900);   // left out
    unit(111, -5, 700);  // counted as a flag only
    unit(9999, 6, 10);   // no hero definition
    open(40, 95, false);
    const auto listed = rows();
    ASSERT_EQ(listed.size(), 3u);
    // Type 2 leads with 50 points, then type 1 with 30 and type 9999 with 10; the place number
    // stands before the name.
    EXPECT_EQ(listed[0][0], "1." + text(336));
    EXPECT_EQ(listed[0][3], "50");
    EXPECT_EQ(listed[1][0], "2." + text(335));
    EXPECT_EQ(listed[1][2], "Lv.15");
    EXPECT_EQ(listed[2][1], "--") << "an undefined hero type";
    EXPECT_EQ(board_->getFlagCount(), 1);
    const std::vector<std::string> texts = textsOf(*board_);
    EXPECT_TRUE(has(texts, "30")) << "the player's total";
    EXPECT_TRUE(has(texts, "60")) << "the other side's";
    // 95 s is one minute and 35 s; the second opening, with 5 s, shows that both parts are padded
    // to two digits.
    EXPECT_TRUE(has(texts, text(249) + ": 01:35"));
    EXPECT_TRUE(has(texts, text(299) + " " + world(40).name.str()));
    const engine::DrawNode* lines = linesOf(*board_);
    ASSERT_NE(lines, nullptr);
    EXPECT_EQ(lines->getPrimitiveCount(), 2u) << "both red lines in one node";
    open(40, 5, false);
    EXPECT_TRUE(has(textsOf(*board_), text(249) + ": 00:05"));
    pressMain();
    // Outside end mode the first button just closes the board and reports code 0.
    EXPECT_EQ(host_->calls, std::vector<std::string>{"report 2031 0 0"});
}

// The code is the map number times 10, plus 1 for a win or 2 for a loss: 40 won gives 401, 46 lost
// gives 462. A tie counts as a loss. Map 42 goes by flags instead of points: two flags win at 0 to
// 50 and one flag loses at 50 to 0. Map 44 shows no outcome and reports 0.
TEST_F(TkRankViewTest, EndModeFlagsTheOutcomeAndTheRewardButtonReportsItsCode) {
    struct Case {
        const char* what;
        int map;
        int ownScore;
        int otherScore;
        int flags;
        const char* flag;  ///< "" for none
        int code;
    };
    const Case kCases[] = {
        {"40 won", 40, 20, 10, 0, "gochienthang.png", 401},
        {"40 tied", 40, 10, 10, 0, "gothatbai.png", 402},
        {"46 lost", 46, 5, 10, 0, "gothatbai.png", 462},
        {"42 with 2 flags", 42, 0, 50, 2, "gochienthang.png", 421},
        {"42 with 1 flag", 42, 50, 0, 1, "gothatbai.png", 422},
        {"44: no reward code", 44, 50, 0, 0, "", 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // open shows all of units_, so the previous case's units must go first.
        units_.clear();
        unit(1, -2, c.ownScore);
        unit(1, 3, c.otherScore);
        // Each flag unit gets its own place, -10 and then -11, on the player's side.
        for (int k = 0; k < c.flags; ++k) unit(111, -10 - k);
        open(c.map, 0, true);
        const std::vector<std::string> frames = framesOf(*board_);
        // An empty flag expects neither frame; otherwise exactly one of the two is shown, and the
        // check below says which.
        EXPECT_EQ(count(frames, "gochienthang.png") + count(frames, "gothatbai.png"), *c.flag ? 1 : 0);
        if (*c.flag) {
            EXPECT_EQ(count(frames, c.flag), 1);
        }
        pressMain();
        EXPECT_EQ(host_->calls, std::vector<std::string>{"report 2031 " + std::to_string(c.code) + " 0"});
    }
}

// Both flag units are on the player's side; the other side's title gets what is left of three, 3 -
// 2 = 1.
TEST_F(TkRankViewTest, MapFortyTwoTitlesTheOtherSideWithTheFlagsItLacks) {
    unit(111, -2);
    unit(111, -3);
    open(42, 60, false);
    const std::string flag = player().monterDefs.objectForKey(111)->name.str();
    const std::vector<std::string> texts = textsOf(*board_);
    EXPECT_TRUE(has(texts, "Bang A (2 " + flag + ")"));
    EXPECT_TRUE(has(texts, "Bang B (1 " + flag + ")"));
}

// Even in end mode the board has a main button and reports 0, so the player can leave it.
TEST_F(TkRankViewTest, AMapWithoutARecordStillCloses) {
    open(34, 60, true);
    EXPECT_TRUE(board_->getList()->getRows().empty());
    pressMain();
    EXPECT_EQ(host_->calls, std::vector<std::string>{"report 2031 0 0"});
}

class TkRankView30Test : public rankingstest::EndOfBattleFixture {
protected:
    /// Entrant e of hero type e + 1 at level 10 + e, every one in round 1.
    void SetUp() override {
        EndOfBattleFixture::SetUp();
        // The 120 values are three blocks of 40, one value per entrant: types from 0, levels from
        // 40 and reached rounds from 80. Filling with 1 already puts all entrants in round 1, so
        // the loop only sets the first two blocks.
        player().mapParams.assign(120, 1);
        for (int e = 0; e < 40; ++e) {
            player().mapParams[static_cast<std::size_t>(e)] = e + 1;
            player().mapParams[static_cast<std::size_t>(40 + e)] = 10 + e;
        }
        player().mapRound.set(1);
    }
    // A team is five neighbouring entrants, so teams run from 0 to 7. Team 3 writes indexes 95 to
    // 99. All five get the same round, as a team moves on together.
    void reach(int team, int round) {
        for (int k = 0; k < 5; ++k) player().mapParams[static_cast<std::size_t>(80 + 5 * team + k)] = round;
    }
    TkRankView30* open(bool end) {
        board_ = game::PopupView::make<TkRankView30>(host_, &player());
        host_->addChild(board_, 500, TkRankView30::kTag);
        host_->calls.clear();
        board_->openTkRank(30, end);
        return board_;
    }
    std::vector<engine::Vec2> marksAt(const std::string& frame) const {
        std::vector<engine::Vec2> at;
        for (const engine::Node* child : board_->getChildren())
            if (const auto* sprite = dynamic_cast<const engine::Sprite*>(child); sprite && sprite->getFrameName() == frame)
                at.push_back(sprite->getPosition());
        return at;
    }
    // Portraits are counted by the start of their frame name, since the rest differs from hero to
    // hero.
    int portraits() const {
        int n = 0;
        for (const std::string& frame : framesOf(*board_)) n += frame.rfind("heroimg", 0) == 0 ? 1 : 0;
        return n;
    }

    TkRankView30* board_ = nullptr;
};

TEST_F(TkRankView30Test, BeforeAnyWinOnlyTheFirstRowIsFilled) {
    open(false);
    EXPECT_EQ(portraits(), 40);
    // One mark for each of the eight teams; none is out yet, so the other frame is absent.
    EXPECT_EQ(marksAt("herotem1.png").size(), 8u);
    EXPECT_TRUE(marksAt("herotem2.png").empty());
    const engine::DrawNode* lines = linesOf(*board_);
    ASSERT_NE(lines, nullptr);
    EXPECT_EQ(lines->getPrimitiveCount(), 21u);
    // The first hero's level in magenta, 25 under its portrait at (20, 95).
    for (const engine::Node* child : board_->getChildren())
        if (const auto* label = dynamic_cast<const engine::Label*>(child); label && label->getString() == "10") {
            // The levels run from 10 to 49, one per entrant, so the text "10" belongs to the first
            // entrant alone.
            EXPECT_EQ(label->getPosition(), engine::Vec2(20.0f, 70.0f));
            EXPECT_EQ(label->getColor(), (engine::Color3B{255, 0, 255}));
        }
}

TEST_F(TkRankView30Test, ATeamOutInRoundOneIsMarkedFromRoundTwo) {
    reach(0, 2);
    reach(3, 2);
    player().mapRound.set(2);
    open(false);
    // All 40 in the first row, plus the five heroes of each of teams 0 and 3 in the second.
    EXPECT_EQ(portraits(), 50);
    EXPECT_EQ(marksAt("herotem2.png").size(), 6u) << "the six teams out of round 1";
    // Each of the two remaining teams is marked once in each of two rows, 2 * 2 = 4.
    EXPECT_EQ(marksAt("herotem1.png").size(), 4u) << "the two still in, in rows 1 and 2";
}

// A team stands in each row up to the round it reached. Team 0 reached 4, team 2 reached 3 and
// team 1 reached 2.
TEST_F(TkRankView30Test, AfterTheFinalTheWinnersStandInEveryRowAndTheRewardIsWon) {
    reach(0, 4);
    reach(1, 2);
    reach(2, 3);
    player().mapRound.set(4);
    open(true);
    // The second row holds teams 0, 1 and 2, the third teams 0 and 2, and the last team 0 alone:
    // 40 + 15 + 10 + 5 = 70.
    EXPECT_EQ(portraits(), 40 + 15 + 10 + 5);
    EXPECT_EQ(marksAt("herotem1.png").size(), 1u + 1u + 1u + 5u) << "one team still in a row, and each finalist";
    for (const engine::Vec2 at : marksAt("herotem1.png")) {
        if (at.y == 395.0f) {
            EXPECT_EQ(at.x, 400.0f);
        }
    }
    EXPECT_EQ(count(framesOf(*board_), "gochienthang.png"), 1);
    mainButton(*board_)->activate();
    EXPECT_EQ(host_->calls, std::vector<std::string>{"report 2031 301 0"});
    // Only team 0's round is lowered, from 4 to 3, and the result turns from won to lost, so that
    // team's round decides the player's outcome. The codes follow the same pattern as the side
    // battles: map 30 gives 301 or 302.
    reach(0, 3);
    open(true);
    EXPECT_EQ(count(framesOf(*board_), "gothatbai.png"), 1);
    mainButton(*board_)->activate();
    EXPECT_EQ(host_->calls, std::vector<std::string>{"report 2031 302 0"});
}

}  // namespace
