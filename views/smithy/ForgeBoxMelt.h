#pragma once

#include "views/smithy/ForgeMode.h"

namespace game {

class ItemObjectOpen;

/// Modes 1 and 2: an equipment box opens into what was packed into it (an item, a full
/// set of upgrade stones, or for an empty box a recipe ingredient), and a set item melts
/// into a recipe ingredient.
class ForgeBoxMelt : public ForgeMode {
public:
    static constexpr int kBoxId = 632;
    static constexpr int kStoneId = 931;
    static constexpr int kBoxCost = 10'000;
    static constexpr int kMeltCost = 200'000;
    static constexpr int kSetStones = 7;
    static constexpr int kSetBoxRoom = 42;
    static constexpr int kMarkedSource = 100;

    bool validate(SmithyView0& forge) override;
    ForgeGrant prepare(SmithyView0& forge, const std::vector<ItemObject*>& materials) override;

    /// What a box holds: the packed definition (0 or below: none) and element.
    struct Content {
        int definitionId = 0;
        int element = 0;
    };
    static Content contentOf(const SmithyView0& forge, const ItemObject& box);

private:
    bool validateBox(SmithyView0& forge, ItemObject* box);
    bool validateMelt(SmithyView0& forge, ItemObject* item);
    ForgeGrant openSetBox(SmithyView0& forge);
    ForgeGrant openEmptyBox(SmithyView0& forge);
    ForgeGrant openPackedBox(SmithyView0& forge, const Content& content);
    ForgeGrant melt(SmithyView0& forge);
    /// A product made outside the bag; null after the mode's toast when it cannot be made.
    ItemObject* makeProduct(SmithyView0& forge, int definitionId);
};

}  // namespace game
