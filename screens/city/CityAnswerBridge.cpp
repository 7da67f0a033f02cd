/*
 * Turns requests from the answer handling into calls on the city screen, each going through city_.
 * It adds little of its own: fixed action codes, string copies, and checks for parts that may be
 * absent, in which case the request is dropped quietly. Popups are reached by their child tag, so
 * an answer finds its view without the bridge holding a pointer to it.
 */
#include "screens/city/CityAnswerBridge.h"

#include "core/CaseDelegate.h"
#include "core/ControlChatPlay.h"
#include "core/ExperienceCurve.h"
#include "core/GameplayDelegate.h"
#include "core/PlayerClass.h"
#include "screens/city/BuildingView.h"
#include "core/WorldObject.h"
#include "screens/city/city.h"
#include "views/PopupView.h"

namespace game {
namespace {

constexpr int kTopBarMenuTag = 7;
constexpr int kGameFanPage = 2;

}  // namespace

bool CityAnswerBridge::hasOpenViews() const { return !city_.openViewList().empty(); }

// Passing false leaves that menu entry as it is; it does not disable it.
void CityAnswerBridge::unlock(bool withMenu7) {
    city_.unlockCity();
    if (withMenu7) city_.setMenuChildEnabled(kTopBarMenuTag, true);
}

void CityAnswerBridge::toast(std::string_view text) { city_.openMessage(std::string(text)); }

void CityAnswerBridge::feedLine(int kind, std::string_view text) {
    if (ControlChatPlay* feed = city_.getFeed()) feed->addChat(kind, std::string(text));
}

void CityAnswerBridge::saveAll() { city_.actionDelegate(28, 0, 0, 0); }
void CityAnswerBridge::leaveCity() { city_.cityCloseCallback(nullptr); }

void CityAnswerBridge::lockAndCloseViews() {
    city_.lockCity();
    city_.closeViews();
}

void CityAnswerBridge::closeViews() { city_.closeViews(); }
void CityAnswerBridge::report(int code, int value, int extra) { city_.actionDelegate(code, value, extra, 0); }

bool CityAnswerBridge::isKnownMap(int mapId) const {
    return city_.getPlayer()->worldDefs.objectForKey(mapId) != nullptr;
}

// Gives 0 when no world is loaded, so callers have to treat 0 as no map.
int CityAnswerBridge::currentMap() const { return city_.getWorld() ? city_.getWorld()->i.get() : 0; }

void CityAnswerBridge::resetStageCounter() { city_.getPlayer()->mapRound.set(0); }
void CityAnswerBridge::travel(int mapId) { city_.updateMap(mapId, false, false); }

void CityAnswerBridge::openProgress(int kind, int value, int neededItem) {
    city_.viewProgressOpen(kind, value, neededItem);
}

void CityAnswerBridge::showLevelChange(int level) {
    // The check must be made from the same level that is passed beside it.
    city_.showLevel(city_.getExp(level, expCheck(level)));
}

void CityAnswerBridge::checkArchi(int id) { city_.getDelegate()->checkArchi(id, true, true); }
bool CityAnswerBridge::isViewOpen(int tag) const { return city_.openViewList().contains(tag); }

void CityAnswerBridge::forwardAnswer(int tag, int answer) {
    // The cast yields null both for a missing child and for one that is not a popup, so a late
    // answer to a closed view is ignored.
    if (auto* view = dynamic_cast<PopupView*>(city_.getChildByTag(tag))) view->buttonDelegate(answer);
}

void CityAnswerBridge::enableView(int tag) {
    if (auto* view = dynamic_cast<PopupView*>(city_.getChildByTag(tag))) view->setEnable(true);
}

void CityAnswerBridge::sendCheckin() {
    const CharObject* character = city_.character();
    if (!city_.getCaseDelegate() || !character) return;
    // Done only after both tests above; otherwise popups would be disabled with no request under
    // way.
    city_.setEnablePopup(false);
    city_.getCaseDelegate()->getGifttime(character->aid.get(), character->id.get(), static_cast<int>(character->tc.get()));
}

void CityAnswerBridge::askFanPage() {
    if (city_.getCaseDelegate()) city_.getCaseDelegate()->checkFbOk(kGameFanPage);
}

}  // namespace game
