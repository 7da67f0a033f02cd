#pragma once

#include <span>

#include "engine/RefPtr.h"
#include "engine/RefVector.h"
#include "screens/common/MapTouchTracker.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace game {

class BagItemObject;
class HeroObject;
class HostScreen;
class ItemDragView;
class ItemObject;
class MonterObject;

/// Which lists a drop into a view carries the item between.
enum class DropLists {
    None,       ///< the item stays in its list; only its state changes
    CardSlots,  ///< the bag and the card-slot items
    WornItems,  ///< the bag and the worn items of the hero shown
    Chest,      ///< the chest keeps its own items and file
    Shop,       ///< a bag item is sold
};

/// What follows a drop a view took.
enum class AfterDrop { None, UpdateHeroUpcView, RecomputeHero, UpdateCheck, PotionRefresh };

/// One row of a screen's drop table: what a view's acceptance of a drop does to the item.
struct DropRow {
    int tag;
    bool verified;     ///< the item's check words must hold after removeTouch
    DropLists lists;
    int viewState;     ///< the state a bag item takes on the view side
    AfterDrop after;
    bool afterAlways;  ///< also when no side matched or nothing moved
};

/// The chest stores the state itself in addItemIn.
inline constexpr int kChestSetsState = -1;

/// The item half of a map screen's touch bridge, shared by city and battle screen: it keeps
/// the picked icon and the dragged item, shows or lifts the item, and carries it between the
/// lists by the screen's drop table when a view takes a drop. The screen's own dragging flag
/// stays the truth: once the screen dropped the drag (a view closed meanwhile), the drop that
/// follows moves and lays down nothing.
class ItemDragBridge : public MapTouchHost {
public:
    ItemDragBridge(HostScreen& screen, std::span<const DropRow> dropRows);
    ~ItemDragBridge() override;
    ItemDragBridge(const ItemDragBridge&) = delete;
    ItemDragBridge& operator=(const ItemDragBridge&) = delete;

    // --- the picked icon and the dragged item
    bool pickIcon(int tag, engine::Vec2 point) override;
    /// A tap on the icon: its item's popup, with the hero screen's hero and worn items when open.
    void tapPickedIcon(engine::Vec2 point, int sourceTag) override;
    std::optional<DraggedItemFacts> startDrag(engine::Vec2 point, int sourceTag) override;
    void removeFloatingIcon() override;
    bool offerDrop(int tag, engine::Vec2 point) override;
    void applyDrop(int tag, DropSide side, engine::Vec2 point) override;
    void resetTouch(int tag) override;
    /// The touch ended with no drag going on: the icon and item are no longer held.
    void forgetDrag();
    /// The item carried now; none between drags and once the screen dropped the drag.
    ItemObject* draggedItem() const { return draggedItem_.get(); }

protected:
    // --- what differs between the screens
    /// The screen's dragging flag.
    virtual bool isScreenDragging() const = 0;
    /// Puts the floating icon up on the screen and raises the dragging flag.
    virtual void showFloatingIcon(engine::Sprite* icon, int serial) = 0;
    /// Takes the floating icon down and clears the dragging flag.
    virtual void hideFloatingIcon() = 0;
    /// The shop took a bag item, which leaves the bag right after.
    virtual void sold(engine::Vec2) {}
    /// The map figure of a hero whose worn items changed; none when it has none.
    virtual MonterObject* figureOf(const HeroObject& hero) const = 0;
    /// A potion came into or left the bag.
    virtual void refreshPotions(int) {}

    /// Takes the dragged bag item out of the bag: the hero screen forgets its icon and its cells
    /// are freed. None when nothing is dragged or the item is not in the bag.
    engine::RefPtr<ItemObject> takeFromBag();
    bool checkWordsHold(ItemObject* item) const;
    ItemDragView* dragView(int tag) const;
    HostScreen& screen() const { return screen_; }

private:
    /// The item behind the picked icon, as the source view knows it.
    ItemObject* findItem(int sourceTag) const;
    /// Carries the dragged item across the line by the view's row; false when nothing moved.
    bool carry(const DropRow& row, DropSide side, ItemDragView& view, engine::Vec2 point);
    /// Moves the dragged item from list `from` to list `to` in state `state`.
    bool moveBetween(engine::RefVector<ItemObject>& from, engine::RefVector<ItemObject>& to, int state);
    void after(const DropRow& row, ItemDragView& view);
    void recomputeHero(HeroObject* hero);
    const DropRow* dropRow(int tag) const;

    HostScreen& screen_;
    std::span<const DropRow> dropRows_;
    engine::RefPtr<BagItemObject> pickedIcon_;
    engine::RefPtr<ItemObject> draggedItem_;
};

}  // namespace game
