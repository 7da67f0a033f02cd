#include "screens/city/CityNpcBridge.h"

#include "core/ControlChatPlay.h"
#include "screens/city/MapClassCity.h"
#include "screens/city/city.h"

namespace game {

const OpenViewList& CityNpcBridge::openViews() const { return city_.openViewList(); }

void CityNpcBridge::addView(engine::Node* view, int z, int tag) {
    city_.addChild(view, z, tag);
    city_.openViewList().append(tag);
}

void CityNpcBridge::closeView(int tag) { city_.closeView(tag); }
void CityNpcBridge::closeViews() { city_.closeViews(); }
void CityNpcBridge::removeHeroForm(int mode) { city_.removeHeroForm(mode); }
void CityNpcBridge::removeChild(int tag) { city_.removeChildByTag(tag, true); }
void CityNpcBridge::dropDraggedIcon() { city_.dropDraggedIcon(); }
void CityNpcBridge::lockCity() { city_.lockCity(); }
void CityNpcBridge::unlockCity() { city_.unlockCity(); }
void CityNpcBridge::leaveCity() { city_.cityCloseCallback(nullptr); }
void CityNpcBridge::playClick() { city_.playClick(); }
WorldObject* CityNpcBridge::cityWorld() const { return city_.getWorld(); }

void CityNpcBridge::travel(int mapId) { city_.updateMap(mapId, false, false); }
void CityNpcBridge::openShop(int shop) { city_.openShop(shop); }
void CityNpcBridge::openCube(int a, int b) { city_.openCube(a, b); }
void CityNpcBridge::openHoangkim() { city_.cityHoangkimCallback(nullptr); }
void CityNpcBridge::openMonphai(int heroType) { city_.openMonphai(heroType); }
void CityNpcBridge::openSatthu() { city_.openSatthu(); }
void CityNpcBridge::openDatau() { city_.openDatau(); }
void CityNpcBridge::openEvent(int event, int levelNeeded) { city_.openEvent(event, levelNeeded); }
void CityNpcBridge::openSmithy0(int mode, int levelNeeded) { city_.openSmithy0(mode, levelNeeded); }
void CityNpcBridge::openBatbao(int tag) { city_.openBatbao(tag); }
void CityNpcBridge::openXinXam(int kind, int levelNeeded) { city_.openXinXam(kind, levelNeeded); }
void CityNpcBridge::openQuests() { city_.cityQuestCallback(nullptr); }
void CityNpcBridge::openArchi() { city_.cityArchiCallback(nullptr); }
void CityNpcBridge::viewAdsGifttime() { city_.viewAdsGifttime(0); }

void CityNpcBridge::removeNpcFromMap(int npcId) {
    if (MapClassCity* map = city_.getMap()) map->removeNPCFromMap(npcId);
}

const engine::RefVector<MonterObject>* CityNpcBridge::mapFigures() const {
    const MapClassCity* map = city_.getMap();
    return map ? &map->getFigures() : nullptr;
}

HeroClass* CityNpcBridge::unitBuilder() { return city_.getUnitBuilder(); }

void CityNpcBridge::feedLine(int kind, const std::string& text) {
    if (ControlChatPlay* feed = city_.getFeed()) feed->addChat(kind, text);
}

}  // namespace game
