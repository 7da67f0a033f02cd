#pragma once

#include <array>

#include "views/smithy/ForgeMode.h"

namespace game {

/// Modes 3 and 4: a gold recipe (item 851) forged into the set piece it names out of the
/// ingredients 701-707 it asks for, and a sect gold piece traded with items 930 and 651
/// for a new recipe for a random hero type.
class ForgeGoldRecipe : public ForgeMode {
public:
    static constexpr int kForgeMode = 3;
    static constexpr int kTradeMode = 4;
    static constexpr int kRecipeId = 851;
    static constexpr int kFirstIngredient = 701;
    static constexpr int kIngredients = 7;
    static constexpr int kWritId = 930;
    static constexpr int kPassId = 651;
    static constexpr int kForgeCost = 1'000'000;
    static constexpr int kTradeCost = 500'000;
    static constexpr int kForgeSource = 15;
    static constexpr int kTradeSource = 16;

    bool validate(SmithyView0& forge) override;
    ForgeGrant prepare(SmithyView0& forge, const std::vector<ItemObject*>& materials) override;

    /// How many of each ingredient 701-707 a recipe asks for (lines 2-5, one ingredient's
    /// lines add up); false when a line's guarded value does not hold.
    static bool needs(const SmithyView0& forge, ItemObject& recipe, std::array<int, kIngredients>& need);

private:
    bool validateForge(SmithyView0& forge, const std::vector<ItemObject*>& parked);
    bool validateTrade(SmithyView0& forge, const std::vector<ItemObject*>& parked);
    ForgeGrant forgePiece(SmithyView0& forge);
    ForgeGrant trade(SmithyView0& forge);
};

}  // namespace game
