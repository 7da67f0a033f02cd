/*
 * Follows one item from the touch on its icon to the drop, between views that keep their items in
 * different lists. pickIcon remembers the icon; then either tapPickedIcon opens its popup or
 * startDrag finds the item and shows a floating icon. offerDrop asks a view whether it takes the
 * item, and applyDrop uses that view's DropRow to choose the lists, the new state and the refresh
 * that follows. The remembered icon and item tie these calls together, so forgetDrag belongs at
 * the end. Items are matched by serial number and must pass their check words before a popup or a
 * drag starts.
 */
#include "screens/common/ItemDragBridge.h"

#include <array>
#include <cstdint>
#include <string>

#include "core/BagItemObject.h"
#include "core/HeroObject.h"
#include "core/HeroObjectOpen.h"
#include "core/ItemObject.h"
#include "core/ItemObjectOpen.h"
#include "core/MonterObject.h"
#include "core/PlayerClass.h"
#include "core/TextFormat.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "screens/common/HostScreen.h"
#include "views/ItemDragView.h"
#include "views/ViewTags.h"

namespace game {
namespace {

constexpr int kBagState = 0;
constexpr int kEquipmentBox = 632;
constexpr int kPotionType = 200;
constexpr int kIdTries = 5;
constexpr int kItemPopupCode = 9999;

/// Boxes of these acquisition marks show where they came from on their icon.
constexpr std::array<int, 4> kMarkedBoxes{100, 130, 131, 132};
/// Sources whose items are not all in the bag: they find the item themselves.
constexpr std::array<int, 4> kOwnItemSources{tags::kCubeView, tags::kTranphapBonusView, tags::kSummonView, tags::kHeroView};
/// Sources that free the item's slot when its drag begins.
constexpr std::array<int, 5> kFreeSlotSources{tags::kEventView, tags::kXamView, tags::kSmithyView0, tags::kCubeView, tags::kDatauView};

template <std::size_t N>
bool listed(const std::array<int, N>& table, int value) {
    for (const int entry : table)
        if (entry == value) return true;
    return false;
}

// Returns the first item with this serial, or null. The serial is what ties an icon to its item.
ItemObject* bySerial(const engine::RefVector<ItemObject>& list, int serial) {
    for (ItemObject* item : list)
        if (item->b.get() == serial) return item;
    return nullptr;
}

// Uses the marked frame only when both tests hold. For a definition with `a` 77 and `i` 632, an
// item with `m` 130 gets itemicon77_130.png, and one with `m` 5 gets itemicon77.png.
std::string floatingFrame(const ItemObjectOpen& definition, const ItemObject& item) {
    if (definition.i.get() == kEquipmentBox && listed(kMarkedBoxes, item.m.get()))
        return formatText("itemicon%d_%d.png", definition.a.get(), item.m.get());
    return formatText("itemicon%d.png", definition.a.get());
}

}  // namespace

// Keeps a reference to the screen and a span over the rows, not copies; both the screen and the
// row table must outlive the bridge.
ItemDragBridge::ItemDragBridge(HostScreen& screen, std::span<const DropRow> dropRows)
    : screen_(screen), dropRows_(dropRows) {}
ItemDragBridge::~ItemDragBridge() = default;

// A touch that hits no icon returns false and leaves the earlier pick in place.
bool ItemDragBridge::pickIcon(int tag, engine::Vec2 point) {
    ItemDragView* view = dragView(tag);
    BagItemObject* icon = view ? view->setTouchBegin(point) : nullptr;
    if (!icon) return false;
    pickedIcon_ = icon;
    return true;
}

void ItemDragBridge::tapPickedIcon(engine::Vec2 point, int sourceTag) {
    ItemObject* item = findItem(sourceTag);
    if (!item || !checkWordsHold(item)) return;
    HeroObject* owner = nullptr;
    engine::RefVector<ItemObject>* list = &screen_.getPlayer()->bag;
    // With the hero view open and a hero shown, the popup gets that hero's items and owner;
    // otherwise it gets the bag and no owner.
    if (isViewOpen(tags::kHeroView)) {
        ItemDragView* heroView = dragView(tags::kHeroView);
        owner = heroView ? heroView->shownHero() : nullptr;
        if (owner) list = &owner->it;
    }
    screen_.viewItem(kItemPopupCode, item, true, point, list, owner);
}

std::optional<DraggedItemFacts> ItemDragBridge::startDrag(engine::Vec2 point, int sourceTag) {
    if (!pickedIcon_) return std::nullopt;
    // The icon leaves its view for the floating one; resetTouch rebuilds it there.
    pickedIcon_->removeAllChildrenWithCleanup(true);
    // pickedIcon_ still refers to the icon after it has left its view, and findItem below reads
    // the serial from it.
    pickedIcon_->removeFromParentAndCleanup(true);
    ItemObject* item = findItem(sourceTag);
    // Refuses an item that is not found, one whose check words fail, and a second drag while one
    // is running.
    if (!item || !checkWordsHold(item) || isScreenDragging()) return std::nullopt;
    const ItemObjectOpen* definition = screen_.getPlayer()->itemDefs.objectForKey(item->a.get());
    if (!definition) {
        engine::logTagged(screen_.getDescription().c_str(), "dragged item %d has no definition", item->a.get());
        return std::nullopt;
    }
    // Done only after the item and its definition have passed, so a refused drag does not empty a
    // slot in the source view.
    if (listed(kFreeSlotSources, sourceTag))
        if (ItemDragView* view = dragView(sourceTag)) view->updateItemTouchBegin(item);
    engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName(floatingFrame(*definition, *item));
    icon->setPosition(point);
    showFloatingIcon(icon, item->b.get());
    draggedItem_ = item;
    return DraggedItemFacts{item->e.get(), item->m.get(), definition->g.get()};
}

void ItemDragBridge::removeFloatingIcon() {
    // While a drag is running the item stays remembered, so that applyDrop or resetTouch can still
    // use it after the icon is gone.
    if (!isScreenDragging()) draggedItem_ = nullptr;
    hideFloatingIcon();
}

// Gives the view's own verdict on the point; without a dragged item or an open view of that tag
// the answer is false and the view is not asked.
bool ItemDragBridge::offerDrop(int tag, engine::Vec2 point) {
    ItemDragView* view = dragView(tag);
    return draggedItem_ && view && view->setTouchEnd(pickedIcon_.get(), draggedItem_.get(), point);
}

void ItemDragBridge::applyDrop(int tag, DropSide side, engine::Vec2 point) {
    const DropRow* row = dropRow(tag);
    ItemDragView* view = dragView(tag);
    if (!row || !view || !draggedItem_) return;
    // Stays false for a drop inside the chest, which only saves the layout. The follow-up then
    // runs only if the row asks for it always.
    bool moved = false;
    if (side == DropSide::InsideChest) {
        view->saveItemIn();
    } else if (side != DropSide::None) {
        moved = carry(*row, side, *view, point);
    }
    if (moved || row->afterAlways) after(*row, *view);
}

void ItemDragBridge::after(const DropRow& row, ItemDragView& view) {
    switch (row.after) {
        case AfterDrop::None: return;
        case AfterDrop::UpdateHeroUpcView: view.updateHeroUpcView(); return;
        case AfterDrop::RecomputeHero: recomputeHero(view.shownHero()); return;
        case AfterDrop::UpdateCheck: view.updateCheck(); return;
        // Refreshes only for items whose definition has `t` equal to 200; other items need no
        // potion update.
        case AfterDrop::PotionRefresh: {
            const int id = draggedItem_->a.get();
            const ItemObjectOpen* definition = screen_.getPlayer()->itemDefs.objectForKey(id);
            if (definition && definition->t.get() == kPotionType) refreshPotions(id);
            return;
        }
    }
}

// Picks the two lists from the row and the direction from the side. For WornItems, ToBag moves
// from the hero's list to the bag with state 0, and the other way uses the row's viewState.
// Returns true only when the item was moved, which lets applyDrop run the follow-up.
bool ItemDragBridge::carry(const DropRow& row, DropSide side, ItemDragView& view, engine::Vec2 point) {
    ItemObject* item = draggedItem_.get();
    const bool toBag = side == DropSide::ToBag;
    // The shop takes items only, so this returns before the view or the item is touched.
    if (row.lists == DropLists::Shop && toBag) return false;
    view.removeTouch(pickedIcon_.get(), item);
    if (row.verified && !checkWordsHold(item)) return false;
    engine::RefVector<ItemObject>& bag = screen_.getPlayer()->bag;
    switch (row.lists) {
        case DropLists::Shop:
            sold(point);
            bag.eraseObject(item);
            return true;
        case DropLists::CardSlots: {
            engine::RefVector<ItemObject>& slots = screen_.getPlayer()->cardSlots;
            return toBag ? moveBetween(slots, bag, kBagState) : moveBetween(bag, slots, row.viewState);
        }
        case DropLists::WornItems: {
            // The worn list belongs to the hero the view shows; without one there is no list to
            // move to or from.
            HeroObject* hero = view.shownHero();
            if (!hero) return false;
            return toBag ? moveBetween(hero->it, bag, kBagState) : moveBetween(bag, hero->it, row.viewState);
        }
        case DropLists::Chest:
            if (toBag) {
                // The state is set before the view is told, so removeItemIn already sees an item
                // that belongs to the bag.
                item->e.set(kBagState);
                view.removeItemIn(item);
            } else {
                view.addItemIn(item);
            }
            return true;
        case DropLists::None:
            // No list changes here: the item stays where it is and only its state tells the bag
            // from the view.
            item->e.set(toBag ? kBagState : row.viewState);
            return true;
    }
    return false;
}

bool ItemDragBridge::moveBetween(engine::RefVector<ItemObject>& from, engine::RefVector<ItemObject>& to, int state) {
    // Held: the item may have no other owner between the two lists.
    const engine::RefPtr<ItemObject> item = draggedItem_;
    // Checked before the state changes, so a refused move leaves the item as it was.
    if (!from.contains(item.get()) || to.contains(item.get())) return false;
    item->e.set(state);
    // Runs before the item joins `to`, so the list passed for comparison holds only the other
    // items.
    screen_.updateIdrd(kIdTries, item.get(), &to);
    to.pushBack(item.get());
    from.eraseObject(item.get());
    return true;
}

// Takes the class from the hero's figure if there is one, else from the hero's definition, else 0.
// It passes no buffs and asks for the skills to be built again.
void ItemDragBridge::recomputeHero(HeroObject* hero) {
    if (!hero) return;
    MonterObject* figure = figureOf(*hero);
    int heroClass = 0;
    if (figure) {
        heroClass = figure->element.get();
    } else if (const HeroObjectOpen* definition = screen_.getPlayer()->heroDefs.objectForKey(hero->a.get())) {
        heroClass = definition->b.get();
    }
    screen_.updateHeroUpc(hero, &screen_.getPlayer()->squad, true, nullptr, figure, heroClass);
}

void ItemDragBridge::resetTouch(int tag) {
    ItemDragView* view = dragView(tag);
    if (view && draggedItem_) view->resetTouch(pickedIcon_.get(), draggedItem_.get());
}

void ItemDragBridge::forgetDrag() {
    pickedIcon_ = nullptr;
    draggedItem_ = nullptr;
}

// Hands the item to the caller in a counted reference, which keeps it alive once the bag has let
// go. Returns null, with the bag unchanged, when nothing is dragged or the item is not in the bag.
engine::RefPtr<ItemObject> ItemDragBridge::takeFromBag() {
    const engine::RefPtr<ItemObject> item = draggedItem_;
    if (!item) return nullptr;
    engine::RefVector<ItemObject>& bag = screen_.getPlayer()->bag;
    // Freeing the cells of an item that is not in the bag would free another item's cells.
    if (!bag.contains(item.get())) {
        engine::logTagged(screen_.getDescription().c_str(), "dropped item %d is not in the bag", item->b.get());
        return nullptr;
    }
    if (isViewOpen(tags::kHeroView))
        if (ItemDragView* heroView = dragView(tags::kHeroView)) heroView->removeTouch(pickedIcon_.get(), item.get());
    screen_.updateBox(item.get(), false);
    bag.eraseObject(item.get());
    return item;
}

// Null covers two cases, no child with this tag and a child that is not a drag view, so callers
// test the result before use.
ItemDragView* ItemDragBridge::dragView(int tag) const {
    return dynamic_cast<ItemDragView*>(screen_.getChildByTag(tag));
}

ItemObject* ItemDragBridge::findItem(int sourceTag) const {
    if (!pickedIcon_) return nullptr;
    const int serial = pickedIcon_->value.get();
    // These sources answer for themselves even when their view is closed: the result is then null
    // and the bag is not searched instead.
    if (listed(kOwnItemSources, sourceTag)) {
        ItemDragView* view = dragView(sourceTag);
        return view ? view->getItemByIdrd(serial) : nullptr;
    }
    return bySerial(screen_.getPlayer()->bag, serial);
}

bool ItemDragBridge::checkWordsHold(ItemObject* item) const {
    // The screen computes signed ints while the stored words are unsigned, so the cast compares
    // bit patterns: a computed -1 matches a stored 4294967295. Both words must match.
    return item->ck.get() == static_cast<std::uint32_t>(screen_.getItemCk2(item)) &&
           item->ck4.get() == static_cast<std::uint32_t>(screen_.getItemCk4(item));
}

const DropRow* ItemDragBridge::dropRow(int tag) const {
    // The first row with the tag wins, so a second row for the same view would have no effect. A
    // tag without a row makes applyDrop do nothing.
    for (const DropRow& row : dropRows_)
        if (row.tag == tag) return &row;
    return nullptr;
}

}  // namespace game
