/*
 * Checks the forge's two random decisions, which ingredient comes out and whether an attempt
 * succeeds, against scripted raw draws instead of chance. Each case turns a wanted percentage or a
 * raw number into the next draw, calls ForgeRolls and compares the result. The script is shared
 * static state, so it is cleared after each test.
 */
#include "views/smithy/ForgeRolls.h"

#include <gtest/gtest.h>

#include <deque>

#include "engine/Random.h"

namespace {

using game::ForgeRolls;

/// The raw draw whose fraction times 100 truncates to r (2^31 - 1 reads as 1.0, so r = 100).
int rawFor(int r) {
    // The formula below would exceed the int range for 100, so the largest draw stands in.
    if (r >= 100) return engine::Random::kMax;
    // The added half aims at the middle of the percent: 25 becomes 0.255, which still truncates to
    // 25 after rounding.
    return static_cast<int>((r + 0.5) / 100.0 * 2147483648.0);
}

constexpr int kBelowHalf = 536870912;   // 0.25
constexpr int kAboveHalf = 1610612736;  // 0.75

class ForgeRollsTest : public ::testing::Test {
protected:
    void TearDown() override { engine::Random::clearScript(); }
};

TEST_F(ForgeRollsTest, IngredientRowsMeetAtTheirBounds) {
    struct Case {
        int r;
        int second;  ///< 0: no second draw is made
        int product;
    };
    constexpr Case kCases[] = {
        {0, 0, 851},           {3, 0, 851},           {4, 0, 701},           {24, 0, 701},
        {25, 0, 702},          {35, 0, 702},          {36, 0, 703},          {49, 0, 703},
        {50, 0, 704},          {64, 0, 704},          {65, 0, 705},          {79, 0, 705},
        {80, kBelowHalf, 707}, {80, kAboveHalf, 701}, {89, kBelowHalf, 707}, {89, kAboveHalf, 701},
        {90, kBelowHalf, 706}, {90, kAboveHalf, 701}, {99, kBelowHalf, 706}, {99, kAboveHalf, 701},
        {100, kBelowHalf, 706}, {100, kAboveHalf, 701},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.r);
        engine::Random::seed(1);
        engine::Random::script(c.second == 0 ? std::deque<int>{rawFor(c.r)} : std::deque<int>{rawFor(c.r), c.second});
        EXPECT_EQ(ForgeRolls::ingredient(), c.product);
        // The count proves that a second draw happens only from 80 upwards.
        EXPECT_EQ(engine::Random::drawCount(), c.second == 0 ? 1 : 2);
    }
}

TEST_F(ForgeRollsTest, SuccessIsADrawAtOrBelowTheChance) {
    struct Case {
        int chance;
        int raw;
        bool succeeds;
    };
    // For chance 50 the limit is exactly half of 2^31, 1073741824, which still succeeds.
    constexpr Case kCases[] = {
        {0, 0, true},      {0, 1, false},      {50, 1073741824, true}, {50, 1073741952 + 4096, false},
        {100, engine::Random::kMax, true}, {150, engine::Random::kMax, true}, {99, engine::Random::kMax, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.chance << " at " << c.raw);
        engine::Random::script({c.raw});
        EXPECT_EQ(ForgeRolls::succeeds(c.chance), c.succeeds);
    }
}

}  // namespace
