/*
 * Turns the touch machine's requests into calls on the battle screen, and works on the map root
 * itself for panning, ground drops and taps. Points aimed at the map first go through toMapPoint,
 * so dropped items, item taps and unit taps share one coordinate space. The map is fetched anew in
 * each call that needs it, and a missing map makes that call a no-op, a false or a default. The
 * drop table given to the base class in the constructor decides where dragged items may go.
 */
#include "screens/battle/BattleTouchBridge.h"

#include <array>
#include <string>

#include "battle/MapClass.h"
#include "battle/MapObject.h"
#include "core/GameplayDelegate.h"
#include "core/HeroObject.h"
#include "core/ItemObject.h"
#include "core/ItemObjectOpen.h"
#include "core/MonterObject.h"
#include "core/PlayerClass.h"
#include "engine/Sprite.h"
#include "screens/battle/GroundTokenUse.h"
#include "screens/battle/play.h"
#include "views/ViewTags.h"

namespace game {
namespace {

constexpr int kHeroPopupCode = 9999;
constexpr int kNpcDialogCode = 9999;
constexpr int kPotionType = 200;
constexpr int kTokenType = 451;
/// The report that recounts the potion buttons, with its model.
constexpr int kPotionRecount = 20000;
constexpr int kPotionRecountModel = 1;

/// Every move of the battle's table needs the item's check words to hold.
constexpr std::array<DropRow, 8> kDropRows{{
    {tags::kSummonView, true, DropLists::CardSlots, 11, AfterDrop::None, false},
    {tags::kHeroView, true, DropLists::WornItems, 1, AfterDrop::RecomputeHero, false},
    {tags::kCubeView, true, DropLists::Chest, kChestSetsState, AfterDrop::PotionRefresh, false},
    {tags::kSmithyView0, true, DropLists::None, 3, AfterDrop::UpdateCheck, true},
    {tags::kEventView, true, DropLists::None, 44, AfterDrop::UpdateCheck, true},
    {tags::kXamView, true, DropLists::None, 777, AfterDrop::UpdateCheck, true},
    {tags::kShopView, true, DropLists::Shop, 0, AfterDrop::PotionRefresh, false},
    {tags::kDatauView, true, DropLists::None, 5, AfterDrop::None, false},
}};

}  // namespace

BattleTouchBridge::BattleTouchBridge(play& owner) : ItemDragBridge(owner, kDropRows), screen_(owner) {}

void BattleTouchBridge::closeDetailPopups() { screen_.closeDetailPopups(); }

bool BattleTouchBridge::isItemPopupShown() const { return screen_.isDetailOpen(play::Detail::Item); }

bool BattleTouchBridge::isViewOpen(int tag) const { return screen_.isViewOpen(tag); }

bool BattleTouchBridge::hasOpenViews() const { return screen_.hasOpenViews(); }

// The open test comes before the node lookup, so a closed view that still has a child under its
// tag cannot claim the point. An open tag without a child node counts as a miss.
bool BattleTouchBridge::isInsideView(int tag, engine::Vec2 point) const {
    if (!screen_.isViewOpen(tag)) return false;
    const engine::Node* view = screen_.getChildByTag(tag);
    return view && view->getBoundingBox().containsPoint(point);
}

bool BattleTouchBridge::isInsideOpenView(engine::Vec2 point) const {
    for (const int tag : screen_.getOpenViews().tags())
        if (isInsideView(tag, point)) return true;
    return false;
}

// --- the dragged item

void BattleTouchBridge::moveFloatingIcon(engine::Vec2 point) { screen_.moveDragIcon(point); }

// The refusals come before takeFromBag, so a refused item never leaves the bag. Once it is taken,
// the item is laid on the map first, and only then does its definition choose between a potion
// recount, a token's use or nothing more.
bool BattleTouchBridge::discardFromBag(engine::Vec2 point) {
    MapClass* map = screen_.getMap();
    ItemObject* dragged = draggedItem();
    if (!map || !dragged) return false;
    const ItemObjectOpen* definition = screen_.getPlayer()->itemDefs.objectForKey(dragged->a.get());
    // The ground takes no item whose definition or check words fail: it stays in the bag.
    if (!definition || !checkWordsHold(dragged)) return false;
    // The RefPtr keeps the item alive after the bag has let go of it, since the map and the token
    // use below still need it.
    const engine::RefPtr<ItemObject> item = takeFromBag();
    if (!item) return false;
    map->addItemToMap(item.get(), toMapPoint(point));
    const int id = definition->i.get();
    // The recount runs after takeFromBag, so that the item just dropped is no longer in the bag
    // when it is asked for.
    if (definition->t.get() == kPotionType) {
        refreshPotions(id);
    } else if (definition->t.get() == kTokenType && GroundTokenUse::isToken(id)) {
        GroundTokenUse(screen_).use(*item);
    }
    return true;
}

void BattleTouchBridge::toast(std::string_view text) {
    if (draggedItem()) screen_.lineupToast(std::string(text));
}

bool BattleTouchBridge::isScreenDragging() const { return screen_.isDragging(); }

void BattleTouchBridge::showFloatingIcon(engine::Sprite* icon, int) { screen_.startDragIcon(icon); }

void BattleTouchBridge::hideFloatingIcon() { screen_.dropDraggedIcon(); }

// Heroes are matched by the value of b, not by pointer, so a different HeroObject with the same b
// still finds its unit. Units without a hero are skipped.
MonterObject* BattleTouchBridge::figureOf(const HeroObject& hero) const {
    const MapClass* map = screen_.getMap();
    if (!map) return nullptr;
    for (MonterObject* unit : map->playerUnits)
        if (unit->hero && unit->hero->b.get() == hero.b.get()) return unit;
    return nullptr;
}

void BattleTouchBridge::refreshPotions(int definitionId) {
    screen_.actionDelegate(kPotionRecount, kPotionRecountModel, definitionId, 0);
}

// --- the map

engine::Vec2 BattleTouchBridge::backgroundPosition() const {
    const MapClass* map = screen_.getMap();
    return map && map->getRoot() ? map->getRoot()->getPosition() : engine::Vec2();
}

// The axes are judged separately and nothing is clamped. With X bounds -300 and 0, x = -120 is
// taken even if y is refused, while x = 0 or x = 50 leaves the old X in place.
void BattleTouchBridge::panTo(int x, int y) {
    MapClass* map = screen_.getMap();
    if (!map || !map->getRoot()) return;
    engine::Vec2 position = map->getRoot()->getPosition();
    if (map->panMinX.get() < x && x < map->panMaxX.get()) position.x = static_cast<float>(x);
    if (map->panMinY.get() < y && y < map->panMaxY.get()) position.y = static_cast<float>(y);
    map->getRoot()->setPosition(position);
}

// With the root at (400, 240) and a size of 1000 x 600, the point (450, 200) becomes (450 - 400 +
// 500, 200 - 240 + 300) = (550, 260). The sum holds for an unscaled root; without a root the point
// comes back unchanged.
engine::Vec2 BattleTouchBridge::toMapPoint(engine::Vec2 point) const {
    const MapClass* map = screen_.getMap();
    if (!map || !map->getRoot()) return point;
    const engine::Node* root = map->getRoot();
    const engine::Size& size = root->getContentSize();
    return {point.x - root->getPositionX() + size.width * 0.5f, point.y - root->getPositionY() + size.height * 0.5f};
}

void BattleTouchBridge::noteMapPoint(engine::Vec2) {}

bool BattleTouchBridge::tapGround(engine::Vec2 point) {
    MapClass* map = screen_.getMap();
    if (!map || !map->checkGetItem(toMapPoint(point))) return false;
    screen_.getDelegate()->openSound("sound/visible.ogg");
    return true;
}

// The first check that hits wins, so a unit standing on a portal opens its popup and the map does
// not change. A check that hits but leaves no touched object or unit falls through to the next
// one.
bool BattleTouchBridge::tapMap(engine::Vec2 point) {
    MapClass* map = screen_.getMap();
    if (!map) return false;
    const engine::Vec2 mapPoint = toMapPoint(point);
    PlayerClass* player = screen_.getPlayer();
    if (map->checkOpen(mapPoint) && map->touchedObject) {
        screen_.openNpc(kNpcDialogCode, map->touchedObject->kind.get(), 0);
        return true;
    }
    // The flag and the list go together: true with the player's squad here, false with the
    // opponents' heroes below. Without a player the popup gets a null list.
    if (map->checkHero(mapPoint) && map->touchedUnit) {
        screen_.viewHero(kHeroPopupCode, map->touchedUnit->hero, true, player ? &player->squad : nullptr);
        return true;
    }
    if (map->checkMonter(mapPoint) && map->touchedUnit) {
        screen_.viewHero(kHeroPopupCode, map->touchedUnit->hero, false, player ? &player->opponentHeroes : nullptr);
        return true;
    }
    if (map->checkPlace(mapPoint) && map->touchedObject) {
        screen_.updateMap(map->touchedObject->kind.get(), true, false, false);
        return true;
    }
    return false;
}

}  // namespace game
