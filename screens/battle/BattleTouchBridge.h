#pragma once

#include "screens/common/ItemDragBridge.h"

namespace game {

class play;

/// The battle screen as the shared touch machine sees it: its open views, the map root it
/// pans within the map's bounds, and the map's taps (ground items, the squad's and the
/// enemy's units, portals). Items travel by the battle's drop table; a bag item dropped
/// outside every view is laid on the ground, where tokens 906-908 work.
class BattleTouchBridge : public ItemDragBridge {
public:
    explicit BattleTouchBridge(play& owner);

    // --- popups and views
    void closeDetailPopups() override;
    bool isItemPopupShown() const override;
    bool isViewOpen(int tag) const override;
    bool hasOpenViews() const override;
    bool isInsideView(int tag, engine::Vec2 point) const override;
    bool isInsideOpenView(engine::Vec2 point) const override;

    // --- the dragged item
    void moveFloatingIcon(engine::Vec2 point) override;
    /// Lays the bag item on the ground under the point; a potion recounts the potions, a
    /// token 906-908 is used there.
    bool discardFromBag(engine::Vec2 point) override;
    /// Only the ground-drop refusals come here: none once the drag is void.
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

protected:
    bool isScreenDragging() const override;
    void showFloatingIcon(engine::Sprite* icon, int serial) override;
    void hideFloatingIcon() override;
    /// The first unit of the squad's side whose hero has the hero's serial.
    MonterObject* figureOf(const HeroObject& hero) const override;
    void refreshPotions(int definitionId) override;

private:
    play& screen_;
};

}  // namespace game
