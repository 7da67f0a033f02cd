/*
 * Checks the touch rules without a real city. A CityTouchTracker is fed touches by finger number
 * and point, while a ScriptedTouchHost supplies the open views and the item and records each
 * request as a line of text. Tests set up the host first, send the touches, then look for lines
 * such as "startDrag 2008 500,200" or read the tracker's own flags. The tracker works on the host
 * it was given, so the host is declared first and outlives it. The side of a drop and the views to
 * put an item back in are static functions, checked as plain tables.
 */
#include "screens/city/CityTouchTracker.h"
#include "support/ScriptedTouchHost.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace game {
namespace {

using engine::Rect;
using engine::Vec2;

using ScriptedCity = ScriptedTouchHost;

/// The hero screen filling the whole design space, with an icon under the finger.
ScriptedCity heroScreenWithIcon() {
    ScriptedCity city;
    // After the bounds come whether an icon lies under the finger and whether the view accepts a
    // drop. It refuses here, so a test that wants a drop taken sets accepts itself.
    city.views[2008] = {Rect(0, 0, 800, 480), true, false};
    return city;
}

/// A small hero screen, so a drop can land outside every view.
ScriptedCity smallHeroScreenWithIcon() {
    ScriptedCity city;
    // Covers x 400 to 600 and y 100 to 300: a touch at (500, 200) finds the icon, a drop at (450,
    // 150) is inside, and one at (100, 50) is outside.
    city.views[2008] = {Rect(400, 100, 200, 200), true, false};
    return city;
}

TEST(CityTouchTracker, TapOnAnIconOpensItsItemAtTheTouchUpPoint) {
    ScriptedCity city = heroScreenWithIcon();
    CityTouchTracker tracker(city);
    tracker.touchBegan(0, {500, 200});
    // The source is noted at touch down, before it is known whether a tap or a drag will follow.
    // The lift sets it back to 0.
    EXPECT_EQ(tracker.dragSourceTag(), 2008);
    tracker.touchEnded(0, {503, 202});
    EXPECT_TRUE(city.called("tap 2008 503,202"));
    EXPECT_FALSE(city.calledStartingWith("startDrag"));
    EXPECT_FALSE(city.calledStartingWith("tapMap"));
    EXPECT_EQ(tracker.dragSourceTag(), 0);
}

TEST(CityTouchTracker, PicksUpOnlyAfterAMoveOfMoreThanSevenPoints) {
    struct Case {
        float move;
        bool picksUp;
    };
    constexpr Case kCases[] = {{7.0f, false}, {8.0f, true}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.move);
        // A new host for each case, because the records pile up and a startDrag from one case
        // would count in the next.
        ScriptedCity city = heroScreenWithIcon();
        CityTouchTracker tracker(city);
        tracker.touchBegan(0, {500, 200});
        tracker.touchMoved(0, {500 + c.move, 200});
        EXPECT_EQ(tracker.isDragging(), c.picksUp);
        // A drag starts where the icon was picked, not where the finger is now.
        EXPECT_EQ(city.called("startDrag 2008 500,200"), c.picksUp);
        tracker.touchEnded(0, {500 + c.move, 200});
        // The space after "tap" matters: without it a tapMap record would match too.
        EXPECT_EQ(city.calledStartingWith("tap "), !c.picksUp);
        EXPECT_FALSE(tracker.isDragging());
    }
}

// The side depends on the state as well as on x. A bag item goes to the view below 425, an item
// the view holds goes to the bag above it, and exactly 425 gives None. The exception is a stored
// chest item: state 22 at 425 is moved inside the chest.
TEST(CityTouchTracker, DropSideFollowsTheLineAtX425) {
    struct Case {
        int tag;
        int state;
        float x;
        DropSide side;
    };
    constexpr Case kCases[] = {
        {2008, 0, 424.0f, DropSide::ToView},     {2008, 0, 425.0f, DropSide::None},
        {2008, 0, 426.0f, DropSide::None},       {2008, 1, 426.0f, DropSide::ToBag},
        {2008, 1, 425.0f, DropSide::None},       {2008, 1, 424.0f, DropSide::None},
        {2012, 2, 426.0f, DropSide::ToBag},      {2012, 22, 425.0f, DropSide::InsideChest},
        {2012, 0, 424.0f, DropSide::ToView},     {2017, 0, 424.0f, DropSide::ToView},
        {2017, 0, 426.0f, DropSide::None},       {20881, 11, 426.0f, DropSide::ToBag},
        {2035, 3, 425.0f, DropSide::None},       {2023, 0, 424.0f, DropSide::ToView},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::to_string(c.tag) + " state " + std::to_string(c.state) + " x " + std::to_string(c.x));
        EXPECT_EQ(CityTouchTracker::dropSide(c.tag, c.state, c.x), c.side);
    }
}

