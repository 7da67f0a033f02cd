#pragma once

#include <array>
#include <cstdint>

namespace game {

class CharObject;
class ItemObject;
class PlayerClass;

/// The guard every caller of addHop forms: a quadratic in the mark plus a term in the
/// packed item's definition id.
int addHopGuard(int mark, int definitionId);

/// What an equipment box carries: the packed item's definition, element and its fifteen
/// protected values (tier, seven option codes, seven option values).
struct PackedItem {
    int definitionId = 0;
    int element = 0;
    int tier = 0;
    std::array<int, 7> codes{};
    std::array<int, 7> values{};
    bool operator==(const PackedItem&) const = default;
};

/// Packs granted items into equipment boxes (item 632), one bag cell each.
class ItemPacking {
public:
    static constexpr int kBoxId = 632;

    explicit ItemPacking(PlayerClass& player) : player_(player) {}

    /// addHop: a new box in the bag carrying `item`, or null when the guard or the item's
    /// mark does not match, the box definition is missing or the bag has no free cell.
    /// The packed item is left to the caller.
    ItemObject* addHop(ItemObject* item, int mark, int guard);

    /// The box's element field for a packed definition and element; the reader reverses it.
    static std::int32_t packElementField(int definitionId, int element, const ItemObject& box, const CharObject& character);
    /// The definition id and element a box's element field holds.
    static void unpackElementField(const ItemObject& box, const CharObject& character, int& definitionId, int& element);

private:
    PlayerClass& player_;
};

}  // namespace game
