#include "items/UpcDecoder.h"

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
    ItemLines lines;
    lines.tier = itemValue(item, ItemCode::Tier);
    for (int k = 0; k < ItemObject::kOptionLines; ++k) {
        lines.code[static_cast<std::size_t>(k)] = itemValue(item, ItemCode::FirstOptionCode + k);
        lines.value[static_cast<std::size_t>(k)] = itemValue(item, ItemCode::FirstOptionValue + k);
    }
    return lines;
}

}  // namespace game
