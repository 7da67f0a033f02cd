/*
 * Maps hero and bond field codes to their cells and to the arithmetic that scrambles them. A
 * constant table holds one row per field; lookups by write or read code return a row, which the
 * caller passes on to get the cell and the form. The form arithmetic is shared by run time and a
 * compile-time test at the largest key, offset and type id, so a row that does not fit stops the
 * build.
 */
#include "core/HeroFields.h"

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

// The sizes follow the params in the table below: H1 takes a pair for each of params 0 and 1, H2
// one multiple for each of 0 to 18, H3 three fixed constants.
static_assert(std::size(k::kHeroForm1Factors) == 4);
static_assert(std::size(k::kHeroForm2Multiples) == 19);
static_assert(std::size(k::kHeroForm3) == 3);

constexpr ValueRange kSmall{-1'000, 100'000};
constexpr ValueRange kValue{-100'000, 500'000};
constexpr ValueRange kExperience{-1'000'000, 150'000'000};

using C = HeroCell;
using F = HeroForm;
using R = HeroRead;
using W = HeroWrite;
// Each H2 row needs its own param. Two rows sharing one would have identical forms, so within a
// hero their cells could be swapped and still decode. Array fields step code, index and param
// together: the third meridian has index 2 and param 3.
constexpr std::array<HeroField, 22> kFields{{
    {W::Rebirths, R::Rebirths, C::Rebirth, 0, F::H1, 0, kSmall},
    {W::Level, R::Level, C::Level, 0, F::H1, 1, kSmall},
    {W::Experience, R::Experience, C::Experience, 0, F::H3, 0, kExperience},
    {W::Grade, R::Grade, C::Grade, 0, F::H2, 0, kValue},
    {W::Meridian1, R::Meridian1, C::Meridian, 0, F::H2, 1, kValue},
    {W::Meridian1 + 1, R::Meridian1 + 1, C::Meridian, 1, F::H2, 2, kValue},
    {W::Meridian1 + 2, R::Meridian1 + 2, C::Meridian, 2, F::H2, 3, kValue},
    {W::Meridian1 + 3, R::Meridian1 + 3, C::Meridian, 3, F::H2, 4, kValue},
    {W::Meridian1 + 4, R::Meridian1 + 4, C::Meridian, 4, F::H2, 5, kValue},
    {W::Meridian1 + 5, R::Meridian1 + 5, C::Meridian, 5, F::H2, 6, kValue},
    {W::Meridian1 + 6, R::Meridian1 + 6, C::Meridian, 6, F::H2, 7, kValue},
    {W::Meridian1 + 7, R::Meridian1 + 7, C::Meridian, 7, F::H2, 8, kValue},
    {W::Star, R::Star, C::Star, 0, F::H2, 9, kValue},
    {W::PotentialLine1, R::PotentialLine1, C::PotentialLine, 0, F::H2, 10, kValue},
    {W::PotentialLine1 + 1, R::PotentialLine1 + 1, C::PotentialLine, 1, F::H2, 11, kValue},
    {W::PotentialLine1 + 2, R::PotentialLine1 + 2, C::PotentialLine, 2, F::H2, 12, kValue},
    {W::PotentialLine1 + 3, R::PotentialLine1 + 3, C::PotentialLine, 3, F::H2, 13, kValue},
    {W::BonusValue1, R::BonusValue1, C::BonusValue, 0, F::H2, 14, kValue},
    {W::BonusValue2, R::BonusValue2, C::BonusValue, 1, F::H2, 15, kValue},
    {W::BondType, R::BondType, C::BondType, 0, F::H2, 16, kValue},
    {W::BondKind, R::BondKind, C::BondKind, 0, F::H2, 17, kValue},
    {W::BondValue, R::BondValue, C::BondValue, 0, F::H2, 18, kValue},
}};

// Works in unsigned 64-bit numbers, where a negative part is kept as its wrapped equivalent: an
// offset of 5 makes 0 - offset equal 2^64 - 5. For H2, type 120, offset 7 and a multiple of 3
// would give 120 and 21 after the key.
constexpr FormParts formParts(F form, int param, std::int64_t keyValue, std::int64_t offsetValue, std::int64_t typeValue) {
    const std::uint64_t key = u64(keyValue);
    const std::uint64_t offset = u64(offsetValue);
    const std::uint64_t type = u64(typeValue);
    switch (form) {
        case F::H1:
            return {key, u64(k::kHeroForm1Factors[2 * param]) * type + u64(k::kHeroForm1Factors[2 * param + 1]), 0 - offset};
        case F::H2:
            return {key, type, u64(k::kHeroForm2Multiples[param]) * offset};
        case F::H3:
            return {key, 1, 0 - (u64(k::kHeroForm3[0]) * offset * key * key + u64(k::kHeroForm3[1]) * type + u64(k::kHeroForm3[2]))};
    }
    return {0, 0, 0};
}

