// The scoreboard's reward, the honour award, the gold-set purchase and the potion
// counters' refresh on the battle map.
#include <set>
#include <string>
#include <vector>

#include "core/RandomDraws.h"
#include "engine/Random.h"
#include "screens/battle/BattleFixture.h"
#include "screens/battle/ScoreboardRewards.h"

namespace {

// The numbers differ by direction: tests write these two honours with setStat(13) and setStat(14)
// but read them back as stat 33 and stat 34.
constexpr int kHonourFirst = 33;   ///< martial
constexpr int kHonourSecond = 34;  ///< leader

// Tests start with a trusted client and reach the battle through screen(). Once it has been
// called, they may use battle() for the same screen.
class BattleRewards : public battletest::BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        player().trustedClient.set(true);
    }
    game::play& screen() { return onMap50(); }
    // Runs a frame before looking, then asks for both halves of the change: the battle (tag 3)
    // gone from the root and character select (tag 10) present. A false answer alone therefore
    // does not prove that the battle still stands.
    bool left() {
        runFrames(1);
        return root()->getChildByTag(3) == nullptr && root()->getChildByTag(10) != nullptr;
    }
};

TEST_F(BattleRewards, TheScoreboardRewardPaysSilverByLevelAndLeaderHonour) {
    struct Case {
        int kind;
        long long least;
        long long most;
        int leastHonour;
        int mostHonour;
    };
    // Bounds are inclusive. At level 60 kind 401 has exactly twice the silver range of kind 402: 2
    // x 7000 = 14000 and 2 x 13999 = 27998.
    const Case kCases[] = {{402, 7000, 13999, 1, 1}, {401, 14000, 27998, 1, 5}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.kind);
        // Amounts are drawn at random, so several rounds are checked against the range. Silver and
        // honour go back to zero each time, which makes the balance equal to that round's reward.
        for (int round = 0; round < 5; ++round) {
            setStat(11, 60);
            setSilver(0);
            setStat(14, 0);
            screen().actionDelegate(2031, c.kind, 0, 0);
            ASSERT_FALSE(left());
            EXPECT_GE(silver(), c.least);
            EXPECT_LE(silver(), c.most);
            EXPECT_GE(stat(kHonourSecond), c.leastHonour);
            EXPECT_LE(stat(kHonourSecond), c.mostHonour);
            EXPECT_TRUE(checkWordsHold());
        }
    }
}

TEST_F(BattleRewards, TheScoreboardsHonourDoesNotAskWhetherTheClientIsTrusted) {
    screen();
    // Cleared after screen(), so that the map is entered while the client is still trusted and the
    // reward alone meets the changed flag.
    player().trustedClient.set(false);  // a failed server-time speed check in the city
    setStat(14, 0);
    // Kind 402 gives exactly one honour, which allows an equality below; kind 401 could give
    // anything from 1 to 5.
    screen().actionDelegate(2031, 402, 0, 0);
    ASSERT_FALSE(left());
    EXPECT_EQ(stat(kHonourSecond), 1) << "the battle's award has no trusted-client test";
    EXPECT_TRUE(checkWordsHold());
}

TEST_F(BattleRewards, TheBonusCounterAdvancesOnlyFromAMultipleOfEight) {
    struct Case {
        int before;
        int after;
    };
    // 16 is 2 x 8 and moves to 17, where a further draw leaves it. 99,999,992 is 8 x 12,499,999,
    // so the rule still holds for a large counter.
    for (const Case c : {Case{16, 17}, Case{17, 17}, Case{99'999'992, 99'999'993}}) {
        SCOPED_TRACE(c.before);
        character().cpb.set(c.before);
        // The counter was just written by hand; resealing first makes the check below speak for
        // the draw's own change.
        resealCharacter();
        game::ScoreboardRewards::draw(401, 60, character(), 0);
        EXPECT_EQ(character().cpb.get(), c.after);
        EXPECT_TRUE(checkWordsHold());
    }
}

TEST_F(BattleRewards, KindFourSixtyOneFromLevelOneHundredSixWithTheBonusGivesNoGoldSet) {
    std::set<int> items;
    for (int draw = 0; draw < 200; ++draw) {
        // Put back to a multiple of eight before each draw: were a draw to move it to 9, the later
        // ones would run without the bonus.
        character().cpb.set(8);
        items.insert(game::ScoreboardRewards::draw(461, 106, character(), 0).itemId);
    }
    // Equality of the sets asks for two things: both items turn up at least once in the 200 draws,
    // and no other item does.
    EXPECT_EQ(items, (std::set<int>{632, 908}));
}

