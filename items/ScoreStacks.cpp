/*
 * Counts, spends and adds score points held in bag stacks. A payment first collects the matching
 * stacks with verified amounts, compares their total with the stake, and only then changes stacks;
 * emptied ones are removed at the end if the caller wants that. Adding grows an existing stack or
 * has the host make one. Amount changes take the option line's term out, write the value, put the
 * term back and store new check words, in that order.
 */
#include "items/ScoreStacks.h"

#include <algorithm>

#include "core/ActionDelegate.h"
#include "core/Checksums.h"
#include "core/FieldCodes.h"
#include "core/GuardedCalls.h"
#include "core/PlayerClass.h"
#include "items/BagGrid.h"
#include "items/FactoryChecks.h"

namespace game {
namespace {

constexpr int kInBag = 0;
constexpr int kScoreLine = 0;

bool isScoreStack(const ItemObject& item) { return item.a.get() == ScoreStacks::kDefinition && item.e.get() == kInBag; }

}  // namespace

// Two kinds of failure differ here: a stack whose check words do not hold is skipped, while a
// guarded value that fails its verification aborts the whole collection. On false, shares may
// already hold some stacks and must not be used.
bool ScoreStacks::collect(int kind, std::vector<Share>& shares) const {
    if (!player_.character) return false;
    CharObject& character = *player_.character;
    for (ItemObject* item : player_.bag) {
        if (!isScoreStack(*item)) continue;
        const int stackKind = readItemField(*item, character, ItemCode::FirstOptionCode);
        if (!itemFieldIs(*item, character, ItemCode::FirstOptionCode, stackKind)) return false;
        if (stackKind != kind || !checkWordsHold(*item)) continue;
        const int amount = readItemField(*item, character, ItemCode::FirstOptionValue);
        if (!itemFieldIs(*item, character, ItemCode::FirstOptionValue, amount)) return false;
        shares.push_back({item, std::max(amount, 0)});
    }
    return true;
}

// Unlike collect, this does not verify the single values it reads; a negative amount counts as 0.
int ScoreStacks::count(int kind) const {
    if (!player_.character) return 0;
    CharObject& character = *player_.character;
    int sum = 0;
    for (ItemObject* item : player_.bag) {
        if (!isScoreStack(*item) || !checkWordsHold(*item)) continue;
        if (readItemField(*item, character, ItemCode::FirstOptionCode) != kind) continue;
        sum += std::max(readItemField(*item, character, ItemCode::FirstOptionValue), 0);
    }
    return sum;
}

bool ScoreStacks::pay(int kind, int stake, Emptied emptied) {
    std::vector<Share> shares;
    if (!collect(kind, shares)) return false;
    // The total is wider than int so that many large stacks cannot overflow it.
    long long held = 0;
    for (const Share& share : shares) held += share.amount;
    if (held < stake) return false;

    // Emptied stacks leave the bag only after the walk, so the list never changes under it.
    std::vector<ItemObject*> leaving;
    int owed = stake;
    // With stacks of 30, 50 and 40 and a stake of 60, the first is emptied, the second drops to 20
    // and the third is untouched. A stack equal to what is still owed counts as emptied, and so
    // does one already at 0 that is met while points are owed.
    for (const Share& share : shares) {
        if (owed <= 0) break;
        if (share.amount > owed) {
            setAmount(*share.stack, share.amount - owed);
            owed = 0;
        } else {
            owed -= share.amount;
            if (emptied == Emptied::LeavesBag)
                leaving.push_back(share.stack);
            else
                setAmount(*share.stack, 0);
        }
    }
    BagGrid grid(player_);
    for (ItemObject* stack : leaving) {
        grid.updateBox(stack, false);
        player_.bag.eraseObject(stack);
    }
    return true;
}

ScoreStacks::Added ScoreStacks::add(ActionDelegate& host, int kind, int count) {
    if (!player_.character) return {};
    CharObject& character = *player_.character;
    for (ItemObject* stack : player_.bag) {
        if (!isScoreStack(*stack)) continue;
        if (readItemField(*stack, character, ItemCode::FirstOptionCode) != kind || !checkWordsHold(*stack)) continue;
        const int amount = readItemField(*stack, character, ItemCode::FirstOptionValue);
        // Full stacks are passed over, so a later one of the same kind can grow.
        if (amount >= kMostPerStack) continue;
        if (!itemFieldIs(*stack, character, ItemCode::FirstOptionValue, amount)) return {};
        // Points above the limit are dropped, not carried to another stack: 9,990 plus 20 becomes
        // 9,999.
        setAmount(*stack, std::min(amount + count, kMostPerStack));
        return {Added::Kind::Grew, stack};
    }
    ItemObjectOpen* definition = player_.itemDefs.objectForKey(kDefinition);
    if (!definition) return {};
    // Made straight into the bag: a full bag makes nothing.
    ItemObject* stack = host.newItem(definition, 1, 1, 1, false, 0, 0, newItemFirstCheck(0, 1, 0, kDefinition), 0,
                                     newItemSecondCheck(0));
    if (!stack || !checkWordsHold(*stack)) return {};
    // The term comes out before the kind and amount are written and goes back after both, so it
    // matches the line's contents at each end.
    takeOutItemLineTerm(*stack, kScoreLine);
    writeItemField(*stack, character, ItemCode::FirstOptionCode, kind);
    writeItemField(*stack, character, ItemCode::FirstOptionValue, std::min(count, kMostPerStack));
    putBackItemLineTerm(*stack, kScoreLine);
    storeCheckWords(*stack);
    host.addFridx(stack, kMadeSource, addFridxCheck(kDefinition, kMadeSource));
    return {Added::Kind::Made, stack};
}

// Needs a current character, which both callers have checked before they get here.
void ScoreStacks::setAmount(ItemObject& stack, int amount) const {
    takeOutItemLineTerm(stack, kScoreLine);
    writeItemField(stack, *player_.character, ItemCode::FirstOptionValue, amount);
    putBackItemLineTerm(stack, kScoreLine);
    storeCheckWords(stack);
}

}  // namespace game