TEST(CityTouchTracker, ScriptedDropsOnEachSideReachTheAcceptingView) {
    struct Case {
        int state;
        float dropX;
        // The number after the tag is the DropSide: 0 for None, 1 for ToBag, 2 for ToView.
        // Reordering that enum would break these strings.
        const char* applied;
    };
    constexpr Case kCases[] = {
        {0, 424.0f, "applyDrop 2008 2"},  // equip
        {0, 426.0f, "applyDrop 2008 0"},  // the bag panel takes it back, no list changes
        {1, 426.0f, "applyDrop 2008 1"},  // unequip
        {1, 425.0f, "applyDrop 2008 0"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.applied);
        ScriptedCity city = heroScreenWithIcon();
        city.views[2008].accepts = true;
        city.item.state = c.state;
        CityTouchTracker tracker(city);
        tracker.touchBegan(0, {500, 200});
        // Fifty points from the touch down, so the drag is already under way when the finger
        // reaches the drop point.
        tracker.touchMoved(0, {450, 200});
        tracker.touchMoved(0, {c.dropX, 200});
        tracker.touchEnded(0, {c.dropX, 200});
        // Side None is passed on as well, as 0. An accepting view hears of the drop even when
        // nothing is to move, which gives the forge its chance to recheck.
        EXPECT_TRUE(city.called(c.applied));
        EXPECT_TRUE(city.called("removeFloatingIcon"));
        EXPECT_FALSE(city.called("discard"));
        EXPECT_FALSE(tracker.isDragging());
    }
}

TEST(CityTouchTracker, SecondFingerEndsTheDragAndPutsTheItemBack) {
    ScriptedCity city = smallHeroScreenWithIcon();
    CityTouchTracker tracker(city);
    tracker.touchBegan(0, {500, 200});
    tracker.touchMoved(0, {520, 200});
    ASSERT_TRUE(tracker.isDragging());
    tracker.touchBegan(1, {50, 50});  // ignored while dragging
    tracker.touchEnded(1, {50, 50});  // outside every view
    EXPECT_FALSE(tracker.isDragging());
    EXPECT_TRUE(city.called("resetTouch 2008"));
    // A bag item let go out here by the finger that carries it could be discarded; another
    // finger's lift only breaks off the drag.
    EXPECT_FALSE(city.called("discard"));
}

TEST(CityTouchTracker, DiscardOutsideEveryViewSparesProtectedItems) {
    struct Case {
        int mark;
        int setGroup;
        const char* toast;  // nullptr: discarded
    };
    // Marks 100, 130, 131 and 132 share one refusal, while set group 1 has its own text even with
    // the harmless mark 1.
    const Case kCases[] = {
        {1, 0, nullptr},
        {100, 0, "toast Trang bị không thể vứt bỏ"},
        {130, 0, "toast Trang bị không thể vứt bỏ"},
        {131, 0, "toast Trang bị không thể vứt bỏ"},
        {132, 0, "toast Trang bị không thể vứt bỏ"},
        {1, 1, "toast Trang bị hoàng kim không thể vứt bỏ. Chỉ có thể bán vào cửa hàng"},
    };
    for (const auto& c : kCases) {
        // Packs both values into one number for the failure message: mark 100 with group 0 gives
        // 1000, mark 1 with group 1 gives 11.
        SCOPED_TRACE(c.mark * 10 + c.setGroup);
        ScriptedCity city = smallHeroScreenWithIcon();
        // The state comes first and has to be 0: worn and forge items are put back, not discarded,
        // so their mark and set group would not be tested.
        city.item = {0, c.mark, c.setGroup};
        CityTouchTracker tracker(city);
        tracker.touchBegan(0, {500, 200});
        tracker.touchMoved(0, {100, 50});
        tracker.touchEnded(0, {100, 50});
        EXPECT_EQ(city.called("discard"), c.toast == nullptr);
        if (c.toast) {
            EXPECT_TRUE(city.called(c.toast));
            EXPECT_TRUE(city.called("resetTouch 2008"));
        }
    }
}