TEST_F(BattleRewards, LeaderHonourAtItsCapTakesOneLastAwardAndThenRefuses) {
    // The cap is tested before the award and the sum is not clamped: 999,999 + 3 stands at
    // 1,000,002, and the next call returns 0 and adds nothing.
    setStat(14, 999'999);
    EXPECT_EQ(screen().addDanhvong(353, 3, false), 3);
    EXPECT_EQ(stat(kHonourSecond), 1'000'002);
    EXPECT_EQ(screen().addDanhvong(353, 3, false), 0);
    EXPECT_EQ(stat(kHonourSecond), 1'000'002);
    EXPECT_TRUE(checkWordsHold());
}

TEST_F(BattleRewards, AGoldSetPieceIsPaidInTheHonourOfItsGroup) {
    struct Case {
        int piece;
        int paid;
        int kept;
    };
    for (const Case c : {Case{710, kHonourFirst, kHonourSecond}, Case{950, kHonourSecond, kHonourFirst}}) {
        SCOPED_TRACE(c.piece);
        setStat(13, 20'000);
        setStat(14, 20'000);
        // The bag keeps the carrier item from the previous case, so the purchase is measured as
        // one more than before.
        const int carriers = countInBag(851);
        screen().actionDelegate(20391, c.piece, 0, 0);
        EXPECT_LT(stat(c.paid), 20'000);
        EXPECT_EQ(stat(c.kept), 20'000);
        EXPECT_EQ(countInBag(851), carriers + 1);
        EXPECT_TRUE(checkWordsHold());
    }
}

TEST_F(BattleRewards, AFullBagRefusesTheGoldSetBeforeAnyHonourIsTaken) {
    screen();
    setStat(14, 20'000);
    while (player().bagGrid.count() < player().bagGrid.size()) ASSERT_NE(giveItem(925), nullptr);
    // Empties the toast left by earlier steps, so the text read below can only come from the
    // refusal.
    clearToast();
    battle().actionDelegate(20391, 950, 0, 0);
    EXPECT_EQ(toast(), text(197));
    EXPECT_EQ(stat(kHonourSecond), 20'000);
    EXPECT_EQ(countInBag(851), 0);
    EXPECT_FALSE(left());
}

TEST_F(BattleRewards, BadCheckWordsAtARewardLeaveForCharacterSelect) {
    screen();
    setSilver(0);
    // One step off is enough to break the check words. Silver was zeroed beforehand, so any
    // payment made before leaving would show.
    character().ck.set(character().ck.get() + 1);
    battle().openReward(2031, 401);
    EXPECT_TRUE(left());
    EXPECT_EQ(silver(), 0);
}

TEST_F(BattleRewards, ARewardEmptiesTheBracketWhateverItsSource) {
    screen();
    for (const int source : {2031, 2001}) {
        SCOPED_TRACE(source);
        // Refilled for each source, since the first reward has already emptied it.
        player().mapParams.assign(120, 2);
        battle().openReward(source, 402);
        EXPECT_TRUE(player().mapParams.empty());
        EXPECT_FALSE(left());
    }
}

// The right-hand number stays at the 3 potions held on entry. The left one follows the bag down
// from 3 to 2, stays at 2 when five more are added, and reaches 0 once the bag is cleared, turning
// from green to red.
TEST_F(BattleRewards, ThePotionCounterFallsToWhatTheBagHoldsAndNeverRises) {
    game::ItemObject* potions = givePotions(601, 3);
    screen();
    EXPECT_EQ(counter(6)->getString(), "3/3");
    player().bag.eraseObject(potions);
    givePotions(601, 2);
    battle().actionDelegate(20000, 1, 601, 0);
    EXPECT_EQ(counter(6)->getString(), "2/3");
    EXPECT_EQ(counter(6)->getColor(), (engine::Color3B{0, 255, 0}));
    givePotions(601, 5);
    battle().actionDelegate(20000, 1, 601, 0);
    EXPECT_EQ(counter(6)->getString(), "2/3");
    player().bag.clear();
    battle().actionDelegate(20000, 1, 601, 0);
    EXPECT_EQ(counter(6)->getString(), "0/3");
    EXPECT_EQ(counter(6)->getColor(), (engine::Color3B{255, 0, 0}));
}

}  // namespace
