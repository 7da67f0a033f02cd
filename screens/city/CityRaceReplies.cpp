/*
 * Applies the server's answers about the weekly race to the player's character and to the race
 * popup, if it is still on the city. The list reply settles the race week first and only then
 * fills the popup. The reward reply checks the account, raises the reward counter, hands out
 * heroes and items one by one, adds coins, and then refreshes the popup and saves. Both leave the
 * character alone unless its check words hold, and both store new check words after writing,
 * because the next reply tests them again.
 */
#include "screens/city/CityRaceReplies.h"

#include <vector>

#include "core/CharObject.h"
#include "core/Checksums.h"
#include "core/CrossSums.h"
#include "core/CurrencyGuard.h"
#include "core/FieldCodes.h"
#include "core/GuardedCalls.h"
#include "core/ItemObjectOpen.h"
#include "core/PlayerClass.h"
#include "core/RandomDraws.h"
#include "core/TextFormat.h"
#include "engine/Log.h"
#include "engine/RefPtr.h"
#include "items/FactoryChecks.h"
#include "items/HeroFactory.h"
#include "items/ItemPacking.h"
#include "items/SummonRolls.h"
#include "online/CityOnlineReplies.h"
#include "online/JsonFields.h"
#include "online/ReceiveObject.h"
#include "screens/city/city.h"
#include "views/rankings/RankViewEvent.h"

