#include "views/smithy/ForgePointUpgrade.h"

#include "core/ActionDelegate.h"
#include "core/FieldCodes.h"
#include "core/ItemObject.h"
#include "core/TextFormat.h"
#include "engine/RefPtr.h"
#include "views/smithy/ForgeUpgradeSteps.h"
#include "views/smithy/SmithyView0.h"

namespace game {
namespace {

constexpr int kLineCode = ItemCode::FirstOptionCode;
constexpr int kLevel = ItemCode::FirstOptionValue;
constexpr int kSeventhValue = ItemCode::FirstOptionValue + 6;
constexpr int kStageText = 251;
/// No cap: the chance may pass 100.
constexpr int kUncapped = 1'000'000'000;
constexpr int kHighRequirementLevel = 5;

struct TierLevel {
    int tier;
    int highest;
};
// Tiers below 15 that are not listed, such as 4, stop at level 1.
constexpr TierLevel kTierLevels[] = {{2, 2}, {3, 4}, {10, 6}};
constexpr int kOpenTiers = 15;
constexpr int kOpenTierOffset = 9;

}  // namespace

int ForgePointUpgrade::highestLevel(int tier) {
    // From tier 15 on the limit rises with the tier: 15 gives 6 and 20 gives 11.
    if (tier >= kOpenTiers) return tier - kOpenTierOffset;
    for (const TierLevel& row : kTierLevels)
        if (row.tier == tier) return row.highest;
    return 1;
}

// Up to level 5 the need is level x (level + 1) + 10 x tier: level 2 at tier 3 needs 6 + 30 = 36
// points. Above level 5 the level no longer counts: tier 16 needs 190 points at level 5 and 320 at
// level 6. The 64-bit casts keep the products from overflowing an int.
std::int64_t ForgePointUpgrade::requirement(int level, int tier) {
    if (level > kHighRequirementLevel) return static_cast<std::int64_t>(tier) * 20;
    return static_cast<std::int64_t>(level) * (level + 1) + static_cast<std::int64_t>(tier) * 10;
}

bool ForgePointUpgrade::validate(SmithyView0& forge) {
    std::vector<ItemObject*> parked;
    if (!forge.parkedItems(parked)) return false;
    ItemObject* main = nullptr;
    int count = 0;
    std::int64_t points = 0;
    for (ItemObject* item : parked) {
        // With several such items parked the last one becomes the main item.
        if (item->a.get() == kItemId) main = item;
        if (item->a.get() != kPointItemId) continue;
        // Counts the item before its points are read, so one with another code or a failed check
        // still counts towards the minimum of three but adds no points.
        ++count;
        int code = 0;
        int value = 0;
        if (ForgeUpgradeSteps::read(forge, *item, kLineCode, code) && code == kPointCode &&
            ForgeUpgradeSteps::read(forge, *item, kLevel, value))
            points += value;
    }
    forge.setMainItem(main);
    if (!main) {
        ForgeUpgradeSteps::writeRequires(forge, kItemId, false);
        return false;
    }
    int code = 0;
    int level = 0;
    if (!ForgeUpgradeSteps::read(forge, *main, kLineCode, code) || !ForgeUpgradeSteps::read(forge, *main, kLevel, level)) return false;
    const int tier = ForgeUpgradeSteps::value(forge, *main, ItemCode::Tier);
    if (code > 0 && level >= highestLevel(tier)) {
        forge.writeLine(SmithyView0::kItemLine,
                        formatText("%s %s", forge.itemName(kItemId).c_str(), forge.text(ForgeUpgradeSteps::kMaximumText).c_str()),
                        ForgeUpgradeSteps::kRed);
        return false;
    }
    ForgeUpgradeSteps::writeRequires(forge, kItemId, true);
    const std::int64_t needed = requirement(level, tier);
    const int chance = ForgeUpgradeSteps::chanceOf(points, needed, kUncapped);
    ForgeUpgradeSteps::writeChance(forge, chance);
    // Must follow writeChance(), whose line it blanks at exactly 100; a chance above 100 stays
    // visible because the cap is practically out of reach.
    if (chance == 100) forge.writeLine(SmithyView0::kChanceLine, "", ForgeUpgradeSteps::kGreen);
    const bool enough = count >= kMinimum;
    forge.writeLine(SmithyView0::kFirstNote, formatText("%s %d", forge.itemName(kPointItemId).c_str(), count),
                    enough ? ForgeUpgradeSteps::kGreen : ForgeUpgradeSteps::kRed);
    if (!enough) {
        forge.writeLine(SmithyView0::kLastNote,
                        formatText(forge.isVietnamese() ? "Tối thiểu 3 %s" : "At least 3 %s",
                                   forge.itemName(kPointItemId).c_str()),
                        ForgeUpgradeSteps::kRed);
        return ForgeUpgradeSteps::refuseWithCost(forge);
    }
    forge.writeLine(SmithyView0::kLastNote,
                    formatText("%s: %lld/%lld", forge.text(ForgeUpgradeSteps::kUpgradeText).c_str(),
                               static_cast<long long>(points), static_cast<long long>(needed)),
                    ForgeUpgradeSteps::kMagenta);
    ForgeUpgradeSteps::writeMillionCost(forge);
    return true;
}

ForgeGrant ForgePointUpgrade::prepare(SmithyView0& forge, const std::vector<ItemObject*>&) {
    // The roll comes before the verified reads: a lost roll returns what failed() builds, and a
    // won one can still stop with an empty grant if a read fails.
    if (!ForgeUpgradeSteps::rolls(forge)) return ForgeUpgradeSteps::failed(forge);
    const engine::RefPtr<ItemObject> main(forge.mainItem());
    int code = 0;
    int level = 0;
    if (!ForgeUpgradeSteps::read(forge, *main, kLineCode, code) || !ForgeUpgradeSteps::read(forge, *main, kLevel, level)) return {};
    // Both grants copy this closure, but it refers to the forge by reference, so the forge must
    // outlive the grant.
    auto toast = [&forge](int newLevel) {
        forge.host().openMessage(formatText("%s %s %d", forge.text(ForgeUpgradeSteps::kUpgradeText).c_str(),
                                            forge.text(kStageText).c_str(), newLevel));
    };
    if (code != 0) {
        int tier = 0;
        // The limit is tested again here on a verified tier, since validate() took the tier
        // through value() instead of read().
        if (!ForgeUpgradeSteps::read(forge, *main, ItemCode::Tier, tier) || level >= highestLevel(tier)) return {};
        return [&forge, main, level, toast] {
            ForgeUpgradeSteps::write(forge, *main, kLevel, level + 1);
            ForgeUpgradeSteps::seal(forge, *main);
            toast(level + 1);
            return false;
        };
    }
    int tier = 0;
    if (!ForgeUpgradeSteps::read(forge, *main, kSeventhValue, tier)) return {};
    return [&forge, main, level, tier, toast] {
        ForgeUpgradeSteps::write(forge, *main, kLineCode, level);
        ForgeUpgradeSteps::write(forge, *main, kLevel, 0);
        ForgeUpgradeSteps::write(forge, *main, ItemCode::Tier, tier);
        ForgeUpgradeSteps::write(forge, *main, kSeventhValue, 0);
        ForgeUpgradeSteps::seal(forge, *main);
        // Called after the tier is written; the level-up grant above leaves the tier alone and
        // does without it.
        forge.updateVongsang0(main.get());
        toast(0);
        return false;
    };
}

}  // namespace game
