/*
 * Answers what a shop offers from one constant table: rowOf finds the shop's row and most other
 * lookups read it. A listing is walked by index through pick, which gives the fixed goods first
 * and then either random picks or the end; for a random pick, drawsFrom tells which definitions
 * qualify. The premium tabs come from a second table of rules. Only balance reads live data,
 * through the guarded reads.
 */
#include "views/world/ShopGoods.h"

#include <algorithm>
#include <array>

#include "core/FieldCodes.h"
#include "core/GuardedCalls.h"
#include "core/ItemObjectOpen.h"

namespace game {
namespace {

constexpr std::array<int, 2> kShop2Fixed{925, 620};
constexpr std::array<int, 7> kShop5Fixed{91, 92, 93, 94, 95, 96, 99};
constexpr std::array<int, 12> kHonourFixed{662, 661, 906, 907, 908, 701, 702, 703, 704, 705, 706, 707};
constexpr std::array<int, 32> kPremiumList{609, 610, 611, 612, 613, 851, 929, 928, 930, 552, 553,
                                           906, 908, 664, 661, 662, 701, 702, 703, 704, 705, 706,
                                           707, 654, 650, 651, 652, 657, 926, 927, 655, 558};
// Keeps the premium list as long as a listing, so each index from 0 to 31 has a fixed good.
static_assert(kPremiumList.size() == ShopGoods::kPicks);
/// The training ticket and the timed boosts are never random picks of the boost shop.
constexpr std::array<int, 8> kShop4Excluded{609, 610, 611, 612, 613, 614, 615, 620};

// The two spans only view the arrays above, so a list given here must have static storage.
struct ShopRow {
    int shop;
    int titleText;
    ShopGoods::Currency currency;
    std::span<const int> fixed;
    /// The listing ends after the fixed picks instead of drawing random ones.
    bool fixedOnly;
    // Both bounds are inclusive. The pair 0 and -1 is an empty range, which makes drawsFrom refuse
    // every type.
    int typeLo;
    int typeHi;
    std::span<const int> excluded;
};

using C = ShopGoods::Currency;
// Shop 2, for example, lists 925 and 620 at indexes 0 and 1, then 30 random picks of types 5 to 9.
// The honour shop has 12 fixed goods and 20 random picks of type 302.
constexpr std::array<ShopRow, 7> kShops{{
    {1, 256, C::Silver, {}, false, 1, 1, {}},
    {2, 258, C::Silver, kShop2Fixed, false, 5, 9, {}},
    {3, 259, C::Silver, {}, false, 2, 4, {}},
    {4, 260, C::Silver, {}, false, 200, 200, kShop4Excluded},
    {5, 261, C::Silver, kShop5Fixed, true, 0, -1, {}},
    {ShopGoods::kPremiumShop, 278, C::Premium, kPremiumList, true, 0, -1, {}},
    {ShopGoods::kHonourShop, 0, C::Honour, kHonourFixed, false, 302, 302, {}},
}};

const ShopRow* rowOf(int shop) {
    for (const ShopRow& row : kShops)
        if (row.shop == shop) return &row;
    return nullptr;
}

// A good fits a rule if either its id or its type is listed; it need not match both.
struct TabRule {
    int tab;
    std::array<int, 3> ids;
    std::array<int, 2> types;
};
/// In order; a good none of them names lies in tab 5. Zeros are unused places.
constexpr std::array<TabRule, 4> kTabRules{{
    {1, {552, 553, 558}, {0, 0}},
    {2, {0, 0, 0}, {301, 350}},
    {3, {652, 906, 908}, {304, 0}},
    {4, {927, 0, 0}, {0, 0}},
}};
constexpr std::array<std::string_view, ShopGoods::kTabs> kTabCaptions{"Sách", "Nguyên liệu", "Lệnh bài", "Chìa khóa",
                                                                      "Khác..."};

// Zero never matches, or a definition with type 0 would fit the first rule through its unused
// places.
template <std::size_t N>
bool names(const std::array<int, N>& list, int value) {
    return value != 0 && std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

bool ShopGoods::isKnown(int shop) { return rowOf(shop) != nullptr; }

// An unknown shop or an index outside the listing gives the default Pick, whose kind is End. In
// shop 5, indexes 0 to 6 are fixed and index 7 is already the end.
ShopGoods::Pick ShopGoods::pick(int shop, int index) {
    const ShopRow* row = rowOf(shop);
    if (!row || index < 0 || index >= kPicks) return {};
    if (static_cast<std::size_t>(index) < row->fixed.size())
        return {Pick::Kind::Fixed, row->fixed[static_cast<std::size_t>(index)]};
    if (row->fixedOnly) return {};
    return {Pick::Kind::Random, 0};
}

bool ShopGoods::drawsFrom(int shop, int type, int id) {
    const ShopRow* row = rowOf(shop);
    if (!row || type < row->typeLo || type > row->typeHi) return false;
    return std::find(row->excluded.begin(), row->excluded.end(), id) == row->excluded.end();
}

int ShopGoods::copiesOf(int id) {
    switch (id) {
        case 927: return 7;
        case 558: return 5;
        default: return 1;
    }
}

// The order of the rules decides: id 906 goes to tab 3, but with type 301 it would go to tab 2,
// whose rule comes first.
int ShopGoods::tabOf(const ItemObjectOpen& definition) {
    for (const TabRule& rule : kTabRules)
        if (names(rule.ids, definition.i.get()) || names(rule.types, definition.t.get())) return rule.tab;
    return kTabs;
}

std::string_view ShopGoods::tabCaption(int tab) {
    if (tab < 1 || tab > kTabs) return {};
    return kTabCaptions[static_cast<std::size_t>(tab - 1)];
}

int ShopGoods::titleText(int shop) {
    const ShopRow* row = rowOf(shop);
    return row ? row->titleText : 0;
}

// An unknown shop falls back to Silver, so balance then returns the silver; use isKnown to tell
// the cases apart.
ShopGoods::Currency ShopGoods::currencyOf(int shop) {
    const ShopRow* row = rowOf(shop);
    return row ? row->currency : Currency::Silver;
}

long long ShopGoods::balance(ActionDelegate& host, CharObject* character, int shop) {
    const GuardedReads reads(host, character);
    switch (currencyOf(shop)) {
        case Currency::Premium: return reads.stat(CharacterRead::Premium);
        case Currency::Honour: return reads.stat(CharacterRead::HonourFirst);
        case Currency::Silver:
            // Widened before the multiplication so that large holdings do not overflow int. 12
            // units and a rest of 345 give 120,345.
            return static_cast<long long>(reads.stat(CharacterRead::SilverUnits)) * 10'000 +
                   reads.stat(CharacterRead::SilverRest);
    }
    return 0;
}

std::span<const int> ShopGoods::premiumList() { return kPremiumList; }

}  // namespace game
