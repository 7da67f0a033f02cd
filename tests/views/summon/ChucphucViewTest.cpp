/*
 * Checks the ChucphucView popup, where a pointer is spun and stopped to fill up to five element
 * slots, and the LuckyTables lookups behind it. The table test needs no view; the others put what
 * they need in place, call show() and mostly press the view's buttons. stopAt() plays one whole
 * spin with scripted random draws, so a test can choose the sector where the pointer rests. The
 * script has to be set before the stop, because the stop itself draws the distance.
 */
#include "views/summon/ChucphucView.h"

#include <deque>
#include <string>
#include <vector>

#include "core/BlessingPoints.h"
#include "engine/Label.h"
#include "engine/Random.h"
#include "items/ScoreStacks.h"
#include "support/ScoreStackCards.h"
#include "views/summon/LuckyDrawFixture.h"
#include "views/summon/LuckyTables.h"

namespace {

using game::LuckyTables;

// Both sides of every border are probed: 71.9 still gives element 1 and 72 gives 2, so a sector
// includes its lower edge. Element numbers do not rise with the angle, since 144 gives 4 while 298
// gives 3.
TEST(BlessingTables, SectorsEndAt226And298AndChainsAwardSteeply) {
    const struct {
        float rotation;
        int element;
    } cases[] = {{1, 1}, {71.9f, 1}, {72, 2}, {143.9f, 2}, {144, 4}, {220, 4}, {225.9f, 4},
                 {226, 5}, {230, 5}, {295, 5}, {297.9f, 5}, {298, 3}, {300, 3}, {360, 3}};
    for (const auto& c : cases) EXPECT_EQ(LuckyTables::elementAt(c.rotation), c.element) << c.rotation;
    const int awards[] = {0, 1, 3, 10, 20, 50};
    for (int n = 0; n <= 5; ++n) EXPECT_EQ(LuckyTables::award(n), awards[n]) << n;
    // Slots count from 1 here, while the view's rewardOf() and element() count from 0. The pairs
    // sit on both sides of a threshold: in slot 4, 0.73 still gives item 707 and 0.74 gives 233
    // with max set.
    const struct {
        int slot;
        float x;
        int item;
        bool max;
    } rewards[] = {{1, 0.9f, 610, false}, {2, 0.03f, 233, false}, {2, 0.04f, 701, false}, {3, 0.139f, 701, false},
                   {3, 0.14f, 702, false}, {4, 0.73f, 707, false}, {4, 0.74f, 233, true}, {5, 0.1f, 233, false}};
    for (const auto& r : rewards) {
        const LuckyTables::Reward got = LuckyTables::slotReward(r.slot, r.x);
        EXPECT_EQ(got.item, r.item) << r.slot << " " << r.x;
        EXPECT_EQ(got.max, r.max) << r.slot << " " << r.x;
    }
}

class ChucphucViewTest : public summontest::LuckyDrawFixture<game::ChucphucView> {
protected:
    void SetUp() override {
        LuckyDrawFixture::SetUp();
        ASSERT_TRUE(game::BlessingPoints::write(character(), 5));
        resealCharacter();
    }
    game::ItemObject* stack(int amount) { return LuckyDrawFixture::stack(amount, 42); }
    /// Starts the pointer and stops it so that it comes to rest at `rest` degrees: a stop
    /// drawn at x = 0 travels 1000 degrees, turned in 29 ticks of 50, 49, ... 22 (1044).
    void stopAt(float rest, std::deque<int> after = {}) {
        ASSERT_TRUE(view_->rollButton()->isEnabled());
        view_->rollButton()->activate();
        ASSERT_TRUE(view_->isSpinning());
        // The 1044 degrees are two full turns and 324 more, so the start lies 324 behind the
        // wanted rest. For rest 300 that is -24, moved up to 336, and 336 + 1044 = 1380 comes back
        // to 300 after three full turns.
        float start = rest - 324.0f;
        if (start <= 0.0f) start += 360.0f;
        view_->pointer()->setRotation(start);
        std::deque<int> raws{0};
        raws.insert(raws.end(), after.begin(), after.end());
        engine::Random::script(raws);
        view_->rollButton()->activate();
        ASSERT_EQ(view_->distanceLeft(), 1000);
        // Counted by the speed left after each tick, 49 down to 21, 29 ticks make 1015 and 28 make
        // 994, so the 29th is the first to cover the 1000.
        for (int n = 0; n < 29; ++n) view_->updateSecond(0.05f);
        ASSERT_EQ(view_->pointer()->getRotation(), rest);
    }
    std::vector<int> amounts() {
        std::vector<int> all;
        for (game::ItemObject* item : player().bag)
            if (item->a.get() == game::ScoreStacks::kDefinition) all.push_back(testsupport::scoreAmount(item, character()));
        return all;
    }
    std::string line(int tag) const { return dynamic_cast<engine::Label*>(view_->getChildByTag(tag))->getString(); }
};

TEST_F(ChucphucViewTest, ThePointerRestsOnTheElementOfItsSectorAndTheFirstStopPays) {
    const struct {
        float rest;
        int element;
    } cases[] = {{220, 4}, {230, 5}, {295, 5}, {300, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rest);
        // The bag and its grid are emptied together, so that no stack or occupied cell of the
        // previous case is left when the new stack is placed.
        player().bag.clear();
        player().bagGrid.reset();
        stack(150);
        show();
        stopAt(c.rest);
        EXPECT_EQ(view_->element(0), c.element);
        EXPECT_EQ(view_->rewardOf(0), 610);
        EXPECT_EQ(amounts(), std::vector<int>{50});
        EXPECT_EQ(line(71), text(131) + " (" + LuckyTables::elementName(c.element) + ")");
        EXPECT_TRUE(view_->rollButton()->isEnabled()) << "the chain goes on for free";
    }
    // This goes on with the turn of the last case, whose first slot is already filled. The extra 0
    // is the draw that follows the distance.
    stopAt(300, {0});
    EXPECT_EQ(amounts(), std::vector<int>{50}) << "a later stop of the turn costs nothing";
}

TEST_F(ChucphucViewTest, AfterTheStopTheSpeedFallsByOneDownToFive) {
    stack(100);
    show();
    view_->rollButton()->activate();
    view_->updateSecond(0.05f);
    EXPECT_EQ(view_->pointer()->getRotation(), 50.0f) << "full speed until the stop";
    engine::Random::script({testsupport::rawFor(1.0)});
    view_->rollButton()->activate();
    ASSERT_EQ(view_->distanceLeft(), 1300);
    std::vector<int> speeds;
    while (view_->distanceLeft() > 0) {
        view_->updateSecond(0.05f);
        speeds.push_back(view_->speed());
    }
    std::vector<int> expected;
    // The speeds from 49 down to 6 add up to 1210 and the eighteen fives to 90, together the 1300
    // drawn, so the last tick lands exactly.
    for (int s = 49; s >= 6; --s) expected.push_back(s);
    expected.insert(expected.end(), 18, 5);
    EXPECT_EQ(speeds, expected);
    EXPECT_NE(view_->element(0), 0);
    view_->updateSecond(0.05f);
    EXPECT_EQ(view_->speed(), 5) << "the tick stopped at the landing";
}

TEST_F(ChucphucViewTest, FiveEqualElementsAwardFiftyOnceAndTheTurnResets) {
    stack(100);
    show();
    stopAt(100);
    // The middle draw of 0.5 gives item 705 in slots 1 to 3 and 233 in slot 4. Together with 610
    // from slot 0 these are the five items counted after the claim.
    for (int slot = 1; slot < 5; ++slot) stopAt(100, {testsupport::rawFor(0.5)});
    for (int slot = 0; slot < 5; ++slot) EXPECT_EQ(view_->element(slot), 2) << slot;
    EXPECT_EQ(view_->rewardOf(4), 233);
    EXPECT_EQ(view_->rewardOf(1), 705);
    EXPECT_FALSE(view_->rollButton()->isEnabled());
    ASSERT_TRUE(view_->claimButton()->isEnabled());
    view_->claimButton()->activate();
    // The 5 points written in SetUp plus the award of 50 for a chain of five.
    EXPECT_EQ(game::BlessingPoints::read(character()), 55);
    EXPECT_EQ(countInBag(610), 1);
    EXPECT_EQ(countInBag(705), 3);
    EXPECT_EQ(countInBag(233), 1);
    EXPECT_TRUE(checkWordsHold());
    EXPECT_EQ(toast(), "+50 " + text(192) + " " + text(308));
    EXPECT_EQ(view_->rewardOf(0), 0);
    EXPECT_EQ(view_->element(0), 0);
    EXPECT_FALSE(view_->claimButton()->isEnabled());
    view_->claimButton()->activate();
    EXPECT_EQ(game::BlessingPoints::read(character()), 55);
}

TEST_F(ChucphucViewTest, StacksOfSixtyAndSeventyPayAsZeroAndThirty) {
    stack(60);
    stack(70);
    show();
    stopAt(10);
    // A turn costs 100: the first stack gives all of its 60 and the second the remaining 40 of its
    // 70.
    EXPECT_EQ(amounts(), (std::vector<int>{0, 30}));
    EXPECT_EQ(countInBag(game::ScoreStacks::kDefinition), 2) << "the emptied stack stays";
}

TEST_F(ChucphucViewTest, AStopTheStacksNoLongerCoverTakesNothingAndFillsNoSlot) {
    stack(60);
    game::ItemObject* second = stack(70);
    show();
    view_->rollButton()->activate();
    // Both stacks together hold 130 and cover the price at the start of the spin. With the second
    // one no longer counting, 60 is left against a price of 100.
    second->ck.set(second->ck.get() + 1);  // the stack no longer counts mid-spin
    view_->rollButton()->activate();
    EXPECT_EQ(amounts(), (std::vector<int>{60, 70}));
    EXPECT_FALSE(view_->isSpinning());
    runFrames(120);  // the pointer's tick no longer runs
    EXPECT_EQ(view_->element(0), 0);
    EXPECT_FALSE(view_->rollButton()->isEnabled());
    EXPECT_FALSE(view_->claimButton()->isEnabled());
}

TEST_F(ChucphucViewTest, AClaimWhosePointsCannotBeStoredStillGrantsOnlyOnce) {
    // The points already stand at their maximum, so the award of this claim has no room. The test
    // then looks at the items, which must be handed out once even so.
    ASSERT_TRUE(game::BlessingPoints::write(character(), game::BlessingPoints::kMostPoints));
    resealCharacter();
    stack(100);
    show();
    stopAt(10);
    stopAt(100);  // another element ends the turn
    ASSERT_TRUE(view_->claimButton()->isEnabled());
    view_->claimButton()->activate();
    EXPECT_EQ(countInBag(610), 1);
    EXPECT_FALSE(view_->claimButton()->isEnabled());
    view_->claimButton()->activate();
    EXPECT_EQ(countInBag(610), 1);
}

TEST_F(ChucphucViewTest, ExchangeAndCloseReportToTheCity) {
    // show() empties the city's call list after adding the view, so the list compared below holds
    // what the two callbacks reported, in order.
    show();
    view_->menuGuideCallback();
    view_->menuCloseCallback();
    EXPECT_EQ(city_->calls, (std::vector<std::string>{"report 2038 1 0", "report 10000 0 0", "report 2038 0 0"}));
}

}  // namespace
