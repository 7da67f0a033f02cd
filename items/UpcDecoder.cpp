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
    const GuardedValue* cell = heroCell(hero, bond, *field);
    if (cell == nullptr) return kGuardSentinel;
    if (plainCells_) return cell->get();
    if (character_ == nullptr) return kGuardSentinel;
    return heroForm(*character_, hero, *field).decode(cell->get(), keyDivisor());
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
