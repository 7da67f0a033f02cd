// The city's NPC services, run by CityNpcServices over the city itself.
#include "core/PlayerClass.h"
#include "engine/Log.h"
#include "screens/city/CityNpcBridge.h"
#include "screens/city/CityNpcServices.h"
#include "screens/city/city.h"

namespace game {
namespace {

/// Runs one service over the city; the services keep no state between calls.
template <typename Service>
void withServices(city& owner, Service service) {
    // The services take the player by reference, so a missing player or character ends the call
    // here, with a log line as the only effect.
    PlayerClass* player = owner.getPlayer();
    if (!player || !player->character) {
        engine::logTagged("city", "NPC service without a character");
        return;
    }
    // The bridge is declared first because the services are built on it, and locals are destroyed
    // in reverse order, so it outlives them. Both are gone once the service returns.
    CityNpcBridge bridge(owner);
    CityNpcServices services(bridge, owner, *player);
    service(services);
}

}  // namespace

void city::openNpc(int code, int a, int b) {
    // The lambda captures its arguments by reference, which holds because withServices runs it
    // before returning and never stores it. The other forwarders below rely on the same thing.
    withServices(*this, [&](CityNpcServices& services) { services.openNpc(code, a, b); });
}

void city::updateQuest(int questId) {
    withServices(*this, [&](CityNpcServices& services) { services.updateQuest(questId); });
}

void city::updateMapTrain(int mapId) {
    withServices(*this, [&](CityNpcServices& services) { services.updateMapTrain(mapId); });
}

void city::openMapLosst(int mapId, int requiredLevel, int progress) {
    withServices(*this, [&](CityNpcServices& services) { services.openMapLosst(mapId, requiredLevel, progress); });
}

void city::openScoreLosst(int kind) {
    withServices(*this, [&](CityNpcServices& services) { services.openScoreLosst(kind); });
}

void city::openTheluc(int factionMap) {
    withServices(*this, [&](CityNpcServices& services) { services.openTheluc(factionMap); });
}

void city::openGiftcode() {
    withServices(*this, [&](CityNpcServices& services) { services.openGiftcode(); });
}

}  // namespace game
