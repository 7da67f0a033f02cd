#pragma once

#include <cstdint>

namespace game {

class ItemObjectOpen;

/// The unit prices of the shops' goods, in the open shop's currency: the first row of the
/// table that fits a definition decides. The honour shop has a column of its own; every
/// other shop reads the other one. The buttons, the quantity popup and the purchase all
/// price from here, so what is shown is what is charged.
class ShopPrices {
public:
    static constexpr int kHonourShop = 200;
    static constexpr int kRows = 24;

    /// What multiplies a row's base price.
    enum class Factor { None, LevelSquared, Power };

    /// The row (1-24) that prices the definition.
    static int rowOf(const ItemObjectOpen& definition);
    /// The row's base price before its factor, for this definition and shop.
    static int basePrice(const ItemObjectOpen& definition, int shop);
    static Factor factorOf(int row);
    /// The factor's value for the definition: l x l, z, or 1.
    static std::int64_t factorValue(const ItemObjectOpen& definition);
    /// `getPri`: base price times factor.
    static int getPri(const ItemObjectOpen& definition, int shop);
};

}  // namespace game
