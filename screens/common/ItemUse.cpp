/*
 * Uses up one piece of a stack by checking first and changing last. The item's check words, its
 * count and the replacement stack must all hold before a timer is touched, so a refusal at any of
 * these points costs the player nothing. Only then does the piece leave the bag.
 */
#include "screens/common/ItemUse.h"

#include "core/CharObject.h"
#include "core/CharacterChecks.h"
#include "core/Checksums.h"
#include "core/FieldCodes.h"
#include "core/GuardedCalls.h"
#include "core/ItemObject.h"
#include "core/PlayerClass.h"
#include "engine/Log.h"
#include "items/BagStackTake.h"

namespace game {
void ItemUse::beginItem(ItemObject* item) {
    const CharObject* character = player_.character.get();
    if (item == nullptr || character == nullptr) return;
    if (item->ck.get() != static_cast<std::uint32_t>(getItemCk2(item)) ||
        item->ck4.get() != static_cast<std::uint32_t>(getItemCk4(item))) {
        return;
    }
    // The count is checked before anything is granted: a stack that fails it gives nothing.
    const int count = readItemField(*item, *character, ItemCode::Level);
    if (!itemFieldIs(*item, *character, ItemCode::Level, count)) {
        engine::logTagged("city", "item count failed its check");
        return;
    }
    // The smaller stack is made first: when it cannot be, nothing is taken or started.
    const engine::RefPtr<ItemObject> held(item);
    BagStackTake piece(player_, item, count);
    if (!piece.isReady()) {
        engine::logTagged("city", "item stack cannot be replaced");
        return;
    }
    const int id = item->a.get();
    if (id >= kFirstTimedItem && id <= kLastTimedItem) {
        // The timer starts before the piece is taken, so a failed timer check leaves the stack
        // whole. Ids outside 609-613 skip this and simply lose a piece.
        if (!startBuff(id)) return;
        host_.buffStarted();
    }
    host_.updateCardBag(item, count > 1 ? count - 1 : 0);
    piece.take();
    if (piece.rest() && !piece.restHolds()) engine::logTagged("city", "new stack reads back wrong");
}

// Callers must pass an id from 609 to 613, since it indexes the array directly: 611 - 609 = 2
// picks `t611`. The timer is set, not added to, so a running one restarts at 1800.
bool ItemUse::startBuff(int definitionId) {
    CharObject& character = *player_.character;
    if (character.tck.get() != CharacterChecks::tck(character)) {
        engine::logTagged("city", "buff timers failed their check");
        return false;
    }
    IntCell* const timers[] = {&character.t609, &character.t610, &character.t611, &character.t612, &character.t613};
    timers[definitionId - kFirstTimedItem]->set(kBuffSeconds);
    character.tck.set(CharacterChecks::tck(character));
    return true;
}

}  // namespace game
