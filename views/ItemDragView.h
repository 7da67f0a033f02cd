#pragma once

#include "engine/Geometry.h"

namespace game {

class BagItemObject;
class HeroObject;
class ItemObject;

/// A popup view that holds items the player drags in and out of it with the city's touches.
/// Points are design-space points (800 x 480); left of x = 425 lies the view side, right of
/// it the embedded bag panel. A view that does not implement this never gives an icon and
/// never takes a drop.
class ItemDragView {
public:
    virtual ~ItemDragView() = default;

    // --- every item view
    /// The bag or slot icon under the point, or none.
    virtual BagItemObject* setTouchBegin(engine::Vec2 point) = 0;
    /// Offers a dropped item; true when this view took it (the city then applies its row).
    virtual bool setTouchEnd(BagItemObject* icon, ItemObject* item, engine::Vec2 point) = 0;
    /// The item leaves the view: its icon goes.
    virtual void removeTouch(BagItemObject* icon, ItemObject* item) = 0;
    /// The drop came to nothing: the icon goes back where it was.
    virtual void resetTouch(BagItemObject* icon, ItemObject* item) = 0;

    // --- follow-ups only some views need; nothing by default
    /// A drag of this item begins: the view frees the slot it stood in.
    virtual void updateItemTouchBegin(ItemObject*) {}
    /// The item behind a serial for views whose items are not all in the bag; none when unknown.
    virtual ItemObject* getItemByIdrd(int) { return nullptr; }
    /// Re-reads the view's slots after a drop (forge, exchange and fortune boxes).
    virtual void updateCheck() {}
    // Storage chests: they write their own file.
    virtual void addItemIn(ItemObject*) {}
    virtual void removeItemIn(ItemObject*) {}
    virtual void saveItemIn() {}
    /// Battle arrays: the line-up's numbers after a card slot changed.
    virtual void updateHeroUpcView() {}
    /// Hero screen: the hero whose worn items it shows; none elsewhere.
    virtual HeroObject* shownHero() const { return nullptr; }
};

}  // namespace game
