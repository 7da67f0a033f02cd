/*
 * Feeds items of one kind to another of the same kind in slot 0. validate adds up the tiers of the
 * fed items, derives the chance from them and checks the count. prepare makes the roll and returns
 * one of two grants: a first feeding raises the tier and starts the experience at 1, while later
 * ones add experience up to a ceiling set by the tier. Experience above 0 is what separates the
 * two cases.
 */
#include "views/smithy/ForgeExperience.h"

#include <algorithm>
#include <cstdint>

#include "core/FieldCodes.h"
#include "core/ItemObject.h"
#include "core/TextFormat.h"
#include "engine/RefPtr.h"
#include "views/smithy/ForgeUpgradeSteps.h"
#include "views/smithy/SmithyView0.h"

namespace game {
namespace {

// The experience takes the fifth option line and the level the sixth, each with a code and a
// value.
constexpr int kExperience = ItemCode::FirstOptionValue + 4;
constexpr int kExperienceCode = ItemCode::FirstOptionCode + 4;
constexpr int kLevel = ItemCode::FirstOptionValue + 5;
constexpr int kLevelCode = ItemCode::FirstOptionCode + 5;
constexpr int kFedExperienceCode = 354;
constexpr int kFedLevelCode = 41800;
constexpr int kPerLevel = 1000;
constexpr int kUnfedBase = 22;

struct TierStep {
    int from;  ///< this tier or more
    int to;
};
// The first match is taken, so the steps have to run from high to low. Tier 5 becomes 10, 2
// becomes 3 and 1 becomes 2; with the last step in front, tier 5 would become 2.
constexpr TierStep kFirstTiers[] = {{3, 10}, {2, 3}, {1, 2}};
constexpr int kLowestFirstTier = 1;

std::int64_t ceilingOf(int tier) { return static_cast<std::int64_t>(tier) * kPerLevel; }

}  // namespace

int ForgeExperience::firstTier(int tier) {
    for (const TierStep& step : kFirstTiers)
        if (tier >= step.from) return step.to;
    return kLowestFirstTier;
}

bool ForgeExperience::validate(SmithyView0& forge) {
    std::vector<ItemObject*> parked;
    if (!forge.parkedItems(parked)) return false;
    ItemObject* main = nullptr;
    int count = 0;
    std::int64_t points = 0;
    for (ItemObject* item : parked) {
        if (item->a.get() != kItemId) continue;
        // Slot 0 holds the item being raised; those in other slots are the material, and each adds
        // its tier to the points.
        if (item->f.get() == 0) {
            main = item;
            continue;
        }
        int tier = 0;
        if (!ForgeUpgradeSteps::read(forge, *item, ItemCode::Tier, tier)) return false;
        ++count;
        points += tier;
    }
    forge.setMainItem(main);
    ForgeUpgradeSteps::writeRequires(forge, kItemId, main != nullptr);
    if (!main) return false;
    int experience = 0;
    int tier = 0;
    if (!ForgeUpgradeSteps::read(forge, *main, kExperience, experience) || !ForgeUpgradeSteps::read(forge, *main, ItemCode::Tier, tier))
        return false;
    // Tier 3 has a ceiling of 3000, and at that point nothing more can be fed.
    if (experience >= ceilingOf(tier)) {
        forge.writeLine(SmithyView0::kItemLine,
                        formatText("%s %s", forge.itemName(kItemId).c_str(), forge.text(ForgeUpgradeSteps::kMaximumText).c_str()),
                        ForgeUpgradeSteps::kRed);
        return false;
    }
    // Grows with level and tier: experience 2500 at tier 3 gives 2 * 2 + 2 + 6 = 12. An item never
    // fed starts from 22, so at tier 3 it gets 28.
    const std::int64_t divisor =
        (experience > 0 ? static_cast<std::int64_t>(experience / kPerLevel) * 2 + 2 : kUnfedBase) +
        static_cast<std::int64_t>(tier) * 2;
    // Written before the count is checked, so the panel shows a chance even with too few items.
    ForgeUpgradeSteps::writeChance(forge, ForgeUpgradeSteps::chanceOf(points, divisor, 100));
    const bool enough = count >= kMaterials;
    forge.writeLine(SmithyView0::kFirstNote,
                    formatText("%s %d/%d", forge.itemName(kItemId).c_str(), count, kMaterials),
                    enough ? ForgeUpgradeSteps::kGreen : ForgeUpgradeSteps::kRed);
    if (!enough) return ForgeUpgradeSteps::refuseWithCost(forge);
    forge.writeLine(SmithyView0::kLastNote,
                    formatText("%s %s", forge.text(ForgeUpgradeSteps::kUpgradeText).c_str(), forge.itemName(kItemId).c_str()),
                    ForgeUpgradeSteps::kMagenta);
    ForgeUpgradeSteps::writeMillionCost(forge);
    return true;
}

ForgeGrant ForgeExperience::prepare(SmithyView0& forge, const std::vector<ItemObject*>&) {
    // The roll comes first: on a failure the main item is neither read nor changed here.
    if (!ForgeUpgradeSteps::rolls(forge)) return ForgeUpgradeSteps::failed(forge);
    const engine::RefPtr<ItemObject> main(forge.mainItem());
    int experience = 0;
    int tier = 0;
    if (!ForgeUpgradeSteps::read(forge, *main, kExperience, experience) || !ForgeUpgradeSteps::read(forge, *main, ItemCode::Tier, tier))
        return {};
    if (experience > 0) {
        // A success adds a tenth of the chance, rounded down: 57 adds 5. At tier 3, 2998 stops at
        // 3000.
        const int gained = static_cast<int>(std::min(ceilingOf(tier), experience + static_cast<std::int64_t>(forge.chance() / 10)));
        return [&forge, main, gained] {
            ForgeUpgradeSteps::write(forge, *main, kExperience, gained);
            // The level is the experience in whole thousands, so the two are written together:
            // 2998 is level 2.
            ForgeUpgradeSteps::write(forge, *main, kLevel, gained / kPerLevel);
            ForgeUpgradeSteps::seal(forge, *main);
            ForgeUpgradeSteps::toastPoints(forge, kItemId, gained);
            return false;
        };
    }
    const int newTier = firstTier(tier);
    return [&forge, main, newTier] {
        ForgeUpgradeSteps::write(forge, *main, ItemCode::Tier, newTier);
        ForgeUpgradeSteps::write(forge, *main, kExperienceCode, kFedExperienceCode);
        // Starts at 1 and not 0, so the next success takes the branch above and the tier is not
        // raised again.
        ForgeUpgradeSteps::write(forge, *main, kExperience, 1);
        // The codes of both lines are set only in this first feeding; later ones write just the
        // values.
        ForgeUpgradeSteps::write(forge, *main, kLevelCode, kFedLevelCode);
        ForgeUpgradeSteps::write(forge, *main, kLevel, 0);
        ForgeUpgradeSteps::seal(forge, *main);
        // Called only in this grant, the one that changes the tier.
        forge.updateVongsang0(main.get());
        ForgeUpgradeSteps::toastPoints(forge, kItemId, 1);
        return false;
    };
}

}  // namespace game
