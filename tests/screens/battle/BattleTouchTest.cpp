/*
 * Checks how MapTouchTracker behaves under the battle's touch rules, without building a battle
 * screen. ScriptedTouchHost stands in for the map: a test first sets its views, carried item and
 * answers, then sends the tracker a press, moves and a release for one finger. The outcome is read
 * from the calls the host recorded by name, or from the tracker's own state.
 */
#include "screens/battle/BattleTouchRules.h"
#include "support/ScriptedTouchHost.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using engine::Rect;
using engine::Vec2;

TEST(BattleTouch, ATapCountsOnlyWithinTwentyPointsOfItsPress) {
    struct Case {
        float endX;
        bool tapped;
    };
    // The limit is inclusive: a release at 320 is exactly 20 points from the press at 300 and
    // still taps, while 321 is 21 points away and does not.
    const Case kCases[] = {{300.0f, true}, {320.0f, true}, {321.0f, false}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.endX);
        ScriptedTouchHost map;
        MapTouchTracker tracker(map, battleTouchRules());
        tracker.touchBegan(0, {300, 200});
        tracker.touchEnded(0, {c.endX, 200});
        EXPECT_EQ(map.called("tapGround"), c.tapped);
        EXPECT_EQ(map.called("tapMap"), c.tapped);
    }
}

TEST(BattleTouch, GroundItemsAnswerBeforeFiguresAndKeepTheMapPress) {
    ScriptedTouchHost map;
    // With a hit on the ground the tap stops there. Left unset, as in the test above, the same tap
    // goes on to tapMap after tapGround.
    map.groundHit = true;
    MapTouchTracker tracker(map, battleTouchRules());
    tracker.touchBegan(0, {300, 200});
    tracker.touchEnded(0, {302, 200});
    EXPECT_TRUE(map.called("tapGround"));
    EXPECT_FALSE(map.called("tapMap"));
    EXPECT_TRUE(tracker.isMapTapBegun());
}

TEST(BattleTouch, SecondFingerNeitherPansNorPicksUp) {
    ScriptedTouchHost map;
    MapTouchTracker tracker(map, battleTouchRules());
    tracker.touchBegan(1, {600, 300});
    // A move of 200 points across and 100 down, far beyond the tap distance, so the lack of
    // panning is due to the finger's index 1.
    tracker.touchMoved(1, {400, 200});
    EXPECT_FALSE(tracker.isPanning());

    ScriptedTouchHost hero;
    // The press at (500, 200) falls inside this view, which spans 400 to 600 across and 100 to 300
    // down, so a pick-up would be possible by place.
    hero.views[2008] = {Rect(400, 100, 200, 200), true, false};
    MapTouchTracker picker(hero, battleTouchRules());
    picker.touchBegan(1, {500, 200});
    picker.touchMoved(1, {560, 200});
    EXPECT_FALSE(picker.isDragging());
}

TEST(BattleTouch, OnlyPackageItemsStayOffTheGround) {
    struct Case {
        int mark;
        int setGroup;
        bool laidDown;
    };
    // Mark 100 and a set group of 1 each keep the item off the ground on their own. Mark 130 is
    // laid down, so the rule is not a threshold at 100.
    const Case kCases[] = {{1, 0, true}, {130, 0, true}, {100, 0, false}, {1, 1, false}};
    for (const auto& c : kCases) {
        // Mark 1 occurs twice, so the group is added to tell the cases apart: 10, 1300, 1000 and
        // 11.
        SCOPED_TRACE(c.mark * 10 + c.setGroup);
        ScriptedTouchHost map;
        map.views[2008] = {Rect(400, 100, 200, 200), true, false};
        map.item = {0, c.mark, c.setGroup};
        MapTouchTracker tracker(map, battleTouchRules());
        tracker.touchBegan(0, {500, 200});
        tracker.touchMoved(0, {100, 50});
        tracker.touchEnded(0, {100, 50});
        // Exactly one of the two must happen: the item is offered to the ground, or view 2008
        // takes it back.
        EXPECT_EQ(map.called("discard"), c.laidDown);
        EXPECT_EQ(map.called("resetTouch 2008"), !c.laidDown);
    }
}

TEST(BattleTouch, AnItemTheGroundDidNotTakeGoesBackToItsViews) {
    ScriptedTouchHost map;
    map.views[2008] = {Rect(400, 100, 200, 200), true, false};
    // The host is still asked to take the item but declines, so both calls are expected here,
    // unlike in the test above.
    map.discardTaken = false;
    MapTouchTracker tracker(map, battleTouchRules());
    tracker.touchBegan(0, {500, 200});
    tracker.touchMoved(0, {100, 50});
    tracker.touchEnded(0, {100, 50});
    EXPECT_TRUE(map.called("discard"));
    EXPECT_TRUE(map.called("resetTouch 2008"));
}

TEST(BattleTouch, TheCitysFormationViewTakesNoPartOnTheMap) {
    ScriptedTouchHost map;
    // The view covers the whole 800 x 480 area and so lies under the press, yet no drag source may
    // be recorded.
    map.views[20881] = {Rect(0, 0, 800, 480), true, true};
    MapTouchTracker tracker(map, battleTouchRules());
    tracker.touchBegan(0, {500, 200});
    EXPECT_EQ(tracker.dragSourceTag(), 0);

    // A card dragged out of the summon view goes back to it alone.
    ScriptedTouchHost cards;
    cards.views[2068] = {Rect(400, 100, 200, 200), true, false};
    // Lies away from both the press and the release at (300, 400); even so, the card's return must
    // not reset it.
    cards.views[20881] = {Rect(0, 0, 100, 100), false, false};
    cards.item.state = 11;
    MapTouchTracker picker(cards, battleTouchRules());
    picker.touchBegan(0, {500, 200});
    picker.touchMoved(0, {520, 200});
    picker.touchEnded(0, {300, 400});
    EXPECT_TRUE(cards.called("resetTouch 2068"));
    EXPECT_FALSE(cards.called("resetTouch 20881"));
}

}  // namespace
}  // namespace game
