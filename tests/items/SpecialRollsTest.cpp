/*
 * Checks the option lines rolled for special items by feeding SpecialRolls a fixed list of random
 * draws. Each Draws object scripts the raw numbers a roll will consume; the test then runs one
 * addUpc method on a blank item and compares the resulting code and value lines. Comparing used
 * with scripted is as important as the lines: a draw too many or too few would shift every later
 * result. Level, gifts, server id and the definition lists live in the player data of the fixture,
 * so cases that depend on them set them before rolling.
 */
#include <gtest/gtest.h>

#include "FactoryWorld.h"
#include "items/SpecialRolls.h"

using game::SpecialRolls;
using namespace itemtest;

namespace {

/// Common box lines at their smallest: (706, 1), (707, 1), (705, 1), (703, 1), no raise.
const std::vector<int> kSmallBoxLines{pct(0), 0, pct(0), 0, pct(0), 0, pct(0), 0, rawOf(0.5)};
const std::vector<Line> kSmallBoxResult{{706, 1}, {707, 1}, {705, 1}, {703, 1}};

class SpecialRollsTest : public FactoryTest {
protected:
    // Builds a new object on each call, so nothing can carry over between rolls except what the
    // context refers to.
    SpecialRolls rolls() const { return SpecialRolls(context); }
    void setGifts(int gifts) { player.character->cas.set(gifts); }
    void setServerId(int id) { player.character->aid.set(id); }
};

// --- type 400

TEST_F(SpecialRollsTest, EveryBoxGetsItsCommonLines) {
    struct Case {
        const char* name;
        int contentChoice;
        std::vector<int> raws;
        std::vector<Line> expected;
    };
    const Case cases[] = {
        {"smallest", 0, seq({{pct(0)}, kSmallBoxLines}), {{0, 0}, {706, 1}, {707, 1}, {705, 1}, {703, 1}}},
        {"line 5 is left empty after 705 and 703", 0,
         seq({{pct(0)}, {pct(0), val(2, 1, 2), pct(60), val(3, 1, 3), pct(0), rawOf(0.9), pct(0)}, {rawOf(0.6)}}),
         {{0, 0}, {706, 3}, {703, 4}, {705, 3}}},
        {"line 4 is left empty after 701", 0,
         seq({{pct(0)}, {pct(81), val(1, 1, 3), pct(80), val(1, 1, 3), pct(50), pct(50), val(2, 1, 3)}, {rawOf(0.5)}}),
         {{0, 0}, {701, 1}, {704, 1}, {0, 0}, {703, 2}}},
        {"a positive choice and the raise meet the cap", 5,
         seq({{pct(0)}, {pct(60), val(3, 1, 3), pct(100), val(3, 1, 3), pct(50), rawOf(0.9), pct(50), kRawOne}, {rawOf(0.6)}}),
         {{0, 0}, {702, 4}, {704, 4}, {701, 4}, {703, 6}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Draws draws(c.raws);
        game::ItemObject* item = blankItem(852, 0, 10);
        rolls().addUpc400(*item, c.contentChoice);
        EXPECT_EQ(linesOf(*item), lines(c.expected));
        EXPECT_EQ(draws.used(), draws.scripted());
    }
}

TEST_F(SpecialRollsTest, ContentBoxShiftsItsContentAwayFromCheapSets) {
    struct Case {
        const char* name;
        int contentChoice;
        int level;
        int gifts;
        int serverId;
        std::vector<int> raws;  ///< p0, r, r, r
        int content;
    };
    // The first draw picks the content by percentile: for choice 200, 0 to 24 aims at 101 and 25
    // to 49 at 102. Three further draws can then move it to a fallback, 103 for choice 200 and 109
    // for choice 100, or to a neighbour such as 950 to 951. Those three are consumed even when the
    // content, like 104, 107 or 957, cannot be moved. The cases sit on both sides of the limits:
    // levels 94 and 95 for 105, and the draws 0.4 and 0.51.
    const Case cases[] = {
        {"200: plain 101", 200, 30, 9000, 1, {pct(0), rawOf(0.4), rawOf(0.4), rawOf(0.4)}, 101},
        {"200: 104 is never moved", 200, 1, 0, 0, {pct(100), rawOf(0.9), rawOf(0.9), rawOf(0.9)}, 104},
        {"200: few video gifts and r > 0.5", 200, 30, 1999, 1, {pct(0), rawOf(0.6), rawOf(0.4), rawOf(0.4)}, 103},
        {"200: below level 5 never 101", 200, 4, 9000, 1, {pct(24), rawOf(0.4), rawOf(0.4), rawOf(0.4)}, 103},
        {"200: third draw above 0.5", 200, 30, 9000, 1, {pct(0), rawOf(0.4), rawOf(0.51), rawOf(0.4)}, 103},
        {"200: below level 15 never 102", 200, 14, 9000, 1, {pct(25), rawOf(0.4), rawOf(0.4), rawOf(0.4)}, 103},
        {"200: fourth draw above 0.5", 200, 30, 9000, 1, {pct(49), rawOf(0.4), rawOf(0.4), rawOf(0.6)}, 103},
        {"200: no server account", 200, 30, 9000, 0, {pct(25), rawOf(0.4), rawOf(0.4), rawOf(0.4)}, 103},
        {"200: 102 kept", 200, 30, 9000, 1, {pct(25), rawOf(0.4), rawOf(0.4), rawOf(0.4)}, 102},
        {"100: level 94 gives D1", 100, 94, 9000, 1, {pct(0), rawOf(0.4), rawOf(0.4), rawOf(0.4)}, 109},
        {"100: 105 kept at level 95", 100, 95, 9000, 1, {pct(19), rawOf(0.4), rawOf(0.4), rawOf(0.4)}, 105},
        {"100: fourth draw moves 106", 100, 95, 9000, 1, {pct(20), rawOf(0.4), rawOf(0.4), rawOf(0.6)}, 109},
        {"100: low level does not matter in the fourth step", 100, 10, 9000, 1, {pct(39), rawOf(0.4), rawOf(0.4), rawOf(0.4)}, 106},
        {"100: 107 never moved", 100, 1, 0, 0, {pct(40), rawOf(0.9), rawOf(0.9), rawOf(0.9)}, 107},
        {"0: 950 untouched by D2", 0, 30, 20000, 1, {pct(2), rawOf(0.4), rawOf(0.4), rawOf(0.6)}, 950},
        {"0: third draw moves 950", 0, 30, 20000, 1, {pct(0), rawOf(0.4), rawOf(0.6), rawOf(0.4)}, 951},
        {"0: 954 to 955", 0, 30, 20000, 1, {pct(24), rawOf(0.4), rawOf(0.6), rawOf(0.4)}, 955},
        {"0: 952 moved by the fourth step", 0, 30, 20000, 1, {pct(10), rawOf(0.4), rawOf(0.4), rawOf(0.6)}, 951},
        {"0: 956 moved without an account", 0, 30, 20000, 0, {pct(34), rawOf(0.4), rawOf(0.4), rawOf(0.4)}, 955},
        {"0: 957 kept", 0, 1, 0, 0, {pct(47), rawOf(0.9), rawOf(0.9), rawOf(0.9)}, 957},
        {"0: below 10000 gifts", 0, 30, 9999, 1, {pct(48), rawOf(0.4), rawOf(0.4), rawOf(0.4)}, 103},
        {"0: top band", 0, 30, 20000, 1, {pct(100), rawOf(0.4), rawOf(0.4), rawOf(0.4)}, 109},
        {"negative choice as 0", -3, 30, 20000, 1, {pct(72), rawOf(0.4), rawOf(0.4), rawOf(0.4)}, 105},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setLevel(c.level);
        setGifts(c.gifts);
        setServerId(c.serverId);
        Draws draws(seq({c.raws, kSmallBoxLines}));
        game::ItemObject* item = blankItem(851, 0, 10);
        rolls().addUpc400(*item, c.contentChoice);
        // Only a positive choice raises the common lines by one, so 0 and -3 keep the smallest
        // values while 100 and 200 turn every 1 into 2.
        const int raise = c.contentChoice > 0 ? 1 : 0;
        EXPECT_EQ(linesOf(*item), lines({{1, c.content}, {706, 1 + raise}, {707, 1 + raise}, {705, 1 + raise}, {703, 1 + raise}}));
        EXPECT_EQ(draws.used(), draws.scripted());
    }
}

TEST_F(SpecialRollsTest, ContentBoxOfAHeroTypePicksAmongItsSetItems) {
    // Arguments two, three, seven and eight are the ones that matter here: type, group, hero type
    // and price. Each definition after 713 breaks one condition or has a type that is never taken.
    addItemDef(710, 1, 7, 1, 1, 0, 7, 100);    // weapon
    addItemDef(712, 2, 7, 1, 1, 0, 7, 100);
    addItemDef(713, 4, 7, 1, 1, 0, 7, 100);    // armour
    addItemDef(714, 5, 7, 1, 1, 0, 7, 100);    // never a candidate
    addItemDef(715, 3, 7, 1, 1, 0, 7, 1001);   // too dear
    addItemDef(716, 2, 7, 1, 1, 0, 8, 100);    // another hero type
    addItemDef(717, 2, 0, 1, 1, 0, 7, 100);    // no set
    setGifts(20000);
    setServerId(1);
    struct Case {
        const char* name;
        int level;
        std::vector<int> raws;
        int content;
    };
    // All three expect 712, reached through different candidate lists. With 710, 712 and 713 left,
    // 0.5 of three gives index 1. At level 20 with 710 refused, 712 is the only one left. With 713
    // refused, 0.99 of two gives index 1 again.
    const Case cases[] = {
        {"all three candidates, middle pick", 40,
         {pct(0), rawOf(0.6), rawOf(0.4), rawOf(0.4), rawOf(0.6), rawOf(0.4), rawOf(0.4), rawOf(0.6), rawOf(0.4),
          rawOf(0.4), rawOf(0.1), rawOf(0.1), rawOf(0.1), rawOf(0.5)},
         712},
        {"weapon refused by its third draw, armour by level", 20,
         {pct(0), rawOf(0.6), rawOf(0.4), rawOf(0.6), rawOf(0.6), rawOf(0.4), rawOf(0.4), rawOf(0.6), rawOf(0.1),
          rawOf(0.1), rawOf(0.1), rawOf(0.99)},
         712},
        {"armour refused by its second draw", 40,
         {pct(0), rawOf(0.6), rawOf(0.4), rawOf(0.4), rawOf(0.6), rawOf(0.4), rawOf(0.4), rawOf(0.6), rawOf(0.6),
          rawOf(0.1), rawOf(0.1), rawOf(0.1), rawOf(0.99)},
         712},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setLevel(c.level);
        Draws draws(seq({c.raws, kSmallBoxLines}));
        game::ItemObject* item = blankItem(851, 0, 10);
        rolls().addUpc400(*item, 7);
        EXPECT_EQ(game::OptionLines::code(*item, 1), 1);
        EXPECT_EQ(game::OptionLines::value(*item, 1), c.content);
        EXPECT_EQ(draws.used(), draws.scripted());
    }
}

// No definition exists for hero type 9, so after the first percentile no draw is spent on content.
// The choice is still positive, so the common lines are raised from 1 to 2.
TEST_F(SpecialRollsTest, ContentBoxWithoutCandidatesLeavesLineOneEmpty) {
    Draws draws(seq({{pct(0)}, kSmallBoxLines}));
    game::ItemObject* item = blankItem(851, 0, 10);
    rolls().addUpc400(*item, 9);
    EXPECT_EQ(linesOf(*item), lines({{0, 0}, {706, 2}, {707, 2}, {705, 2}, {703, 2}}));
    EXPECT_EQ(draws.used(), draws.scripted());
}

// --- books

TEST_F(SpecialRollsTest, Book557TeachesAChosenOrDrawnSkill) {
    addSkill(5001, 1, 10);
    addSkill(5002, 1, 10, 30);           // high
    addSkill(5003, 0, 10);               // no hero type
    addSkill(5004, 1, 10, 20, 1);        // not a book skill
    addSkill(5005, 1, 10, 20, 0, false); // damaged check
    struct Case {
        const char* name;
        int contentChoice;
        int rollMode;
        std::vector<int> raws;
        std::vector<Line> expected;
    };
    // A chosen id is written without any draw or lookup; 42 is not among the skills added above.
    // Otherwise a high skill must pass a first draw of at most 0.8 and a second of at least 0.2,
    // and it drops out at the first failure without making the second draw. An ordinary skill
    // costs no draw before the final pick. Mode 10 skips both tests and only picks.
    const Case cases[] = {
        {"chosen", 42, 0, {}, {{1, 42}}},
        {"high skill passes both draws", 0, 0, {rawOf(0.8), rawOf(0.2), rawOf(0.75)}, {{1, 5002}}},
        {"high skill refused by the first draw", 0, 0, {rawOf(0.81), kRawOne}, {{1, 5001}}},
        {"high skill refused by the second draw", 0, 0, {rawOf(0.5), rawOf(0.19), rawOf(0.99)}, {{1, 5001}}},
        {"mode 10 only teaches high skills", 0, 10, {0}, {{1, 5002}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Draws draws(c.raws);
        game::ItemObject* item = blankItem(557, 0, 10);
        rolls().addUpc100_103(*item, c.contentChoice, c.rollMode);
        EXPECT_EQ(linesOf(*item), lines(c.expected));
        EXPECT_EQ(draws.used(), draws.scripted());
    }
}

TEST_F(SpecialRollsTest, Book558CarriesAGrade) {
    // Grades change every 20 percentiles, so 19 gives 1 and 20 gives 2. The grade goes into the
    // second line; the first is written with value 0.
    for (const auto& [raw, grade] : std::vector<std::pair<int, int>>{{pct(19), 1}, {pct(20), 2}, {pct(59), 3},
                                                                       {pct(79), 4}, {pct(80), 5}, {kRawOne, 5}}) {
        SCOPED_TRACE(grade);
        Draws draws({raw});
        game::ItemObject* item = blankItem(558, 0, 10);
        rolls().addUpc100_103(*item, 0, 0);
        EXPECT_EQ(linesOf(*item), lines({{1, 0}, {1, grade}}));
        EXPECT_EQ(draws.used(), 1);
    }
}

TEST_F(SpecialRollsTest, OtherBooksTeachASkillOfARandomHeroType) {
    addHeroType(1);
    addHeroType(2);
    addSkill(5101, 2, 50);
    addSkill(5102, 2, 101);
    addSkill(5103, 2, 50, 20, 0, false);
    addSkill(5104, 1, 50);
    struct Case {
        int contentChoice;
        std::vector<int> raws;  ///< hero type of two, then the pick
        std::vector<Line> expected;
    };
    // With choice 50 the skill made with 50 is still found. With 60 nothing remains, not even 5102
    // made with 101, so the pick draw is not made and the item stays without lines. The last case
    // lands on hero type 1, whose only skill is 5104.
    const Case cases[] = {{0, {entry(1, 2), 0}, {{1, 5101}}}, {50, {entry(1, 2), 0}, {{1, 5101}}}, {60, {entry(1, 2)}, {}}, {0, {0, 0}, {{1, 5104}}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.contentChoice);
        Draws draws(c.raws);
        game::ItemObject* item = blankItem(560, 0, 10);
        rolls().addUpc100_103(*item, c.contentChoice, 0);
        EXPECT_EQ(linesOf(*item), lines(c.expected));
        EXPECT_EQ(draws.used(), draws.scripted());
    }
}

// --- type 301

TEST_F(SpecialRollsTest, Type301TokensRollTheirLines) {
    addSkill(5201, 3, 10);
    addSkill(5202, 0, 10);
    struct Case {
        const char* name;
        int id;
        std::vector<int> raws;
        std::vector<Line> expected;
    };
    // For 662 the third line opens at 0.09 and stays shut at 0.1; when shut, its value draw is not
    // made. Its 210 line gives 2 for 0.5, while a draw of 0 is read as 5. For 663 the value draw
    // comes before the skill pick and is spent even where the value is fixed, as with code 241. A
    // picked skill without a hero type is replaced by code 152 with value 20.
    const Case cases[] = {
        {"661 small", 661, {rawOf(0.79), kRawOne}, {{343, 15}}},
        {"661 large", 661, {rawOf(0.8), rawOf(0.5)}, {{343, 13}}},
        {"662 with line 3", 662, {rawOf(0.1), 0, 0, rawOf(0.09), val(3, 1, 5)}, {{343, 1}, {210, 5}, {1, 3}}},
        {"662 without line 3", 662, {rawOf(0.1), 0, rawOf(0.5), rawOf(0.1)}, {{343, 1}, {210, 2}}},
        {"663 first band", 663, {pct(0), 0}, {{147, 1}}},
        {"663 element band", 663, {pct(19), rawOf(0.5)}, {{190, 10}}},
        {"663 code 241 has value 0", 663, {pct(21), rawOf(0.5)}, {{241, 0}}},
        {"663 counts from the top above 50", 663, {pct(51), 0}, {{176, 10}}},
        {"663 skill band with a hero skill", 663, {pct(85), 0, 0}, {{5201, 1}}},
        {"663 skill band without a hero type", 663, {pct(89), 0, entry(1, 2)}, {{152, 20}}},
        {"663 top band", 663, {pct(100), rawOf(0.25)}, {{175, 11}}},
        {"other 301 definitions get nothing", 664, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Draws draws(c.raws);
        game::ItemObject* item = blankItem(c.id, 0, 10);
        rolls().addUpc301(*item);
        EXPECT_EQ(linesOf(*item), lines(c.expected));
        EXPECT_EQ(draws.used(), draws.scripted());
    }
}

// --- type 303

TEST_F(SpecialRollsTest, FortuneStickHasAGradeAndSixDigits) {
    const std::vector<int> digits{0, kRawOne, rawOf(0.95), rawOf(0.5), rawOf(0.12), rawOf(0.3)};
    // Each draw is scaled to ten and cut to a digit, so 0.95 gives 9 and 0.12 gives 1. The largest
    // raw number would give 10 and wraps to 0.
    const std::vector<int> values{0, 0, 9, 5, 1, 3};
    struct Case {
        const char* name;
        int rollMode;
        std::vector<int> raws;
        int grade;
    };
    // Percentiles 0 and 1 aim at grade 5, and 2 to 4 at grade 4. Only these two spend a second
    // draw, and below 0.5 it lowers them straight to grade 1, not by one step. Mode 1 fixes grade
    // 1 without any draw.
    const Case cases[] = {
        {"mode 1", 1, {}, 1},
        {"grade 5", 0, {pct(0), rawOf(0.5)}, 5},
        {"grade 5 lowered", 0, {pct(1), rawOf(0.49)}, 1},
        {"grade 4", 0, {pct(4), rawOf(0.5)}, 4},
        {"grade 4 lowered", 0, {pct(2), 0}, 1},
        {"grade 3", 0, {pct(9)}, 3},
        {"grade 2", 0, {pct(10)}, 2},
        {"grade 1", 0, {pct(17)}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Draws draws(seq({c.raws, digits}));
        game::ItemObject* item = blankItem(671, 0, 10);
        rolls().addUpc303(*item, c.rollMode);
        std::vector<Line> expected;
        for (std::size_t k = 0; k < values.size(); ++k) expected.push_back({k == 0 ? c.grade : 0, values[k]});
        EXPECT_EQ(linesOf(*item), lines(expected));
        EXPECT_EQ(draws.used(), draws.scripted());
    }
    // An empty script shows that another definition of this type is left alone before any random
    // number is taken.
    Draws none({});
    game::ItemObject* other = blankItem(672, 0, 10);
    rolls().addUpc303(*other, 0);
    EXPECT_EQ(linesOf(*other), lines({}));
    EXPECT_EQ(none.used(), 0);
}

// --- types 451 and 452

TEST_F(SpecialRollsTest, Type451TokensCarryAMonsterMapOrHero) {
    addMonster(5);
    addMonster(15);
    // The second argument is the map type. Maps 1 and 3 have type 3, so a draw of 0.5 over those
    // two gives map 3 and never map 2.
    addWorld(1, 3);
    addWorld(2, 1);
    addWorld(3, 3);
    addHeroType(1);
    addHeroType(42);
    struct Case {
        const char* name;
        int id;
        int rollMode;
        std::vector<int> raws;
        std::vector<Line> expected;
    };
    // The value for code 16 runs from 50 in steps of one: 0.5 gives 50 + 20 = 70 and 0.99 gives
    // 89. A rolled 50 is turned into 90. Monster 15 gets 90 whatever is rolled, but the draw is
    // still consumed.
    const Case cases[] = {
        {"906, 50 reads as 90", 906, 0, {0, 0}, {{1, 5}, {16, 90}}},
        {"906 value", 906, 0, {0, rawOf(0.5)}, {{1, 5}, {16, 70}}},
        {"906 monsters 13-22 always 90", 906, 0, {entry(1, 2), rawOf(0.5)}, {{1, 15}, {16, 90}}},
        {"907 picks a type-3 map", 907, 0, {rawOf(0.5)}, {{1, 3}}},
        {"908", 908, 0, {entry(1, 2), rawOf(0.99)}, {{1, 42}, {16, 89}}},
        {"959", 959, 0, {0, kRawOne}, {{210, 5}, {80, 51}}},
        {"959 mode 10, hero type 1", 959, 10, {rawOf(0.5), rawOf(0.335), 0, 0}, {{210, 2}, {80, 1}, {325, 150}, {23, 12335}}},
        {"959 mode 10, hero type 1 low", 959, 10, {rawOf(0.5), rawOf(0.325), 0, 0}, {{210, 2}, {80, 1}, {325, 150}, {23, 12334}}},
        {"959 mode 10, other hero type", 959, 10, {rawOf(0.5), rawOf(0.5), entry(1, 2), 0}, {{210, 2}, {80, 1}, {325, 150}, {23, 12356}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Draws draws(c.raws);
        game::ItemObject* item = blankItem(c.id, 0, 10);
        rolls().addUpc451_452(*item, c.rollMode);
        EXPECT_EQ(linesOf(*item), lines(c.expected));
        EXPECT_EQ(draws.used(), draws.scripted());
    }
}

TEST_F(SpecialRollsTest, Token959PicksItsCodeByHeroTypeAndPercentile) {
    struct Case {
        int heroType;
        int x;
        int code;
    };
    // The bands differ by hero type: type 2 has quarters, so 74 and 75 fall to different codes,
    // while type 3 splits between 49 and 50. Type 9 is out of sequence, with codes below those of
    // type 2.
    const Case cases[] = {
        {2, 24, 12337}, {2, 49, 12338}, {2, 74, 12339}, {2, 75, 12340}, {3, 49, 12341}, {3, 50, 12342},
        {4, 65, 12344}, {5, 99, 12347}, {6, 32, 12348}, {7, 50, 12352}, {8, 0, 12353},  {9, 49, 12332},
        {9, 100, 12333},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.heroType) + " " + std::to_string(c.x));
        // Leaves one hero type in the list, so the draw of 0 that picks it cannot land on a type
        // from an earlier case.
        player.heroDefs.clear();
        addHeroType(c.heroType);
        // The half step puts the raw number in the middle of percentile x, so rounding cannot push
        // it into a neighbour. Percentile 100 is reached only by the largest raw number.
        Draws draws({0, c.x >= 100 ? kRawOne : rawOf((c.x + 0.5) / 100.0), 0, 0});
        game::ItemObject* item = blankItem(959, 0, 10);
        rolls().addUpc451_452(*item, 10);
        EXPECT_EQ(game::OptionLines::value(*item, 4), c.code);
    }
}

// --- types 460 and 461

TEST_F(SpecialRollsTest, Items927And928) {
    // The pairs mark band edges: 59 still gives 114, while 60 jumps to the low run of values that
    // ends at 56.
    for (const auto& [raw, value] : std::vector<std::pair<int, int>>{{pct(14), 111}, {pct(29), 112}, {pct(59), 114},
                                                                       {pct(60), 37}, {pct(84), 54}, {kRawOne, 56}}) {
        Draws draws({raw});
        game::ItemObject* item = blankItem(927, 0, 10);
        rolls().addUpc460_461(*item, 0, 0);
        EXPECT_EQ(linesOf(*item), lines({{0, value}}));
    }
    for (const auto& [raw, grade] : std::vector<std::pair<int, int>>{{pct(24), 1}, {pct(44), 2}, {pct(62), 3},
                                                                       {pct(77), 4}, {pct(89), 5}, {pct(90), 6}}) {
        Draws draws({raw});
        game::ItemObject* item = blankItem(928, 0, 10);
        rolls().addUpc460_461(*item, 0, 0);
        EXPECT_EQ(linesOf(*item), lines({{0, 0}, {339, grade}}));
    }
}

TEST_F(SpecialRollsTest, Stone931LineThreeFollowsTheBoundDefinition) {
    struct Case {
        const char* name;
        int type;
        int group;
        int id;
        std::vector<int> raws;  ///< line 3's draws
        Line line3;
    };
    const Case cases[] = {
        {"type 1", 1, 7, 710, {0}, {147, 10}},
        {"type 1, 756", 1, 15, 756, {rawOf(0.5)}, {188, 5}},
        {"type 1, 839", 1, 31, 839, {rawOf(0.5)}, {189, 5}},
        {"type 2", 2, 7, 712, {}, {177, 1}},
        {"type 3", 3, 7, 713, {kRawOne}, {153, 5}},
        {"type 4", 4, 7, 714, {rawOf(0.5)}, {152, 2}},
        {"type 5 of group 16", 5, 16, 763, {0}, {189, 10}},
        {"type 5 of group 19", 5, 19, 775, {0}, {190, 10}},
        {"type 5 of group 23", 5, 23, 797, {0}, {187, 10}},
        {"type 5 of group 27", 5, 27, 814, {0}, {188, 10}},
        {"type 5 of another group", 5, 20, 780, {rawOf(0.5)}, {158, 7}},
        {"type 6 reads 0 as 2", 6, 7, 715, {0}, {165, 2}},
        {"type 6", 6, 7, 715, {rawOf(0.5)}, {165, 1}},
        {"type 7", 7, 7, 716, {rawOf(0.5)}, {158, 5}},
        {"type 8", 8, 7, 717, {}, {162, 1}},
        {"type 9", 9, 7, 718, {rawOf(0.5)}, {158, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Keeps only the definition of the current case, so the bound id cannot resolve to one
        // added earlier.
        player.itemDefs.clear();
        addItemDef(c.id, c.type, c.group);
        // line 3, line 2 (mode 0: a percentile), line 4, no hero types for line 5, line 6
        Draws draws(seq({c.raws, {pct(38), pct(30), rawOf(0.425)}}));
        game::ItemObject* item = blankItem(931, 0, 10);
        rolls().addUpc460_461(*item, c.id, 0);
        EXPECT_EQ(linesOf(*item), lines({{10, c.id}, {339, 1}, c.line3, {0, 1}, {0, 0}, {0, 42}}));
        EXPECT_EQ(draws.used(), draws.scripted());
    }
}

TEST_F(SpecialRollsTest, Stone931DrawsItsBoundItemAndHeroTypeSet) {
    // Were this definition a candidate, there would be four to pick from and 0.5 would give index
    // 2, which is no longer the 720 expected below.
    addItemDef(101, 1, 1);      // group 1: not above 6
    addItemDef(710, 2, 7);
    addItemDef(720, 3, 8, 1, 1, 0, 4);
    addItemDef(721, 3, 8, 1, 1, 0, 4);
    addHeroType(4);
    // pick 720 (index 1 of 710, 720, 721), its wrap 5, grade by mode 3, line 4, the hero
    // type, the pick among its set items (720, 721), line 6
    Draws draws({rawOf(0.5), kRawOne, pct(100), 0, rawOf(0.6), kRawOne});
    game::ItemObject* item = blankItem(931, 0, 10);
    rolls().addUpc460_461(*item, 0, 3);
    EXPECT_EQ(linesOf(*item), lines({{10, 720}, {339, 3}, {153, 5}, {0, 6}, {0, 721}, {0, 100}}));
    EXPECT_EQ(draws.used(), draws.scripted());
}

TEST_F(SpecialRollsTest, Stone931WithoutABoundDefinitionLeavesLineThreeEmpty) {
    struct Case {
        const char* name;
        int contentChoice;
        Line line1;
    };
    for (const Case& c : {Case{"missing chosen definition", 999, {10, 999}}, Case{"no set items to pick", 0, {0, 0}}}) {
        SCOPED_TRACE(c.name);
        Draws draws({pct(0), pct(0), 0});
        game::ItemObject* item = blankItem(931, 0, 10);
        rolls().addUpc460_461(*item, c.contentChoice, 0);
        EXPECT_EQ(linesOf(*item), lines({c.line1, {339, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}));
        EXPECT_EQ(draws.used(), draws.scripted());
    }
}

}  // namespace
