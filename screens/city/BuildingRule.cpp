/*
 * Answers what raising a city building costs and which of its NPCs are open, from two constant
 * tables and simple formulas in the level. It holds no state, and the cost does not depend on
 * which building is raised.
 */
#include "screens/city/BuildingRule.h"

namespace game {
namespace {

/// A material of the cost: needed from `fromLevel` on; `stepLevels` > 0 adds one more
/// every that many levels (t div step + 1), 0 means always one.
struct MaterialRule {
    int itemId;
    int fromLevel;
    int stepLevels;
};
constexpr std::array<MaterialRule, BuildingCost::kMaterialSlots> kMaterials{{
    {702, 0, 25},
    {703, 0, 25},
    {704, 0, 25},
    {650, 10, 0},
    {651, 20, 0},
}};

struct BuildingNpcs {
    // Shorter lists are filled up with zeros, so only the first count entries are real ids.
    std::array<int, 7> ids;
    int count;
    int free;
};
constexpr std::array<BuildingNpcs, BuildingRule::kBuildings> kNpcs{{
    {{10, 38, 13, 23, 12, 9, 19}, 7, 3},
    {{1, 25, 37, 17, 81}, 5, 2},
    {{2, 4, 22, 29, 3, 5}, 6, 2},
    {{18, 20, 26, 6, 24, 14}, 6, 2},
    {{21, 33, 34, 35, 36, 32}, 6, 2},
}};

constexpr int kSilverUnit = 10'000;
constexpr int kHonourPerLevel = 2;

// Building numbers start at 1 and the table at 0; an unknown number gives null, which callers turn
// into an empty list or 0.
const BuildingNpcs* npcsOf(int building) {
    return BuildingRule::isBuilding(building) ? &kNpcs[static_cast<std::size_t>(building - 1)] : nullptr;
}

}  // namespace

BuildingCost BuildingRule::costAt(int level) {
    BuildingCost cost;
    // Level 0 costs 3 units, or 30,000 silver; level 149 costs 2,238 units, or 22,380,000.
    cost.silver = static_cast<std::int64_t>(silverTenThousands(level)) * kSilverUnit;
    cost.honour = level >= kHonourFromLevel ? kHonourPerLevel * level : 0;
    for (std::size_t slot = 0; slot < kMaterials.size(); ++slot) {
        const MaterialRule& rule = kMaterials[slot];
        // A skipped slot keeps item id 0, which asks for nothing.
        if (level < rule.fromLevel) continue;
        // With a step of 25, level 24 needs 1 piece, level 25 needs 2 and level 149 needs 6.
        cost.materials[slot] = {rule.itemId, rule.stepLevels > 0 ? level / rule.stepLevels + 1 : 1};
    }
    return cost;
}

int BuildingRule::requirementStat(int building) {
    return building == kMasterBuilding ? CharacterRead::Level : levelReadCode(kMasterBuilding);
}

std::span<const int> BuildingRule::npcIds(int building) {
    const BuildingNpcs* npcs = npcsOf(building);
    if (!npcs) return {};
    return std::span<const int>(npcs->ids.data(), static_cast<std::size_t>(npcs->count));
}

int BuildingRule::freeNpcs(int building) {
    const BuildingNpcs* npcs = npcsOf(building);
    return npcs ? npcs->free : 0;
}

bool BuildingRule::isNpcOpen(int building, int position, int level) {
    // With 3 free positions, position 3 is the first to wait, until level 9.
    return position < freeNpcs(building) || level >= npcOpeningLevel(position);
}

}  // namespace game
