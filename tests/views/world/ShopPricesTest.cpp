/*
 * Checks the price table one good at a time: which row a good falls in, and what that row costs in
 * the honour shop (200) and in the others tried. Items are built on the spot from id, type, level
 * and power, so no shop or player is needed.
 */
#include "views/world/ShopPrices.h"

#include <gtest/gtest.h>

#include "core/ItemObjectOpen.h"

namespace {

using game::ShopPrices;

// The inputs go into the item's i, t, l and z fields, in that order. `other` is the price expected
// in shops 1, 2, 5 and 100, and `honour` the one in shop 200. Some prices scale with power: both
// samples of row 24 cost 1,300 times theirs, 10 giving 13,000 and 12 giving 15,600.
struct PriceCase {
    int id;
    int type;
    int level;
    int power;
    int row;
    int other;
    int honour;
};
// Every row (row 20 only for a 558 that is not of type 100, as the sample data has it), and the rows where the honour shop has prices of its own (3, 5, 6, 11, 15, 17).
constexpr PriceCase kPrices[] = {
    {652, 300, 0, 10, 1, 3000, 3000},       {632, 250, 0, 10, 2, 99, 99},
    {664, 200, 0, 10, 3, 15, 3},            {851, 400, 0, 10, 4, 999, 999},
    {906, 451, 0, 10, 5, 550, 55},          {908, 451, 0, 10, 6, 20, 15},
    {552, 101, 0, 10, 7, 899, 899},         {931, 461, 0, 10, 8, 110, 110},
    {930, 461, 0, 10, 8, 510, 510},         {611, 200, 0, 10, 9, 30, 30},
    {620, 302, 0, 10, 10, 10000, 10000},    {925, 50, 0, 10, 10, 10000, 10000},
    {662, 301, 0, 10, 11, 40, 25},          {10, 10, 3, 20, 12, 90000, 90000},
    {11, 11, 10, 20, 13, 500, 500},         {12, 12, 15, 20, 13, 500, 500},
    {601, 200, 0, 4, 14, 200, 200},         {701, 350, 0, 10, 15, 99, 25},
    {556, 100, 0, 10, 16, 5000, 5000},      {654, 304, 0, 10, 16, 5000, 5000},
    {907, 451, 0, 10, 17, 20, 150},         {927, 460, 0, 10, 18, 100, 100},
    {551, 100, 0, 10, 19, 5000, 5000},      {558, 100, 0, 10, 19, 5000, 5000},
    {558, 104, 0, 10, 20, 2500, 2500},      {655, 50, 0, 10, 21, 3000, 3000},       {657, 304, 0, 10, 22, 500, 500},
    {926, 50, 0, 10, 23, 150, 150},         {665, 60, 0, 10, 24, 13000, 13000},
    {2, 2, 0, 12, 24, 15600, 15600},
};

TEST(ShopPrices, EachGoodCostsItsRowsPriceInEitherColumn) {
    for (const PriceCase& c : kPrices) {
        SCOPED_TRACE(c.id);
        game::ItemObjectOpen item;
        item.i.set(c.id);
        item.t.set(c.type);
        item.l.set(c.level);
        item.z.set(c.power);
        // The row is checked apart from the price because rows can cost the same: 16 and 19 are
        // both 5,000, so a wrong row could still show the right price.
        EXPECT_EQ(ShopPrices::rowOf(item), c.row);
        for (const int shop : {1, 2, 5, 100}) EXPECT_EQ(ShopPrices::getPri(item, shop), c.other);
        EXPECT_EQ(ShopPrices::getPri(item, 200), c.honour);
    }
}

TEST(ShopPrices, AProductBeyondTheIntRangePricesTheGoodAtZero) {
    game::ItemObjectOpen item;
    item.i.set(10);
    item.t.set(10);
    // Level 3 of this good costs 90,000 in the table above. At level 50,000 the product passes
    // 2,147,483,647, and the price becomes 0 instead of wrapping to some other number.
    item.l.set(50'000);
    EXPECT_EQ(ShopPrices::getPri(item, 1), 0);
}

}  // namespace
