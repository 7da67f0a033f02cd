#include "screens/city/CityClockBridge.h"

#include "screens/city/city.h"

namespace game {

ActionDelegate& CityClockBridge::services() { return city_; }
PlayerClass& CityClockBridge::player() const { return *city_.getPlayer(); }
WorldObject* CityClockBridge::cityWorld() const { return city_.getWorld(); }
const OpenViewList& CityClockBridge::openViews() const { return city_.getOpenViews(); }
engine::Node* CityClockBridge::findChild(int tag) const { return city_.getChildByTag(tag); }
ControlChatPlay* CityClockBridge::feed() const { return city_.getFeed(); }
bool CityClockBridge::isQuickUseShown() const { return city_.isQuickUseShown(); }
bool CityClockBridge::isProgressShown() const { return city_.isProgressShown(); }
void CityClockBridge::leaveCity() { city_.cityCloseCallback(nullptr); }
void CityClockBridge::openGuide(int tab) { city_.cityGuide(tab); }
void CityClockBridge::travel(int mapId) { city_.updateMap(mapId, false, false); }

}  // namespace game
