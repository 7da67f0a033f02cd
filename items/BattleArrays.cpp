/*
 * Gives a hero the effects of the special slot items when the battle array in use covers the
 * hero's formation slot. applyArrayItems picks the array and the item list by the hero's battle
 * role, asks covers about the slot `i`, and passes each item that qualifies to the
 * WornItemApplier.
 */
#include "items/BattleArrays.h"

#include <algorithm>
#include <array>

#include "core/CharObject.h"
#include "core/FieldCodes.h"
#include "core/GuardedAccess.h"
#include "core/HeroObject.h"
#include "core/ItemObject.h"
#include "core/ItemObjectOpen.h"
#include "core/PlayerClass.h"
#include "items/UpcCheckWords.h"

namespace game {
namespace {

// Row n - 1 lists the formation slots that array n covers.
constexpr std::array<std::array<int, 5>, 7> kArraySlots{{
    {1, 2, 3, 7, 9},
    {1, 4, 5, 6, 9},
    {3, 4, 5, 6, 9},
    {2, 3, 5, 8, 9},
    {2, 5, 7, 8, 9},
    {1, 2, 3, 5, 8},
    {2, 4, 5, 6, 8},
}};

constexpr int kSlotState = 11;
constexpr int kHeroLinkType = 305;

int activeArray(const PlayerClass& player) {
    CharObject* character = player.character.get();
    // Array 0 covers nothing, so a player without a character gets no items.
    if (character == nullptr) return 0;
    return gsxxxxxxxxxxxxt(CharacterRead::BattleArray, character, kGuardedReadPlaceholder,
                           accessorCheck(CharacterRead::BattleArray, kGuardedReadPlaceholder));
}

}  // namespace

bool BattleArrays::covers(int array, int slot) {
    // Tested before the subtraction, which would turn array 0 into a huge index. As an example,
    // array 2 covers slot 6 but not slot 7.
    if (array < 1 || array > static_cast<int>(kArraySlots.size())) return false;
    const auto& slots = kArraySlots[static_cast<std::size_t>(array - 1)];
    return std::find(slots.begin(), slots.end(), slot) != slots.end();
}

void BattleArrays::applyArrayItems(HeroObject& hero) {
    const int role = hero.battleRole.get();
    if (role != HeroObject::kBattleRoleSquad && role != HeroObject::kBattleRoleRanked) return;
    PlayerClass& player = *state_.player;
    const bool ranked = role == HeroObject::kBattleRoleRanked;
    // Array and items must come from the same side: the opponent's for ranked heroes, the player's
    // own for squad heroes.
    const int array = ranked ? static_cast<int>(player.opponentArray.get()) : activeArray(player);
    if (!covers(array, hero.i.get())) return;
    const engine::RefVector<ItemObject>& items = ranked ? player.opponentItems : player.cardSlots;
    for (ItemObject* item : items) {
        // Items in another state or with failing check words are skipped one by one; the rest
        // still count.
        if (item->e.get() != kSlotState || !UpcCheckWords::itemPasses(*item)) continue;
        const ItemObjectOpen* definition = player.itemDefs.objectForKey(item->a.get());
        if (definition != nullptr && definition->t.get() != kHeroLinkType) items_.applyItem(hero, *item);
    }
}

}  // namespace game