TEST(CityTouchTracker, DropRefusedInsideAViewOrOfANonBagItemGoesBack) {
    struct Case {
        int state;
        Vec2 drop;
        const char* putBack;
    };
    const Case kCases[] = {
        {0, {450, 150}, "resetTouch 2008"},  // inside the refusing view
        {1, {100, 50}, "resetTouch 2008"},   // worn item outside: never discarded
        {3, {100, 50}, nullptr},             // forge item: its view is not open
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.state);
        ScriptedCity city = smallHeroScreenWithIcon();
        city.item.state = c.state;
        CityTouchTracker tracker(city);
        tracker.touchBegan(0, {500, 200});
        tracker.touchMoved(0, {520, 200});
        tracker.touchEnded(0, c.drop);
        EXPECT_FALSE(city.called("discard"));
        // For state 3 the only view to ask is 2035, which is not open, so no resetTouch may appear
        // at all, not even for 2008 where the drag began.
        EXPECT_EQ(city.calledStartingWith("resetTouch"), c.putBack != nullptr);
        if (c.putBack) {
            EXPECT_TRUE(city.called(c.putBack));
        }
    }
}

TEST(CityTouchTracker, PutBackAsksTheViewsOfTheItemsState) {
    struct Case {
        int state;
        std::vector<int> views;
    };
    // A bag item can be on show in many views, so state 0 lists nine; the other known states name
    // just the views that hold such items. States 2 and 22222 both lead to the chests, and 4
    // belongs to none and gives an empty list. The order is compared too.
    const Case kCases[] = {
        {0, {20881, 2068, 2008, 2012, 2035, 2025, 2040, 2023, 2017}},
        {1, {2008}}, {2, {2012}}, {22222, {2012}}, {3, {2035}}, {5, {2023}},
        {11, {20881, 2068}}, {44, {2025}}, {777, {2040}}, {4, {}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.state);
        const auto views = CityTouchTracker::putBackViews(c.state);
        EXPECT_EQ(std::vector<int>(views.begin(), views.end()), c.views);
    }
}

TEST(CityTouchTracker, ShopGoodsLeftOfTheLineNeitherPickUpNorTapTheMap) {
    ScriptedCity city;
    city.views[2017] = {Rect(0, 0, 800, 480), true, false};
    CityTouchTracker tracker(city);
    tracker.touchBegan(0, {300, 200});
    EXPECT_EQ(tracker.dragSourceTag(), 0);
    EXPECT_FALSE(tracker.isMapTapBegun());
    // The same view with the same icon flag, now at x = 500, is picked up. It is therefore the
    // side of the line that blocks the first touch, not the shop as such.
    tracker.touchBegan(0, {500, 200});
    EXPECT_EQ(tracker.dragSourceTag(), 2017);
}

TEST(CityTouchTracker, FreeMapPansAfterEightPointsAndTapsOtherwise) {
    {
        ScriptedCity city;
        CityTouchTracker tracker(city);
        tracker.touchBegan(0, {300, 200});
        tracker.touchMoved(0, {308, 203});
        EXPECT_TRUE(tracker.isPanning());
        // The finger moved by (8, 3), and the host's map starts at (100, 50), which gives (108,
        // 53).
        EXPECT_TRUE(city.called("panTo 108,53"));
        tracker.touchEnded(0, {308, 203});
        EXPECT_FALSE(tracker.isPanning());
        EXPECT_FALSE(city.called("tapMap"));
    }
    {
        ScriptedCity city;
        CityTouchTracker tracker(city);
        tracker.touchBegan(0, {300, 200});
        // Five points are too few to pan, so the lift still counts as a tap on the map.
        tracker.touchMoved(0, {305, 200});
        tracker.touchEnded(0, {305, 200});
        EXPECT_TRUE(city.called("tapMap"));
        EXPECT_FALSE(tracker.isMapTapBegun());  // nothing was hit
    }
}

TEST(CityTouchTracker, AnOpenViewKeepsTheMapStill) {
    ScriptedCity city;
    city.views[2008] = {Rect(400, 100, 200, 200), false, false};
    CityTouchTracker tracker(city);
    // The finger starts outside the view and moves a hundred points, far more than a pan needs, so
    // only the open view can be holding the map.
    tracker.touchBegan(0, {100, 50});
    tracker.touchMoved(0, {200, 50});
    EXPECT_FALSE(tracker.isPanning());
    EXPECT_FALSE(city.calledStartingWith("panTo"));
}

TEST(CityTouchTracker, TouchDownClosesDetailPopupsAndCanStillPan) {
    ScriptedCity city;
    CityTouchTracker tracker(city);
    tracker.touchBegan(0, {300, 200});
    // Asked for at touch down, without waiting for the lift. Closing the popups does not use up
    // the touch, so the same finger can go on to pan.
    EXPECT_TRUE(city.called("closeDetailPopups"));
    tracker.touchMoved(0, {320, 200});
    EXPECT_TRUE(tracker.isPanning());
}

}  // namespace
}  // namespace game
