#pragma once

#include "screens/common/ItemDragBridge.h"
#include "screens/city/CityTouchTracker.h"

namespace game {

class city;

/// The city as its touch state machine sees it: the open views that hold items, the detail
/// popups, the floating icon and the map. Items travel by the city's drop table; a bag item
/// dropped outside every view is discarded.
class CityTouchBridge : public ItemDragBridge {
public:
    explicit CityTouchBridge(city& owner);

    // --- popups and views
    void closeDetailPopups() override;
    bool isItemPopupShown() const override;
    bool isViewOpen(int tag) const override;
    bool hasOpenViews() const override;
    bool isInsideView(int tag, engine::Vec2 point) const override;
    bool isInsideOpenView(engine::Vec2 point) const override;

    // --- the dragged item
    void moveFloatingIcon(engine::Vec2 point) override;
    bool discardFromBag(engine::Vec2 point) override;
    /// Only the discard refusals come here: none once the drag is void.
    void toast(std::string_view text) override;

    // --- the map
    engine::Vec2 backgroundPosition() const override;
    void panTo(int x, int y) override;
    void noteMapPoint(engine::Vec2 point) override;
    bool mapTapsEnabled() const override;
    bool tapMap(engine::Vec2 point) override;

protected:
    bool isScreenDragging() const override;
    void showFloatingIcon(engine::Sprite* icon, int serial) override;
    void hideFloatingIcon() override;
    /// The sale's effect and sound, the top bar's silver.
    void sold(engine::Vec2 point) override;
    MonterObject* figureOf(const HeroObject& hero) const override;

private:
    city& city_;
};

}  // namespace game
