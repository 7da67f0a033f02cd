/*
 * Rolls equipment lines from scripted draws and checks lines, tier and number of draws used. Types
 * 1 to 9 keep the tier they are given and choose each line by percentile band, after which a luck
 * step may raise the values of items above tier 1. Type 10 reads fixed lines from the definition
 * level, and types 11 to 14 set their own tier. The luck step is also tested alone, through
 * checkMayman() and luckCap().
 */
#include <gtest/gtest.h>

#include "FactoryWorld.h"
#include "items/EquipmentRolls.h"

using game::EquipmentRolls;
using namespace itemtest;

namespace {

class EquipmentRollsTest : public FactoryTest {
protected:
    // The tier is an input for types 1 to 9 and a starting value that types 10 to 14 replace.
    // Draws must be scripted before this call, since the whole roll happens inside it.
    game::ItemObject* roll(int type, int element, int tier, int definitionLevel = 0, int rollMode = 0) {
        game::ItemObject* item = blankItem(100, element, tier);
        EquipmentRolls(context).addUpc(*item, type, definitionLevel, rollMode);
        return item;
    }
};

struct BandCase {
    const char* name;
    int type;
    int element;
    int tier;
    int level;  ///< the character's level
    std::vector<int> raws;
    std::vector<Line> expected;
};

TEST_F(EquipmentRollsTest, BandsOfTypesOneToNineGiveTheirLines) {
    const BandCase cases[] = {
        {"type 1, tier 1 stops after line 1", 1, 1, 1, 30, give(47, 199, 1, 199), {{147, 199}}},
        {"type 1, element 3, second band", 1, 3, 1, 30, give(48, 1, 1, 199), {{188, 1}}},
        {"type 1, 100 in the top band, value past its top at r = 1", 1, 1, 1, 30, give(100, 30, 1, 29), {{160, 30}}},
        {"type 1, tier 2, every other line empty", 1, 1, 2, 30,
         seq({give(0, 5, 1, 199), none(30), none(30), none(45), none(50), none(40)}), {{147, 5}}},
        {"type 1, tier 2, conditions on line 1 = 160", 1, 2, 2, 70,
         seq({give(96, 29, 1, 29), give(91, 24, 1, 24), give(31, 7, 1, 199), give(91, 5, 1, 5), give(100, 49, 1, 49),
              {pct(99), rawOf(0.7), rawOf(0.01)}}),
         {{160, 29}, {45, 24}, {148, 7}, {157, 5}, {153, 49}, {163, 2}}},
        {"type 1, line 3 never repeats line 1", 1, 1, 2, 30,
         seq({give(0, 9, 1, 199), none(30), none(50), none(45), none(50), none(40)}), {{147, 9}}},
        {"type 1, line 3 switches to e+146 after e+185", 1, 1, 2, 30,
         seq({give(48, 9, 1, 199), none(30), give(70, 11, 1, 199), none(45), none(50), none(40)}),
         {{186, 9}, {0, 0}, {147, 11}}},
        {"type 1, line 6 top band at level 64 gives 42", 1, 1, 2, 64,
         seq({give(0, 9, 1, 199), none(0), none(7), none(7), none(7), {pct(100), rawOf(0.9), val(9, 1, 9)}}),
         {{147, 9}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {42, 9}}},
        {"type 1, rare line of value 1", 1, 1, 2, 70,
         seq({give(0, 9, 1, 199), none(0), none(7), none(7), none(7), {pct(99), rawOf(0.75), rawOf(0.5), rawOf(0.07)}}),
         {{147, 9}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {163, 1}}},
        {"type 1, rare line missed leaves line 6 empty", 1, 1, 2, 70,
         seq({give(0, 9, 1, 199), none(0), none(7), none(7), none(7), {pct(99), rawOf(0.75), rawOf(0.5), rawOf(0.08)}}),
         {{147, 9}}},
        {"type 2, top bands", 2, 1, 2, 30,
         seq({give(81, 14, 1, 14), give(66, 4, 1, 4), give(71, 199, 1, 199), give(100, 199, 1, 199), give(91, 49, 1, 49),
              give(96, 4, 1, 4)}),
         {{161, 14}, {248, 4}, {158, 199}, {159, 199}, {153, 49}, {179, 4}}},
        {"type 2, line 3 of a 158 item gives 41", 2, 1, 2, 30,
         seq({give(41, 3, 1, 199), none(40), give(71, 2, 1, 9), none(40), none(70), none(65)}), {{158, 3}, {0, 0}, {41, 2}}},
        {"type 3, line 6 empty after line 5 = 40", 3, 1, 2, 30,
         seq({give(100, 4, 1, 4), give(91, 14, 1, 14), none(40), give(41, 9, 1, 9), give(91, 14, 1, 14), none(66)}),
         {{179, 4}, {39, 14}, {0, 0}, {42, 9}, {40, 14}}},
        {"type 3, line 6 band 71-75 after line 2 = 39 gives 40", 3, 1, 2, 30,
         seq({give(0, 1, 1, 199), give(91, 3, 1, 14), none(0), none(0), none(50), give(75, 6, 1, 14)}),
         {{159, 1}, {39, 3}, {0, 0}, {0, 0}, {0, 0}, {40, 6}}},
        {"type 3, line 6 band 71-75 after 39 and 40 stays empty", 3, 1, 2, 30,
         seq({give(0, 1, 1, 199), give(91, 3, 1, 14), none(0), none(0), give(100, 2, 1, 14), none(71)}),
         {{159, 1}, {39, 3}, {0, 0}, {0, 0}, {40, 2}}},
        {"type 3, line 6 band 71-75 without 39 gives 39", 3, 1, 2, 30,
         seq({give(0, 1, 1, 199), none(50), none(0), none(0), give(51, 2, 1, 29), give(72, 8, 1, 14)}),
         {{159, 1}, {0, 0}, {0, 0}, {0, 0}, {172, 2}, {39, 8}}},
        {"type 3, line 6 top band below level 5 gives 155", 3, 1, 2, 4,
         seq({give(0, 1, 1, 199), none(0), none(0), none(0), none(0), {pct(99), rawOf(0.1), val(5, 1, 5)}}),
         {{159, 1}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {155, 5}}},
        {"type 3, line 6 top band with r <= 0.5 gives the rare line", 3, 1, 2, 30,
         seq({give(0, 1, 1, 199), none(0), none(0), none(0), none(0), {pct(100), rawOf(0.5), rawOf(0.01)}}),
         {{159, 1}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {163, 2}}},
        {"type 4, line 6 top band after 179 gives 154", 4, 1, 2, 30,
         seq({give(81, 4, 1, 4), none(0), none(0), none(0), none(0), give(100, 3, 1, 5)}),
         {{179, 4}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {154, 3}}},
        {"type 4, line 6 top band otherwise 179", 4, 2, 2, 30,
         seq({give(80, 4, 1, 199), none(0), none(0), none(0), give(71, 5, 1, 29), give(99, 3, 1, 4)}),
         {{158, 4}, {0, 0}, {0, 0}, {0, 0}, {168, 5}, {179, 3}}},
        {"type 5, low bands", 5, 1, 2, 30,
         seq({give(61, 50, 1, 199), give(0, 190, 1, 190), none(6), give(6, 99, 1, 99), give(0, 39, 1, 39), give(96, 5, 1, 5)}),
         {{158, 50}, {152, 190}, {0, 0}, {159, 99}, {153, 39}, {154, 5}}},
        {"type 6, its own bands", 6, 1, 2, 30,
         seq({give(91, 39, 1, 39), give(81, 19, 1, 19), give(41, 14, 1, 14), give(71, 199, 1, 199), give(0, 29, 1, 29),
              give(91, 5, 1, 5)}),
         {{165, 39}, {178, 19}, {41, 14}, {159, 199}, {153, 29}, {154, 5}}},
        {"type 7, line 6 after 176 gives 154", 7, 1, 2, 30,
         seq({give(91, 14, 1, 14), give(6, 90, 1, 90), none(7), none(7), give(90, 3, 1, 29), give(96, 2, 1, 5)}),
         {{176, 14}, {152, 90}, {0, 0}, {0, 0}, {167, 3}, {154, 2}}},
        {"type 9 is type 7", 9, 1, 2, 30,
         seq({give(91, 14, 1, 14), give(6, 90, 1, 90), none(7), none(7), give(90, 3, 1, 29), give(96, 2, 1, 5)}),
         {{176, 14}, {152, 90}, {0, 0}, {0, 0}, {167, 3}, {154, 2}}},
        {"type 8, top bands", 8, 5, 2, 30,
         seq({give(61, 39, 1, 39), give(90, 24, 1, 24), none(40), none(40), none(50), give(100, 5, 1, 5)}),
         {{162, 39}, {43, 24}, {0, 0}, {0, 0}, {0, 0}, {154, 5}}},
    };
    for (const BandCase& c : cases) {
        SCOPED_TRACE(c.name);
        setLevel(c.level);
        Draws draws(c.raws);
        const game::ItemObject* item = roll(c.type, c.element, c.tier);
        EXPECT_EQ(linesOf(*item), lines(c.expected));
        EXPECT_EQ(draws.used(), draws.scripted());
        // The roll reads the tier of types 1 to 9 but must leave it unchanged.
        EXPECT_EQ(item->c.get(), c.tier);
    }
}

TEST_F(EquipmentRollsTest, TierOneItemsAreNeverRaisedByLuck) {
    player.squadLuck.set(50);
    Draws draws(give(0, 100, 1, 199));
    const game::ItemObject* item = roll(1, 1, 1);
    EXPECT_EQ(linesOf(*item), lines({{147, 100}}));
    EXPECT_EQ(draws.used(), 2);
}

// The step runs for luck 1 to 110 and is skipped entirely at 0 and 111. At luck 1 the raise is 100
// + 0.5 = 100.5, truncated to 100, the same as without a step, so only the draw count proves that
// it ran. At luck 110 the value becomes 100 + 55 = 155.
TEST_F(EquipmentRollsTest, LuckStepVisitsSixLinesInOrderWhenLuckIsOneToHundredTen) {
    struct Case {
        int luck;
        bool steps;
    };
    for (const Case c : {Case{0, false}, Case{1, true}, Case{110, true}, Case{111, false}}) {
        SCOPED_TRACE(c.luck);
        player.squadLuck.set(c.luck);
        // Type 5: line 1 (158, 100), lines 2-6 empty; then line 1 passes the gate and the
        // five empty lines pass it too but stay as they are.
        const auto lines5 = seq({give(61, 100, 1, 199), none(7), none(7), none(7), none(7), none(7)});
        const auto luck = seq({{rawOf(0.6), rawOf(0.5)}, {rawOf(0.7), rawOf(0.7), rawOf(0.7), rawOf(0.7), rawOf(0.7)}});
        Draws draws(c.steps ? seq({lines5, luck}) : lines5);
        const game::ItemObject* item = roll(5, 1, 2);
        // Computed in float and in the order of the roll's own formula, so that truncation to int
        // falls the same way on both sides.
        const int raised = static_cast<int>(0.5f * 100.0f * static_cast<float>(c.luck) / 100.0f + 100.0f);
        EXPECT_EQ(linesOf(*item), lines({{158, c.steps ? raised : 100}}));
        EXPECT_EQ(draws.used(), draws.scripted());
    }
}

struct LuckCase {
    const char* name;
    int type;
    int code;
    int value;
    int luck;
    // Any value above zero used here stands for a running timer; the raise in luck is a flat 10,
    // not the timer's value.
    int luckTimer;
    std::vector<int> raws;
    int expected;
};

// A first draw below 0.6 keeps the value; from 0.6 on, a second draw r raises it by value x r x
// luck / 100, and the cap is applied last. With luck 10 and the timer running, 100 + 100 x 0.5 x
// 20 / 100 = 110. The cap applies even without a raise, so code 52 falls from 30 to 10 at luck 0.
// Empty lines, code 5 and code 163 return after the gate draw, which still has to be scripted.
TEST_F(EquipmentRollsTest, LuckStepGatesRaisesAndCaps) {
    const LuckCase cases[] = {
        {"gate below 0.6 keeps the value", 2, 158, 100, 50, 0, {rawOf(0.59)}, 100},
        {"empty line", 2, 0, 0, 50, 0, {rawOf(0.9)}, 0},
        {"code 5", 2, 5, 7, 50, 0, {rawOf(0.9)}, 7},
        {"code 163 never changes", 2, 163, 2, 110, 0, {rawOf(0.9)}, 2},
        {"luck 0 still draws both", 2, 158, 100, 0, 0, {rawOf(0.6), rawOf(0.9)}, 100},
        {"luck timer adds 10", 2, 158, 100, 10, 5, {rawOf(0.6), rawOf(0.5)}, 110},
        {"type 1 element line capped at 200", 1, 147, 199, 110, 0, {rawOf(0.6), kRawOne}, 200},
        {"type 2 element line capped at 50", 2, 147, 199, 110, 0, {rawOf(0.6), kRawOne}, 50},
        {"a value above its cap comes down", 2, 52, 30, 0, 0, {rawOf(0.6), 0}, 10},
        {"uncapped code", 2, 183, 100, 100, 0, {rawOf(0.6), kRawOne}, 200},
    };
    for (const LuckCase& c : cases) {
        SCOPED_TRACE(c.name);
        player.squadLuck.set(c.luck);
        // Set for every case, zeros included, because the player's character outlives the case and
        // an old timer would add luck to the next one.
        player.character->t610.set(c.luckTimer);
        Draws draws(c.raws);
        EXPECT_EQ(EquipmentRolls(context).checkMayman(c.type, c.code, c.value), c.expected);
        EXPECT_EQ(draws.used(), draws.scripted());
    }
}

// A cap of 0 means no cap, not a value of zero: code 183 is 0 here and grows to 200 in the test
// above. Only 147, 151, 185 and 190 depend on the type, with 200 for type 1 and 50 otherwise; type
// 3 represents the other types.
TEST_F(EquipmentRollsTest, LuckCapsFollowTheCodeTable) {
    struct Case {
        int code;
        int capType1;
        int capOther;
    };
    const Case cases[] = {
        {39, 15, 15},   {42, 15, 15},   {176, 15, 15},  {177, 15, 15},  {43, 30, 30},   {47, 30, 30},
        {160, 30, 30},  {166, 30, 30},  {175, 30, 30},  {52, 10, 10},   {147, 200, 50}, {151, 200, 50},
        {185, 200, 50}, {190, 200, 50}, {152, 200, 200}, {158, 200, 200}, {159, 200, 200}, {182, 200, 200},
        {153, 50, 50},  {154, 6, 6},    {157, 6, 6},    {184, 6, 6},    {161, 20, 20},  {164, 20, 20},
        {178, 20, 20},  {162, 40, 40},  {165, 40, 40},  {179, 5, 5},    {181, 5, 5},    {248, 5, 5},
        {38, 0, 0},     {48, 0, 0},     {163, 0, 0},    {183, 0, 0},    {191, 0, 0},    {3185, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(EquipmentRolls::luckCap(1, c.code), c.capType1);
        EXPECT_EQ(EquipmentRolls::luckCap(3, c.code), c.capOther);
    }
}

// The definition level picks the whole set of lines. Levels 7, 9 and 11 have no set and write
// nothing, yet the tier still goes from the 2 passed in to 1. An empty script together with a used
// count of 0 shows that neither the lines nor the luck step draw.
TEST_F(EquipmentRollsTest, TypeTenTakesFixedLinesByDefinitionLevelWithoutDrawing) {
    struct Case {
        int level;
        std::vector<Line> expected;
    };
    const Case cases[] = {
        {1, {{162, 20}, {182, 20}}},
        {2, {{162, 80}, {182, 300}, {158, 200}, {152, 500}}},
        {3, {{162, 80}, {182, 300}, {158, 300}, {152, 300}}},
        {4, {{162, 80}, {182, 300}, {158, 500}, {152, 200}}},
        {5, {{162, 80}, {182, 300}, {158, 200}, {152, 200}}},
        {6, {{162, 100}, {182, 200}, {158, 200}, {152, 200}}},
        {7, {}},
        {8, {{162, 100}, {182, 1000}, {158, 500}, {152, 500}}},
        {9, {}},
        {10, {{162, 100}, {182, 1000}, {158, 500}, {152, 500}, {161, 10}}},
        {11, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        Draws draws({});
        const game::ItemObject* item = roll(10, 1, 2, c.level);
        EXPECT_EQ(linesOf(*item), lines(c.expected));
        EXPECT_EQ(item->c.get(), 1);
        EXPECT_EQ(draws.used(), 0);
    }
}

// One scripted roll of a type from 11 up, with the tier it must end with. A rollMode of 0 draws
// the tier where the type has a choice; another mode can force it and so saves those draws.
struct TierCase {
    const char* name;
    int type;
    int rollMode;
    int level;
    std::vector<int> raws;
    int tier;
    std::vector<Line> expected;
};

// Type 11 turns its tier into a number of lines: 1, 2, 4 and 6 for tiers 1, 2, 3 and 10, and a
// single line for a forced tier 5. From level 61 the percentiles that gave tier 3 at 55 and 56
// give tier 10. Type 12 draws pA to choose how pB is read: below 50 as it is, from 50 on as 100 -
// pB. So (50, 61) reads as 39 and gives tier 1, just like (49, 39).
TEST_F(EquipmentRollsTest, TypesElevenToFourteenSetTheirOwnTier) {
    // The six equal lines expected from type 11 at tier 10; the value stays 0 because this type
    // writes only the code.
    const std::vector<Line> six69(6, Line{69, 0});
    const TierCase cases[] = {
        {"11, mode 10: six lines", 11, 10, 30, {}, 10, six69},
        {"11, mode 2", 11, 2, 30, {}, 2, {{69, 0}, {69, 0}}},
        {"11, mode 3", 11, 3, 30, {}, 3, {{69, 0}, {69, 0}, {69, 0}, {69, 0}}},
        {"11, mode 5 gives one line", 11, 5, 30, {}, 5, {{69, 0}}},
        {"11, p 2", 11, 0, 30, {pct(2)}, 2, {{69, 0}, {69, 0}}},
        {"11, p 3", 11, 0, 30, {pct(3)}, 3, {{69, 0}, {69, 0}, {69, 0}, {69, 0}}},
        {"11, p 54", 11, 0, 30, {pct(54)}, 2, {{69, 0}, {69, 0}}},
        {"11, p 56 at level 60", 11, 0, 60, {pct(56)}, 3, {{69, 0}, {69, 0}, {69, 0}, {69, 0}}},
        {"11, p 55 at level 61", 11, 0, 61, {pct(55)}, 10, six69},
        {"11, p 57", 11, 0, 61, {pct(57)}, 1, {{69, 0}}},
        {"11, p 100", 11, 0, 61, {pct(100)}, 1, {{69, 0}}},
        {"12, mode 2, p 20 from the top", 12, 2, 30, {pct(20), 0}, 2, {{41000, 0}, {153, 50}}},
        {"12, p 21 at r = 1", 12, 2, 30, {pct(21), kRawOne}, 2, {{41000, 0}, {152, 1}}},
        {"12, p 46", 12, 2, 30, {pct(46), 0}, 2, {{41000, 0}, {3185, 10}}},
        {"12, p 51", 12, 2, 30, {pct(51), 0}, 2, {{41000, 0}, {158, 200}}},
        {"12, p 61", 12, 2, 30, {pct(61), 0}, 2, {{41000, 0}, {159, 200}}},
        {"12, p 83", 12, 2, 30, {pct(83), 0}, 2, {{41000, 0}, {328, 20}}},
        {"12, p 100", 12, 2, 30, {pct(100), 0}, 2, {{41000, 0}, {182, 200}}},
        {"12, pA 49, pB 39", 12, 0, 30, {pct(49), pct(39), pct(0), 0}, 1, {{41000, 0}, {153, 50}}},
        {"12, pA 49, pB 40", 12, 0, 30, {pct(49), pct(40), pct(0), 0}, 2, {{41000, 0}, {153, 50}}},
        {"12, pA 49, pB 72", 12, 0, 30, {pct(49), pct(72), pct(0), 0}, 3, {{41000, 0}, {153, 50}}},
        {"12, pA 49, pB 98 below 61", 12, 0, 60, {pct(49), pct(98), pct(0), 0}, 3, {{41000, 0}, {153, 50}}},
        {"12, pA 49, pB 100 at 61", 12, 0, 61, {pct(49), pct(100), pct(0), 0}, 10, {{41000, 0}, {153, 50}}},
        {"12, pA 50, pB 61", 12, 0, 61, {pct(50), pct(61), pct(0), 0}, 1, {{41000, 0}, {153, 50}}},
        {"12, pA 50, pB 33", 12, 0, 61, {pct(50), pct(33), pct(0), 0}, 2, {{41000, 0}, {153, 50}}},
        {"12, pA 100, pB 3", 12, 0, 61, {pct(100), pct(3), pct(0), 0}, 3, {{41000, 0}, {153, 50}}},
        {"12, pA 50, pB 2 at 61", 12, 0, 61, {pct(50), pct(2), pct(0), 0}, 10, {{41000, 0}, {153, 50}}},
        {"13, tier 1 line 1 is 1 or 2", 13, 0, 30, {pct(49), kRawOne}, 1, {{177, 2}}},
        {"13, tier 2", 13, 0, 30, {pct(50), 0, rawOf(0.99)}, 2, {{177, 1}, {334, 2}}},
        {"13, tier 3, element 4", 13, 0, 30, {pct(85), 0, 0, kRawOne}, 3, {{177, 1}, {334, 1}, {47, 9}}},
        {"14", 14, 0, 30, {}, 10, {{163, 1}}},
        {"15 keeps its tier", 15, 0, 30, {}, 2, {}},
        {"19 keeps its tier", 19, 10, 30, {}, 2, {}},
    };
    for (const TierCase& c : cases) {
        SCOPED_TRACE(c.name);
        setLevel(c.level);
        Draws draws(c.raws);
        // Every item starts at tier 2, which is what types 15 and 19 must still have afterwards,
        // with no lines and no draws.
        const game::ItemObject* item = roll(c.type, 4, 2, 0, c.rollMode);
        EXPECT_EQ(item->c.get(), c.tier);
        EXPECT_EQ(linesOf(*item), lines(c.expected));
        EXPECT_EQ(draws.used(), draws.scripted());
    }
}

TEST_F(EquipmentRollsTest, RollModeTenDoesNotMaximiseOrdinaryEquipment) {
    Draws draws(give(0, 5, 1, 199));
    const game::ItemObject* item = roll(1, 1, 1, 0, 10);
    EXPECT_EQ(linesOf(*item), lines({{147, 5}}));
}

}  // namespace
