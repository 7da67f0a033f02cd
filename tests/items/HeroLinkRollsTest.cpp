#include <gtest/gtest.h>

#include "FactoryWorld.h"
#include "engine/Log.h"
#include "items/HeroLinkRolls.h"

using game::HeroLinkRolls;
using namespace itemtest;

namespace hero_link_rolls_test {
namespace {

// A bonus value takes two raws, so this pair follows each scripted bonus and yields the top of its
// range.
const std::vector<int> kSkewTop{rawOf(0.5), 0};  // S(hi) = hi
const std::vector<int> kDigitsOfOne{0, 0, 0, 0};  // each digit truncate(0 x G + 1) = 1

class HeroLinkRollsTest : public FactoryTest {
protected:
    // Hero types, skills and the Draws script must be in place before this call, because the roll
    // reads them at once.
    game::ItemObject* roll(int definitionId) {
        game::ItemObject* item = blankItem(definitionId, 0, 10);
        HeroLinkRolls(context).addUpc305(*item);
        return item;
    }
};

// Type 150 is left out of the pick for H1, so 0.5 falls on 3, the middle of 2, 3 and 4. The second
// raw of a skill pass decides whether it goes on: 0.3 does, 0.29 ends it, so 8003 stays off the
// item.
TEST_F(HeroLinkRollsTest, GradeOneLinksOneHeroAndPassesSkills) {
    for (const int id : {1, 2, 3, 4, 150}) addHeroType(id);
    addSkill(8001, 1, 10, 20, 1);
    addSkill(8002, 1, 50, 20, 0);
    addSkill(8003, 1, 90, 20, 0);
    addSkill(8004, 2, 10, 20, 1);  // another hero type's
    Draws draws(seq({{0},                      // H0 = 1, the first of five
                     {pct(0)},                 // grade 1
                     {rawOf(0.5)},             // H1 = 3 from 2, 3, 4
                     {pct(0)}, kSkewTop,       // bonus 152, S(20)
                     {0},                      // line 3's skill
                     {0, rawOf(0.3), rawOf(0.7)},  // pass 1 keeps 8002
                     {0, rawOf(0.29)},         // pass 2 stops
                     kDigitsOfOne}));
    const game::ItemObject* item = roll(672);
    EXPECT_EQ(linesOf(*item), lines({{1, 0}, {1, 1}, {3, 8001}, {152020, 8002}, {0, 0}, {0, 0}, {1111, 0}}));
    // Matching lines are not enough: a raw left unread would mean the roll skipped a step.
    EXPECT_EQ(draws.used(), draws.scripted());
}

TEST_F(HeroLinkRollsTest, PackedHeroTypesUseTwoDigitsForTheFirstTwo) {
    for (const int id : {1, 2, 3, 4, 150}) addHeroType(id);
    Draws draws(seq({{entry(4, 5)},                         // H0 = 150
                     {pct(28)},                             // grade 3 of 672
                     {0}, {pct(15), pct(95)}, kSkewTop,     // H1 = 1, bonus 190, S(100)
                     {0}, {pct(35)}, kSkewTop,              // H2 = 2, bonus 3185, S(5)
                     {0, kRawOne, rawOf(0.5), rawOf(0.99)}}));
    const game::ItemObject* item = roll(672);
    EXPECT_EQ(linesOf(*item), lines({{1, 0}, {150, 3}, {201, 0}, {190100, 0}, {3185005, 0}, {0, 0}, {3241, 0}}));
    EXPECT_EQ(draws.used(), draws.scripted());
}

// The first two places of the packed code have two decimal digits each, so a type of 100 or more
// would spill into the next place. The third is the topmost and may be wider: 2 + 300 + 1510000 =
// 1510302. A raw of kRawOne picks 2, the first candidate, and kRawOne - 1 the last one.
TEST_F(HeroLinkRollsTest, HeroTypesAboveNinetyNineOnlyFillTheThirdPlace) {
    for (const int id : {1, 2, 3, 150, 151}) addHeroType(id);
    // H0 = 1; grade 5 of 674 (p 39); H1 and H2 from 2 and 3 only; H3 may be 151.
    Draws draws(seq({{0}, {pct(39)}, {kRawOne}, {pct(0)}, kSkewTop, {0}, {pct(0)}, kSkewTop,
                     {kRawOne - 1}, {pct(0)}, kSkewTop, kDigitsOfOne}));
    const game::ItemObject* item = roll(674);
    EXPECT_EQ(game::OptionLines::code(*item, 3), 2 + 100 * 3 + 10000 * 151);
    EXPECT_EQ(draws.used(), draws.scripted());
}

// Grades 1 and 2 link one further type, 3 and 4 two, 5 to 7 three. The same percentile gives a
// different grade per definition: 48 is grade 5 for 672 but 6 for 673.
TEST_F(HeroLinkRollsTest, FurtherHeroTypesFollowTheGrade) {
    struct Case {
        int definitionId;
        int p;
        int grade;
        int further;
    };
    const Case cases[] = {{672, 0, 1, 1}, {674, 11, 2, 1}, {672, 28, 3, 2}, {672, 39, 4, 2},
                          {672, 48, 5, 3}, {673, 48, 6, 3}, {674, 49, 7, 3}, {673, 91, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.definitionId) + " p " + std::to_string(c.p));
        player.heroDefs.clear();
        for (int id = 1; id <= 9; ++id) addHeroType(id);
        std::vector<int> raws{0, pct(c.p)};
        // Entry 0 is picked each time, so the types come out as 2, 3, 4. Percentile 40 gives bonus
        // 3185 with top value 5, stored as 3185 x 1000 + 5.
        for (int k = 0; k < c.further; ++k) raws = seq({raws, {0}, {pct(40)}, kSkewTop});
        raws = seq({raws, kDigitsOfOne});
        Draws draws(raws);
        const game::ItemObject* item = roll(c.definitionId);
        EXPECT_EQ(game::OptionLines::value(*item, 2), c.grade);
        const int packed[] = {2, 2 + 300, 2 + 300 + 40000};
        EXPECT_EQ(game::OptionLines::code(*item, 3), packed[c.further - 1]);
        for (int k = 0; k < 3; ++k) EXPECT_EQ(game::OptionLines::code(*item, 4 + k), k < c.further ? 3185005 : 0);
        EXPECT_EQ(draws.used(), draws.scripted());
    }
}

TEST_F(HeroLinkRollsTest, BonusesByPercentile) {
    struct Case {
        std::vector<int> raws;  ///< q and, for the banded codes, the further percentile
        int code;
        int hi;
    };
    const Case cases[] = {
        {{pct(4)}, 152, 20},  {{pct(5)}, 158, 200}, {{pct(14)}, 159, 200}, {{pct(19), pct(0)}, 147, 100},
        {{pct(15), pct(100)}, 190, 100}, {{pct(20), pct(59)}, 45, 10}, {{pct(24), pct(100)}, 47, 10},
        {{pct(25), pct(80)}, 175, 20}, {{pct(44)}, 3185, 5}, {{pct(45)}, 176, 5}, {{pct(50)}, 177, 10},
        {{pct(55)}, 161, 5}, {{pct(60)}, 165, 10}, {{pct(65)}, 160, 5}, {{pct(70)}, 324, 5},
        {{pct(75)}, 152, 20}, {{pct(80)}, 153, 20}, {{pct(90)}, 185, 100}, {{pct(100)}, 158, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        player.heroDefs.clear();
        addHeroType(1);
        addHeroType(2);
        Draws draws(seq({{0}, {pct(0)}, {0}, c.raws, kSkewTop, kDigitsOfOne}));
        const game::ItemObject* item = roll(672);
        EXPECT_EQ(game::OptionLines::code(*item, 4), c.code * 1000 + c.hi);
        EXPECT_EQ(draws.used(), draws.scripted());
    }
}

TEST_F(HeroLinkRollsTest, FourthPassMayFillLineSeven) {
    addHeroType(1);
    addHeroType(2);
    addSkill(8001, 1, 10, 20, 1);
    for (int id = 8010; id < 8014; ++id) addSkill(id, 1, 50);
    const std::vector<int> keep{0, rawOf(0.5), rawOf(0.5)};
    for (const bool kept : {true, false}) {
        SCOPED_TRACE(kept);
        Draws draws(seq({{0}, {pct(0)}, {0}, {pct(0)}, kSkewTop, {0}, keep, keep, keep, keep,
                         {kept ? rawOf(0.49) : rawOf(0.5)}, kDigitsOfOne}));
        const game::ItemObject* item = roll(672);
        EXPECT_EQ(linesOf(*item), lines({{1, 0}, {1, 1}, {2, 8001}, {152020, 8010}, {0, 8011}, {0, 8012},
                                         {1111, kept ? 8013 : 0}}));
        EXPECT_EQ(draws.used(), draws.scripted());
    }
}

TEST_F(HeroLinkRollsTest, FullLinkHasGradeSevenThreeHeroesAndEverySkill) {
    engine::LogCapture log;
    for (const int id : {1, 2, 3, 4}) addHeroType(id);
    addSkill(8001, 1, 90, 20, 1);  // the lead skill
    addSkill(8002, 1, 50, 20, 1);  // kind 1-9 below 90: neither list
    addSkill(8003, 1, 50, 20, 0);
    addSkill(8004, 1, 90, 20, 10);
    Draws draws(seq({{0},                                    // H0 = 1, no grade draw
                     {0}, {pct(0)}, kSkewTop, {0}, {pct(0)}, kSkewTop, {0}, {pct(0)}, kSkewTop,
                     {0},                                    // lead skill
                     {0}, {0},                               // 8003, then 8004
                     {kRawOne, kRawOne, kRawOne, kRawOne}}));
    const game::ItemObject* item = roll(999);
    EXPECT_EQ(linesOf(*item), lines({{1, 0}, {1, 7}, {2 + 300 + 40000, 8001}, {152020, 8003}, {152020, 8004},
                                     {152020, 0}, {8888, 0}}));
    EXPECT_EQ(draws.used(), draws.scripted());
    EXPECT_TRUE(log.contains("co so skill la 1 2"));
}

// The grade stays 0, so even a raw of one gives 1 x 0 + 1 = 1 for each digit. The five draws are
// the hero type and four digits.
TEST_F(HeroLinkRollsTest, OtherDefinitionsGetLinesOneTwoAndSevenOnly) {
    addHeroType(5);
    Draws draws(seq({{0}, {kRawOne, kRawOne, kRawOne, kRawOne}}));
    const game::ItemObject* item = roll(675);
    EXPECT_EQ(linesOf(*item), lines({{1, 0}, {5, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {1111, 0}}));
    EXPECT_EQ(draws.used(), 5);
}

// Grade 5 would link three further types, but none is left, so neither picks nor bonuses are drawn
// and the digits follow the grade directly.
TEST_F(HeroLinkRollsTest, NoFurtherHeroTypeWhenTheMainIsTheOnlyOne) {
    addHeroType(5);
    Draws draws(seq({{0}, {pct(48)}, kDigitsOfOne}));
    const game::ItemObject* item = roll(672);
    EXPECT_EQ(linesOf(*item), lines({{1, 0}, {5, 5}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {1111, 0}}));
    EXPECT_EQ(draws.used(), draws.scripted());
}

}  // namespace
}  // namespace hero_link_rolls_test
