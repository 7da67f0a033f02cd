/*
 * Turns the guarded cells of heroes, bonds and items into the plain numbers the stat calculator
 * works with. With plain cells set, the stored number is returned as it is; otherwise the
 * character's key decodes it, and a hero value asked for without a character is kGuardSentinel. A
 * decoder given a recomputation number answers a hero's own fields from a memo that decodes them
 * together, while bond and item values are decoded at each call.
 */
#include "items/UpcDecoder.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <span>

#include "core/FieldCodes.h"
#include "core/GuardedAccess.h"
#include "core/HeroFields.h"
#include "core/ItemFields.h"
#include "items/InputMemo.h"

namespace game {
namespace {

// Every hero field has a place in a hero's kept values, bond fields unused.
constexpr std::size_t kKeptFields = 24;
using KeptValues = std::array<std::int32_t, kKeptFields>;
// The decoding (plain cells, a character, its key and offset), the hero's type, and the
// cells of the hero's own fields: rebirths, level, experience, grade, star, meridians,
// potential lines and bonus values.
constexpr std::size_t kHeroInputs = 10 + HeroObject::kMeridians + HeroObject::kPotentialLines + 2;
using KeptHeroValues = InputMemo<HeroObject, kHeroInputs, KeptValues, 6>;

// Two runs of option line codes and the tier; itemValue asks this before it looks in the table, so
// any other code gets the sentinel.
bool isCalculatorItemCode(int code) {
    return (code >= ItemCode::FirstOptionValue && code < ItemCode::FirstOptionValue + ItemObject::kOptionLines) ||
           (code >= ItemCode::FirstOptionCode && code < ItemCode::FirstOptionCode + ItemObject::kOptionLines) ||
           code == ItemCode::Tier;
}

}  // namespace

// Needs a character. The starting key 0 matches the starting divisor 0, so the pair agrees from
// the first call on.
const CellDivisor& UpcDecoder::keyDivisor() const {
    const std::int32_t key = character_->sch.get();
    if (key != divisorKey_) {
        keyDivisor_ = CellDivisor(key);
        divisorKey_ = key;
    }
    return keyDivisor_;
}

int UpcDecoder::heroValue(HeroObject& hero, int readCode, NhanduyenObject* bond) const {
    const HeroField* field = findHeroFieldByReadCode(readCode);
    if (field == nullptr) return kGuardSentinel;
    // Bond fields are not kept: their value depends on which bond is passed, and the memo is held
    // per hero.
    if (recomputation_ != nullptr && !isBondField(*field)) return keptHeroValue(hero, *field);
    return decodeHeroValue(hero, *field, bond);
}

int UpcDecoder::decodeHeroValue(HeroObject& hero, const HeroField& field, NhanduyenObject* bond) const {
    const GuardedValue* cell = heroCell(hero, bond, field);
    if (cell == nullptr) return kGuardSentinel;
    if (plainCells_) return cell->get();
    if (character_ == nullptr) return kGuardSentinel;
    return heroForm(*character_, hero, field).decode(cell->get(), keyDivisor());
}

int UpcDecoder::keptHeroValue(HeroObject& hero, const HeroField& field) const {
    const std::span<const HeroField> fields = heroFields();
    // The field's place in the table is also its place in the kept values, so the reference must
    // be to an element of heroFields() itself.
    const auto index = static_cast<std::size_t>(&field - fields.data());
    // Repeated questions about one hero skip even the collecting of inputs; its cells and the
    // decoding count as fixed for that long.
    if (keptHero_ == &hero && keptRecomputation_ == *recomputation_) return keptValues_[index];
    assert(fields.size() <= kKeptFields);
    // The inputs hold the cell of every own field: a field added to the table must be added there.
    assert(std::count_if(fields.begin(), fields.end(), [](const HeroField& f) { return !isBondField(f); }) ==
           static_cast<std::ptrdiff_t>(kHeroInputs - 5));
    // The lambdas read `hero` itself: the memo hands them the same object, as const.
    const auto inputs = [&](const HeroObject&) {
        KeptHeroValues::Inputs in{};
        std::size_t n = 0;
        // Whatever the decoding depends on must be listed. The flag for a character tells none
        // apart from one whose sch and sit are 0. The two flags, sch, sit and the hero's type are
        // not fields of the table: they are the 5 that the assertion above takes off.
        for (const std::int32_t cell : {plainCells_ ? 1 : 0, character_ != nullptr ? 1 : 0,
                                        character_ != nullptr ? character_->sch.get() : 0,
                                        character_ != nullptr ? character_->sit.get() : 0, hero.a.get(), hero.r.get(),
                                        hero.l.get(), hero.e.get(), hero.p.get(), hero.s.get()}) {
            in[n++] = cell;
        }
        for (const auto& cell : hero.meridians) in[n++] = cell.get();
        for (const auto& cell : hero.potentialLines) in[n++] = cell.get();
        for (const auto& cell : hero.bonusValues) in[n++] = cell.get();
        return in;
    };
    const auto decodeAll = [&](const HeroObject&, KeptValues& values) {
        for (std::size_t n = 0; n < fields.size(); ++n) {
            // Bond places are filled too, to keep the indexes in step with the table.
            values[n] = isBondField(fields[n]) ? kGuardSentinel : decodeHeroValue(hero, fields[n], nullptr);
        }
    };
    // Only a pointer to the memo's array is held, and it is used as long as hero and number both
    // match.
    keptValues_ = KeptHeroValues::answer(hero, *recomputation_, inputs, decodeAll).data();
    keptHero_ = &hero;
    keptRecomputation_ = *recomputation_;
    return keptValues_[index];
}

int UpcDecoder::itemValue(ItemObject& item, int code) const {
    if (!isCalculatorItemCode(code)) return kGuardSentinel;
    const ItemField* field = findItemField(code);
    if (field == nullptr) return kGuardSentinel;
    GuardedValue& cell = itemCell(item, *field);
    if (plainCells_) return cell.get();
    const auto form = itemForm(character_, item, *field);
    return form ? form->decode(cell.get()) : kGuardSentinel;
}

ItemLines UpcDecoder::itemLines(const ItemObject& item) const {
    ItemLines lines;
    if (plainCells_) {
        for (std::size_t line = 0; line < ItemObject::kOptionLines; ++line) {
            lines.value[line] = item.i[line].get();
            lines.code[line] = item.h[line].get();
        }
        lines.tier = item.c.get();
        return lines;
    }
    if (character_ == nullptr) {
        lines.value.fill(kGuardSentinel);
        lines.code.fill(kGuardSentinel);
        lines.tier = kGuardSentinel;
        return lines;
    }
    // The item's numbers are read and its forms worked out once for its fifteen cells.
    const ItemLineForms forms(*character_, item, keyDivisor());
    for (std::size_t line = 0; line < ItemObject::kOptionLines; ++line) {
        lines.value[line] = forms.value(line, item.i[line].get());
        lines.code[line] = forms.code(line, item.h[line].get());
    }
    lines.tier = forms.tier(item.c.get());
    return lines;
}

}  // namespace game
