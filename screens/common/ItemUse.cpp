#include "screens/common/ItemUse.h"

#include "core/CharObject.h"
#include "core/CharacterChecks.h"
#include "core/Checksums.h"
#include "core/FieldCodes.h"
#include "core/GuardedCalls.h"
#include "core/ItemObject.h"
#include "core/PlayerClass.h"
#include "engine/Log.h"
#include "items/BagGrid.h"
#include "items/FactoryChecks.h"
#include "items/ItemFactory.h"

namespace game {
namespace {


}  // namespace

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
    const int id = item->a.get();
    if (id >= kFirstTimedItem && id <= kLastTimedItem) {
        if (!startBuff(id)) return;
        host_.buffStarted();
    }
    takeOnePiece(item, count);
}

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

void ItemUse::takeOnePiece(ItemObject* item, int count) {
    host_.updateCardBag(item, count > 1 ? count - 1 : 0);
    const long index = player_.bag.indexOf(item);
    if (count <= 1 || index < 0) {
        BagGrid(player_).updateBox(item, false);
        player_.bag.eraseObject(item);
        return;
    }
    const int id = item->a.get();
    const int left = count - 1;
    ItemFactory factory(player_);
    ItemObject* rest = factory.newItem(player_.itemDefs.objectForKey(id), left, 1, 1, true, 0, 0,
                                       newItemFirstCheck(0, left, 0, id), 0, newItemSecondCheck(0));
    if (rest == nullptr) return;
    rest->e.set(0);
    rest->f.set(item->f.get());
    storeCheckWords(*rest);
    const int mark = item->m.get();
    const auto at = static_cast<std::size_t>(index);
    player_.bag.insert(at, rest);
    player_.bag.erase(at + 1);
    factory.addFridx(rest, mark, addFridxCheck(id, mark));
    if (readItemField(*rest, *player_.character, ItemCode::Level) != left) engine::logTagged("city", "new stack reads back wrong");
}

}  // namespace game
