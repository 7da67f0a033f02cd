/*
 * Carries the city's touch handling over to the city itself: questions about views, popups and the
 * map are answered from the live screen, and commands go on to the city or its map. The base class
 * receives the drop table below and calls back through the overrides here to show, hide, sell or
 * discard the dragged item. Views are found by tag among the city's children. The map may be
 * absent, so each method that uses it tests it first and then does nothing or returns an empty
 * answer.
 */
#include "screens/city/CityTouchBridge.h"

#include <array>
#include <string>

#include "battle/MapObject.h"
#include "core/GameplayDelegate.h"
#include "core/MonterObject.h"
#include "engine/Sprite.h"
#include "screens/city/MapClassCity.h"
#include "screens/city/city.h"
#include "views/ViewTags.h"

namespace game {
namespace {

constexpr int kSellEffect = 29;
constexpr int kNpcOpenCode = 9999;

// The rows stand in the same order as kDropOrder in CityTouchTracker.cpp, so keep the two in step
// when a view is added. The 11 of the first two rows is also the state whose items the tracker
// puts back into those same two views.
constexpr std::array<DropRow, 9> kDropRows{{
    {tags::kTranphapBonusView, true, DropLists::CardSlots, 11, AfterDrop::UpdateHeroUpcView, false},
    {tags::kSummonView, true, DropLists::CardSlots, 11, AfterDrop::None, false},
    {tags::kHeroView, true, DropLists::WornItems, 1, AfterDrop::RecomputeHero, false},
    {tags::kCubeView, true, DropLists::Chest, kChestSetsState, AfterDrop::None, false},
    {tags::kSmithyView0, false, DropLists::None, 3, AfterDrop::UpdateCheck, true},
    {tags::kEventView, false, DropLists::None, 44, AfterDrop::UpdateCheck, true},
    {tags::kXamView, false, DropLists::None, 777, AfterDrop::UpdateCheck, true},
    {tags::kShopView, false, DropLists::Shop, 0, AfterDrop::None, false},
    {tags::kDatauView, false, DropLists::None, 5, AfterDrop::None, false},
}};

}  // namespace

CityTouchBridge::CityTouchBridge(city& owner) : ItemDragBridge(owner, kDropRows), city_(owner) {}

// --- popups and views

void CityTouchBridge::closeDetailPopups() { city_.closeDetailPopups(); }

bool CityTouchBridge::isItemPopupShown() const { return city_.isDetailShown(city::kItemPopup); }
bool CityTouchBridge::isViewOpen(int tag) const { return city_.openViewList().contains(tag); }
bool CityTouchBridge::hasOpenViews() const { return !city_.openViewList().empty(); }

// A view that is not currently a child of the city counts as a miss. The point is compared with
// the box as given, without conversion.
bool CityTouchBridge::isInsideView(int tag, engine::Vec2 point) const {
    const engine::Node* view = city_.getChildByTag(tag);
    return view && view->getBoundingBox().containsPoint(point);
}

bool CityTouchBridge::isInsideOpenView(engine::Vec2 point) const {
    for (const int tag : city_.openViewList().tags())
        if (isInsideView(tag, point)) return true;
    return false;
}

// --- the dragged item

void CityTouchBridge::moveFloatingIcon(engine::Vec2 point) { city_.moveDragIcon(point); }

bool CityTouchBridge::isScreenDragging() const { return city_.isDragging(); }

void CityTouchBridge::showFloatingIcon(engine::Sprite* icon, int serial) { city_.startDragIcon(icon, serial); }

void CityTouchBridge::hideFloatingIcon() { city_.dropDraggedIcon(); }

// The effect needs the map to draw on, while the refresh and the sound happen without one too.
void CityTouchBridge::sold(engine::Vec2 point) {
    city_.setModel(1);
    if (city_.getMap()) city_.getMap()->addEffMain(&city_, kSellEffect, point.x, point.y);
    city_.getDelegate()->openSound("sound/itemsell.ogg");
}

// Matches by address rather than by hero type, so two heroes of one type keep separate figures.
// Null when there is no map or the hero has no figure on it.
MonterObject* CityTouchBridge::figureOf(const HeroObject& hero) const {
    if (!city_.getMap()) return nullptr;
    for (MonterObject* figure : city_.getMap()->getFigures())
        if (figure->hero == &hero) return figure;
    return nullptr;
}

// The drop point plays no part; the result only tells whether an item really left the bag.
bool CityTouchBridge::discardFromBag(engine::Vec2) { return takeFromBag() != nullptr; }

void CityTouchBridge::toast(std::string_view text) {
    if (draggedItem()) city_.openMessage(std::string(text));
}

// --- the map

engine::Vec2 CityTouchBridge::backgroundPosition() const {
    const engine::Sprite* background = city_.getMap() ? city_.getMap()->getBackground() : nullptr;
    return background ? background->getPosition() : engine::Vec2();
}

void CityTouchBridge::panTo(int x, int y) {
    if (city_.getMap()) city_.getMap()->panTo(x, y);
}

// Stored in map coordinates, so the screen point is converted before it is kept.
void CityTouchBridge::noteMapPoint(engine::Vec2 point) {
    if (city_.getMap()) city_.getMap()->lastPoint = city_.getMap()->toMapPoint(point);
}

bool CityTouchBridge::mapTapsEnabled() const { return city_.isMapTapsEnabled(); }

// Tries openable things, then heroes, then buildings, and the first hit wins: a point over both a
// hero and a building opens only the hero's info. Each branch reads the last hit right after its
// own check succeeds, before another check runs. False means that nothing on the map took the tap.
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

}  // namespace game
