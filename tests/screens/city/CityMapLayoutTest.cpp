/*
 * Checks the city map's layout arithmetic and its effect lookup against fixed tables, without
 * opening a screen. The grid, star and plate tests feed plain numbers to free functions and
 * compare the results. The effect test also covers ids that have no entry, for which the lookup
 * returns an empty result.
 */
#include <gtest/gtest.h>

#include "battle/CityBuffTable.h"
#include "screens/city/CityMapLayout.h"

namespace {

using engine::Vec2;

struct SlotCase {
    int slot;
    Vec2 npc;
    Vec2 figure;
};
// Slots run down a column before moving outward. With row = (slot - 1) % 3 and column = (slot - 1)
// / 3, the NPC stands at x = 440 + 100 * column + 20 * row and y = 310 - 95 * row. Slot 5 gives
// 560 and 215.
constexpr SlotCase kSlots[] = {
    {1, {440, 310}, {360, 310}}, {2, {460, 215}, {340, 215}}, {3, {480, 120}, {320, 120}},
    {4, {540, 310}, {260, 310}}, {5, {560, 215}, {240, 215}}, {6, {580, 120}, {220, 120}},
    {7, {640, 310}, {160, 310}}, {8, {660, 215}, {140, 215}}, {9, {680, 120}, {120, 120}},
};

TEST(CityMapLayout, NpcGridAndSquadGridMirrorEachOtherAboutTheCentre) {
    for (const SlotCase& c : kSlots) {
        SCOPED_TRACE(c.slot);
        EXPECT_EQ(game::npcSlotPosition(c.slot), c.npc);
        EXPECT_EQ(game::figureSlotPosition(c.slot), c.figure);
        EXPECT_FLOAT_EQ(c.npc.x - 400.0f, 400.0f - c.figure.x);
    }
    // Slot 0 lies outside the grid and gets a place of its own on the centre line.
    EXPECT_EQ(game::npcSlotPosition(0), Vec2(400, 300));
}

TEST(CityMapLayout, StarsCountTheDoublingThresholdsOfTheGrade) {
    struct Case {
        int starExperience;
        int grade;
        int stars;
    };
    // The cases fit a first threshold of three times the grade, doubled for each further star and
    // capped at seven. At grade 5 that is 15, 30, 60, 120, 240, 480, 960, so 479 passes five.
    constexpr Case kCases[] = {
        {0, 5, 0}, {14, 5, 0}, {15, 5, 1}, {29, 5, 1}, {30, 5, 2}, {60, 5, 3},
        {479, 5, 5}, {480, 5, 6}, {959, 5, 6}, {960, 5, 7}, {100000, 5, 7}, {1344, 7, 7},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.starExperience << " at grade " << c.grade);
        EXPECT_EQ(game::starCount(c.starExperience, c.grade), c.stars);
    }
}

TEST(CityMapLayout, GradeAndStarIconsAreCentredOverTheFigure) {
    struct Case {
        int grade;
        int stars;
        float gradeX;
        float starX;
    };
    // Half the width is cut to a whole number: 47.5 / 2 = 23.75 becomes 23, and 40 - 23 = 17.
    // Three stars move both icons left by 10 compared with none.
    constexpr Case kCases[] = {
        {7, 0, 27, 109},       // width 26.5: shift 40 - 13
        {7, 3, 17, 99},        // 16 + 31.5 = 47.5: shift 40 - 23
        {6, 0, 29, 100},       // 22.5: shift 40 - 11
        {5, 0, 33, 93},        // 14.5: shift 40 - 7
        {1, 7, 2, 62},         // 77.5: shift 40 - 38
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << "grade " << c.grade << ", " << c.stars << " stars");
        const game::PlateLayout layout = game::plateLayout(c.grade, c.stars);
        EXPECT_FLOAT_EQ(layout.gradeX, c.gradeX);
        EXPECT_FLOAT_EQ(layout.starX, c.starX);
    }
}

TEST(CityBuffTable, EffectsBorrowFramesOfAnotherImageAndHaveADefaultTag) {
    const auto borrowed = game::cityBuffLook(10605);
    ASSERT_TRUE(borrowed);
    EXPECT_EQ(borrowed->imageId, 10452);
    EXPECT_EQ(borrowed->frames, 5);
    EXPECT_EQ(borrowed->y, 40);
    EXPECT_EQ(borrowed->z, -5);
    // The default tag here is the effect's own id plus 100001, not derived from the borrowed
    // image.
    EXPECT_EQ(game::defaultBuffTag(10605), 110606);

    const auto front = game::cityBuffLook(10394);
    ASSERT_TRUE(front);
    EXPECT_EQ(front->imageId, 10394);
    EXPECT_EQ(front->frames, 10);
    EXPECT_EQ(front->y, 90);
    EXPECT_EQ(front->z, 15);

    for (const int unknown : {0, 10000, 11011, 99999}) {
        SCOPED_TRACE(unknown);
        EXPECT_FALSE(game::cityBuffLook(unknown));
    }
}

}  // namespace
