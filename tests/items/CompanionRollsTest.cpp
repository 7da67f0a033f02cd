/*
 * Rolls companion items from scripted random draws and compares three results: the tier, the
 * option lines and the number of draws consumed. Most tests are tables of CompanionCase rows fed
 * to check(), which builds a fresh blank item per row. Draws are consumed strictly in order, so
 * each row's raws must follow the order in which the roll asks for them. Tests on skill companions
 * first fill the fixture's skill definitions, which decide the candidates a roll can choose from.
 */
#include <gtest/gtest.h>

#include "FactoryWorld.h"
#include "items/CompanionRolls.h"

using game::CompanionRolls;
using namespace itemtest;

namespace {

/// S(hi) counting down from hi with r2 = 0: exactly hi.
const std::vector<int> kSkewTop{rawOf(0.5), 0};
/// S(hi) counting up from 1 with r2 = 0: exactly 1.
const std::vector<int> kSkewBottom{rawOf(0.25), 0};

// One scripted roll and its result. Rows with a rollMode of 0 draw their tier or extras, while
// modes 1 and 10 force them. A contentChoice of 0 leaves the skill to the roll. In expected, {0,
// 0} is an empty line that keeps the later lines in their places.
struct CompanionCase {
    const char* name;
    int id;
    int rollMode;
    int contentChoice;
    std::vector<int> raws;
    int tier;
    std::vector<Line> expected;
};

class CompanionRollsTest : public FactoryTest {
protected:
    // The item starts at tier 0, so an expected tier of 0 means the roll left it as it was.
    // Comparing used with scripted draws catches a roll that draws too often or too seldom even
    // when the lines happen to agree.
    void check(const CompanionCase& c) {
        SCOPED_TRACE(c.name);
        Draws draws(c.raws);
        game::ItemObject* item = blankItem(c.id, 2, 0);
        CompanionRolls(context).addUpcPet2144(*item, c.rollMode, c.contentChoice);
        EXPECT_EQ(item->c.get(), c.tier);
        EXPECT_EQ(linesOf(*item), lines(c.expected));
        EXPECT_EQ(draws.used(), draws.scripted());
    }
};

TEST_F(CompanionRollsTest, PlainCompanionsAddExtraLinesByChance) {
    const CompanionCase cases[] = {
        {"mode 1: lines 1 and 5, tier 1", 212, 1, 0, {val(29, 5, 29), pct(0)}, 1, {{181, 29}, {0, 0}, {0, 0}, {0, 0}, {31200, 3}}},
        {"mode 10: every line, tier 10", 212, 10, 0, {val(5, 5, 29), val(6, 2, 6), val(3, 3, 12), val(29, 5, 29), pct(50)},
         10, {{181, 5}, {179, 6}, {331, 3}, {158, 29}, {31200, 1}}},
        {"two of three extras give tier 3", 213, 0, 0,
         {val(3, 3, 17), rawOf(0.24), val(2, 2, 6), rawOf(0.2), rawOf(0.09), val(5, 5, 29), pct(3)},
         3, {{185, 3}, {155, 2}, {0, 0}, {158, 5}, {31300, 2}}},
        {"no extras", 216, 0, 0, {val(5, 1, 5), rawOf(0.25), rawOf(0.2), rawOf(0.1), pct(22)}, 1, {{161, 5}, {0, 0}, {0, 0}, {0, 0}, {31600, 2}}},
        {"skill level 1 above 22", 218, 0, 0, {val(1, 1, 5), rawOf(0.9), rawOf(0.9), rawOf(0.9), pct(23)}, 1, {{161, 1}, {0, 0}, {0, 0}, {0, 0}, {31800, 1}}},
        {"215 line 1 wraps 3", 215, 1, 0, {0, pct(2)}, 1, {{161, 3}, {0, 0}, {0, 0}, {0, 0}, {31500, 3}}},
        {"211 line 1 counts up below 50", 211, 1, 0, {pct(49), 0, rawOf(0.985), pct(49)}, 1, {{185, 5}, {0, 0}, {0, 0}, {0, 0}, {31100, 3}}},
        {"211 line 1 counts down from 50", 211, 1, 0, {pct(50), 0, rawOf(0.985), pct(50)}, 1, {{185, 30}, {0, 0}, {0, 0}, {0, 0}, {31100, 1}}},
        {"211 rare mapping 78-97 gives 2", 211, 1, 0, {pct(0), 0, rawOf(0.785), pct(0)}, 1, {{185, 5}, {0, 0}, {0, 0}, {0, 0}, {31100, 2}}},
        {"211 rare mapping below 78 gives 1", 211, 1, 0, {pct(0), 0, rawOf(0.775), pct(0)}, 1, {{185, 5}, {0, 0}, {0, 0}, {0, 0}, {31100, 1}}},
        {"211 line 3 like line 1", 211, 10, 0, {pct(0), 0, val(5, 5, 29), pct(60), 0, val(5, 5, 29), rawOf(0.5), pct(60)},
         10, {{185, 5}, {158, 5}, {177, 30}, {158, 5}, {31100, 1}}},
        {"219 line 5 is 3-9", 219, 1, 0, {val(5, 5, 29), val(9, 3, 9)}, 1, {{153, 5}, {0, 0}, {0, 0}, {0, 0}, {176, 9}}},
        {"220", 220, 1, 0, {val(5, 5, 29), val(3, 3, 9)}, 1, {{152, 5}, {0, 0}, {0, 0}, {0, 0}, {177, 3}}},
    };
    for (const CompanionCase& c : cases) check(c);
}

TEST_F(CompanionRollsTest, SkillCompanion231) {
    addSkill(6001, 1, 50, 20, 1);
    addSkill(6002, 1, 90, 20, 2);
    addSkill(6003, 1, 50, 20, 0);
    addSkill(6004, 1, 50, 30, 0);   // high
    addSkill(6005, 0, 50, 20, 1);   // no hero type
    addSkill(6006, 1, 95, 20, 1);   // too high a level
    const CompanionCase cases[] = {
        {"first try refuses a high skill, third takes it", 231, 0, 0,
         {rawOf(0.8), 0, pct(2), rawOf(0.5), rawOf(0.6), rawOf(0.4), rawOf(0.5), rawOf(0.6)},
         1, {{1, 0}, {0, 0}, {0, 0}, {6001, 0}, {6004, 0}}},
        {"level-90 skill enters at 0.7 and tries fill lines 5 and 6", 231, 0, 0,
         {rawOf(0.7), rawOf(0.5), pct(3), rawOf(0.5), 0, rawOf(0.5), 0},
         1, {{1, 0}, {0, 0}, {0, 0}, {6002, 0}, {6003, 0}, {6004, 0}}},
        {"no tries above 49", 231, 0, 0, {rawOf(0.8), 0, pct(50)}, 1, {{1, 0}, {0, 0}, {0, 0}, {6001, 0}}},
        {"one try below 50", 231, 0, 0, {rawOf(0.8), 0, pct(49), rawOf(0.49)}, 1, {{1, 0}, {0, 0}, {0, 0}, {6001, 0}}},
    };
    for (const CompanionCase& c : cases) check(c);
}

TEST_F(CompanionRollsTest, SkillCompanion231WithoutFirstListKeepsLineOne) {
    addSkill(6003, 1, 50, 20, 0);
    check({"no first-list skill", 231, 0, 0, {}, 1, {{1, 0}}});
}

// One percentile sets tier and level together, and its bands do not run in order of level: 29
// gives level 2, 30 gives level 5 and 100 gives level 1. A chosen skill goes straight to that
// percentile, while choice 0 first spends a draw on the skill. If the drawn skill has no
// definition, its code is still written with value 0 and the roll ends there, as the last row
// shows.
TEST_F(CompanionRollsTest, SkillCompanion232) {
    addSkill(31300, 3, 10);
    const CompanionCase cases[] = {
        {"chosen skill, mode 1", 232, 1, 31300, {}, 1, {{1, 0}, {31300, 1}}},
        {"p 29", 232, 0, 31300, {pct(29)}, 1, {{1, 0}, {31300, 2}}},
        {"p 30", 232, 0, 31300, {pct(30)}, 10, {{1, 0}, {31300, 5}}},
        {"p 53", 232, 0, 31300, {pct(53)}, 2, {{1, 0}, {31300, 3}}},
        {"p 54", 232, 0, 31300, {pct(54)}, 3, {{1, 0}, {31300, 4}}},
        {"p 100", 232, 0, 31300, {pct(100)}, 1, {{1, 0}, {31300, 1}}},
        {"drawn skill 31300", 232, 0, 0, {pct(25), pct(59)}, 3, {{1, 0}, {31300, 4}}},
        {"drawn skill missing", 232, 0, 0, {pct(12)}, 0, {{1, 0}, {31200, 0}}},
    };
    for (const CompanionCase& c : cases) check(c);
}

TEST_F(CompanionRollsTest, SkillCompanion233) {
    addSkill(7001, 1, 10);
    addSkill(7002, 2, 100);
    addSkill(7003, 3, 50);
    addSkill(7004, 3, 101);              // too high a level
    addSkill(7005, 3, 50, 20, 0, false); // damaged check
    const std::vector<int> sl1{pct(0), pct(0)};
    const CompanionCase cases[] = {
        {"mode 1 stops at tier 1", 233, 1, 0, seq({{0}, sl1}), 1, {{7001, 1}}},
        {"stops after line 2 with tier 0", 233, 0, 0, seq({{0}, sl1, {pct(50), 0}, sl1, {pct(31)}}), 0, {{7001, 1}, {7002, 1}}},
        {"line 3 sets tier 2, then the list is empty", 233, 0, 0,
         seq({{0}, sl1, {pct(50), 0}, sl1, {pct(30), 0}, {pct(51), pct(14)}}), 2, {{7001, 1}, {7002, 1}, {7003, 2}}},
    };
    for (const CompanionCase& c : cases) check(c);
}

TEST_F(CompanionRollsTest, SkillCompanion233WithOneSkillHasOneLine) {
    addSkill(7001, 1, 10);
    check({"one skill", 233, 0, 0, {0, pct(50), pct(86)}, 0, {{7001, 2}}});
}

TEST_F(CompanionRollsTest, GradedCompanions) {
    // Companion 234 reaches grade 10 only from four resets on; with fewer, its percentile 58 row
    // would come out as grade 3.
    setResetCount(4);
    const CompanionCase cases[] = {
        {"234 grade 3 divides and takes the specials", 234, 0, 0,
         seq({{pct(24)}, kSkewTop, {pct(95)}, kSkewTop, {pct(41)}, {pct(74)}, kSkewBottom}),
         1, {{69, 3}, {185, 66}, {190, 50}, {0, 0}, {164, 3}, {159, 1}}},
        {"234 grade 10 is never divided", 234, 0, 0,
         seq({{pct(58)}, kSkewTop, {pct(0)}, kSkewTop, {pct(43)}, {pct(73)}}),
         1, {{69, 10}, {185, 200}, {147, 100}, {0, 0}, {164, 4}, {3185, 4}}},
        {"234 grade 1: 200 ranges fall to 20", 234, 0, 0,
         seq({{pct(0)}, kSkewTop, {pct(40)}, kSkewTop, {pct(70)}, kSkewTop}),
         1, {{69, 1}, {185, 20}, {0, 0}, {0, 0}, {158, 20}, {159, 20}}},
        {"235 grade 10 specials", 235, 0, 0, seq({{pct(60)}, kSkewTop, kSkewTop, {pct(42)}, {pct(72)}}),
         1, {{69, 10}, {158, 200}, {159, 200}, {0, 0}, {161, 4}, {165, 20}}},
        {"235 grade 2 special 165 is 5 x G", 235, 0, 0, seq({{pct(34)}, kSkewTop, {pct(0)}, kSkewTop, {pct(71)}}),
         1, {{69, 2}, {158, 40}, {0, 0}, {0, 0}, {158, 40}, {165, 10}}},
        {"236 grade 2", 236, 0, 0, seq({{pct(57)}, kSkewTop, kSkewTop, {pct(0)}, kSkewTop, {pct(0)}, kSkewTop}),
         1, {{69, 2}, {152, 10}, {153, 10}, {0, 0}, {182, 40}, {162, 4}}},
        {"236 grade 3 specials", 236, 0, 0,
         seq({{pct(33)}, kSkewTop, kSkewTop, kSkewTop, {pct(41)}, {pct(71)}}),
         1, {{69, 3}, {152, 16}, {153, 16}, {181, 10}, {160, 3}, {324, 3}}},
        {"237 grade 3 codes by steps of 20", 237, 0, 0,
         seq({{pct(24)}, kSkewTop, {pct(99)}, kSkewTop, {pct(44)}, kSkewTop, {pct(100)}, kSkewTop}),
         1, {{69, 3}, {161, 3}, {47, 3}, {0, 0}, {168, 15}, {175, 15}}},
        {"237 grade 10 specials", 237, 0, 0, seq({{pct(59)}, kSkewTop, {pct(20)}, kSkewTop, {pct(42)}, {pct(72)}}),
         1, {{69, 10}, {161, 6}, {44, 6}, {0, 0}, {154, 8}, {155, 8}}},
    };
    for (const CompanionCase& c : cases) check(c);
}

TEST_F(CompanionRollsTest, GradedGradeTenNeedsEnoughResets) {
    struct Case {
        int id;
        int resets;
        int grade;
    };
    for (const Case c : {Case{234, 3, 3}, Case{234, 4, 10}, Case{239, 2, 3}, Case{239, 3, 10}}) {
        SCOPED_TRACE(std::to_string(c.id) + " resets " + std::to_string(c.resets));
        setResetCount(c.resets);
        engine::Random::script({pct(58)});
        game::ItemObject* item = blankItem(c.id, 2, 0);
        CompanionRolls(context).addUpcPet2144(*item, 0, 0);
        EXPECT_EQ(game::OptionLines::value(*item, 1), c.grade);
    }
}

TEST_F(CompanionRollsTest, Companion238DrawsItsTier) {
    const std::vector<int> v5{0, 0};  // truncate(5 + 5 r1 + tier r2) = 5
    const CompanionCase cases[] = {
        {"mode 1", 238, 1, 0, v5, 1, {{3158, 5}}},
        {"tier 2", 238, 0, 0, seq({{pct(10)}, v5, {kRawOne, kRawOne}}), 2, {{3158, 5}, {3159, 12}}},
        {"tier 3 from the top band", 238, 0, 0, seq({{pct(2), rawOf(0.49)}, v5, v5, v5, {rawOf(0.2)}}), 3,
         {{3158, 5}, {3159, 5}, {3182, 5}}},
        {"tier 3 with a skill line", 238, 0, 0, seq({{pct(9)}, v5, v5, v5, {rawOf(0.19), kRawOne, pct(0), pct(0)}}), 3,
         {{3158, 5}, {3159, 5}, {3182, 5}, {31100, 1}}},
        {"tier 10", 238, 0, 0, seq({{pct(0), rawOf(0.5)}, v5, v5, v5, {rawOf(0.5)}, {rawOf(0.04), rawOf(0.99), pct(51), pct(15)}}),
         10, {{3158, 5}, {3159, 5}, {3182, 5}, {0, 0}, {3185, 3}, {41800, 3}}},
        {"tier 1", 238, 0, 0, seq({{pct(30)}, v5}), 1, {{3158, 5}}},
    };
    for (const CompanionCase& c : cases) check(c);
}

TEST_F(CompanionRollsTest, Companions239To242WriteFixedLines) {
    setResetCount(5);
    const CompanionCase cases[] = {
        {"239 grade 1", 239, 0, 0, {pct(0)}, 1, {{69, 1}, {42, 1}, {152, 1}}},
        {"240 grade 2", 240, 0, 0, {pct(34)}, 1, {{69, 2}, {39, 1}, {153, 1}, {3158, 1}}},
        {"241 grade 3", 241, 0, 0, {pct(24)}, 1, {{69, 3}, {40, 1}, {162, 1}, {3158, 1}, {3159, 1}}},
        {"242 grade 10", 242, 0, 0, {pct(60)}, 1, {{69, 10}, {41, 1}, {165, 1}, {3158, 1}, {3159, 1}, {185, 1}}},
    };
    for (const CompanionCase& c : cases) check(c);
}

/// Lines 3-6 of a skill-level companion 245: (147, 5), (176, 3), (163, 1), (176, 1).
const std::vector<int> kSkillLevelTail{pct(0), val(5, 5, 14), pct(0), val(3, 3, 5), pct(60), val(1, 1, 3)};
const std::vector<Line> kSkillLevelTailLines{{147, 5}, {176, 3}, {163, 1}, {176, 1}};

// The band names an offset below the skill's maximum. With a maximum of 20, band L gives 20 - 2 =
// 18 and band S gives 20 - 13 = 7. With a maximum of 11, band S would reach -2 and is held at 1.
// Small maximums use other levels, which are held at the maximum: band L for a maximum of 8 gives
// 8. The top band spends one more draw although its result is the maximum.
TEST_F(CompanionRollsTest, SkillLevelCompanionsDrawALevelUnderTheSkillsMaximum) {
    struct Case {
        const char* name;
        int maximum;
        int rollMode;
        std::vector<int> raws;
        int level;
        int tier;
    };
    const Case cases[] = {
        {"mode 1", 20, 1, {}, 1, 1},
        {"top band reaches the maximum and spends a draw", 20, 0, {pct(0), pct(99), 0}, 20, 10},
        {"top band, second form", 20, 0, {pct(51), pct(1), 0}, 20, 10},
        {"band L", 20, 0, {pct(50), pct(98)}, 18, 10},
        {"band M", 20, 0, {pct(60), pct(4)}, 16, 3},
        {"band O", 20, 0, {pct(0), pct(61)}, 13, 2},
        {"band R", 20, 0, {pct(100), pct(55)}, 9, 1},
        {"band S", 20, 0, {pct(0), pct(0)}, 7, 1},
        {"band S, second form", 20, 0, {pct(51), pct(100)}, 7, 1},
        {"small maximum, band N", 10, 0, {pct(0), pct(71)}, 7, 3},
        {"small maximum, band L above it", 8, 0, {pct(0), pct(93)}, 8, 10},
        {"small maximum, band P", 8, 0, {pct(0), pct(51)}, 5, 2},
        {"maximum 11, band S below 1", 11, 0, {pct(0), pct(20)}, 1, 1},
        {"small maximum, top band", 8, 0, {pct(0), pct(100), 0}, 8, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case defines skill 32100 again with its own maximum, so the definition from the
        // case before must go first.
        player.skillDefs.clear();
        addSkill(32100, 1, 10, c.maximum);
        Draws draws(seq({c.raws, kSkillLevelTail}));
        game::ItemObject* item = blankItem(245, 2, 0);
        CompanionRolls(context).addUpcPet2144(*item, c.rollMode, 0);
        std::vector<Line> expected{{1, 0}, {32100, c.level}};
        expected.insert(expected.end(), kSkillLevelTailLines.begin(), kSkillLevelTailLines.end());
        EXPECT_EQ(linesOf(*item), lines(expected));
        EXPECT_EQ(item->c.get(), c.tier);
        EXPECT_EQ(draws.used(), draws.scripted());
    }
}

TEST_F(CompanionRollsTest, SkillLevelCompanionLines) {
    addSkill(31900, 1, 10);
    addSkill(40000, 1, 10);
    const CompanionCase cases[] = {
        {"246 top bands", 246, 1, 0, {pct(100), val(199, 150, 199), pct(100), val(14, 5, 14), pct(100), val(14, 5, 14), val(19, 5, 19)},
         1, {{1, 0}, {31900, 1}, {182, 199}, {170, 14}, {175, 14}, {177, 19}}},
        {"246 middle bands", 246, 1, 0, {pct(65), val(150, 150, 199), pct(15), val(9, 5, 9), pct(75), val(150, 150, 199), val(5, 5, 19)},
         1, {{1, 0}, {31900, 1}, {159, 150}, {165, 9}, {158, 150}, {177, 5}}},
        {"246 low bands", 246, 1, 0, {pct(30), val(6, 5, 14), pct(10), val(4, 3, 5), pct(9), val(4, 2, 4), val(5, 5, 19)},
         1, {{1, 0}, {31900, 1}, {151, 6}, {161, 4}, {328, 4}, {177, 5}}},
        {"chosen skill", 246, 1, 40000, {pct(0), 0, pct(0), 0, pct(0), 0, 0},
         1, {{1, 0}, {40000, 1}, {147, 5}, {176, 3}, {328, 2}, {177, 5}}},
        {"missing skill stops after line 2's code", 247, 0, 0, {}, 0, {{1, 0}, {32200, 0}}},
    };
    for (const CompanionCase& c : cases) check(c);
}

TEST_F(CompanionRollsTest, UnknownCompanionsKeepTierZeroAndNoLines) {
    // These ids lie beside or between the ones that roll, such as 221 right after 220 and 243
    // right after 242, so a range check that is off by one shows up.
    for (const int id : {210, 221, 230, 243, 244, 253}) {
        SCOPED_TRACE(id);
        check({"unknown", id, 0, 0, {}, 0, {}});
    }
}

}  // namespace