namespace game {
namespace {

constexpr const char* kTag = "race";
constexpr int kSaveAllCode = 28;
constexpr int kTopBarMoney = 1;

}  // namespace

// Gives null when nothing sits under the tag or when the node there is another type, so callers
// test the result before use.
RankViewEvent* CityRaceReplies::popup() const {
    return dynamic_cast<RankViewEvent*>(city_.getChildByTag(RankViewEvent::kTag));
}

// --- reply 41

void CityRaceReplies::getRankEvent(const ReceiveObject& reply) {
    CharObject* character = city_.character();
    if (!character || !checkWordsHold(*character)) return;
    const rapidjson::Value& payload = reply.getPayload();
    if (payload.IsInt() && payload.GetInt() == 0) {
        // The popup comes back by its own timer.
        if (RankViewEvent* shown = popup()) shown->getRankEmpty();
        return;
    }
    if (!payload.IsArray() || payload.Empty()) return;
    // The week comes from the first entry and is settled before the list is shown; a false result
    // leaves the popup unfilled.
    if (!enterWeek(jsonInt(payload[0], "ied"))) return;
    city_.setEnablePopup(true);
    if (RankViewEvent* shown = popup()) shown->getRankByType(reply);
}

bool CityRaceReplies::enterWeek(int week) {
    CharObject& character = *city_.character();
    const int stored = readStat(character, CharacterRead::RaceWeek);
    if (!statIs(character, CharacterRead::RaceWeek, stored)) return false;
    // The same week keeps its points. With 2122 stored and 2123 received, the points drop to 0 and
    // 2123 is stored.
    if (week == stored) return true;
    if (!checkWordsHold(character)) return true;
    writeStat(character, CharacterWrite::RacePoints, 0);
    writeStat(character, CharacterWrite::RaceWeek, week);
    storeCheckWords(character);
    return true;
}

// --- reply 42

void CityRaceReplies::getRankEventReward(const ReceiveObject& reply) {
    // Comes before the tests, so a refused reply also gives back the popup that was disabled when
    // the request was sent.
    city_.setEnablePopup(true);
    CharObject* character = city_.character();
    const rapidjson::Value& payload = reply.getPayload();
    const rapidjson::Value* header = jsonFirstObject(payload);
    if (!character || !checkWordsHold(*character) || !header) return;
    const int rank = jsonInt(*header, "ra");
    const int account = jsonInt(*header, "aid");
    if (account != character->aid.get()) {
        engine::logDebug(kTag, "a reward for another account is ignored");
        return;
    }
    const int week = jsonInt(*header, "id");
    // The last digit is the week and the two before it are the month: 2123 reads as week 3 of
    // month 12. A number ending in 0 shows no message, but the reward is still paid.
    if (week % 10 != 0)
        city_.openMessage(formatText("Nhận thưởng hạng %d tuần %d tháng %d thành công", rank, week % 10,
                                     (week % 1000) / 10));
    // Raised before the grants, so a reply that stops midway has still been counted.
    writeStat(*character, CharacterWrite::RewardCounter, readStat(*character, CharacterRead::RewardCounter) + 1);
    // Element 0 is the header, so the rewards start at 1.
    for (rapidjson::SizeType n = 1; n < payload.Size(); ++n) {
        if (grant(payload[n])) continue;
        // Nothing further and nothing saved, but the record stays sound for its next check.
        storeCheckWords(*character);
        return;
    }
    // Coins follow the last grant, and the check words are stored after them so that they cover
    // the counter and the coin step together.
    if (const int coins = jsonInt(*header, "mrw"); coins != 0) addCoins(coins);
    storeCheckWords(*character);
    if (RankViewEvent* shown = popup()) shown->updateRank(account, week);
    city_.actionDelegate(kSaveAllCode, 0, 0, 0);
    city_.saveDataChar(CityOnlineReplies::kUploadAfterRaceReward);
}

// A hero that cannot be made, or an unknown kind, counts as handled and the next element follows.
// False can come only from a gold set draw whose gather fails.
bool CityRaceReplies::grant(const rapidjson::Value& element) {
    const int kind = jsonInt(element, "t");
    const int id = jsonInt(element, "i");
    const int p = jsonInt(element, "p");
    if (kind == kHeroReward) {
        const int l = jsonInt(element, "l");
        if (!city_.newHero(nullptr, id, p, l, newHeroCheck(l, p, id), true))
            engine::logDebug(kTag, "reward hero %d not made", id);
        return true;
    }
    return kind != kItemReward || grantItem(id, p);
}

bool CityRaceReplies::grantItem(int code, int roll) {
    PlayerClass& player = *city_.getPlayer();
    int id = code;
    int source = kNamedSource;
    if (code == SummonRolls::kGoldSetCode) {
        std::vector<ItemObjectOpen*> candidates;
        if (!SummonRolls(player).gather(code, candidates)) {
            engine::logDebug(kTag, "a sect gold definition fails its check; the reward stops");
            return false;
        }
        if (candidates.empty()) {
            engine::logDebug(kTag, "no sect gold item to draw; that reward is skipped");
            return true;
        }
        // The drawn item's id replaces the set code, so the lookup, the checks and the logs below
        // work with the real item. The empty list was handled above, so there is something to pick
        // from.
        id = candidates[static_cast<std::size_t>(RandomDraws::pickIndex(static_cast<int>(candidates.size())))]->i.get();
        source = roll == SummonRolls::kTopRoll ? SummonRolls::kGoldSetTopSource : SummonRolls::kGoldSetSource;
    }
    ItemObjectOpen* definition = player.itemDefs.objectForKey(id);
    if (!definition) {
        // An id without a definition is replaced by item 615; if that is missing too, this element
        // is skipped and the reply goes on.
        id = kFallbackItem;
        definition = player.itemDefs.objectForKey(id);
    }
    if (!definition) return true;
    // A larger item travels boxed: the box takes one cell.
    const bool boxed = definition->c.get() != 1 || definition->h.get() != 1;
    ItemObject* item = city_.newItem(definition, 1, 1, 1, boxed, 0, roll, newItemFirstCheck(0, 1, roll, id), 0,
                                     newItemSecondCheck(0));
    if (!item) {
        engine::logDebug(kTag, "reward item %d not made", id);
        return true;
    }
    // Holds a reference until the function ends, because addHop and the log still follow after the
    // item was handed to addFridx.
    const engine::RefPtr<ItemObject> keep(item);
    city_.addFridx(item, source, addFridxCheck(id, source));
    if (boxed && !city_.addHop(item, source, addHopGuard(source, id)))
        engine::logDebug(kTag, "reward item %d could not be boxed", id);
    return true;
}

void CityRaceReplies::addCoins(int coins) {
    CharObject& character = *city_.character();
    // The premium term is taken out around the currency change and put back afterwards, also when
    // the coins are refused; returning in between would leave it out.
    takeOutLmrTerm(character, LmrTerm::Premium);
    if (!city_.x7m21g42(kCurrencyPremium, coins, currencyCheck(kCurrencyPremium, coins, kReasonRaceReward),
                        kReasonRaceReward))
        engine::logDebug(kTag, "%d coins refused", coins);
    putBackLmrTerm(character, LmrTerm::Premium);
    city_.setModel(kTopBarMoney);
}

}  // namespace game
