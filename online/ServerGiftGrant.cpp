/*
 * Applies a gift reply to the current character in a fixed order: check words, level, premium,
 * silver with its support code, check words again, then one item and the closing save. The
 * character must pass its check words on entry, and they are stored anew once the level and
 * currency steps are done. A support code that stops ends the work before that store and before
 * the closing save. Level, experience and premium are written between taking their term out of a
 * cross-sum and putting it back.
 */
#include "online/ServerGiftGrant.h"

#include "core/CharObject.h"
#include "core/Checksums.h"
#include "core/CrossSums.h"
#include "core/CurrencyGuard.h"
#include "core/ExperienceCurve.h"
#include "core/FieldCodes.h"
#include "core/GameplayDelegate.h"
#include "core/GuardedAccess.h"
#include "core/PlayerClass.h"
#include "engine/Log.h"
#include "items/FactoryChecks.h"
#include "online/CityOnlineHost.h"
#include "online/ReceiveObject.h"
#include "online/SupportCodeRunner.h"

namespace game {
namespace {

constexpr const char* kTag = "gift";
constexpr int kLevelLineKind = 1;
constexpr int kLabelsCode = 1;
constexpr int kCurrencyLabels = 1;
constexpr int kSaveCode = 28;
constexpr int kCityWorld = 1;

}  // namespace

ServerGiftGrant::Outcome ServerGiftGrant::checkGift(const ReceiveObject& reply) {
    city_.setEnablePopup(true);
    CharObject* c = player_.character.get();
    // The null test comes first because both check functions are given the character. On a
    // mismatch nothing of the reply is applied, and giftCodeCooldown keeps its value too.
    if (!c || c->ck.get() != static_cast<std::uint32_t>(services_.getData2Ck(c)) ||
        c->ck4.get() != static_cast<std::uint32_t>(services_.getData4Ck(c))) {
        engine::logTagged(kTag, "gift reply ignored: the character's check words disagree");
        return Outcome::Ignored;
    }
    player_.giftCodeCooldown.set(0);
    const int lv = reply.firstInt("lv");
    const int mo = reply.firstInt("mo");
    const int si = reply.firstInt("si");
    const int it = reply.firstInt("it");
    const int mon = reply.firstInt("mon");

    if (lv > 0) setLevel(lv);
    if (mo > 0) {
        takeOutLmrTerm(*c, LmrTerm::Premium);
        services_.x7m21g42(kCurrencyPremium, mo, currencyCheck(kCurrencyPremium, mo, kReasonGain), kReasonGain);
        putBackLmrTerm(*c, LmrTerm::Premium);
    }
    if (si > 0) {
        services_.x7m21g42(kCurrencySilver, si, currencyCheck(kCurrencySilver, si, kReasonGain), kReasonGain);
        // mo serves twice: as the premium amount added above and as the support code's parameter.
        const SupportCodeRunner::Result support = SupportCodeRunner(services_, player_).run(si, mo, mon);
        if (support.outcome == SupportCodeRunner::Outcome::Stopped) return Outcome::Stopped;
        if (support.travelToCity) city_.updateMap(kCityWorld, false, false);
        for (const std::string& line : support.feedLines) city_.feedLine(SupportCodeRunner::kIdentityFeedKind, line);
    }
    // Has to follow the writes above: the entry test compares these words with freshly computed
    // ones, so stale words would get the next gift reply ignored.
    storeCheckWords(*c);
    if (mo > 0 || si > 0) city_.actionDelegate(kLabelsCode, kCurrencyLabels, 0, 0);
    if (it > 0) grantItem(it);
    city_.actionDelegate(kSaveCode, 0, 0, 0);
    return Outcome::Saved;
}

void ServerGiftGrant::setLevel(int level) {
    CharObject* c = player_.character.get();
    // Both terms leave before either value changes and return once both are written, so the sum
    // gives up the old shares and takes in the new ones.
    takeOutCllTerm(*c, CllTerm::Level);
    takeOutCllTerm(*c, CllTerm::Experience);
    services_.gsxxxxxxxxxxxxt(CharacterWrite::Level, c, level, accessorCheck(CharacterWrite::Level, level));
    services_.gsxxxxxxxxxxxxt(CharacterWrite::Experience, c, 0, accessorCheck(CharacterWrite::Experience, 0));
    putBackCllTerm(*c, CllTerm::Level);
    putBackCllTerm(*c, CllTerm::Experience);
    // Reads the level back through the guarded accessor, so the display, the feed and the
    // milestones follow the stored value and not the argument.
    const int stored = services_.gsxxxxxxxxxxxxt(CharacterRead::Level, c, kGuardedReadPlaceholder,
                                                 accessorCheck(CharacterRead::Level, kGuardedReadPlaceholder));
    city_.showLevel(services_.getExp(stored, expCheck(stored)));
    city_.actionDelegate(kSaveCode, 0, 0, 0);
    city_.feedLevel(kLevelLineKind, stored, 0);
    for (const LevelMilestone& m : kLevelAchievements) {
        // Works because the milestones ascend by level: level 47 reports achievements 10 to 13 and
        // stops at the row for 60.
        if (stored < m.level) break;
        services_.checkArchi(m.achievement, true, true);
    }
}

void ServerGiftGrant::grantItem(int definitionId) {
    ItemObjectOpen* definition = player_.itemDefs.objectForKey(definitionId);
    // An unknown id only drops the item; checkGift still saves and returns Saved.
    if (!definition) {
        engine::logTagged(kTag, "gift item %d has no definition", definitionId);
        return;
    }
    constexpr int kLevel = 1;
    constexpr int kRandomElement = 0;
    ItemObject* item = services_.newItem(definition, kLevel, 0, 0, false, 0, 0,
                                         newItemFirstCheck(0, kLevel, 0, definitionId), kRandomElement,
                                         newItemSecondCheck(kRandomElement));
    if (item) services_.addFridx(item, kItemSource, addFridxCheck(definitionId, kItemSource));
}

}  // namespace game
