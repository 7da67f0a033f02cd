// Travel from the city into a battle map.
#include "core/CharObject.h"
#include "core/GameplayDelegate.h"
#include "core/PlayerClass.h"
#include "core/WorldObject.h"
#include "engine/Log.h"
#include "screens/city/city.h"

namespace game {
namespace {

/// Maps of this type need no enemy line-up before the battle screen builds them.
constexpr int kNoLineUpWorldType = 13;
constexpr float kDoorDelay = 0.33f;
constexpr int kBattleModel = 3;
constexpr int kCityModel = 2;

}  // namespace

void city::updateMap(int mapId, bool, bool) {
    PlayerClass* player = getPlayer();
    WorldObject* world = player ? player->worldDefs.objectForKey(mapId) : nullptr;
    if (!world) {
        engine::logTagged("city", "no world map %d to travel to", mapId);
        return;
    }
    world_ = world;
    character()->map.set(world->i.get());
    if (world->t.get() != kNoLineUpWorldType) getMonterHeroAtk(static_cast<int>(player->mapRound.get()));
    // A failed map check has already sent the player to map 1.
    if (world_ != world) return;
    closeViews();
    lockCity();
    getDelegate()->openDoor();
    unscheduleAllCallbacks();
    travelPending_ = true;
    scheduleOnce([this](float dt) { addSumView(dt); }, kDoorDelay, "addSumView");
    playClick();
}

void city::addSumView(float) {
    unscheduleAllCallbacks();
    GameplayDelegate* root = getDelegate();
    root->addModel(kBattleModel, 0);
    // The root releases the city once this timer has returned; nothing may follow.
    root->removeModel(kCityModel, true, true);
}

}  // namespace game
