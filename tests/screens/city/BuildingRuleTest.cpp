/*
 * Checks the fixed rules for raising city buildings: what each level costs, what a building must
 * wait for, and which NPCs are open at a given level. The three tests call static functions of
 * BuildingRule, so they share no state and need no screen or player. Expected values are written
 * out in tables instead of being computed, and the levels lie on both sides of each step.
 */
#include "screens/city/BuildingRule.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using game::BuildingCost;
using game::BuildingRule;

TEST(BuildingRule, CostOfEachLevelFollowsTheLevelRule) {
    // The numbers follow from the level. Silver is (15 x level + 3) x 10,000, so level 9 costs 138
    // x 10,000. Honour is 2 x level from 15 on. The first three materials need 1 + level / 25
    // each, rounded down: 1 at level 24, 2 at 25. One 650 joins at level 10 and one 651 at 20.
    struct Case {
        int level;
        long long silver;
        int honour;
        std::array<int, 5> counts;  ///< of 702, 703, 704, 650, 651
    };
    constexpr Case kCases[] = {
        {0, 30'000, 0, {1, 1, 1, 0, 0}},          {9, 1'380'000, 0, {1, 1, 1, 0, 0}},
        {10, 1'530'000, 0, {1, 1, 1, 1, 0}},      {14, 2'130'000, 0, {1, 1, 1, 1, 0}},
        {15, 2'280'000, 30, {1, 1, 1, 1, 0}},     {20, 3'030'000, 40, {1, 1, 1, 1, 1}},
        {24, 3'630'000, 48, {1, 1, 1, 1, 1}},     {25, 3'780'000, 50, {2, 2, 2, 1, 1}},
        {149, 22'380'000, 298, {6, 6, 6, 1, 1}},
    };
    constexpr std::array<int, 5> kMaterials{702, 703, 704, 650, 651};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.level);
        ASSERT_TRUE(BuildingRule::isRaisable(c.level));
        const BuildingCost cost = BuildingRule::costAt(c.level);
        EXPECT_EQ(cost.silver, c.silver);
        EXPECT_EQ(BuildingRule::silverTenThousands(c.level) * 10'000LL, c.silver);
        EXPECT_EQ(cost.honour, c.honour);
        for (std::size_t slot = 0; slot < kMaterials.size(); ++slot) {
            SCOPED_TRACE(slot);
            EXPECT_EQ(cost.materials[slot].count, c.counts[slot]);
            // A slot that asks for nothing names no item.
            EXPECT_EQ(cost.materials[slot].itemId, c.counts[slot] > 0 ? kMaterials[slot] : 0);
        }
    }
    // Level 149 is the last that can be raised, since 150 is the cap.
    EXPECT_FALSE(BuildingRule::isRaisable(150));
    EXPECT_FALSE(BuildingRule::isRaisable(-1));
}

TEST(BuildingRule, TheMasterBuildingWaitsForTheCharacterAndTheOthersForIt) {
    EXPECT_EQ(BuildingRule::requirementStat(1), 31);
    // 61 is the code that reads the level of building 1, as the loop below confirms.
    for (int building = 2; building <= 5; ++building) EXPECT_EQ(BuildingRule::requirementStat(building), 61);
    for (int building = 1; building <= 5; ++building) {
        // Reading and writing a level use different codes: building 1 is read through 61 and
        // written through 51.
        EXPECT_EQ(BuildingRule::levelReadCode(building), 60 + building);
        EXPECT_EQ(BuildingRule::levelWriteCode(building), 50 + building);
    }
}

TEST(BuildingRule, NpcsBeyondTheFreeOnesOpenEveryThirdLevel) {
    struct Case {
        int building;
        std::vector<int> ids;
        int free;
    };
    const Case kCases[] = {
        {1, {10, 38, 13, 23, 12, 9, 19}, 3}, {2, {1, 25, 37, 17, 81}, 2},   {3, {2, 4, 22, 29, 3, 5}, 2},
        {4, {18, 20, 26, 6, 24, 14}, 2},     {5, {21, 33, 34, 35, 36, 32}, 2},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.building);
        const std::span<const int> ids = BuildingRule::npcIds(c.building);
        EXPECT_EQ(std::vector<int>(ids.begin(), ids.end()), c.ids);
        // Runs to 7 even for buildings with fewer NPCs, as the rule goes by position and not by
        // the list. Position 4, for example, is closed at level 11 and opens at 12.
        for (int position = 0; position < 7; ++position) {
            SCOPED_TRACE(position);
            const bool free = position < c.free;
            EXPECT_TRUE(BuildingRule::isNpcOpen(c.building, position, 3 * position));
            EXPECT_EQ(BuildingRule::isNpcOpen(c.building, position, 3 * position - 1), free);
            EXPECT_EQ(BuildingRule::isNpcOpen(c.building, position, 0), free || position == 0);
        }
    }
    // Buildings are numbered 1 to 5; outside that the list is empty.
    EXPECT_TRUE(BuildingRule::npcIds(0).empty());
    EXPECT_TRUE(BuildingRule::npcIds(6).empty());
}

}  // namespace
