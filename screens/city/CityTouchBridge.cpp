#include "screens/city/CityTouchBridge.h"

#include <array>
#include <cstdint>
#include <string>

#include "battle/MapObject.h"
#include "core/BagItemObject.h"
#include "core/GameplayDelegate.h"
#include "core/HeroObject.h"
#include "core/HeroObjectOpen.h"
#include "core/ItemObject.h"
#include "core/ItemObjectOpen.h"
#include "core/MonterObject.h"
#include "core/PlayerClass.h"
#include "core/TextFormat.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "screens/city/MapClassCity.h"
#include "screens/city/city.h"
#include "views/ItemDragView.h"
#include "views/ViewTags.h"

namespace game {

/// Which lists a drop into a view carries the item between.
enum class DropLists {
    None,       ///< the item stays in its list; only its state changes
    CardSlots,  ///< the bag and the card-slot items
    WornItems,  ///< the bag and the worn items of the hero shown
    Chest,      ///< the chest keeps its own items and file
    Shop,       ///< a bag item is sold
};

/// What the accepting view is told after the drop.
enum class AfterDrop { None, UpdateHeroUpcView, RecomputeHero, UpdateCheck };

struct CityDropRow {
    int tag;
    bool verified;     ///< the item's check words must hold after removeTouch
    DropLists lists;
    int viewState;     ///< the state a bag item takes on the view side
    AfterDrop after;
    bool afterAlways;  ///< also when no side matched or nothing moved
};

namespace {

constexpr int kHeroViewTag = tags::kHeroView;
constexpr int kBagState = 0;
constexpr int kEquipmentBox = 632;
constexpr int kSellEffect = 29;
constexpr int kIdTries = 5;
constexpr int kNpcOpenCode = 9999;
constexpr int kItemPopupCode = 9999;
/// The chest stores the state itself in addItemIn.
constexpr int kChestSetsState = -1;

constexpr std::array<CityDropRow, 9> kDropRows{{
    {tags::kTranphapBonusView, true, DropLists::CardSlots, 11, AfterDrop::UpdateHeroUpcView, false},
    {tags::kSummonView, true, DropLists::CardSlots, 11, AfterDrop::None, false},
    {tags::kHeroView, true, DropLists::WornItems, 1, AfterDrop::RecomputeHero, false},
    {tags::kCubeView, true, DropLists::Chest, kChestSetsState, AfterDrop::None, false},
    {tags::kSmithyView0, false, DropLists::None, 3, AfterDrop::UpdateCheck, true},
    {tags::kEventView, false, DropLists::None, 44, AfterDrop::UpdateCheck, true},
    {tags::kXamView, false, DropLists::None, 777, AfterDrop::UpdateCheck, true},
    {tags::kShopView, false, DropLists::Shop, kBagState, AfterDrop::None, false},
    {tags::kDatauView, false, DropLists::None, 5, AfterDrop::None, false},
}};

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

const CityDropRow* dropRow(int tag) {
    for (const CityDropRow& row : kDropRows)
        if (row.tag == tag) return &row;
    return nullptr;
}

ItemObject* bySerial(const engine::RefVector<ItemObject>& list, int serial) {
    for (ItemObject* item : list)
        if (item->b.get() == serial) return item;
    return nullptr;
}

std::string floatingFrame(const ItemObjectOpen& definition, const ItemObject& item) {
    if (definition.i.get() == kEquipmentBox && listed(kMarkedBoxes, item.m.get()))
        return formatText("itemicon%d_%d.png", definition.a.get(), item.m.get());
    return formatText("itemicon%d.png", definition.a.get());
}

}  // namespace

CityTouchBridge::CityTouchBridge(city& owner) : city_(owner) {}
CityTouchBridge::~CityTouchBridge() = default;

// --- popups and views

void CityTouchBridge::closeDetailPopups() { city_.closeDetailPopups(); }

bool CityTouchBridge::isItemPopupShown() const { return city_.isDetailShown(city::kItemPopup); }
bool CityTouchBridge::isViewOpen(int tag) const { return city_.openViewList().contains(tag); }
bool CityTouchBridge::hasOpenViews() const { return !city_.openViewList().empty(); }

bool CityTouchBridge::isInsideView(int tag, engine::Vec2 point) const {
    const engine::Node* view = city_.getChildByTag(tag);
    return view && view->getBoundingBox().containsPoint(point);
}

bool CityTouchBridge::isInsideOpenView(engine::Vec2 point) const {
    for (const int tag : city_.openViewList().tags())
        if (isInsideView(tag, point)) return true;
    return false;
}

bool CityTouchBridge::pickIcon(int tag, engine::Vec2 point) {
    ItemDragView* view = dragView(tag);
    BagItemObject* icon = view ? view->setTouchBegin(point) : nullptr;
    if (!icon) return false;
    pickedIcon_ = icon;
    return true;
}

// --- the picked icon and the dragged item

void CityTouchBridge::tapPickedIcon(engine::Vec2 point, int sourceTag) {
    ItemObject* item = findItem(sourceTag);
    if (!item || !checkWordsHold(item)) return;
    HeroObject* owner = nullptr;
    engine::RefVector<ItemObject>* list = &city_.getPlayer()->bag;
    if (isViewOpen(kHeroViewTag)) {
        ItemDragView* heroView = dragView(kHeroViewTag);
        owner = heroView ? heroView->shownHero() : nullptr;
        if (owner) list = &owner->it;
    }
    city_.viewItem(kItemPopupCode, item, true, point, list, owner);
}

std::optional<DraggedItemFacts> CityTouchBridge::startDrag(engine::Vec2 point, int sourceTag) {
    if (!pickedIcon_) return std::nullopt;
    // The icon leaves its view for the floating one; resetTouch rebuilds it there.
    pickedIcon_->removeAllChildrenWithCleanup(true);
    pickedIcon_->removeFromParentAndCleanup(true);
    ItemObject* item = findItem(sourceTag);
    if (!item || !checkWordsHold(item) || city_.isDragging()) return std::nullopt;
    const ItemObjectOpen* definition = city_.getPlayer()->itemDefs.objectForKey(item->a.get());
    if (!definition) {
        engine::logTagged("city", "dragged item %d has no definition", item->a.get());
        return std::nullopt;
    }
    if (listed(kFreeSlotSources, sourceTag))
        if (ItemDragView* view = dragView(sourceTag)) view->updateItemTouchBegin(item);
    engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName(floatingFrame(*definition, *item));
    icon->setPosition(point);
    city_.startDragIcon(icon, item->b.get());
    draggedItem_ = item;
    return DraggedItemFacts{item->e.get(), item->m.get(), definition->g.get()};
}

void CityTouchBridge::moveFloatingIcon(engine::Vec2 point) {
    city_.moveDragIcon(point);
}

void CityTouchBridge::removeFloatingIcon() {
    // A view that closed during the drag already dropped it: this drop carries nothing.
    if (!city_.isDragging()) draggedItem_ = nullptr;
    city_.dropDraggedIcon();
}

bool CityTouchBridge::offerDrop(int tag, engine::Vec2 point) {
    ItemDragView* view = dragView(tag);
    return draggedItem_ && view && view->setTouchEnd(pickedIcon_.get(), draggedItem_.get(), point);
}

void CityTouchBridge::applyDrop(int tag, DropSide side, engine::Vec2 point) {
    const CityDropRow* row = dropRow(tag);
    ItemDragView* view = dragView(tag);
    if (!row || !view || !draggedItem_) return;
    bool moved = false;
    if (side == DropSide::InsideChest) {
        view->saveItemIn();
    } else if (side != DropSide::None) {
        moved = carry(*row, side, *view, point);
    }
    if (!moved && !row->afterAlways) return;
    switch (row->after) {
        case AfterDrop::None: return;
        case AfterDrop::UpdateHeroUpcView: view->updateHeroUpcView(); return;
        case AfterDrop::RecomputeHero: recomputeHero(view->shownHero()); return;
        case AfterDrop::UpdateCheck: view->updateCheck(); return;
    }
}

bool CityTouchBridge::carry(const CityDropRow& row, DropSide side, ItemDragView& view, engine::Vec2 point) {
    ItemObject* item = draggedItem_.get();
    const bool toBag = side == DropSide::ToBag;
    if (row.lists == DropLists::Shop && toBag) return false;
    view.removeTouch(pickedIcon_.get(), item);
    if (row.lists == DropLists::Shop) {
        sell(point);
        return true;
    }
    if (row.verified && !checkWordsHold(item)) return false;
    engine::RefVector<ItemObject>& bag = city_.getPlayer()->bag;
    switch (row.lists) {
        case DropLists::CardSlots: {
            engine::RefVector<ItemObject>& slots = city_.getPlayer()->cardSlots;
            return toBag ? moveBetween(slots, bag, kBagState) : moveBetween(bag, slots, row.viewState);
        }
        case DropLists::WornItems: {
            HeroObject* hero = view.shownHero();
            if (!hero) return false;
            return toBag ? moveBetween(hero->it, bag, kBagState) : moveBetween(bag, hero->it, row.viewState);
        }
        case DropLists::Chest:
            if (toBag) {
                item->e.set(kBagState);
                view.removeItemIn(item);
            } else {
                view.addItemIn(item);
            }
            return true;
        case DropLists::None:
        case DropLists::Shop:
            item->e.set(toBag ? kBagState : row.viewState);
            return true;
    }
    return false;
}

bool CityTouchBridge::moveBetween(engine::RefVector<ItemObject>& from, engine::RefVector<ItemObject>& to, int state) {
    // Held: the item may have no other owner between the two lists.
    const engine::RefPtr<ItemObject> item = draggedItem_;
    // Checked before the state changes, so a refused move leaves the item as it was.
    if (!from.contains(item.get()) || to.contains(item.get())) return false;
    item->e.set(state);
    city_.updateIdrd(kIdTries, item.get(), &to);
    to.pushBack(item.get());
    from.eraseObject(item.get());
    return true;
}

void CityTouchBridge::sell(engine::Vec2 point) {
    city_.setModel(1);
    if (city_.getMap()) city_.getMap()->addEffMain(&city_, kSellEffect, point.x, point.y);
    city_.getDelegate()->openSound("sound/itemsell.ogg");
    city_.getPlayer()->bag.eraseObject(draggedItem_.get());
}

void CityTouchBridge::recomputeHero(HeroObject* hero) {
    if (!hero) return;
    MonterObject* figure = figureOf(hero);
    int heroClass = 0;
    if (figure) {
        heroClass = figure->element.get();
    } else if (const HeroObjectOpen* definition = city_.getPlayer()->heroDefs.objectForKey(hero->a.get())) {
        heroClass = definition->b.get();
    }
    city_.updateHeroUpc(hero, &city_.getPlayer()->squad, true, nullptr, figure, heroClass);
}

MonterObject* CityTouchBridge::figureOf(const HeroObject* hero) const {
    if (!city_.getMap()) return nullptr;
    for (MonterObject* figure : city_.getMap()->getFigures())
        if (figure->hero == hero) return figure;
    return nullptr;
}

void CityTouchBridge::resetTouch(int tag) {
    ItemDragView* view = dragView(tag);
    if (view && draggedItem_) view->resetTouch(pickedIcon_.get(), draggedItem_.get());
}

void CityTouchBridge::discardFromBag() {
    const engine::RefPtr<ItemObject> item = draggedItem_;
    if (!item) return;
    engine::RefVector<ItemObject>& bag = city_.getPlayer()->bag;
    // Freeing the cells of an item that is not in the bag would free another item's cells.
    if (!bag.contains(item.get())) {
        engine::logTagged("city", "discarded item %d is not in the bag", item->b.get());
        return;
    }
    if (isViewOpen(kHeroViewTag))
        if (ItemDragView* heroView = dragView(kHeroViewTag)) heroView->removeTouch(pickedIcon_.get(), item.get());
    city_.updateBox(item.get(), false);
    bag.eraseObject(item.get());
}

void CityTouchBridge::toast(std::string_view text) {
    if (draggedItem_) city_.openMessage(std::string(text));
}

void CityTouchBridge::forgetDrag() {
    pickedIcon_ = nullptr;
    draggedItem_ = nullptr;
}

// --- the map

engine::Vec2 CityTouchBridge::backgroundPosition() const {
    const engine::Sprite* background = city_.getMap() ? city_.getMap()->getBackground() : nullptr;
    return background ? background->getPosition() : engine::Vec2();
}

void CityTouchBridge::panTo(int x, int y) {
    if (city_.getMap()) city_.getMap()->panTo(x, y);
}

void CityTouchBridge::noteMapPoint(engine::Vec2 point) {
    if (city_.getMap()) city_.getMap()->lastPoint = city_.getMap()->toMapPoint(point);
}

bool CityTouchBridge::mapTapsEnabled() const { return city_.isMapTapsEnabled(); }

bool CityTouchBridge::tapMap(engine::Vec2 point) {
    MapClassCity* map = city_.getMap();
    if (!map) return false;
    const engine::Vec2 mapPoint = map->toMapPoint(point);
    if (map->checkOpen(mapPoint)) {
        city_.openNpc(kNpcOpenCode, map->getLastHit()->kind.get(), 0);
        return true;
    }
    if (map->checkHero(mapPoint)) {
        city_.openHeroInfo(map->getLastHitFigure()->hero, false, 0, 0);
        return true;
    }
    if (map->checkBuilding(mapPoint)) {
        city_.openBuilding(map->getLastHit()->kind.get());
        return true;
    }
    return false;
}

// --- look-ups

ItemDragView* CityTouchBridge::dragView(int tag) const { return dynamic_cast<ItemDragView*>(city_.getChildByTag(tag)); }

ItemObject* CityTouchBridge::findItem(int sourceTag) const {
    if (!pickedIcon_) return nullptr;
    const int serial = pickedIcon_->value.get();
    if (listed(kOwnItemSources, sourceTag)) {
        ItemDragView* view = dragView(sourceTag);
        return view ? view->getItemByIdrd(serial) : nullptr;
    }
    return bySerial(city_.getPlayer()->bag, serial);
}

bool CityTouchBridge::checkWordsHold(ItemObject* item) const {
    return item->ck.get() == static_cast<std::uint32_t>(city_.getItemCk2(item)) &&
           item->ck4.get() == static_cast<std::uint32_t>(city_.getItemCk4(item));
}

}  // namespace game
