/*
 * Describes where an item's guarded numbers lie and how they are scrambled. A constant table ties
 * each field code to a cell, a form and a range; itemCell picks the cell, and itemForm derives the
 * form from the numbers of the item and, for options and tier, of the character. ItemLineForms
 * prepares the offsets of all lines and the tier together for bulk decoding. Compile-time checks
 * tie the ranges to the cell size and the table order to what ItemLineForms indexes by.
 */
#include "core/ItemFields.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>

#include "core/CharacterFields.h"
#include "core/FieldCodes.h"
#include "core/FormParts.h"
#include "core/GameConstants.h"

namespace game {
namespace {

namespace k = constants;

// Both option tables are indexed by param, which is 0-6 for line values and 7-13 for line codes,
// hence 14 entries each.
static_assert(std::size(k::kItemOptionOffsetMultiples) == 2 * ItemObject::kOptionLines);
static_assert(std::size(k::kItemOptionKeyMultipliers) == 2 * ItemObject::kOptionLines);
static_assert(std::size(k::kItemTierForm) == 2);
static_assert(std::size(k::kItemLevelForm) == 2);

// These bound the plain values, before scrambling. Widening one can stop the build at the
// rangesFitInCells assertion.
constexpr ValueRange kOption{-1'000'000, 1'000'000};
constexpr ValueRange kTier{-1'000, 1'000};
constexpr ValueRange kLevel{-10'000, 100'000};

using C = ItemCell;
using F = ItemForm;
using I = ItemCode;
constexpr std::array<ItemField, kItemFieldCount> kFields{{
    {I::FirstOptionValue, C::OptionValue, 0, F::G1, 0, kOption},
    {I::FirstOptionValue + 1, C::OptionValue, 1, F::G1, 1, kOption},
    {I::FirstOptionValue + 2, C::OptionValue, 2, F::G1, 2, kOption},
    {I::FirstOptionValue + 3, C::OptionValue, 3, F::G1, 3, kOption},
    {I::FirstOptionValue + 4, C::OptionValue, 4, F::G1, 4, kOption},
    {I::FirstOptionValue + 5, C::OptionValue, 5, F::G1, 5, kOption},
    {I::FirstOptionValue + 6, C::OptionValue, 6, F::G1, 6, kOption},
    {I::FirstOptionCode, C::OptionCode, 0, F::G1, 7, kOption},
    {I::FirstOptionCode + 1, C::OptionCode, 1, F::G1, 8, kOption},
    {I::FirstOptionCode + 2, C::OptionCode, 2, F::G1, 9, kOption},
    {I::FirstOptionCode + 3, C::OptionCode, 3, F::G1, 10, kOption},
    {I::FirstOptionCode + 4, C::OptionCode, 4, F::G1, 11, kOption},
    {I::FirstOptionCode + 5, C::OptionCode, 5, F::G1, 12, kOption},
    {I::FirstOptionCode + 6, C::OptionCode, 6, F::G1, 13, kOption},
    {I::Tier, C::Tier, 0, F::G2, 0, kTier},
    {I::Level, C::Level, 0, F::G3, 0, kLevel},
}};

struct ItemNumbers {
    std::int64_t key;         ///< character key K
    std::int64_t offset;      ///< character offset O
    std::int64_t definition;  ///< D
    std::int64_t itemKey;     ///< S
    std::int64_t quality;     ///< g
};

// Returns M, A and B in that order, where decoding is ((cell / M) - B) / A. Unsigned 64-bit
// arithmetic lets each step wrap instead of overflowing, and 0 - x gives the negated offset: x = 5
// becomes 2^64 - 5, the wrapped form of -5.
constexpr FormParts formParts(F form, int param, const ItemNumbers& n) {
    const std::uint64_t key = u64(n.key);
    const std::uint64_t offset = u64(n.offset);
    const std::uint64_t keyedId = u64(n.definition) * u64(n.itemKey);
    switch (form) {
        case F::G1:
            return {key, 1,
                    0 - (u64(k::kItemOptionBias) + u64(k::kItemOptionOffsetMultiples[param]) * offset +
                         u64(k::kItemOptionKeyMultipliers[param]) * keyedId)};
        case F::G2:
            return {key, 1, 0 - (u64(k::kItemTierForm[0]) * offset + u64(k::kItemTierForm[1]) * keyedId)};
        // The level takes nothing from the character: M comes from quality and item key, B from
        // the definition id. Changing one of these on a sealed item changes what its level decodes
        // to, so decode the level first and seal it again afterwards.
        case F::G3:
            return {u64(n.quality) + u64(n.itemKey) + u64(k::kItemLevelForm[0]), 1, u64(n.definition) + u64(k::kItemLevelForm[1])};
    }
    return {0, 0, 0};
}

// Tries each field's range with the key, offset and item numbers at their upper bounds, so raising
// one of those bounds is tested here as well.
constexpr bool rangesFitInCells() {
    const ItemNumbers largest{kScrambleKeyMax, std::int64_t{kScrambleOffsetFactorMax} * (kCharacterIdMax + 1),
                              kItemDefinitionIdMax, kItemKeyMax, kItemQualityMax};
    for (const ItemField& field : kFields) {
        const FormParts parts = formParts(field.form, field.param, largest);
        // The factor has to stay 1 because ItemLineForms leaves out the division by A.
        if (parts.factor != 1 || !parts.fitsExactly(field.range)) return false;
    }
    return true;
}
static_assert(rangesFitInCells(), "a guarded item range no longer fits its scrambled cell");

}  // namespace

std::span<const ItemField> itemFields() { return kFields; }

// Gives null for a code that no row has; otherwise the pointer leads into the static table and
// stays valid.
const ItemField* findItemField(int code) {
    const auto it = std::find_if(kFields.begin(), kFields.end(), [code](const auto& f) { return f.code == code; });
    return it == kFields.end() ? nullptr : &*it;
}

GuardedValue& itemCell(ItemObject& item, const ItemField& field) {
    const auto line = static_cast<std::size_t>(field.index);
    switch (field.cell) {
        case C::OptionValue: return item.i[line];
        case C::OptionCode: return item.h[line];
        case C::Tier: return item.c;
        // Level uses the return after the switch, so that each path ends in a reference.
        case C::Level: break;
    }
    return item.z;
}

namespace {

// The brace order must follow ItemNumbers: sch fills key and sit fills offset. Without a character
// both are 0, which suits only the level form, as it reads neither.
ItemNumbers numbersOf(const CharObject* character, const ItemObject& item) {
    return {character != nullptr ? character->sch.get() : 0, character != nullptr ? character->sit.get() : 0, item.a.get(),
            item.s.get(), item.g.get()};
}

bool needsCharacter(const ItemField& field) { return field.form != F::G3; }

}  // namespace

std::optional<ScrambleForm> itemForm(const CharObject* character, const ItemObject& item, const ItemField& field) {
    if (character == nullptr && needsCharacter(field)) return std::nullopt;
    return formParts(field.form, field.param, numbersOf(character, item)).wrapped();
}

// The table lists the line values, then the line codes, then the tier, each sharing
// the key as M with A = 1; the constructor relies on it.
constexpr bool linesLeadTheTable() {
    for (std::size_t n = 0; n <= 2 * ItemObject::kOptionLines; ++n) {
        const ItemField& field = kFields[n];
        const auto line = n % ItemObject::kOptionLines;
        const bool expected = n < ItemObject::kOptionLines       ? field.cell == C::OptionValue && field.index == int(line)
                              : n < 2 * ItemObject::kOptionLines ? field.cell == C::OptionCode && field.index == int(line)
                                                                 : field.cell == C::Tier;
        if (!expected || field.form == F::G3) return false;
    }
    return true;
}
static_assert(linesLeadTheTable(), "the line forms expect line values, line codes and the tier first");

// The key must be made from this same character's key, because only the offsets are kept from the
// forms here. The offsets are a snapshot: after a change to the item's definition id or scramble
// key, or to the character's offset, build a new object.
ItemLineForms::ItemLineForms(const CharObject& character, const ItemObject& item, const CellDivisor& key) : key_(key) {
    const ItemNumbers numbers = numbersOf(&character, item);
#pragma GCC unroll 16
    // The 15 offsets are seven values, seven codes and the tier, so the loop ends before the level
    // row, whose M differs.
    for (std::size_t n = 0; n < offsets_.size(); ++n) {
        offsets_[n] = formParts(kFields[n].form, kFields[n].param, numbers).wrapped().offset;
    }
}

}  // namespace game
