/*
 * Creates items from their definitions and guards their values. Creation checks the definition and
 * the caller's check values, finds a bag cell, draws a free serial, rolls the content by item
 * type, seals the guarded fields and only then puts the item in the bag and stores its check
 * words. A refusal returns null before the item is added to the bag. The two later edits, stamping
 * a source and redrawing a serial, finish by storing the check words again, because those are
 * computed from the item.
 */
#include "items/ItemFactory.h"

#include <array>
#include <cstdint>

#include "core/CharObject.h"
#include "core/Checksums.h"
#include "core/FieldCodes.h"
#include "core/GuardedAccess.h"
#include "core/HeroObject.h"
#include "core/ItemObject.h"
#include "core/ItemObjectOpen.h"
#include "core/PlayerClass.h"
#include "core/RandomDraws.h"
#include "engine/Log.h"
#include "items/BagGrid.h"
#include "items/CompanionRolls.h"
#include "items/EquipmentRolls.h"
#include "items/FactoryChecks.h"
#include "items/HeroLinkRolls.h"
#include "items/RollContext.h"
#include "items/SetItemRolls.h"
#include "items/SpecialRolls.h"

namespace game {
namespace {

using R = RandomDraws;

constexpr int kLastEquipmentType = 19;
constexpr int kFirstCompanionType = 21;
constexpr int kLastCompanionType = 45;
constexpr int kSetTier = 10;
constexpr int kGoodsQuality = 20;
constexpr int kFirstTierChance = 65;


/// 32-bit product, wrapped explicitly.
std::int32_t wrappedProduct(int a, int b) {
    // Signed overflow would be undefined, while the unsigned product wraps: 3000 x 999999 is
    // 2999997000 and comes out as -1294970296.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}

/// truncate((id + 1) + r x (id x 999999)), both integers taken in 32 bits.
int drawSerial(int id) {
    // Id 2 and a fraction of 0.5 give 3 + 999999 = 1000002.
    const auto base = static_cast<float>(static_cast<std::int32_t>(static_cast<std::uint32_t>(id) + 1u));
    const auto span = static_cast<float>(wrappedProduct(id, 999999));
    return R::truncate(base + R::fraction() * span);
}

bool holdsSerial(const engine::RefVector<ItemObject>& list, int serial) {
    for (const ItemObject* item : list) {
        if (item->b.get() == serial) return true;
    }
    return false;
}

/// The guarded fields in the order they are sealed, with their plain values.
struct SealedField {
    int code;
    int value;
};
// The array must hold two fields plus two per option line; another guarded field needs a larger
// size, or the writes run past the end.
std::array<SealedField, 16> sealedFields(const ItemObject& item) {
    std::array<SealedField, 16> fields{};
    std::size_t n = 0;
    fields[n++] = {ItemCode::Tier, item.c.get()};
    for (int line = 0; line < ItemObject::kOptionLines; ++line) {
        fields[n++] = {ItemCode::FirstOptionCode + line, item.h[static_cast<std::size_t>(line)].get()};
    }
    for (int line = 0; line < ItemObject::kOptionLines; ++line) {
        fields[n++] = {ItemCode::FirstOptionValue + line, item.i[static_cast<std::size_t>(line)].get()};
    }
    fields[n++] = {ItemCode::Level, item.z.get()};
    return fields;
}

}  // namespace

ItemObject* ItemFactory::newItem(ItemObjectOpen* definition, int level, int, int, bool noBag, int contentChoice,
                                 int rollMode, int firstCheck, int element, int secondCheck) {
    if (definition == nullptr) return nullptr;
    const int id = definition->i.get();
    if (getStaticCk(kStaticItem, definition, nullptr, nullptr, nullptr, nullptr, nullptr) != definition->staticCheck.get()) {
        engine::logTagged("item", "newItem refused: definition %d fails its static check", id);
        return nullptr;
    }
    if (firstCheck != newItemFirstCheck(contentChoice, level, rollMode, id)) {
        engine::logTagged("item", "newItem refused: first check for definition %d", id);
        return nullptr;
    }
    if (secondCheck != newItemSecondCheck(element)) {
        engine::logTagged("item", "newItem refused: second check for definition %d", id);
        return nullptr;
    }
    CharObject* character = player_.character.get();
    if (character == nullptr) {
        engine::logTagged("item", "newItem refused: no current character");
        return nullptr;
    }
    BagGrid grid(player_);
    int cell = BagGrid::kNoRoom;
    if (!noBag) {
        // Room is looked for before the serial and content are drawn, so a full bag refuses
        // without spending those random numbers.
        cell = grid.getBox(definition);
        if (cell == BagGrid::kNoRoom) {
            engine::logTagged("item", "newItem refused: no room in the bag for definition %d", id);
            return nullptr;
        }
    }

    ItemObject* item = ItemObject::create();
    item->a.set(id);
    item->z.set(level);
    // addFridx stamps an item only while this value stands.
    item->m.set(kUnstamped);

    int serial = drawSerial(id);
    // The draw above counts as the first, so exactly kSerialTries serials are tested before giving
    // up.
    for (int tried = 1; isSerialTaken(serial); ++tried) {
        if (tried == kSerialTries) {
            engine::logTagged("item", "newItem refused: no free serial for definition %d", id);
            return nullptr;
        }
        serial = drawSerial(id);
    }
    item->b.set(serial);

    rollCategory(*item, *definition, contentChoice, rollMode, element);
    item->s.set(R::truncate(R::fraction() * 9.0f + static_cast<float>(definition->c.get()) + 1.0f));

    // Sealing needs the rolled values and must succeed before the item joins the bag, so one that
    // fails never gets there.
    if (!seal(*item, *character)) {
        engine::logTagged("item", "newItem refused: definition %d rolled a value that cannot be stored", id);
        return nullptr;
    }
    if (!noBag) {
        item->e.set(0);
        item->f.set(cell);
        player_.bag.pushBack(item);
        grid.updateBox(item, true);
    }
    storeCheckWords(*item);
    item->u.set(itemThirdCheck(*item));
    return item;
}

// Covers the bag, the card slots and each hero's own list, so a new serial differs from those in
// all of them, not just in the bag.
bool ItemFactory::isSerialTaken(int serial) const {
    if (holdsSerial(player_.bag, serial) || holdsSerial(player_.cardSlots, serial)) return true;
    for (const HeroObject* hero : player_.heroes) {
        if (holdsSerial(hero->it, serial)) return true;
    }
    return false;
}

// Types up to 19 get an element, a tier and rolled lines; 21 to 45 take the companion path;
// everything else, including 20, starts from fixed values and may gain lines by type.
void ItemFactory::rollCategory(ItemObject& item, const ItemObjectOpen& definition, int contentChoice, int rollMode,
                               int element) {
    const RollContext context(player_);
    const int type = definition.t.get();
    if (type <= kLastEquipmentType) {
        // An element outside 1-5 is replaced by a random one.
        item.d.set(element >= 1 && element <= 5 ? element : R::wrap(5));
        if (definition.g.get() != 0) {
            item.c.set(kSetTier);
            SetItemRolls::addUpc10(item, type, definition.g.get(), rollMode);
        } else {
            item.c.set(R::percentile() < kFirstTierChance ? 1 : 2);
            EquipmentRolls(context).addUpc(item, type, definition.z.get(), rollMode);
        }
        const float tier = static_cast<float>(item.c.get());
        // The range grows with the tier: with a fraction of 0.5, tier 2 gives 210 + 100 = 310 and
        // tier 10 gives 1010 + 500 = 1510.
        item.g.set(R::truncate(static_cast<float>(item.c.get() * 100 + 10) + R::fraction() * 100.0f * tier));
        return;
    }
    if (type >= kFirstCompanionType && type <= kLastCompanionType) {
        item.d.set(R::wrap(5));
        CompanionRolls(context).addUpcPet2144(item, rollMode, contentChoice);
        item.g.set(kGoodsQuality);
        return;
    }
    item.d.set(0);
    item.c.set(kSetTier);
    item.g.set(kGoodsQuality);
    const SpecialRolls special(context);
    switch (type) {
        case 100:
        case 103:
        case 104: special.addUpc100_103(item, contentChoice, rollMode); break;
        case 301: special.addUpc301(item); break;
        case 303: special.addUpc303(item, rollMode); break;
        case 305: HeroLinkRolls(context).addUpc305(item); break;
        case 400: special.addUpc400(item, contentChoice); break;
        case 451:
        case 452: special.addUpc451_452(item, rollMode); break;
        case 460:
        case 461: special.addUpc460_461(item, contentChoice, rollMode); break;
        default: break;  // type 20 and the other goods carry no line
    }
}

bool ItemFactory::seal(ItemObject& item, CharObject& character) const {
    const int id = item.a.get();
    // Copied before the writes, so the second pass compares against the rolled values and not
    // against whatever a write left behind.
    const auto fields = sealedFields(item);
    for (const SealedField& field : fields) {
        // Scaled in 64 bits because a 32-bit product could wrap to a number that looks storable.
        // Returning here may leave earlier fields already written; newItem does not hand out such
        // an item.
        const std::int64_t scaledValue = std::int64_t{field.value} * kItemScale;
        if (scaledValue < INT32_MIN || scaledValue > INT32_MAX) return false;
        const int scaledCode = field.code * kItemScale;
        sxxxxxxxxxxxxt(field.code, scaledCode, &item, &character, static_cast<int>(scaledValue),
                       itemWriteCheck(field.code, scaledCode, field.value, id));
    }
    // A value outside what its guarded form can hold is not written; never hand out an
    // item that would read back differently.
    for (const SealedField& field : fields) {
        if (!gxxxxxxxxxxxxtck(field.code, field.value, &item, &character, itemVerifyCheck(field.code, field.value, id))) {
            return false;
        }
    }
    return true;
}

// Stamps an item's source once. Nothing changes, and nothing is reported, when the item is null,
// its stored check words do not match its content, the check value is wrong for this id and
// source, or a source is already set.
void ItemFactory::addFridx(ItemObject* item, int source, int check) {
    if (item == nullptr) return;
    if (item->ck.get() != static_cast<std::uint32_t>(getItemCk2(item)) ||
        item->ck4.get() != static_cast<std::uint32_t>(getItemCk4(item))) {
        return;
    }
    if (check != addFridxCheck(item->a.get(), source)) return;
    if (item->m.get() != kUnstamped) return;
    // Only the source's term of the third check word changes, so the word moves by
    // exactly the difference that term makes.
    const std::uint32_t before = itemThirdCheck(*item);
    item->m.set(source);
    // Unsigned arithmetic makes this work in either direction: a stored word of 100 and a third
    // check going from 40 to 35 give 95.
    item->u.set(item->u.get() - before + itemThirdCheck(*item));
    storeCheckWords(*item);
}

// Redraws the serial while the list holds it, up to the given number of tries. The item itself
// must not be in the list, since it would match its own serial on each pass. A null list skips the
// redraw, but the check words are stored all the same.
void ItemFactory::updateIdrd(int tries, ItemObject* item, const engine::RefVector<ItemObject>* list) {
    if (item == nullptr) return;
    for (int left = tries; list != nullptr && left > 0; --left) {
        if (!holdsSerial(*list, item->b.get())) break;
        const float r1 = R::fraction();
        const float r2 = R::fraction();
        const auto byId = static_cast<float>(wrappedProduct(item->a.get(), 99999));
        const auto byLocation = static_cast<float>(wrappedProduct(item->e.get(), 9999));
        // Id 2, location 0 and a first fraction of 0.5 give 99999 + 1 = 100000.
        item->b.set(R::truncate(r1 * byId + 1.0f + r2 * byLocation));
    }
    storeCheckWords(*item);
}

}  // namespace game
