#include "screens/common/ForgeReturn.h"

#include "core/ActionDelegate.h"
#include "core/ItemObject.h"
#include "core/ItemObjectOpen.h"
#include "core/PlayerClass.h"
#include "engine/Log.h"

namespace game {
namespace {

constexpr int kForgeState = 3;
constexpr int kBagState = 0;
constexpr int kNoFreeCell = 1000;
/// Report of an item the forge handed back to the bag.
constexpr int kForgeItemReturned = 20170;

}  // namespace

bool returnForgeItems(ActionDelegate& host, PlayerClass& player) {
    for (ItemObject* item : player.bag) {
        if (item->e.get() != kForgeState) continue;
        ItemObjectOpen* definition = player.itemDefs.objectForKey(item->a.get());
        if (!definition) {
            engine::logTagged("forge", "forge item %d has no definition %d; left in the forge", item->b.get(),
                              item->a.get());
            continue;
        }
        const int cell = host.getBox(definition);
        if (cell == kNoFreeCell) return false;
        item->e.set(kBagState);
        item->f.set(cell);
        host.updateBox(item, true);
        host.actionDelegate(kForgeItemReturned, item->b.get(), 0, 0);
    }
    return true;
}

}  // namespace game
