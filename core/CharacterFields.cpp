/*
 * Holds the table of guarded character fields and derives the form in which each field's cell is
 * scrambled. A caller finds a row by its read or write code and passes it to characterForm, which
 * feeds the character's sch, sit and id into formParts as key, offset and id. The same formParts
 * runs at compile time over the whole table, so a range too wide for its cell stops the build.
 */
#include "core/CharacterFields.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "core/FieldCodes.h"
#include "core/FormParts.h"
#include "core/GameConstants.h"

namespace game {
namespace {

namespace k = constants;

static_assert(std::size(k::kCharForm1Factors) == 10);
static_assert(std::size(k::kCharForm2Multiples) == 7);
static_assert(std::size(k::kCharForm3Addends) == 2);

// Each range reaches below zero, so negative amounts must fit the cell too; a range may be widened
// only while rangesFitInCells still holds.
constexpr ValueRange kCounter{-1'000'000, 1'000'000};
constexpr ValueRange kPremium{-1'000'000, 20'000'000};
constexpr ValueRange kCurrency{-1'000'000, 10'000'000};
constexpr ValueRange kExperience{-1'000'000, 150'000'000};
constexpr ValueRange kSilverUnits{-1'000'000, 2'000'000};
constexpr ValueRange kSilverRest{-10'000, 1'000'000};
constexpr ValueRange kProgress{-1'000'000, 10'000'000};

using F = CharacterForm;
using R = CharacterRead;
using W = CharacterWrite;
// Rows with the same form and param share their constants, as vvl and vtl do, so equal values in
// them give equal cells within one character. The array size has to follow the rows: a missing row
// would be left zeroed, with a null cell pointer.
constexpr std::array<CharacterField, 21> kFields{{
    {W::Rebirths, R::Rebirths, &CharObject::rs, F::I, 0, kCounter},
    {W::Level, R::Level, &CharObject::lv, F::I, 1, kCounter},
    {W::Premium, R::Premium, &CharObject::mn, F::I, 2, kPremium},
    {W::HonourFirst, R::HonourFirst, &CharObject::vvl, F::I, 3, kCurrency},
    {W::HonourSecond, R::HonourSecond, &CharObject::vtl, F::I, 3, kCurrency},
    {W::TrueQi, R::TrueQi, &CharObject::ckh, F::I, 4, kCurrency},
    {W::SilverUnits, R::SilverUnits, &CharObject::gl, F::III, 0, kSilverUnits},
    {W::SilverRest, R::SilverRest, &CharObject::glv, F::III, 1, kSilverRest},
    {W::Experience, R::Experience, &CharObject::exp, F::IV, 0, kExperience},
    {W::Building1, R::Building1, &CharObject::b1, F::II, 0, kCounter},
    {W::Building2, R::Building2, &CharObject::b2, F::II, 1, kCounter},
    {W::Building3, R::Building3, &CharObject::b3, F::II, 2, kCounter},
    {W::Building4, R::Building4, &CharObject::b4, F::II, 3, kCounter},
    {W::Building5, R::Building5, &CharObject::b5, F::II, 4, kCounter},
    {W::SiegeFirst, R::SiegeFirst, &CharObject::matk, F::II, 5, kProgress},
    {W::SiegeSecond, R::SiegeSecond, &CharObject::mrou, F::II, 5, kProgress},
    {W::BattleArray, R::BattleArray, &CharObject::tp, F::II, 5, kProgress},
    {W::RacePoints, R::RacePoints, &CharObject::iec, F::II, 6, kProgress},
    {W::RaceWeek, R::RaceWeek, &CharObject::ied, F::II, 6, kProgress},
    {W::SummonCounter, R::SummonCounter, &CharObject::csu, F::II, 6, kProgress},
    {W::RewardCounter, R::RewardCounter, &CharObject::ctp, F::II, 6, kProgress},
}};


constexpr FormParts formParts(F form, int param, std::int64_t keyValue, std::int64_t offsetValue, std::int64_t idValue) {
    const std::uint64_t key = u64(keyValue);
    const std::uint64_t offset = u64(offsetValue);
    const std::uint64_t id = u64(idValue);
    switch (form) {
        case F::I:
            // Each param owns two factors: param 2 takes entries 4 and 5. The negated offset wraps
            // in unsigned 64 bits, so an offset of 20 becomes 2^64 - 20.
            return {key, u64(k::kCharForm1Factors[2 * param]) * id + u64(k::kCharForm1Factors[2 * param + 1]), 0 - offset};
        case F::II:
            return {key, id, u64(k::kCharForm2Multiples[param]) * offset};
        case F::III:
            return {key + u64(k::kCharForm3Addends[param]), id, 0 - key * key * offset};
        case F::IV:
            return {id + 1, 1, 0 - u64(k::kCharForm4Multiple) * offset * key * key};
    }
    return {0, 0, 0};
}

// Every part grows with the key, the offset and the id, so their largest values give the
// largest cell.
constexpr bool rangesFitInCells() {
    // The largest offset is 9 x (9 + 1) = 90.
    const std::int64_t offset = std::int64_t{kScrambleOffsetFactorMax} * (kCharacterIdMax + 1);
    for (const CharacterField& field : kFields) {
        const FormParts parts = formParts(field.form, field.param, kScrambleKeyMax, offset, kCharacterIdMax);
        if (!parts.fitsExactly(field.range)) return false;
    }
    return true;
}
static_assert(rangesFitInCells(), "a guarded character range no longer fits its scrambled cell");

}  // namespace

std::span<const CharacterField> characterFields() { return kFields; }

// The scan returns the first match, so a code may stand in only one row. The pointer leads into
// the static table and stays valid for the whole run; an unknown code gives null.
const CharacterField* findCharacterFieldByWriteCode(int code) {
    const auto it = std::find_if(kFields.begin(), kFields.end(), [code](const auto& f) { return f.writeCode == code; });
    return it == kFields.end() ? nullptr : &*it;
}

const CharacterField* findCharacterFieldByReadCode(int code) {
    const auto it = std::find_if(kFields.begin(), kFields.end(), [code](const auto& f) { return f.readCode == code; });
    return it == kFields.end() ? nullptr : &*it;
}

// Computed anew from the live cells on each call. Changing sch, sit or id therefore changes the
// form, and cells scrambled with the old numbers have to be stored again.
ScrambleForm characterForm(const CharObject& character, const CharacterField& field) {
    return formParts(field.form, field.param, character.sch.get(), character.sit.get(), character.id.get()).wrapped();
}

}  // namespace game
