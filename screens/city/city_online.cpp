// The city's online work: its cloud upload, the gift-code send and the replies routed to it.
#include "core/ControlChatPlay.h"
#include "core/GameplayDelegate.h"
#include "core/PlayerClass.h"
#include "engine/Log.h"
#include "online/CityOnlineReplies.h"
#include "online/OpenGiftcodeOnline.h"
#include "screens/city/CityRaceReplies.h"
#include "screens/city/ControlHeroPlay.h"
#include "screens/city/CitySummonReplies.h"
#include "screens/city/MapClassCity.h"
#include "screens/city/city.h"
#include "views/rankings/RankView.h"
#include "views/summon/SummonTime.h"

namespace game {
namespace {

constexpr const char* kTag = "city";

/// Replies of the popups the city does not show yet: the
/// controls come back so the wait lock never sticks.
void notShownYet(city& owner, int t) {
    engine::logTagged(kTag, "reply %d: its popup is not in the city", t);
    owner.setEnablePopup(true);
}

}  // namespace

void city::startOnline() {
    // Made before the request layer is tested, so smofreeck and smocc still have their handler
    // when the city stays offline.
    summonReplies_ = std::make_unique<CitySummonReplies>(*this);
    // Some screens are built without the request layer; they simply stay offline.
    if (!caseDelegate_) {
        engine::logTagged(kTag, "no request layer; the city stays offline");
        return;
    }
    // online_ is set only past the test above. The forwarders below check it, so in an offline
    // city they quietly do nothing. The player is dereferenced here and must already exist.
    online_ = std::make_unique<CityOnlineReplies>(*this, *getDelegate(), *caseDelegate_, *getPlayer());
}

void city::removeNPCFromMap(int npcId) {
    if (map_) map_->removeNPCFromMap(npcId);
}

void city::revealSummonAfterUpload() {
    // dynamic_cast of a null pointer gives null, so the one test below covers both a missing popup
    // and a child of another type under this tag.
    auto* summon = dynamic_cast<SummonTime*>(getChildByTag(SummonTime::kTag));
    if (!summon) {
        engine::logDebug(kTag, "upload confirmed; no summon popup to reveal");
        return;
    }
    getDelegate()->openDoor();
    summon->updateItem();
    summon->getSummonOkView();
}

void city::feedLine(int kind, const std::string& text) {
    if (feed_) feed_->addChat(kind, text);
}

void city::feedLevel(int kind, int level, int experience) {
    if (feed_) feed_->addLv(kind, level, experience);
}

void city::feedItem(int kind, ItemObject* item) {
    if (feed_) feed_->addItem(kind, item);
}

void city::showLevel(int experienceMaximum) {
    // The top bar is optional, but setModel(2) runs with or without it.
    if (topBar_) topBar_->updateMaxExp(experienceMaximum);
    setModel(2);
}

void city::saveDataChar(int types) {
    if (online_) online_->saveDataChar(types);
}

void city::beginSaveDataChar(float) {
    // The timer under this name is removed before the upload, so even a repeating one would upload
    // only once.
    unschedule("beginSaveDataChar");
    saveDataChar(CityOnlineReplies::kUploadAfterSummon);
}

void city::sendGiftCodeFromPopup() {
    // The code is read from the popup itself, so the popup must still be open when the send runs.
    // A missing popup and an offline city each get their own log line.
    auto* popup = dynamic_cast<OpenGiftcodeOnline*>(getChildByTag(OpenGiftcodeOnline::kTag));
    if (!popup) {
        engine::logTagged(kTag, "gift code send without its popup");
        return;
    }
    if (!online_) {
        engine::logTagged(kTag, "gift code not sent: the city is offline");
        return;
    }
    online_->sendGiftCode(popup->getCode());
}

// --- replies the city's online work answers

void city::saveAccount(const ReceiveObject& reply) {
    if (online_) online_->saveAccount(reply);
}
void city::checkGift(const ReceiveObject& reply) {
    if (online_) online_->checkGift(reply);
}
void city::checkTimeServer(const ReceiveObject& reply) {
    if (online_) online_->checkTimeServer(reply);
}
void city::updateGifttime(const ReceiveObject& reply) {
    if (online_) online_->updateGifttime(reply);
}

// --- replies of the popups still to come
void city::getRankByType(const ReceiveObject& reply) {
    // The controls come back before the view is looked up, so a reply that arrives after the
    // ranking view has closed still gives them back and is then dropped.
    setEnablePopup(true);
    if (auto* view = dynamic_cast<RankView*>(getChildByTag(tags::kRankView))) view->getRankByType(reply);
}
// The race handler is a temporary built for this one reply, so nothing in it carries over to the
// next.
void city::getRankEvent(const ReceiveObject& reply) { CityRaceReplies(*this).getRankEvent(reply); }
void city::getRankEventReward(const ReceiveObject& reply) { CityRaceReplies(*this).getRankEventReward(reply); }
void city::getSummon(const ReceiveObject&) { notShownYet(*this, 43); }
void city::smofreeck(const ReceiveObject& reply) {
    if (summonReplies_) summonReplies_->smofreeck(reply);
}
void city::smocc(const ReceiveObject& reply) {
    if (summonReplies_) summonReplies_->smocc(reply);
}

}  // namespace game
