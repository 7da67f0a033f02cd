/*
 * Moves a quest one step per call, from untouched to accepted, to done, to claimed, and pays out
 * on the last step. updateQuest verifies the character and the quest record, sets one flag,
 * reseals the record and asks the host to save; once both flags are set it hands over to claim.
 * The claim reads both honours first, then gives items, marks the quest claimed, pays silver and
 * honour, and refreshes the check values before saving. The form given at construction decides
 * whether honour and the star stone are paid and which messages appear.
 */
#include "items/QuestProgress.h"

#include <cstdint>
#include <iterator>

#include "core/ActionDelegate.h"
#include "core/CharacterChecks.h"
#include "core/Checksums.h"
#include "core/CrossSums.h"
#include "core/CurrencyGuard.h"
#include "core/FieldCodes.h"
#include "core/GuardedCalls.h"
#include "core/ItemObject.h"
#include "core/ItemObjectOpen.h"
#include "core/PlayerClass.h"
#include "core/QuestObjectOpen.h"
#include "engine/Log.h"
#include "items/BagGrid.h"
#include "items/FactoryChecks.h"

namespace game {
namespace {

constexpr int kNoRoomText = 197;
constexpr int kSaveAll = 28;
/// (1, 1): the host refreshes the money in its top bar.
constexpr int kTopBarReport = 1;
constexpr int kVietnamese = 1;

// Every currency other than the first honour maps to the second honour's term, so pass nothing but
// the two honour currencies.
LmrTerm lmrTermOf(int currency) {
    return currency == kCurrencyHonourFirst ? LmrTerm::HonourFirst : LmrTerm::HonourSecond;
}

}  // namespace

// A fresh quest needs three successful calls to be paid: the first accepts it, the second marks it
// done, the third claims it. An unknown or claimed quest, or one whose stored check no longer
// matches, yields Nothing and changes no flag.
QuestProgress::Outcome QuestProgress::updateQuest(int questId) {
    if (player_.questDefs.empty()) return Outcome::Nothing;
    if (!GuardedReads(delegate_, player_.character.get()).characterChecks()) {
        engine::log("....Check data (6)....");
        return Outcome::IntegrityFailure;
    }
    QuestObjectOpen* quest = player_.questDefs.objectForKey(questId);
    if (!quest || quest->claimed.get() || !holds(delegate_, *quest)) return Outcome::Nothing;

    if (!quest->accepted.get()) {
        quest->accepted.set(true);
        delegate_.openMessage(kAcceptToast);
        // Sealing comes after the flag is set and before the save, so the stored check is computed
        // from the record that gets saved.
        seal(delegate_, *quest);
        delegate_.actionDelegate(kSaveAll, 0, 0, 0);
        return Outcome::Accepted;
    }
    if (!quest->completed.get()) {
        quest->completed.set(true);
        seal(delegate_, *quest);
        delegate_.actionDelegate(kSaveAll, 0, 0, 0);
        return Outcome::Done;
    }
    return claim(*quest);
}

QuestProgress::Outcome QuestProgress::claim(QuestObjectOpen& quest) {
    const int silver = quest.g.get();
    // A claimed quest pays once, whatever state its caller's view is in.
    if (quest.claimed.get() || silver >= kSilverCap || !player_.character) return Outcome::Nothing;
    CharObject& c = *player_.character;
    const bool paysHonour = form_ != Form::Battle;

    // Both honour kinds are verified before anything is given, so a tampered record
    // gets nothing at all.
    const GuardedReads reads(delegate_, &c);
    const int honourSecond = paysHonour ? reads.stat(CharacterRead::HonourSecond) : 0;
    const int honourFirst = paysHonour ? reads.stat(CharacterRead::HonourFirst) : 0;
    if (paysHonour &&
        (!reads.statIs(CharacterRead::HonourSecond, honourSecond) || !reads.statIs(CharacterRead::HonourFirst, honourFirst))) {
        engine::log("....Check data (quest)....");
        return Outcome::IntegrityFailure;
    }

    // The bonus item comes before the claimed flag is set, so a NoRoom result leaves the quest
    // claimable on a later call. A missing definition or an item that could not be made ends in
    // the same result as a full bag.
    if (const int reward = bonusItemOf(quest.i.get()); reward != 0) {
        ItemObjectOpen* definition = player_.itemDefs.objectForKey(reward);
        if (!definition || delegate_.getBox(definition) == BagGrid::kNoRoom || !grantItem(reward, 1)) {
            delegate_.openMessage(delegate_.getText(kNoRoomText));
            return Outcome::NoRoom;
        }
    }
    // The star stone is skipped when the bag has no room left for it.
    if (paysHonour) grantItem(kStarStone, kStarStoneLevel);

    quest.claimed.set(true);
    claimToast();
    // The sum is moved by this quest's term with unsigned arithmetic, which wraps where signed
    // addition could overflow. The old value is kept so that the change can be confirmed below.
    const auto sumBefore = static_cast<std::uint32_t>(c.cqt.get());
    c.cqt.set(static_cast<std::int32_t>(sumBefore + CharacterChecks::questClaimTerm(quest)));

    // Integer division drops the remainder: 9,000 silver gives 4 honour of each kind, and 1,999
    // gives 0.
    const int honour = silver / kHonourDivisor;
    const bool paid =
        delegate_.x7m21g42(kCurrencySilver, silver, currencyCheck(kCurrencySilver, silver, kReasonGain), kReasonGain);
    // The payments stop at the first failure: honour is not tried when the silver was refused, nor
    // the first honour when the second failed. Such a return happens before the save is requested.
    if (!paid || (paysHonour && (!grantHonour(kCurrencyHonourSecond, CharacterRead::HonourSecond, honourSecond, honour) ||
                                 !grantHonour(kCurrencyHonourFirst, CharacterRead::HonourFirst, honourFirst, honour)))) {
        engine::log("....Check data (quest reward)....");
        return Outcome::IntegrityFailure;
    }
    // The claim counts as done only if the flag reads back as set and the sum really moved; a
    // quest term of 0 would leave the sum equal and end here.
    if (!quest.claimed.get() || static_cast<std::uint32_t>(c.cqt.get()) == sumBefore)
        return form_ == Form::Battle ? Outcome::IntegrityFailure : Outcome::Nothing;

    if (form_ == Form::Popup) delegate_.actionDelegate(kTopBarReport, 1, 0, 0);
    // Both character check words are recomputed after the sum and the rewards have changed, and
    // the save comes last so that it follows every update.
    c.ck.set(static_cast<std::uint32_t>(delegate_.getData2Ck(&c)));
    c.ck4.set(static_cast<std::uint32_t>(delegate_.getData4Ck(&c)));
    seal(delegate_, quest);
    delegate_.actionDelegate(kSaveAll, 0, 0, 0);
    return Outcome::Claimed;
}

// Quest ids start at 1 and the table at 0, so quest 1 gives 960 and quest 9 gives 964; 0 or 10
// gives no item.
int QuestProgress::bonusItemOf(int questId) {
    if (questId < 1 || questId > static_cast<int>(std::size(kRewardItems))) return 0;
    return kRewardItems[questId - 1];
}

bool QuestProgress::holds(ActionDelegate& delegate, QuestObjectOpen& quest) {
    return quest.staticCheck.get() ==
           delegate.getStaticCk(kStaticQuest, nullptr, nullptr, &quest, nullptr, nullptr, nullptr);
}

void QuestProgress::seal(ActionDelegate& delegate, QuestObjectOpen& quest) {
    quest.staticCheck.set(delegate.getStaticCk(kStaticQuest, nullptr, nullptr, &quest, nullptr, nullptr, nullptr));
}

void QuestProgress::claimToast() {
    if (form_ != Form::Popup) {
        delegate_.openMessage("Nhiệm vụ hoàn thành");
        return;
    }
    delegate_.openMessage(player_.l.get() == kVietnamese ? "Nhận thưởng nhiệm vụ thành công"
                                                         : "Receive a successful reward for missions");
}

bool QuestProgress::grantItem(int definitionId, int level) {
    ItemObjectOpen* definition = player_.itemDefs.objectForKey(definitionId);
    if (!definition) return false;
    // The check argument is computed from the same level and definition id that the call passes,
    // so change them together.
    ItemObject* item = delegate_.newItem(definition, level, 0, 0, false, 0, 0,
                                         newItemFirstCheck(0, level, 0, definitionId), 0, newItemSecondCheck(0));
    if (!item) return false;
    delegate_.addFridx(item, kRewardSource, addFridxCheck(definitionId, kRewardSource));
    return true;
}

// The honour's term is taken out before the change and put back after it, even when the change was
// refused. Success also needs the stat to read exactly the old value plus the amount: 100 before
// and 4 granted must read 104.
bool QuestProgress::grantHonour(int currency, int statCode, int before, int amount) {
    CharObject& c = *player_.character;
    takeOutLmrTerm(c, lmrTermOf(currency));
    const bool applied =
        delegate_.x7m21g42(currency, amount, currencyCheck(currency, amount, kReasonQuestReward), kReasonQuestReward);
    putBackLmrTerm(c, lmrTermOf(currency));
    const GuardedReads reads(delegate_, &c);
    return applied && reads.statIs(statCode, before + amount);
}

}  // namespace game
