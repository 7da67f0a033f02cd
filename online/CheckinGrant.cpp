/*
 * Applies a check-in reply to the player's character: the numbers are bounded first, then the
 * counters are stored, and only a granted reply goes on to the payout. The steps share the
 * character record, whose check words have to be stored again after its guarded values change.
 * Ignored and Refused leave the record as it was, whereas Stopped can also come after counters or
 * currencies have been written. Saving is requested last, once the fields are set.
 */
#include "online/CheckinGrant.h"

#include <limits>

#include "core/CharObject.h"
#include "core/Checksums.h"
#include "core/CrossSums.h"
#include "core/CurrencyGuard.h"
#include "core/FieldCodes.h"
#include "core/GameplayDelegate.h"
#include "core/GuardedAccess.h"
#include "core/PlayerClass.h"
#include "core/RandomDraws.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "items/FactoryChecks.h"
#include "online/CityOnlineHost.h"
#include "online/ReceiveObject.h"

namespace game {
namespace {

constexpr const char* kTag = "checkin";
// Tied to kSilver: 7000 + 3000 is the first sum to reach 10,000. Changing one means changing the
// other.
constexpr int kSilverCarryAbove = 6999;
constexpr int kMilestoneEvery = 5;
// Index of the row for definition 927; starting there leaves the last five rows.
constexpr std::size_t kLateFirstRow = 10;
constexpr float kLateRowsAbove = 0.7f;
constexpr float kSmallHonourBelow = 0.75f;
constexpr int kHonourTexts[] = {353, 354};
constexpr int kLastAwardFinishedMax = 5;
constexpr int kItemLineKind = 10;
constexpr int kLabelsCode = 1;
constexpr int kSaveCode = 28;

}  // namespace

std::optional<CheckinGrant::Numbers> CheckinGrant::readNumbers(const ReceiveObject& reply, std::int64_t now) {
    Numbers n;
    n.week = reply.firstInt("ied");
    n.granted = reply.firstInt("ok") != 0;
    n.total = reply.firstInt("ca");
    n.today = reply.firstInt("c");
    n.minutes = reply.firstInt("m");
    const std::int32_t seconds = reply.firstInt("s");
    // Signs are tested one by one, since a negative part could hide in a sum that still looks
    // valid.
    if (n.total < 0 || n.today < 0 || n.minutes < 0 || seconds < 0) return std::nullopt;
    // Worked in 64 bits because minutes times 60 can exceed 32. With now 1,000,000, m 2 and s 30
    // the result is 1,000,150.
    const std::int64_t next = now + 60 * static_cast<std::int64_t>(n.minutes) + seconds;
    if (next < 0 || next > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
    n.nextCheckin = static_cast<std::uint32_t>(next);
    return n;
}

CheckinGrant::Outcome CheckinGrant::updateGifttime(const ReceiveObject& reply) {
    // The null test has to come first, as checkWordsHold dereferences the character.
    CharObject* c = player_.character.get();
    if (!c || !checkWordsHold()) {
        engine::logTagged(kTag, "check-in reply ignored: the character's check words disagree");
        return Outcome::Ignored;
    }
    // Gives the controls back before the numbers are judged, so a refused reply does not keep the
    // city locked.
    city_.setEnablePopup(true);
    const std::int64_t now = engine::Clock::deviceSeconds();
    const std::optional<Numbers> n = readNumbers(reply, now);
    if (!n) {
        engine::logTagged(kTag, "check-in reply refused: a count is negative or the next time out of range");
        return Outcome::Refused;
    }
    engine::log("su kien tuan = %d", n->week);

    const int week = readStat(CharacterRead::RaceWeek);
    // A week that fails its check ends the run before any counter is written.
    if (!services_.gsxxxxxxxxxxxxtck(CharacterRead::RaceWeek, c, week, accessorCheck(CharacterRead::RaceWeek, week))) {
        return Outcome::Stopped;
    }
    if (n->week != week && checkWordsHold()) startNewWeek(n->week);

    // The 3000 silver carries into the next unit of 10,000 when the rest is above 6999.
    const std::int32_t carry = readStat(CharacterRead::SilverRest) > kSilverCarryAbove ? 1 : 0;
    // Taken before the payout and compared after it. Premium 100, 4 silver units and a rest of
    // 8000 give 104 + 20 + 1 = 125; with a rest of 2000 it is 124.
    const std::int32_t expected = currencySum() + kPremium + carry;
    c->cas.set(n->total);
    c->cinvite.set(n->today);
    // Reads the total back; a mismatch ends the run before anything is paid.
    if (c->cas.get() != n->total) return Outcome::Stopped;
    c->tinv.set(n->nextCheckin);
    if (!n->granted) {
        // Stored before the save request, so that the saved record carries check words matching
        // its new counters.
        resealCharacter();
        city_.actionDelegate(kSaveCode, 0, 0, 0);
        return Outcome::Kept;
    }

    // Taken out at the old premium amount and put back at the new one, so the two calls have to
    // enclose the premium change.
    takeOutLmrTerm(*c, LmrTerm::Premium);
    services_.x7m21g42(kCurrencyPremium, kPremium, currencyCheck(kCurrencyPremium, kPremium, kReasonTimedGift),
                       kReasonTimedGift);
    putBackLmrTerm(*c, LmrTerm::Premium);
    services_.x7m21g42(kCurrencySilver, kSilver, currencyCheck(kCurrencySilver, kSilver, kReasonGain), kReasonGain);
    resealCharacter();

    for (const int text : kHonourTexts)
        if (!awardHonour(text)) return Outcome::Stopped;
    if (c->cinvite.get() % kMilestoneEvery == 0) grantItems();
    // Also covers the honour awards and items, which ran since the expected sum was taken.
    // Stopping here skips the achievements and the save request.
    if (currencySum() != expected) {
        engine::logTagged(kTag, "check-in stopped: the currencies do not add up");
        return Outcome::Stopped;
    }
    markAchievements(services_, c->cas.get());
    city_.removeNPCFromMap(kNpcToRemove);
    c->tnma.set(0);
    c->tnti.set(n->minutes);
    city_.actionDelegate(kLabelsCode, 1, 0, 0);
    city_.actionDelegate(kSaveCode, 0, 0, 0);
    return Outcome::Granted;
}

void CheckinGrant::markAchievements(GameplayDelegate& services, std::int32_t total) {
    for (const Milestone& m : kAchievements) {
        // Relies on ascending rows: a total of 120 marks 5, 50 and 100, then stops at 200. Rows
        // already reached are passed to checkArchi again on later check-ins.
        if (total < m.checkins) break;
        services.checkArchi(m.achievement, true, true);
    }
}

bool CheckinGrant::checkWordsHold() {
    CharObject* c = player_.character.get();
    // The game:: prefix is needed because the member of the same name hides the free function.
    return game::checkWordsHold(*c);
}

void CheckinGrant::resealCharacter() {
    CharObject* c = player_.character.get();
    storeCheckWords(*c);
}

// Both writes come before the reseal, so the check words cover the zeroed points and the new week
// together.
void CheckinGrant::startNewWeek(std::int32_t week) {
    CharObject* c = player_.character.get();
    services_.gsxxxxxxxxxxxxt(CharacterWrite::RacePoints, c, 0, accessorCheck(CharacterWrite::RacePoints, 0));
    services_.gsxxxxxxxxxxxxt(CharacterWrite::RaceWeek, c, week, accessorCheck(CharacterWrite::RaceWeek, week));
    resealCharacter();
}

std::int32_t CheckinGrant::readStat(int code) {
    // Reads use the same accessor as writes. The placeholder fills the value slot, and the check
    // has to be computed over that same placeholder.
    return services_.gsxxxxxxxxxxxxt(code, player_.character.get(), kGuardedReadPlaceholder,
                                     accessorCheck(code, kGuardedReadPlaceholder));
}

std::int32_t CheckinGrant::currencySum() {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(readStat(CharacterRead::Premium)) +
                                     static_cast<std::uint32_t>(readStat(CharacterRead::SilverUnits)));
}

bool CheckinGrant::awardHonour(int textId) {
    const int amount = RandomDraws::fraction() < kSmallHonourBelow ? 3 : 5;
    return city_.addDanhvong(textId, amount, true) <= kLastAwardFinishedMax;
}

void CheckinGrant::grantItems() {
    constexpr int kLevel = 1;
    constexpr int kRandomElement = 0;
    const std::size_t first = RandomDraws::fraction() > kLateRowsAbove ? kLateFirstRow : 0;
    int created = 0;
    // Ends at the table's end or at three items, so earlier rows have the first claim on the
    // places.
    for (std::size_t i = first; i < kItems.size() && created < kMaxItems; ++i) {
        const ItemRow& row = kItems[i];
        // A chance of 20 passes a draw of 0.19 and skips one of 0.25.
        if (RandomDraws::fraction() * 100.0f >= static_cast<float>(row.chance)) continue;
        ItemObjectOpen* definition = player_.itemDefs.objectForKey(row.definitionId);
        if (!definition) continue;
        // The check arguments repeat the level and definition id of the call, so they have to
        // change together.
        ItemObject* item = services_.newItem(definition, kLevel, 0, 0, false, 0, 0,
                                             newItemFirstCheck(0, kLevel, 0, row.definitionId), kRandomElement,
                                             newItemSecondCheck(kRandomElement));
        if (!item) continue;  // no room for this one; the next row may fit
        services_.addFridx(item, kItemSource, addFridxCheck(row.definitionId, kItemSource));
        city_.feedItem(kItemLineKind, item);
        ++created;
    }
}

}  // namespace game