constexpr bool rangesFitInCells() {
    const std::int64_t offset = std::int64_t{kScrambleOffsetFactorMax} * (kCharacterIdMax + 1);
    for (const HeroField& field : kFields) {
        const FormParts parts = formParts(field.form, field.param, kScrambleKeyMax, offset, kHeroTypeIdMax);
        if (!parts.fitsExactly(field.range)) return false;
    }
    return true;
}
static_assert(rangesFitInCells(), "a guarded hero range no longer fits its scrambled cell");

}  // namespace

std::span<const HeroField> heroFields() { return kFields; }

const HeroField* findHeroFieldByWriteCode(int code) {
    const auto fields = heroFields();
    const auto it = std::find_if(fields.begin(), fields.end(), [code](const auto& f) { return f.writeCode == code; });
    return it == fields.end() ? nullptr : &*it;
}

namespace {

// Read codes are small; a recompute reads a few dozen hero fields, so they are found by
// a table rather than a scan.
constexpr int kReadCodeLimit = 256;
constexpr std::uint8_t kNoField = 0xFF;
constexpr std::array<std::uint8_t, kReadCodeLimit> kFieldOfReadCode = [] {
    std::array<std::uint8_t, kReadCodeLimit> table{};
    table.fill(kNoField);
    // Runs backwards so that the first of two rows sharing a read code wins, as in a scan: row 9
    // is entered, then row 3 replaces it.
    for (std::size_t n = kFields.size(); n-- > 0;) {
        const int code = kFields[n].readCode;
        if (code >= 0 && code < kReadCodeLimit) table[static_cast<std::size_t>(code)] = static_cast<std::uint8_t>(n);
    }
    return table;
}();
// Row numbers are stored in one byte and 0xFF means no field, so a row with that number would look
// absent.
static_assert(kFields.size() < kNoField);

}  // namespace

const HeroField* findHeroFieldByReadCode(int code) {
    if (code >= 0 && code < kReadCodeLimit) {
        const std::uint8_t n = kFieldOfReadCode[static_cast<std::size_t>(code)];
        return n == kNoField ? nullptr : &kFields[n];
    }
    // Codes outside the table, negative or from 256 up, get a scan, so a row given such a code
    // would still be found.
    const auto it = std::find_if(kFields.begin(), kFields.end(), [code](const auto& f) { return f.readCode == code; });
    return it == kFields.end() ? nullptr : &*it;
}

// Has to name the same cells that heroCell takes from the bond.
bool isBondField(const HeroField& field) {
    return field.cell == C::BondType || field.cell == C::BondKind || field.cell == C::BondValue;
}

// The pointer leads into the hero or bond itself, so it is valid only as long as that object. The
// index of an array field is used as given, so the field should be a row of the table above.
GuardedValue* heroCell(HeroObject& hero, NhanduyenObject* bond, const HeroField& field) {
    switch (field.cell) {
        case C::Rebirth: return &hero.r;
        case C::Level: return &hero.l;
        case C::Experience: return &hero.e;
        case C::Grade: return &hero.p;
        case C::Meridian: return &hero.meridians[static_cast<std::size_t>(field.index)];
        case C::Star: return &hero.s;
        case C::PotentialLine: return &hero.potentialLines[static_cast<std::size_t>(field.index)];
        case C::BonusValue: return &hero.bonusValues[static_cast<std::size_t>(field.index)];
        case C::BondType: return bond != nullptr ? &bond->a : nullptr;
        case C::BondKind: return bond != nullptr ? &bond->t : nullptr;
        case C::BondValue: return bond != nullptr ? &bond->v : nullptr;
    }
    return nullptr;
}

// Built from the key, offset and type id as they are at the call. A cell stored under other values
// no longer decodes to what was written, so changing one of them means encoding the cells again.
ScrambleForm heroForm(const CharObject& character, const HeroObject& hero, const HeroField& field) {
    return formParts(field.form, field.param, character.sch.get(), character.sit.get(), hero.a.get()).wrapped();
}

}  // namespace game
