#include "screens/city/CityTouchTracker.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace game {
namespace {

using engine::Rect;
using engine::Vec2;

struct TestView {
    Rect bounds;
    bool hasIcon = false;
    bool accepts = false;
};

/// Stands in for the city: views with a bounding box, an icon under every point or none,
/// and a drop answer; every call the tracker makes is written down.
class ScriptedCity : public CityTouchHost {
public:
    std::map<int, TestView> views;
    DraggedItemFacts item;
    bool itemPopupShown = false;
    bool tapsEnabled = true;
    bool mapHit = false;
    Vec2 background{100.0f, 50.0f};
    std::vector<std::string> calls;

    void closeDetailPopups() override { calls.push_back("closeDetailPopups"); }
    bool isItemPopupShown() const override { return itemPopupShown; }
    bool isViewOpen(int tag) const override { return views.count(tag) != 0; }
    bool hasOpenViews() const override { return !views.empty(); }
    bool isInsideView(int tag, Vec2 p) const override {
        const auto it = views.find(tag);
        return it != views.end() && it->second.bounds.containsPoint(p);
    }
    bool isInsideOpenView(Vec2 p) const override {
        for (const auto& [tag, view] : views)
            if (view.bounds.containsPoint(p)) return true;
        return false;
    }
    bool pickIcon(int tag, Vec2) override { return views.at(tag).hasIcon; }
    void tapPickedIcon(Vec2 p, int source) override { record("tap", source, p); }
    std::optional<DraggedItemFacts> startDrag(Vec2 p, int source) override {
        record("startDrag", source, p);
        return item;
    }
    void moveFloatingIcon(Vec2) override {}
    void removeFloatingIcon() override { calls.push_back("removeFloatingIcon"); }
    bool offerDrop(int tag, Vec2) override { return views.at(tag).accepts; }
    void applyDrop(int tag, DropSide side, Vec2) override {
        calls.push_back("applyDrop " + std::to_string(tag) + " " + std::to_string(static_cast<int>(side)));
    }
    void resetTouch(int tag) override { calls.push_back("resetTouch " + std::to_string(tag)); }
    void discardFromBag() override { calls.push_back("discard"); }
    void toast(std::string_view text) override { calls.push_back("toast " + std::string(text)); }
    Vec2 backgroundPosition() const override { return background; }
    void panTo(int x, int y) override { calls.push_back("panTo " + std::to_string(x) + "," + std::to_string(y)); }
    void noteMapPoint(Vec2) override {}
    bool mapTapsEnabled() const override { return tapsEnabled; }
    bool tapMap(Vec2) override {
        calls.push_back("tapMap");
        return mapHit;
    }

    bool called(const std::string& call) const {
        for (const auto& c : calls)
            if (c == call) return true;
        return false;
    }
    bool calledStartingWith(const std::string& prefix) const {
        for (const auto& c : calls)
            if (c.rfind(prefix, 0) == 0) return true;
        return false;
    }

private:
    void record(const std::string& name, int source, Vec2 p) {
        calls.push_back(name + " " + std::to_string(source) + " " + std::to_string(static_cast<int>(p.x)) + "," +
                        std::to_string(static_cast<int>(p.y)));
    }
};

/// The hero screen filling the whole design space, with an icon under the finger.
ScriptedCity heroScreenWithIcon() {
    ScriptedCity city;
    city.views[2008] = {Rect(0, 0, 800, 480), true, false};
    return city;
}

/// A small hero screen, so a drop can land outside every view.
ScriptedCity smallHeroScreenWithIcon() {
    ScriptedCity city;
    city.views[2008] = {Rect(400, 100, 200, 200), true, false};
    return city;
}

TEST(CityTouchTracker, TapOnAnIconOpensItsItemAtTheTouchUpPoint) {
    ScriptedCity city = heroScreenWithIcon();
    CityTouchTracker tracker(city);
    tracker.touchBegan(0, {500, 200});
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
        ScriptedCity city = heroScreenWithIcon();
        CityTouchTracker tracker(city);
        tracker.touchBegan(0, {500, 200});
        tracker.touchMoved(0, {500 + c.move, 200});
        EXPECT_EQ(tracker.isDragging(), c.picksUp);
        // A drag starts where the icon was picked, not where the finger is now.
        EXPECT_EQ(city.called("startDrag 2008 500,200"), c.picksUp);
        tracker.touchEnded(0, {500 + c.move, 200});
        EXPECT_EQ(city.calledStartingWith("tap "), !c.picksUp);
        EXPECT_FALSE(tracker.isDragging());
    }
}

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
        tracker.touchMoved(0, {450, 200});
        tracker.touchMoved(0, {c.dropX, 200});
        tracker.touchEnded(0, {c.dropX, 200});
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
    EXPECT_FALSE(city.called("discard"));
}

TEST(CityTouchTracker, DiscardOutsideEveryViewSparesProtectedItems) {
    struct Case {
        int mark;
        int setGroup;
        const char* toast;  // nullptr: discarded
    };
    const Case kCases[] = {
        {1, 0, nullptr},
        {100, 0, "toast Trang bị không thể vứt bỏ"},
        {130, 0, "toast Trang bị không thể vứt bỏ"},
        {131, 0, "toast Trang bị không thể vứt bỏ"},
        {132, 0, "toast Trang bị không thể vứt bỏ"},
        {1, 1, "toast Trang bị hoàng kim không thể vứt bỏ. Chỉ có thể bán vào cửa hàng"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.mark * 10 + c.setGroup);
        ScriptedCity city = smallHeroScreenWithIcon();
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
        EXPECT_TRUE(city.called("panTo 108,53"));
        tracker.touchEnded(0, {308, 203});
        EXPECT_FALSE(tracker.isPanning());
        EXPECT_FALSE(city.called("tapMap"));
    }
    {
        ScriptedCity city;
        CityTouchTracker tracker(city);
        tracker.touchBegan(0, {300, 200});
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
    tracker.touchBegan(0, {100, 50});
    tracker.touchMoved(0, {200, 50});
    EXPECT_FALSE(tracker.isPanning());
    EXPECT_FALSE(city.calledStartingWith("panTo"));
}

TEST(CityTouchTracker, TouchDownClosesDetailPopupsAndCanStillPan) {
    ScriptedCity city;
    CityTouchTracker tracker(city);
    tracker.touchBegan(0, {300, 200});
    EXPECT_TRUE(city.called("closeDetailPopups"));
    tracker.touchMoved(0, {320, 200});
    EXPECT_TRUE(tracker.isPanning());
}

}  // namespace
}  // namespace game
