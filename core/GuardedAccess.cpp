/*
 * Reads, writes and verifies scrambled value cells on characters, heroes, bonds and items,
 * addressed by numeric codes. Before touching a cell, an accessor compares the caller's check
 * number with one recomputed from the arguments, finds the code in a field table and builds the
 * scramble form from the owning objects. Writes share one helper that stores only after its tests
 * pass. Refused calls give the sentinel, or false from the verifiers.
 */
#include "core/GuardedAccess.h"

#include "core/CharacterFields.h"
#include "core/HeroFields.h"
#include "core/ItemFields.h"
#include "core/ScrambleForm.h"

namespace game {
namespace {

/// Stores the form of `value` unless the cell is damaged (when tested) or the value
/// does not fit; the new cell, or the sentinel with the cell untouched.
int writeGuarded(GuardedValue& cell, const ScrambleForm& form, std::int64_t value, bool testCell) {
    // Overwriting a damaged cell would hide the damage, so the old content is tested first, with
    // the same form that encodes the new value.
    if (testCell && !form.isWellFormed(cell.get())) return kGuardSentinel;
    const auto encoded = form.encode(value);
    if (!encoded) return kGuardSentinel;
    cell.set(*encoded);
    return *encoded;
}

bool isExactScale(int scaled) { return scaled % kItemScale == 0; }

// Division alone would round: for code 7, 21 matches, while 22 also divides to 7 and is refused
// only by its remainder.
bool matchesScaledCode(int code, int scaledCode) {
    return isExactScale(scaledCode) && scaledCode / kItemScale == code;
}

}  // namespace

int gsxxxxxxxxxxxxt(int code, CharObject* character, int value, int check) {
    if (check != accessorCheck(code, value) || character == nullptr) return kGuardSentinel;
    // Write codes are looked up first, so a code present in both tables would store. On the read
    // path below, value serves only the check number.
    if (const CharacterField* field = findCharacterFieldByWriteCode(code)) {
        return writeGuarded(character->*(field->cell), characterForm(*character, *field), value, true);
    }
    if (const CharacterField* field = findCharacterFieldByReadCode(code)) {
        return characterForm(*character, *field).decode((character->*(field->cell)).get());
    }
    return kGuardSentinel;
}

// Looks up read codes only. An unknown code, a failed check and a differing value all give the
// same false.
bool gsxxxxxxxxxxxxtck(int code, const CharObject* character, int value, int check) {
    if (check != accessorCheck(code, value) || character == nullptr) return false;
    const CharacterField* field = findCharacterFieldByReadCode(code);
    if (field == nullptr) return false;
    return characterForm(*character, *field).holds((character->*(field->cell)).get(), value);
}

int hsxxxxxxxxxxxxt(int code, HeroObject* hero, const CharObject* character, int value, int check, NhanduyenObject* bond) {
    if (check != accessorCheck(code, value) || hero == nullptr || character == nullptr) return kGuardSentinel;
    if (const HeroField* field = findHeroFieldByWriteCode(code)) {
        GuardedValue* cell = heroCell(*hero, bond, *field);
        // The cell is null when the field lies on a bond and none was given, which has to be
        // settled before the dereference below.
        if (cell == nullptr) return kGuardSentinel;
        // A hero still being built (serial 0) may hold anything in its cells.
        return writeGuarded(*cell, heroForm(*character, *hero, *field), value, hero->b.get() != 0);
    }
    if (const HeroField* field = findHeroFieldByReadCode(code)) {
        const GuardedValue* cell = heroCell(*hero, bond, *field);
        if (cell == nullptr) return kGuardSentinel;
        return heroForm(*character, *hero, *field).decode(cell->get());
    }
    return kGuardSentinel;
}

bool hsxxxxxxxxxxxxtck(int code, HeroObject* hero, const CharObject* character, int value, int check, NhanduyenObject* bond) {
    if (check != accessorCheck(code, value) || hero == nullptr || character == nullptr) return false;
    const HeroField* field = findHeroFieldByReadCode(code);
    if (field == nullptr) return false;
    const GuardedValue* cell = heroCell(*hero, bond, *field);
    return cell != nullptr && heroForm(*character, *hero, *field).holds(cell->get(), value);
}

int gxxxxxxxxxxxxt(int code, int scaledCode, ItemObject* item, const CharObject* character, int check) {
    if (item == nullptr || !matchesScaledCode(code, scaledCode)) return kGuardSentinel;
    // The check number takes in a value held by the item, so the null test has to come first.
    if (check != itemReadCheck(code, scaledCode, item->a.get())) return kGuardSentinel;
    const ItemField* field = findItemField(code);
    if (field == nullptr) return kGuardSentinel;
    // The character is handed to itemForm without a null test here; an empty form refuses the
    // call.
    const auto form = itemForm(character, *item, *field);
    if (!form) return kGuardSentinel;
    return form->decode(itemCell(*item, *field).get());
}

int sxxxxxxxxxxxxt(int code, int scaledCode, ItemObject* item, const CharObject* character, int scaledValue, int check) {
    // A product that wrapped is no longer a multiple of 3: 1,000,000,000 tripled becomes
    // -1,294,967,296, which leaves a remainder of -1 and is refused.
    if (item == nullptr || !isExactScale(scaledValue) || !matchesScaledCode(code, scaledCode)) return kGuardSentinel;
    const int value = scaledValue / kItemScale;
    if (check != itemWriteCheck(code, scaledCode, value, item->a.get())) return kGuardSentinel;
    const ItemField* field = findItemField(code);
    if (field == nullptr) return kGuardSentinel;
    const auto form = itemForm(character, *item, *field);
    if (!form) return kGuardSentinel;
    // An item still being created or loaded (mark -1 or 0) is sealed from plain values.
    return writeGuarded(itemCell(*item, *field), *form, value, item->m.get() > 0);
}

bool gxxxxxxxxxxxxtck(int code, int value, ItemObject* item, const CharObject* character, int check) {
    if (item == nullptr || check != itemVerifyCheck(code, value, item->a.get())) return false;
    const ItemField* field = findItemField(code);
    if (field == nullptr) return false;
    const auto form = itemForm(character, *item, *field);
    return form && form->holds(itemCell(*item, *field).get(), value);
}

}  // namespace game
