/*
 * Takes one piece from a bag stack in two phases. The constructor does what can fail and only
 * records the outcome in ready_; take() then swaps the list entry or, for the last piece, frees
 * the cells and drops the entry. restHolds() is meant for after take().
 */
#include "items/BagStackTake.h"

#include "core/CharObject.h"
#include "core/Checksums.h"
#include "core/FieldCodes.h"
#include "core/GuardedCalls.h"
#include "core/ItemObject.h"
#include "core/PlayerClass.h"
#include "items/BagGrid.h"
#include "items/FactoryChecks.h"
#include "items/ItemFactory.h"

namespace game {

BagStackTake::BagStackTake(PlayerClass& player, ItemObject* stack, int count)
    : player_(player), stack_(stack), count_(count) {
    // Each early return leaves ready_ false, which makes take() a no-op.
    if (!stack || count < 1 || !player.character || player.bag.indexOf(stack) < 0) return;
    if (count == 1) {
        ready_ = true;
        return;
    }
    const int id = stack->a.get();
    const int left = count - 1;
    rest_ = ItemFactory(player_).newItem(player_.itemDefs.objectForKey(id), left, 1, 1, true, 0, 0,
                                         newItemFirstCheck(0, left, 0, id), 0, newItemSecondCheck(0));
    if (!rest_) return;
    rest_->e.set(0);
    rest_->f.set(stack->f.get());
    // Comes after `e` and `f` have their final values.
    storeCheckWords(*rest_);
    ready_ = true;
}

bool BagStackTake::take() {
    if (!ready_) return false;
    // Cleared first, so one set-up can take at most one piece.
    ready_ = false;
    // Looked up again, since the list may have changed after construction.
    const long index = player_.bag.indexOf(stack_.get());
    if (index < 0) return false;
    const auto at = static_cast<std::size_t>(index);
    if (!rest_) {
        BagGrid(player_).updateBox(stack_.get(), false);
        player_.bag.erase(at);
        return true;
    }
    // The new stack takes the old one's place in the list and its cell in the grid,
    // which stays taken throughout.
    player_.bag.insert(at, rest_.get());
    // The insert pushed the old stack up by one place.
    player_.bag.erase(at + 1);
    const int mark = stack_->m.get();
    ItemFactory(player_).addFridx(rest_.get(), mark, addFridxCheck(rest_->a.get(), mark));
    return true;
}

bool BagStackTake::restHolds() const {
    return rest_ && player_.character && readItemField(*rest_, *player_.character, ItemCode::Level) == count_ - 1;
}

}  // namespace game
