/*
 * Connects the city with its online helpers: requests go out through the shared CaseDelegate, and
 * replies are handled here or by a grant object built for that one reply. Only the server clock
 * keeps state from one reply to the next.
 */
#include "online/CityOnlineReplies.h"

#include "core/CaseDelegate.h"
#include "core/CharObject.h"
#include "core/PlayerClass.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "online/CheckinGrant.h"
#include "online/CityOnlineHost.h"
#include "online/CloudSaveUpload.h"
#include "online/GiftCodeForm.h"
#include "online/ReceiveObject.h"
#include "online/ServerGiftGrant.h"

namespace game {
namespace {

constexpr int kBadgesCode = 47;

}  // namespace

void CityOnlineReplies::saveDataChar(int types) {
    // Both conditions must hold: an account flag with accid 0 still sends nothing.
    if (!player_.hasAccount.get() || player_.accid.get() == 0) return;
    CloudSaveUpload::send(cases_, services_, player_, types);
}

void CityOnlineReplies::sendGiftCode(const std::string& code) {
    // Tested before the lock, so a missing character cannot leave the city waiting for a reply.
    if (!player_.character) {
        engine::logTagged("gift", "no character; the code is not sent");
        return;
    }
    city_.setEnablePopup(false);
    cases_.checkGift(player_.character->aid.get(), code, GiftCodeForm::parabonus(player_));
}

void CityOnlineReplies::saveAccount(const ReceiveObject& reply) {
    const int types = reply.firstInt("types");
    // Uploads sent for any other reason need no follow-up; 11 and 12 both refresh the badges, and
    // 11 also reveals the summon.
    if (types != kUploadAfterSummon && types != kUploadAfterRaceReward) return;
    city_.actionDelegate(kBadgesCode, 0, 0, 0);
    if (types == kUploadAfterSummon) city_.revealSummonAfterUpload();
}

void CityOnlineReplies::checkGift(const ReceiveObject& reply) {
    ServerGiftGrant(city_, services_, player_).checkGift(reply);
}

void CityOnlineReplies::checkTimeServer(const ReceiveObject& reply) {
    const auto now = static_cast<std::int32_t>(engine::Clock::deviceSeconds());
    clock_.check(reply.firstInt("tsv"), now, player_.character.get(), player_);
}

void CityOnlineReplies::updateGifttime(const ReceiveObject& reply) {
    CheckinGrant(city_, services_, player_).updateGifttime(reply);
}

}  // namespace game
