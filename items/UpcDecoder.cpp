#include "items/UpcDecoder.h"

#include <cstdint>

#include "core/FieldCodes.h"
#include "core/GuardedAccess.h"
#include "core/HeroFields.h"
#include "core/ItemFields.h"

namespace game {
namespace {


bool isCalculatorItemCode(int code) {
    return (code >= ItemCode::FirstOptionValue && code < ItemCode::FirstOptionValue + ItemObject::kOptionLines) ||
           (code >= ItemCode::FirstOptionCode && code < ItemCode::FirstOptionCode + ItemObject::kOptionLines) ||
           code == ItemCode::Tier;
}

}  // namespace

int UpcDecoder::heroValue(HeroObject& hero, int readCode, NhanduyenObject* bond) const {
    const HeroField* field = findHeroFieldByReadCode(readCode);
    if (field == nullptr) return kGuardSentinel;
    const GuardedValue* cell = heroCell(hero, bond, *field);
    if (cell == nullptr) return kGuardSentinel;
    if (plainCells_) return cell->get();
    if (character_ == nullptr) return kGuardSentinel;
    return heroForm(*character_, hero, *field).decode(cell->get());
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

ItemLines UpcDecoder::itemLines(ItemObject& item) const {
    // The item's numbers are read and its forms worked out once for its fifteen cells.
    const ItemForms forms(character_, item);
    const std::span<const ItemField> fields = itemFields();
    ItemLines lines;
    for (std::size_t n = 0; n < fields.size(); ++n) {
        const ItemField& field = fields[n];
        if (field.cell == ItemCell::Level) continue;
        const std::int32_t cell = itemCell(item, field).get();
        const ScrambleForm* form = forms.of(n);
        const int value = plainCells_ ? cell : form != nullptr ? form->decode(cell) : kGuardSentinel;
        const auto line = static_cast<std::size_t>(field.index);
        if (field.cell == ItemCell::OptionValue) lines.value[line] = value;
        else if (field.cell == ItemCell::OptionCode) lines.code[line] = value;
        else lines.tier = value;
    }
    return lines;
}

}  // namespace game
