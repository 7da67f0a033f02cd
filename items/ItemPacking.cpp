/*
 * Packs a granted item into a new equipment box and reads back which item a box names. addHop
 * checks the caller's guard and the item's mark, copies the item's values, has ItemFactory make
 * the box, then overwrites the box's element cell, tier and option lines and seals it again.
 * packElementField folds definition id and element into one cell, using a divisor taken from the
 * box and the character; unpackElementField reverses it and needs those same cells unchanged.
 */
#include "items/ItemPacking.h"

#include <iterator>

#include "core/CharObject.h"
#include "core/Checksums.h"
#include "core/FieldCodes.h"
#include "core/GameConstants.h"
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

/// The box format: element cell = (P x (box key + M x O) - K - A) x 10 + e. Its divisor
/// is at least 2 + M, above K + A, so a box made plain (element 0-9) reads as no packed item.
constexpr std::int64_t kFormatM = constants::kBoxFormat[0];
constexpr std::int64_t kFormatA = constants::kBoxFormat[1];
constexpr std::int64_t kElementBase = 10;
static_assert(std::size(constants::kBoxFormat) == 2);
static_assert(kFormatA >= 0 && 2 * kFormatM > 9 + kFormatA);

std::int64_t formatDivisor(const ItemObject& box, const CharObject& character) {
    return static_cast<std::int64_t>(box.s.get()) + kFormatM * character.sit.get();
}

}  // namespace

int addHopGuard(int mark, int definitionId) { return accessorCheck(mark, definitionId); }

std::int32_t ItemPacking::packElementField(int definitionId, int element, const ItemObject& box,
                                           const CharObject& character) {
    // With a divisor of 100 and K + A = 7, id 12 and element 3 give 12 x 100 - 7 = 1193, stored as
    // 11933. The product is formed in 64 bits and narrowed once, by wrap32.
    const std::int64_t scaled = static_cast<std::int64_t>(definitionId) * formatDivisor(box, character) -
                                character.sch.get() - kFormatA;
    return wrap32(scaled * kElementBase + element);
}

void ItemPacking::unpackElementField(const ItemObject& box, const CharObject& character, int& definitionId,
                                     int& element) {
    const std::int64_t cell = box.d.get();
    definitionId = 0;
    // The element is given even when no id is found: a plain cell of 7 gives element 7 and id 0, a
    // negative cell gives 0 and 0.
    element = cell >= 0 ? static_cast<int>(cell % kElementBase) : 0;
    if (cell < 0) return;
    const std::int64_t divisor = formatDivisor(box, character);
    // Undoes the packing: 11933 / 10 = 1193, plus 7 is 1200, a whole multiple of 100, so the id is
    // 12.
    const std::int64_t scaled = cell / kElementBase + character.sch.get() + kFormatA;
    // A quotient that is not whole was never packed: a plain box, or a damaged cell.
    if (divisor <= 0 || scaled <= 0 || scaled % divisor != 0) return;
    definitionId = static_cast<int>(scaled / divisor);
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

    // A missing definition needs no test here, as newItem refuses it and returns null.
    ItemObjectOpen* boxDefinition = player_.itemDefs.objectForKey(kBoxId);
    ItemFactory factory(player_);
    ItemObject* box = factory.newItem(boxDefinition, 1, 1, 1, false, 0, 0, newItemFirstCheck(0, 1, 0, kBoxId), 0,
                                      newItemSecondCheck(0));
    if (box == nullptr) return nullptr;
    // addFridx ignores an item whose check words do not hold, so the stamp has to come before the
    // cells below are changed.
    factory.addFridx(box, mark, addFridxCheck(kBoxId, mark));
    box->d.set(packElementField(packed.definitionId, packed.element, *box, *character));

    writeItemField(*box, *character, ItemCode::Tier, packed.tier);
    for (int k = 0; k < ItemObject::kOptionLines; ++k) {
        writeItemField(*box, *character, ItemCode::FirstOptionCode + k, packed.codes[static_cast<std::size_t>(k)]);
        writeItemField(*box, *character, ItemCode::FirstOptionValue + k, packed.values[static_cast<std::size_t>(k)]);
    }
    // newItem sealed the box with its first values, so the words are stored again after the last
    // field is written.
    storeCheckWords(*box);
    box->u.set(itemThirdCheck(*box));
    return box;
}

}  // namespace game
