/*
 * Moves one quest a single step per call: accepted first, completed on the next call, claimed on a
 * third. updateQuest verifies the character record and the quest's stored check before it looks at
 * the flags, then either sets a flag itself or hands over to claim. A claim tests its refusals
 * first, then gives items, then currencies. A step that succeeds is sealed and then saved, because
 * the next call compares the quest's check again.
 */
#include "screens/common/QuestProgress.h"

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

LmrTerm lmrTermOf(int currency) {
    return currency == kCurrencyHonourFirst ? LmrTerm::HonourFirst : LmrTerm::HonourSecond;
}

}  // namespace

QuestProgress::Outcome QuestProgress::updateQuest(int questId) {
    if (player_.questDefs.empty()) return Outcome::Nothing;
    if (!GuardedReads(delegate_, player_.character.get()).characterChecks()) {
        engine::log("....Check data (6)....");
        return Outcome::IntegrityFailure;
    }
    QuestObjectOpen* quest = player_.questDefs.objectForKey(questId);
    if (!quest || quest->claimed.get() ||
        quest->staticCheck.get() != delegate_.getStaticCk(kStaticQuest, nullptr, nullptr, quest, nullptr, nullptr, nullptr))
        return Outcome::Nothing;

    if (!quest->accepted.get()) {
        quest->accepted.set(true);
        delegate_.openMessage("Nhận nhiệm vụ thành công");
        seal(*quest);
        delegate_.actionDelegate(kSaveAll, 0, 0, 0);
        return Outcome::Accepted;
    }
    if (!quest->completed.get()) {
        quest->completed.set(true);
        seal(*quest);
        delegate_.actionDelegate(kSaveAll, 0, 0, 0);
        return Outcome::Done;
    }
    return claim(*quest);
}

QuestProgress::Outcome QuestProgress::claim(QuestObjectOpen& quest) {
    const int silver = quest.g.get();
    // Tested before anything changes: a reward of 551999 goes on, one of 552000 leaves the quest
    // unclaimed.
    if (silver >= kSilverCap) return Outcome::Nothing;
    CharObject& c = *player_.character;

    // Both honour kinds are verified before anything is given, so a tampered record
    // gets nothing at all.
    const GuardedReads reads(delegate_, &c);
    const int honourSecond = reads.stat(CharacterRead::HonourSecond);
    const int honourFirst = reads.stat(CharacterRead::HonourFirst);
    if (!reads.statIs(CharacterRead::HonourSecond, honourSecond) || !reads.statIs(CharacterRead::HonourFirst, honourFirst)) {
        engine::log("....Check data (quest)....");
        return Outcome::IntegrityFailure;
    }

    const int questId = quest.i.get();
    // Quest 1 gives item 960 and quest 9 gives 964; other ids skip this item and go on to the star
    // stone.
    if (questId >= 1 && questId <= static_cast<int>(std::size(kRewardItems))) {
        const int reward = kRewardItems[questId - 1];
        ItemObjectOpen* definition = player_.itemDefs.objectForKey(reward);
        // Evaluated left to right: the definition must exist before getBox sees it, and grantItem
        // runs only once there is room. The quest is not marked claimed yet, so a claim that ends
        // in NoRoom can be tried again.
        if (!definition || delegate_.getBox(definition) == BagGrid::kNoRoom || !grantItem(reward, 1)) {
            delegate_.openMessage(delegate_.getText(kNoRoomText));
            return Outcome::NoRoom;
        }
    }
    grantItem(kStarStone, kStarStoneLevel);

    quest.claimed.set(true);
    delegate_.openMessage("Nhiệm vụ hoàn thành");
    // Added as unsigned so the sum wraps instead of overflowing a signed int; the old value is
    // compared again after the rewards.
    const auto sumBefore = static_cast<std::uint32_t>(c.cqt.get());
    c.cqt.set(static_cast<std::int32_t>(sumBefore + CharacterChecks::questClaimTerm(quest)));

    // Integer division: 5000 silver gives 2 honour of each kind, and less than 2000 gives 0.
    const int honour = silver / kHonourDivisor;
    if (!delegate_.x7m21g42(kCurrencySilver, silver, currencyCheck(kCurrencySilver, silver, kReasonGain), kReasonGain) ||
        !grantHonour(kCurrencyHonourSecond, CharacterRead::HonourSecond, honourSecond, honour) ||
        !grantHonour(kCurrencyHonourFirst, CharacterRead::HonourFirst, honourFirst, honour)) {
        engine::log("....Check data (quest reward)....");
        return Outcome::IntegrityFailure;
    }
    if (static_cast<std::uint32_t>(c.cqt.get()) == sumBefore) return Outcome::Nothing;

    // The check words are computed after the claim's changes to the record, and the save is
    // requested last, with words and seal up to date.
    c.ck.set(static_cast<std::uint32_t>(delegate_.getData2Ck(&c)));
    c.ck4.set(static_cast<std::uint32_t>(delegate_.getData4Ck(&c)));
    seal(quest);
    delegate_.actionDelegate(kSaveAll, 0, 0, 0);
    return Outcome::Claimed;
}

bool QuestProgress::grantItem(int definitionId, int level) {
    ItemObjectOpen* definition = player_.itemDefs.objectForKey(definitionId);
    if (!definition) return false;
    ItemObject* item = delegate_.newItem(definition, level, 0, 0, false, 0, 0,
                                         newItemFirstCheck(0, level, 0, definitionId), 0, newItemSecondCheck(0));
    if (!item) return false;
    delegate_.addFridx(item, kRewardSource, addFridxCheck(definitionId, kRewardSource));
    return true;
}

// The currency's term is taken out of the sum before the change and put back after it, so the sum
// moves by the change alone. It goes back even when the change is refused. Success also needs the
// stat to read back exactly: 10 before plus 2 must read 12.
bool QuestProgress::grantHonour(int currency, int statCode, int before, int amount) {
    CharObject& c = *player_.character;
    takeOutLmrTerm(c, lmrTermOf(currency));
    const bool applied =
        delegate_.x7m21g42(currency, amount, currencyCheck(currency, amount, kReasonQuestReward), kReasonQuestReward);
    putBackLmrTerm(c, lmrTermOf(currency));
    const GuardedReads reads(delegate_, &c);
    return applied && reads.statIs(statCode, before + amount);
}

void QuestProgress::seal(QuestObjectOpen& quest) {
    quest.staticCheck.set(delegate_.getStaticCk(kStaticQuest, nullptr, nullptr, &quest, nullptr, nullptr, nullptr));
}

}  // namespace game
