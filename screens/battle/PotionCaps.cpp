/*
 * Sets how many battle consumables a map allows, sums the uses left into a check word, and counts
 * what the bag holds. The count arrays share one order, that of the item ids, so an item's
 * position there is its index in the others. One listed bag item that fails verification voids the
 * whole total.
 */
#include "screens/battle/PotionCaps.h"

#include <algorithm>

#include "core/ActionDelegate.h"
#include "core/CharObject.h"
#include "core/GameConstants.h"
#include "core/GuardedAccess.h"
#include "core/ItemObject.h"
#include "core/PlayerClass.h"

namespace game {
namespace {

constexpr int kCountCode = 51;
constexpr int kTrainingType = 3;
constexpr std::array<int, 7> kMapsWithoutPotions{30, 39, 40, 42, 46, 54, 57};
constexpr PotionCaps::Counts kTrainingCaps{10, 10, 3, 1, 3};
constexpr PotionCaps::Counts kNoCaps{0, 0, 0, 0, 0};
constexpr PotionCaps::Counts kOrdinaryCaps{3, 3, 0, 0, 1};

}  // namespace

PotionCaps::Counts PotionCaps::capsFor(int worldType, int mapId) {
    // Tested before the map list, so a listed map of type 3 still gets the training caps.
    if (worldType == kTrainingType) return kTrainingCaps;
    if (std::find(kMapsWithoutPotions.begin(), kMapsWithoutPotions.end(), mapId) != kMapsWithoutPotions.end())
        return kNoCaps;
    return kOrdinaryCaps;
}

std::uint32_t PotionCaps::check(const Counts& usesLeft, const CharObject& character) {
    const auto* k = constants::kPotionCapsCheck;
    std::uint32_t sum = 0;
    // The casts make an overflow wrap as unsigned arithmetic; in signed int it would be undefined.
    for (int kind = 0; kind < kKinds; ++kind) sum += k[kind] * static_cast<std::uint32_t>(usesLeft[kind]);
    return sum + k[5] * static_cast<std::uint32_t>(character.sit.get()) +
           k[6] * static_cast<std::uint32_t>(character.sch.get());
}

std::optional<int> PotionCaps::verifiedCount(ItemObject& item, CharObject& character, ActionDelegate& reads) {
    if (item.ck.get() != static_cast<std::uint32_t>(reads.getItemCk2(&item)) ||
        item.ck4.get() != static_cast<std::uint32_t>(reads.getItemCk4(&item)))
        return std::nullopt;
    const int id = item.a.get();
    const int scaled = kCountCode * kItemScale;
    const int count = reads.gxxxxxxxxxxxxt(kCountCode, scaled, &item, &character, itemReadCheck(kCountCode, scaled, id));
    // The count just read goes into this second check, so both calls must name the same code and
    // item.
    if (!reads.gxxxxxxxxxxxxtck(kCountCode, count, &item, itemVerifyCheck(kCountCode, count, id))) return std::nullopt;
    return count;
}

std::optional<PotionCaps::Counts> PotionCaps::bagTotals(const PlayerClass& player, ActionDelegate& reads) {
    Counts totals{};
    for (ItemObject* item : player.bag) {
        const auto at = std::find(kItemIds.begin(), kItemIds.end(), item->a.get());
        // Other items are passed over before any check, so their state cannot void the total.
        if (at == kItemIds.end()) continue;
        const std::optional<int> count = verifiedCount(*item, *player.character, reads);
        if (!count) return std::nullopt;
        // Stacks of one id add up: 5 and 7 of item 601 give 12 at index 0.
        if (*count >= 1) totals[static_cast<std::size_t>(at - kItemIds.begin())] += *count;
    }
    return totals;
}

}  // namespace game
