#pragma once

#include "screens/common/MapTouchTracker.h"

namespace game {

class play;

/// The battle screen as the shared touch machine sees it: its open views, the map root it
/// pans within the map's bounds, and the map's taps (ground items, the squad's and the
/// enemy's units, portals). Bag icons are not picked up yet: no drag starts here.
class BattleTouchBridge : public MapTouchHost {
public:
    explicit BattleTouchBridge(play& owner) : screen_(owner) {}

    // --- popups and views
    void closeDetailPopups() override;
    bool isItemPopupShown() const override;
    bool isViewOpen(int tag) const override;
    bool hasOpenViews() const override;
    bool isInsideView(int tag, engine::Vec2 point) const override;
    bool isInsideOpenView(engine::Vec2 point) const override;
    bool pickIcon(int, engine::Vec2) override { return false; }

    // --- the picked icon
    void tapPickedIcon(engine::Vec2, int) override {}
    std::optional<DraggedItemFacts> startDrag(engine::Vec2, int) override { return std::nullopt; }
    void moveFloatingIcon(engine::Vec2) override {}
    void removeFloatingIcon() override {}
    bool offerDrop(int, engine::Vec2) override { return false; }
    void applyDrop(int, DropSide, engine::Vec2) override {}
    void resetTouch(int) override {}
    void discardFromBag() override {}
    void toast(std::string_view text) override;

    // --- the map
    engine::Vec2 backgroundPosition() const override;
    /// Each axis moves only strictly inside its pan bounds.
    void panTo(int x, int y) override;
    void noteMapPoint(engine::Vec2 point) override;
    bool mapTapsEnabled() const override { return true; }
    bool tapGround(engine::Vec2 point) override;
    bool tapMap(engine::Vec2 point) override;

    /// A design-space point in the map root's own space (the root is anchored at its centre).
    engine::Vec2 toMapPoint(engine::Vec2 point) const;

private:
    play& screen_;
};

}  // namespace game
