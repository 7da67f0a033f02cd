#include "screens/battle/BattleTouchBridge.h"

#include <string>

#include "battle/MapClass.h"
#include "battle/MapObject.h"
#include "core/GameplayDelegate.h"
#include "core/MonterObject.h"
#include "core/PlayerClass.h"
#include "engine/Sprite.h"
#include "screens/battle/play.h"

namespace game {
namespace {

constexpr int kHeroPopupCode = 9999;
constexpr int kNpcDialogCode = 9999;

}  // namespace

void BattleTouchBridge::closeDetailPopups() {}

bool BattleTouchBridge::isViewOpen(int tag) const { return screen_.isViewOpen(tag); }

bool BattleTouchBridge::hasOpenViews() const { return screen_.hasOpenViews(); }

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

void BattleTouchBridge::toast(std::string_view text) { screen_.lineupToast(std::string(text)); }

engine::Vec2 BattleTouchBridge::backgroundPosition() const {
    const MapClass* map = screen_.getMap();
    return map && map->getRoot() ? map->getRoot()->getPosition() : engine::Vec2();
}

void BattleTouchBridge::panTo(int x, int y) {
    MapClass* map = screen_.getMap();
    if (!map || !map->getRoot()) return;
    engine::Vec2 position = map->getRoot()->getPosition();
    if (map->panMinX.get() < x && x < map->panMaxX.get()) position.x = static_cast<float>(x);
    if (map->panMinY.get() < y && y < map->panMaxY.get()) position.y = static_cast<float>(y);
    map->getRoot()->setPosition(position);
}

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

bool BattleTouchBridge::tapMap(engine::Vec2 point) {
    MapClass* map = screen_.getMap();
    if (!map) return false;
    const engine::Vec2 mapPoint = toMapPoint(point);
    PlayerClass* player = screen_.getPlayer();
    if (map->checkOpen(mapPoint) && map->touchedObject) {
        screen_.openNpc(kNpcDialogCode, map->touchedObject->kind.get(), 0);
        return true;
    }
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
