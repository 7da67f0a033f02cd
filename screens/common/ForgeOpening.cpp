#include "screens/common/ForgeOpening.h"

#include "core/ActionDelegate.h"
#include "core/CharObject.h"
#include "core/FieldCodes.h"
#include "core/GuardedCalls.h"
#include "core/ItemObject.h"
#include "core/ItemObjectOpen.h"
#include "core/PlayerClass.h"
#include "core/TextFormat.h"
#include "engine/Log.h"

namespace game {
namespace {

constexpr int kForgeState = 3;
constexpr int kBagState = 0;
constexpr int kNoFreeCell = 1000;
/// Report of an item the forge handed back to the bag.
constexpr int kForgeItemReturned = 20170;
constexpr int kTextRequires = 96;
constexpr int kTextLevel = 16;

}  // namespace

std::optional<int> forgeModeToOpen(ActionDelegate& host, PlayerClass& player, int mode, int minimumLevel,
                                   bool forgeOpen) {
    CharObject* character = player.character.get();
    if (!character) return std::nullopt;
    if (GuardedReads(host, character).stat(CharacterRead::Level) < minimumLevel) {
        player.sharedText.set(formatText("%s %s %d", host.getText(kTextRequires).c_str(), host.getText(kTextLevel).c_str(),
                                         minimumLevel));
        host.openMessage(player.sharedText.str());
        return std::nullopt;
    }
    // A new mode hands the parked items back even when a forge is already open.
    const int opening = mode != character->lr.get() && !returnForgeItems(host, player) ? 0 : mode;
    if (forgeOpen) return std::nullopt;
    return opening;
}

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
