#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "core/FieldCodes.h"

namespace game {

/// One material of a level's cost; id 0 when the slot asks for nothing.
struct MaterialNeed {
    int itemId = 0;
    int count = 0;
};

/// What raising a building from its level to the next one costs.
struct BuildingCost {
    static constexpr std::size_t kMaterialSlots = 5;

    std::int64_t silver = 0;  ///< in single silver (stat 35 x 10,000 + stat 45)
    int honour = 0;           ///< points of honour kind 14 (stat 34); 0 below level 15
    std::array<MaterialNeed, kMaterialSlots> materials{};
};

/// The level rule of the five city buildings: levels 0 to 150 in the guarded stats
/// 61-65, what the next level costs, who must be how high first, and which of a
/// building's NPCs are open at a level.
class BuildingRule {
public:
    static constexpr int kBuildings = 5;
    static constexpr int kMasterBuilding = 1;
    static constexpr int kMaxLevel = 150;
    static constexpr int kHonourFromLevel = 15;

    static bool isBuilding(int building) { return building >= 1 && building <= kBuildings; }
    /// Levels 0-149 can be raised; 150 is the cap.
    static bool isRaisable(int level) { return level >= 0 && level < kMaxLevel; }
    /// Guarded read code of a building's level (61-65) and its write code (51-55).
    static int levelReadCode(int building) { return CharacterRead::Building1 + building - 1; }
    static int levelWriteCode(int building) { return CharacterWrite::Building1 + building - 1; }

    /// The cost of raising a building that stands at `level` (0-149).
    static BuildingCost costAt(int level);
    /// Silver of that cost in units of 10,000: 15 t + 3.
    static int silverTenThousands(int level) { return 15 * level + 3; }
    /// The stat that must reach level + 1: the character level for the master building,
    /// the master building's level for the others.
    static int requirementStat(int building);

    // --- NPCs of a building, in the order shown
    static std::span<const int> npcIds(int building);
    /// The first this many positions are open at any level.
    static int freeNpcs(int building);
    /// Position (0-based, counting only NPCs that have a definition) open at this level.
    static bool isNpcOpen(int building, int position, int level);
    /// The level at which a position beyond the free ones opens: 3 per position.
    static int npcOpeningLevel(int position) { return 3 * position; }
};

}  // namespace game
