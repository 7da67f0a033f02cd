#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>

#include "core/Cell.h"
#include "core/CharObject.h"
#include "core/ItemObject.h"
#include "core/ScrambleForm.h"

namespace game {

/// Bounds of an item's own numbers the scrambled item ranges are proven for.
inline constexpr int kItemDefinitionIdMax = 9999;
inline constexpr int kItemKeyMax = 20;
inline constexpr int kItemQualityMax = 4000;

enum class ItemForm { G1, G2, G3 };
enum class ItemCell { OptionValue, OptionCode, Tier, Level };

/// One guarded item field; the same code reads, writes and verifies it.
struct ItemField {
    int code;
    ItemCell cell;
    int index;  ///< option line 0-6
    ItemForm form;
    int param;
    ValueRange range;
};

inline constexpr std::size_t kItemFieldCount = 16;

std::span<const ItemField> itemFields();
const ItemField* findItemField(int code);

GuardedValue& itemCell(ItemObject& item, const ItemField& field);
/// The field's form; none for the option and tier forms when there is no character,
/// whose key and offset they use.
std::optional<ScrambleForm> itemForm(const CharObject* character, const ItemObject& item, const ItemField& field);

/// The forms of an item's option lines and tier, worked out from its numbers at once
/// for a caller that decodes them all. They share the character's key as M and have
/// A = 1, so a decode is one division and one subtraction.
class ItemLineForms {
public:
    /// `key` is the character's key as a divisor, worked out once for many items.
    ItemLineForms(const CharObject& character, const ItemObject& item, const CellDivisor& key);

    std::int32_t value(std::size_t line, std::int32_t cell) const { return decode(cell, offsets_[line]); }
    std::int32_t code(std::size_t line, std::int32_t cell) const {
        return decode(cell, offsets_[ItemObject::kOptionLines + line]);
    }
    std::int32_t tier(std::int32_t cell) const { return decode(cell, offsets_[2 * ItemObject::kOptionLines]); }

private:
    // ((cell / M) - B) / A with A = 1, as ScrambleForm::decode.
    std::int32_t decode(std::int32_t cell, std::int32_t offset) const {
        return key_.isZero() ? 0 : wrap32(key_.quotient(cell) - offset);
    }

    CellDivisor key_;
    std::array<std::int32_t, 2 * ItemObject::kOptionLines + 1> offsets_;
};

}  // namespace game
