#pragma once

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

std::span<const ItemField> itemFields();
const ItemField* findItemField(int code);

GuardedValue& itemCell(ItemObject& item, const ItemField& field);
/// The field's form; none for the option and tier forms when there is no character,
/// whose key and offset they use.
std::optional<ScrambleForm> itemForm(const CharObject* character, const ItemObject& item, const ItemField& field);

}  // namespace game
