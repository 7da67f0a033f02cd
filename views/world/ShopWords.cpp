/*
 * Computes each check word as a sum of values times their own table multipliers, mostly with a
 * constant added. The list word comes in separate terms, which the caller adds up.
 */
#include "views/world/ShopWords.h"

#include <iterator>

#include "core/GameConstants.h"

namespace game {
namespace {

namespace k = constants;
// The functions below use indexes up to 7 and 6, so a table of another length stops the build.
static_assert(std::size(k::kShopCheck) == 8);
static_assert(std::size(k::kShopGoCheck) == 7);

// Unsigned arithmetic wraps where signed overflow would be undefined; -1 becomes 4294967295.
std::uint32_t word(int value) { return static_cast<std::uint32_t>(value); }

}  // namespace

std::uint32_t ShopWords::listStart(int shop) { return k::kShopCheck[0] * word(shop) + k::kShopCheck[1]; }
std::uint32_t ShopWords::goodTerm(int id) { return k::kShopCheck[2] * word(id) + k::kShopCheck[3]; }
std::uint32_t ShopWords::lastOpenedTerm(int id) { return k::kShopCheck[4] * word(id); }
std::uint32_t ShopWords::button(int id, int tab) {
    return k::kShopCheck[5] * word(id) + k::kShopCheck[6] * word(tab) + k::kShopCheck[7];
}

std::uint32_t ShopWords::popup(int shop, int id, int price, int count) {
    return k::kShopGoCheck[0] * word(shop) + k::kShopGoCheck[1] * word(id) + k::kShopGoCheck[2] * word(price) +
           k::kShopGoCheck[3] * word(count) + k::kShopGoCheck[4];
}

std::uint32_t ShopWords::variant(int variant) { return k::kShopGoCheck[5] * word(variant) + k::kShopGoCheck[6]; }

}  // namespace game
