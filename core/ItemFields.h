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

/// Every field's form of one item, worked out from its numbers at once, for a caller
/// that decodes many fields of the same item.
class ItemForms {
public:
    ItemForms(const CharObject* character, const ItemObject& item);

    /// The form of field n of itemFields(), or null where itemForm gives none.
    const ScrambleForm* of(std::size_t n) const { return usable_[n] ? &forms_[n] : nullptr; }

private:
    std::array<ScrambleForm, kItemFieldCount> forms_{};
    std::array<bool, kItemFieldCount> usable_{};
};

}  // namespace game
