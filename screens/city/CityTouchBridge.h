#pragma once

#include "engine/RefPtr.h"
#include "engine/RefVector.h"
#include "screens/city/CityTouchTracker.h"

namespace game {

class BagItemObject;
class HeroObject;
class ItemDragView;
class ItemObject;
class MonterObject;
class city;
/// One row of the drop table: what a view's acceptance of a drop does to the item.
struct CityDropRow;

/// The city as its touch state machine sees it: the open views that hold items, the detail
/// popups, the floating icon and the map. It keeps the picked icon and the dragged item and
/// carries the item between the lists when a view takes a drop. The city's own dragging
/// flag stays the truth: when the city dropped the drag (a view closed meanwhile), the
/// drop that follows moves and discards nothing.
class CityTouchBridge : public CityTouchHost {
public:
    explicit CityTouchBridge(city& owner);
    ~CityTouchBridge() override;
    CityTouchBridge(const CityTouchBridge&) = delete;
    CityTouchBridge& operator=(const CityTouchBridge&) = delete;

    // --- popups and views
    void closeDetailPopups() override;
    bool isItemPopupShown() const override;
    bool isViewOpen(int tag) const override;
    bool hasOpenViews() const override;
    bool isInsideView(int tag, engine::Vec2 point) const override;
    bool isInsideOpenView(engine::Vec2 point) const override;
    bool pickIcon(int tag, engine::Vec2 point) override;

    // --- the picked icon and the dragged item
    void tapPickedIcon(engine::Vec2 point, int sourceTag) override;
    std::optional<DraggedItemFacts> startDrag(engine::Vec2 point, int sourceTag) override;
    void moveFloatingIcon(engine::Vec2 point) override;
    void removeFloatingIcon() override;
    bool offerDrop(int tag, engine::Vec2 point) override;
    void applyDrop(int tag, DropSide side, engine::Vec2 point) override;
    void resetTouch(int tag) override;
    void discardFromBag() override;
    /// Only the discard refusals come here: none once the drag is void.
    void toast(std::string_view text) override;
    /// The touch ended with no drag going on: the icon and item are no longer held.
    void forgetDrag();

    // --- the map
    engine::Vec2 backgroundPosition() const override;
    void panTo(int x, int y) override;
    void noteMapPoint(engine::Vec2 point) override;
    bool mapTapsEnabled() const override;
    bool tapMap(engine::Vec2 point) override;

private:
    ItemDragView* dragView(int tag) const;
    /// The item behind the picked icon, as the source view knows it.
    ItemObject* findItem(int sourceTag) const;
    bool checkWordsHold(ItemObject* item) const;
    /// Carries the dragged item across the line by the view's row; false when nothing moved.
    bool carry(const CityDropRow& row, DropSide side, ItemDragView& view, engine::Vec2 point);
    /// Moves the dragged item from list `from` to list `to` in state `state`.
    bool moveBetween(engine::RefVector<ItemObject>& from, engine::RefVector<ItemObject>& to, int state);
    void sell(engine::Vec2 point);
    void recomputeHero(HeroObject* hero);
    MonterObject* figureOf(const HeroObject* hero) const;

    city& city_;
    engine::RefPtr<BagItemObject> pickedIcon_;
    engine::RefPtr<ItemObject> draggedItem_;
};

}  // namespace game
