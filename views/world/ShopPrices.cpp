/*
 * Prices a good from an ordered table of rows: the first row that fits its id or type gives a base
 * price, and getPri multiplies that by the row's factor. The honour shop has its own price column;
 * all other shops share the second one. Each call looks the row up again, so no state is kept
 * between calls.
 */
#include "views/world/ShopPrices.h"

#include <array>
#include <cstdint>
#include <limits>

#include "core/ItemObjectOpen.h"

namespace game {
namespace {

/// What a row matches: one or two types, a type range, one or two ids, an id range, or
/// anything.
enum class Match { Types, TypeRange, Ids, IdRange, Any };

struct PriceRow {
    Match match;
    int first;
    int second;
    int other;
    int honour;
    ShopPrices::Factor factor = ShopPrices::Factor::None;
    /// One id of the row that costs its own price in both columns; 0 none.
    int exceptionId = 0;
    int exceptionPrice = 0;
};

using F = ShopPrices::Factor;
// Order matters, since the first fit wins. Id 620 with type 200 stops at the id row and costs a
// flat 10,000, never reaching the type 200 row with its power factor. The Any row must stay last,
// or it would hide the rows after it.
constexpr std::array<PriceRow, ShopPrices::kRows> kPrices{{
    {Match::Types, 300, 300, 3000, 3000},
    {Match::Types, 250, 250, 99, 99},
    {Match::Ids, 664, 664, 15, 3},
    {Match::Ids, 851, 851, 999, 999},
    {Match::Ids, 906, 906, 550, 55},
    {Match::Ids, 908, 908, 20, 15},
    {Match::Types, 101, 101, 899, 899},
    {Match::Types, 461, 461, 110, 110, F::None, 930, 510},
    {Match::IdRange, 609, 613, 30, 30},
    {Match::Ids, 620, 925, 10000, 10000},
    {Match::IdRange, 661, 663, 40, 25},
    {Match::Types, 10, 10, 10000, 10000, F::LevelSquared},
    {Match::TypeRange, 11, 12, 500, 500},
    {Match::Types, 200, 200, 50, 50, F::Power},
    {Match::Types, 350, 350, 99, 25},
    {Match::Ids, 556, 654, 5000, 5000},
    {Match::Ids, 907, 907, 20, 150},
    {Match::Ids, 927, 927, 100, 100},
    {Match::Types, 100, 100, 5000, 5000},
    {Match::Ids, 558, 558, 2500, 2500},
    {Match::Ids, 655, 655, 3000, 3000},
    {Match::Ids, 657, 657, 500, 500},
    {Match::Ids, 926, 926, 150, 150},
    {Match::Any, 0, 0, 1300, 1300, F::Power},
}};

bool fits(const PriceRow& row, int id, int type) {
    switch (row.match) {
        case Match::Types: return type == row.first || type == row.second;
        case Match::TypeRange: return type >= row.first && type <= row.second;
        case Match::Ids: return id == row.first || id == row.second;
        case Match::IdRange: return id >= row.first && id <= row.second;
        case Match::Any: return true;
    }
    return false;
}

const PriceRow& rowFor(const ItemObjectOpen& definition) {
    const int id = definition.i.get();
    const int type = definition.t.get();
    for (const PriceRow& row : kPrices)
        if (fits(row, id, type)) return row;
    return kPrices.back();
}

}  // namespace

int ShopPrices::rowOf(const ItemObjectOpen& definition) {
    // The row number is the distance from the table's start plus one, so rowFor must return a
    // reference into kPrices and not a copy.
    return static_cast<int>(&rowFor(definition) - kPrices.data()) + 1;
}

int ShopPrices::basePrice(const ItemObjectOpen& definition, int shop) {
    const PriceRow& row = rowFor(definition);
    // Tested only within the row that fitted: id 930 costs 510 if its type is 461, and otherwise
    // takes the price of whichever row it meets.
    if (row.exceptionId != 0 && definition.i.get() == row.exceptionId) return row.exceptionPrice;
    return shop == kHonourShop ? row.honour : row.other;
}

ShopPrices::Factor ShopPrices::factorOf(int row) {
    if (row < 1 || row > kRows) return Factor::None;
    return kPrices[static_cast<std::size_t>(row - 1)].factor;
}

std::int64_t ShopPrices::factorValue(const ItemObjectOpen& definition) {
    // Held in 64 bits so that neither the square here nor the product in getPri is worked out in
    // int.
    const std::int64_t level = definition.l.get();
    switch (rowFor(definition).factor) {
        case Factor::LevelSquared: return level * level;
        case Factor::Power: return definition.z.get();
        case Factor::None: return 1;
    }
    return 1;
}

// A type 10 good of level 30 costs 10,000 x 900 = 9,000,000. Level 463 still fits with
// 2,143,690,000, while level 464 would give 2,152,960,000 and so returns 0.
int ShopPrices::getPri(const ItemObjectOpen& definition, int shop) {
    // A level or power so large that the price leaves the int range prices the good at
    // 0, which nothing can buy.
    const std::int64_t price = static_cast<std::int64_t>(basePrice(definition, shop)) * factorValue(definition);
    return price > std::numeric_limits<int>::max() || price < std::numeric_limits<int>::min() ? 0
                                                                                               : static_cast<int>(price);
}

}  // namespace game
