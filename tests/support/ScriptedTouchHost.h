/*
 * Lets a test drive the map touch tracker without a real screen. The test fills the public fields
 * with the answers the tracker should get, feeds it touches, and then looks through the list of
 * calls for what the tracker decided. Actions such as taps, drops and pans leave a line in order.
 * Plain queries, icon picks, drop offers and floating-icon moves leave none.
 */
#pragma once

#include "screens/common/MapTouchTracker.h"

#include "engine/Geometry.h"

#include <map>
#include <string>
#include <vector>

namespace game {

// Answers for one view. The icon and drop answers do not depend on the point; only the bounds do.
struct TestView {
    engine::Rect bounds;
    bool hasIcon = false;
    bool accepts = false;
};

/// Stands in for a map screen: views with a bounding box, an icon under every point or none,
/// and a drop answer; every call the tracker makes is written down.
class ScriptedTouchHost : public MapTouchHost {
public:
    // Keyed by view tag. Being in the map is what makes a view open, so a test closes one by
    // erasing its entry.
    std::map<int, TestView> views;
    DraggedItemFacts item;
    bool itemPopupShown = false;
    bool tapsEnabled = true;
    bool mapHit = false;
    bool groundHit = false;
    bool discardTaken = true;
    // Stays as the test set it: panTo only writes its target down and does not move this.
    engine::Vec2 background{100.0f, 50.0f};
    std::vector<std::string> calls;

    void closeDetailPopups() override { calls.push_back("closeDetailPopups"); }
    bool isItemPopupShown() const override { return itemPopupShown; }
    bool isViewOpen(int tag) const override { return views.count(tag) != 0; }
    bool hasOpenViews() const override { return !views.empty(); }
    bool isInsideView(int tag, engine::Vec2 p) const override {
        const auto it = views.find(tag);
        // A tag that is not open is simply not hit, unlike in pickIcon and offerDrop, where at()
        // throws std::out_of_range for it.
        return it != views.end() && it->second.bounds.containsPoint(p);
    }
    bool isInsideOpenView(engine::Vec2 p) const override {
        for (const auto& [tag, view] : views)
            if (view.bounds.containsPoint(p)) return true;
        return false;
    }
    bool pickIcon(int tag, engine::Vec2) override { return views.at(tag).hasIcon; }
    void tapPickedIcon(engine::Vec2 p, int source) override { record("tap", source, p); }
    // Hands out the item every time, even one left at its defaults, so a drag started here is
    // never refused.
    std::optional<DraggedItemFacts> startDrag(engine::Vec2 p, int source) override {
        record("startDrag", source, p);
        return item;
    }
    void moveFloatingIcon(engine::Vec2) override {}
    void removeFloatingIcon() override { calls.push_back("removeFloatingIcon"); }
    bool offerDrop(int tag, engine::Vec2) override { return views.at(tag).accepts; }
    void applyDrop(int tag, DropSide side, engine::Vec2) override {
        // The side is written as its enum number.
        calls.push_back("applyDrop " + std::to_string(tag) + " " + std::to_string(static_cast<int>(side)));
    }
    void resetTouch(int tag) override { calls.push_back("resetTouch " + std::to_string(tag)); }
    bool discardFromBag(engine::Vec2) override {
        calls.push_back("discard");
        return discardTaken;
    }
    void toast(std::string_view text) override { calls.push_back("toast " + std::string(text)); }
    engine::Vec2 backgroundPosition() const override { return background; }
    void panTo(int x, int y) override { calls.push_back("panTo " + std::to_string(x) + "," + std::to_string(y)); }
    void noteMapPoint(engine::Vec2) override {}
    bool mapTapsEnabled() const override { return tapsEnabled; }
    bool tapGround(engine::Vec2) override {
        calls.push_back("tapGround");
        return groundHit;
    }
    bool tapMap(engine::Vec2) override {
        calls.push_back("tapMap");
        return mapHit;
    }

    // Needs the whole line to match, numbers included.
    bool called(const std::string& call) const {
        for (const auto& c : calls)
            if (c == call) return true;
        return false;
    }
    bool calledStartingWith(const std::string& prefix) const {
        // rfind with position 0 tests only the start of the line. The prefix "tap" also matches
        // "tapGround" and "tapMap"; "tap " with the space finds icon taps alone.
        for (const auto& c : calls)
            if (c.rfind(prefix, 0) == 0) return true;
        return false;
    }

private:
    // Coordinates lose their fraction: a tap from source 3 at (10.9, 20.2) is written as "tap 3
    // 10,20".
    void record(const std::string& name, int source, engine::Vec2 p) {
        calls.push_back(name + " " + std::to_string(source) + " " + std::to_string(static_cast<int>(p.x)) + "," +
                        std::to_string(static_cast<int>(p.y)));
    }
};

}  // namespace game
