#include "items/ItemPacking.h"

#include "core/CharObject.h"
#include "core/Checksums.h"
#include "core/FieldCodes.h"
#include "core/GuardedCalls.h"
#include "core/ItemObject.h"
#include "core/ItemObjectOpen.h"
#include "core/PlayerClass.h"
#include "core/ScrambleForm.h"
#include "engine/Log.h"
#include "items/FactoryChecks.h"
#include "items/ItemFactory.h"

namespace game {
namespace {

/// Elements run 0-5, so six slots per definition id.
constexpr int kElementSlots = 6;

/// The mask ties the field to this box and this character, so a field copied elsewhere
/// decodes to nonsense. Only values fixed at the box's creation take part: its serial
/// may be re-rolled when it moves between lists.
std::int32_t elementMask(const ItemObject& box, const CharObject& character) {
    return wrapMul(wrapAdd(box.s.get(), box.g.get()), character.sch.get());
}

}  // namespace

int addHopGuard(int mark, int definitionId) { return accessorCheck(mark, definitionId); }

std::int32_t ItemPacking::packElementField(int definitionId, int element, const ItemObject& box,
                                           const CharObject& character) {
    const std::int32_t packed = wrapAdd(wrapMul(definitionId, kElementSlots), element);
    return wrapAdd(packed ^ elementMask(box, character), character.sit.get());
}

void ItemPacking::unpackElementField(const ItemObject& box, const CharObject& character, int& definitionId,
                                     int& element) {
    const std::int32_t packed =
        static_cast<std::int32_t>(static_cast<std::uint32_t>(box.d.get()) - static_cast<std::uint32_t>(character.sit.get())) ^
        elementMask(box, character);
    definitionId = packed / kElementSlots;
    element = packed % kElementSlots;
}

ItemObject* ItemPacking::addHop(ItemObject* item, int mark, int guard) {
    if (item == nullptr) return nullptr;
    const CharObject* character = player_.character.get();
    if (character == nullptr) return nullptr;
    if (guard != addHopGuard(mark, item->a.get()) || item->m.get() != mark) {
        engine::logTagged("city", "addHop refused for item %d", item->a.get());
        return nullptr;
    }
    PackedItem packed{item->a.get(), item->d.get(), readItemField(*item, *character, ItemCode::Tier), {}, {}};
    for (int k = 0; k < ItemObject::kOptionLines; ++k) {
        packed.codes[static_cast<std::size_t>(k)] = readItemField(*item, *character, ItemCode::FirstOptionCode + k);
        packed.values[static_cast<std::size_t>(k)] = readItemField(*item, *character, ItemCode::FirstOptionValue + k);
    }

    ItemObjectOpen* boxDefinition = player_.itemDefs.objectForKey(kBoxId);
    ItemFactory factory(player_);
    ItemObject* box = factory.newItem(boxDefinition, 1, 1, 1, false, 0, 0, newItemFirstCheck(0, 1, 0, kBoxId), 0,
                                      newItemSecondCheck(0));
    if (box == nullptr) return nullptr;
    factory.addFridx(box, mark, addFridxCheck(kBoxId, mark));
    box->d.set(packElementField(packed.definitionId, packed.element, *box, *character));

    writeItemField(*box, *character, ItemCode::Tier, packed.tier);
    for (int k = 0; k < ItemObject::kOptionLines; ++k) {
        writeItemField(*box, *character, ItemCode::FirstOptionCode + k, packed.codes[static_cast<std::size_t>(k)]);
        writeItemField(*box, *character, ItemCode::FirstOptionValue + k, packed.values[static_cast<std::size_t>(k)]);
    }
    storeCheckWords(*box);
    box->u.set(itemThirdCheck(*box));
    return box;
}

}  // namespace game
