/*
 * Pins the experience each level needs at the edges of the curve's bands, and what happens when
 * the accompanying check is wrong. getExp answers -1 unless its second argument is expCheck of the
 * same level. x9e judges a level and need together with their sum, answering 0 or -1.
 */
#include <gtest/gtest.h>

#include "core/ExperienceCurve.h"

using namespace game;

namespace {

struct ExpCase {
    int level;
    int needed;
};
// Each band edge: the lower level takes the lower band's polynomial, the higher the next.
constexpr ExpCase kBandEdges[] = {
    {0, 200},          {1, 262},          {19, 44128},       {20, 51790},       {59, 1123315},     {60, 1644610},
    {79, 3679833},     {80, 7636660},     {89, 10448566},    {90, 16196970},    {99, 21449199},    {100, 29459400},
};

TEST(ExperienceCurve, GivesTheNeedOfEachBandAtItsEdges) {
    for (const ExpCase& c : kBandEdges) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(getExp(c.level, expCheck(c.level)), c.needed);
    }
}

TEST(ExperienceCurve, WrongCheckArgumentGivesMinusOneForEveryLevel) {
    for (int level = -5; level <= 200; ++level) {
        SCOPED_TRACE(level);
        EXPECT_EQ(getExp(level, expCheck(level) + 1), -1);
        // This check is genuine but belongs to the next level, so it must not open this one.
        EXPECT_EQ(getExp(level, expCheck(level + 1)), -1);
    }
}

TEST(ExperienceCurve, HugeLevelsWrapWithoutOverflowing) {
    // Undefined behaviour here would stop the sanitized test build.
    EXPECT_NE(getExp(2'000'000'000, expCheck(2'000'000'000)), -1);
    EXPECT_NE(getExp(-2'000'000'000, expCheck(-2'000'000'000)), -1);
}

TEST(ExperienceRequirementCheck, AcceptsOnlyTheCurvesValueWithItsSum) {
    struct Case {
        const char* name;
        int level;
        int needed;
        int sum;
        int result;
    };
    // The second row's sum, 20 + 44128, is right, so only comparison with the curve can refuse it.
    // The fourth has the right need but a sum of 51791 instead of 51810.
    const Case cases[] = {
        {"level 20 with its own need", 20, 51790, 20 + 51790, 0},
        {"level 20 with the need of level 19", 20, 44128, 20 + 44128, -1},
        {"level 100 with its own need", 100, 29459400, 100 + 29459400, 0},
        {"sum not level plus need", 20, 51790, 51791, -1},
        {"level 0", 0, 200, 200, 0},
        {"below the band's first value", -1, 188, 187, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(x9e(nullptr, c.level, c.needed, c.sum), c.result);
    }
}

}  // namespace
