#include "views/smithy/ForgeRolls.h"

#include <array>

#include "core/RandomDraws.h"

namespace game {
namespace {

/// Rows by the percentile r: up to `last` the product, or the coin toss between two.
struct IngredientRow {
    int last;
    int product;
    int belowHalf;  ///< 0: no second draw
};
constexpr std::array<IngredientRow, 8> kIngredients{{
    {3, 851, 0}, {24, 701, 0}, {35, 702, 0}, {49, 703, 0}, {64, 704, 0}, {79, 705, 0}, {89, 701, 707}, {100, 701, 706},
}};
constexpr float kHalf = 0.5f;

}  // namespace

bool ForgeRolls::succeeds(int chance) {
    const float r = 100.0f * RandomDraws::fraction();
    return r <= static_cast<float>(chance);
}

int ForgeRolls::ingredient() {
    const int r = RandomDraws::percentile();
    for (const IngredientRow& row : kIngredients) {
        if (r > row.last) continue;
        if (row.belowHalf == 0) return row.product;
        return RandomDraws::fraction() < kHalf ? row.belowHalf : row.product;
    }
    return kIngredients.back().product;
}

}  // namespace game
