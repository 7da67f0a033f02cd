/*
 * Recomputes heroes and checks what each growth source adds to their stats: meridians, bonds,
 * potential points, stars and the elemental steps. Most tests build a hero from a HeroSpec, run
 * recompute and read the stat cells, while the pure formulas are called directly with values on
 * both sides of each threshold. Expected numbers start from the plain type 3 hero, with 40 life,
 * 30 inner and 20 outer attack. The order of steps matters: star growth comes after the cap on
 * bonuses, and a points total above the pool is cleared.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "items/ElementSteps.h"
#include "items/HeroGrowthSteps.h"
#include "items/HeroStatCells.h"
#include "HeroWorld.h"

using namespace game;
using S = HeroStat;
using testsupport::HeroSpec;

namespace {

// Types 3 and 5 are registered for the heroes and their partners; item type 600 is there for the
// test that wears equipment.
class HeroGrowth : public testsupport::HeroWorld {
protected:
    void SetUp() override {
        HeroWorld::SetUp();
        addHeroType(3, 3);
        addHeroType(5, 5);
        addItemType(600, 11);
    }
};

// A level is reached when the value equals its threshold: 63 gives level 0 and 64 gives level 1.
// Levels stop at 10 however large the value, and a negative value counts as level 0.
TEST_F(HeroGrowth, MeridianLevelsFollowTheirThresholds) {
    struct Case {
        int meridian;
        int value;
        int level;
    };
    // T(i, L) = L(L+1)(L+2)(L+5) + 4i(i+1) + 20: T(1, 1) = 64, T(1, 10) = 19828, T(8, 3) = 788.
    constexpr Case kCases[] = {{1, 0, 0},     {1, 63, 0},   {1, 64, 1},     {1, 19827, 9}, {1, 19828, 10},
                               {1, 5000000, 10}, {8, 787, 2}, {8, 788, 3},   {1, -5, 0}};
    for (const Case& c : kCases) {
        SCOPED_TRACE("meridian " + std::to_string(c.meridian) + " value " + std::to_string(c.value));
        EXPECT_EQ(HeroGrowthSteps::meridianLevel(c.meridian, c.value), c.level);
    }
    EXPECT_EQ(HeroGrowthSteps::getKinhmachMoc(1, 1), 64);
    EXPECT_EQ(HeroGrowthSteps::getKinhmachMoc(8, 3), 788);
}

// One point of difference in the meridian value shows what the first level is worth: one bonus
// strength, 50 life and, through the strength, 2 outer attack.
TEST_F(HeroGrowth, FirstMeridianGivesStrengthAndLife) {
    for (const int value : {63, 64}) {
        SCOPED_TRACE(value);
        HeroObject* hero = makeHero({.meridians = {value, 0, 0, 0, 0, 0, 0, 0}});
        ASSERT_TRUE(recompute(*hero).isDone());
        const int level = value == 64 ? 1 : 0;
        EXPECT_EQ(hero->potentialBonuses[0].get(), level);
        EXPECT_EQ(stat(*hero, S::MaxLife), 40 + 50 * level);
        EXPECT_EQ(stat(*hero, S::OuterAttack), 20 + 2 * level);  // type 3: 2 outer per strength
    }
}

// Level 2 gives 6 percent attack and 2 to the resistances. Integer division drops the fraction: 30
// x 6 / 100 is 1, so inner attack becomes 31. Resistance4 reads 27 because a type 3 hero already
// has 25 there.
TEST_F(HeroGrowth, EighthMeridianRaisesAttackPercentAndEveryResistance) {
    const int levelTwo = HeroGrowthSteps::getKinhmachMoc(8, 2);
    HeroObject* hero = makeHero({.meridians = {0, 0, 0, 0, 0, 0, 0, levelTwo}});
    ASSERT_TRUE(recompute(*hero).isDone());
    EXPECT_EQ(stat(*hero, S::InnerAttack), 30 + 30 * 6 / 100);
    EXPECT_EQ(stat(*hero, S::OuterAttack), 20 + 20 * 6 / 100);
    EXPECT_EQ(stat(*hero, S::Resistance1), 2);
    EXPECT_EQ(stat(*hero, S::Resistance4), 27);
}

TEST_F(HeroGrowth, FullMeridiansGrantTheMeridianSkill) {
    // Thresholds grow with the meridian's number, so the eighth one's value for level 10, 20108,
    // fills any of the eight.
    const int full = HeroGrowthSteps::getKinhmachMoc(8, 10);
    struct Case {
        int fullCount;
        bool buildSkills;
        int grantedLevel;  ///< 0: nothing granted
    };
    // The granted level equals the number of full meridians. The last row shows that nothing is
    // granted when the recompute is told not to build skills.
    constexpr Case kCases[] = {{0, true, 0}, {1, true, 1}, {8, true, 8}, {8, false, 0}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::to_string(c.fullCount) + (c.buildSkills ? " building" : " not building"));
        HeroSpec spec;
        for (int i = 0; i < c.fullCount; ++i) spec.meridians[static_cast<std::size_t>(i)] = full;
        HeroObject* hero = makeHero(spec);
        ASSERT_TRUE(recompute(*hero, nullptr, c.buildSkills).isDone());
        if (c.grantedLevel == 0) {
            EXPECT_TRUE(hero->grantedSkills.empty());
        } else {
            ASSERT_EQ(hero->grantedSkills.size(), 1u);
            EXPECT_EQ(hero->grantedSkills[0]->a.get(), 41500);
            EXPECT_EQ(hero->grantedSkills[0]->b.get(), c.grantedLevel);
        }
    }
}

// The bond adds 70 to the base life of 40, so 110 means it counted and 40 that it did not. A null
// partner list turns bonds off, just as a list without the linked type does.
TEST_F(HeroGrowth, BondsCountOnlyWhileTheirLinkedTypeIsAmongThePartners) {
    HeroObject* partnerOfType5 = makeHero({.type = 5});
    HeroObject* partnerOfType4 = makeHero({.type = 4});
    struct Case {
        const char* name;
        int linkedType;
        std::vector<HeroObject*> partners;
        bool noList;
        int life;
    };
    std::vector<Case> cases = {
        {"linked type present", 5, {partnerOfType4, partnerOfType5}, false, 110},
        {"linked type absent", 5, {partnerOfType4}, false, 40},
        {"no partner list", 5, {}, true, 40},
        {"linked to the hero's own type, hero in the list", 3, {}, false, 110},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeroObject* hero = makeHero({});
        addBond(*hero, c.linkedType, 158, 70);
        engine::RefVector<HeroObject> partners;
        for (HeroObject* partner : c.partners) partners.pushBack(partner);
        // The hero can satisfy a bond to its own type, but only by standing in the partner list
        // itself.
        if (c.linkedType == 3) partners.pushBack(hero);
        ASSERT_TRUE(recompute(*hero, c.noList ? nullptr : &partners).isDone());
        EXPECT_EQ(stat(*hero, S::MaxLife), c.life);
    }
}

// The bond's 50 percent shows in both attacks: 30 becomes 45 and 20 becomes 30. Hero and partner
// both carry the ranked role here.
TEST_F(HeroGrowth, RankedHeroBondsAreReadPlain) {
    HeroObject* hero = makeHero({.role = HeroObject::kBattleRoleRanked});
    addBond(*hero, 5, 3185, 50);
    engine::RefVector<HeroObject> partners;
    partners.pushBack(makeHero({.type = 5, .role = HeroObject::kBattleRoleRanked}));
    ASSERT_TRUE(recompute(*hero, &partners).isDone());
    EXPECT_EQ(stat(*hero, S::InnerAttack), 45);
    EXPECT_EQ(stat(*hero, S::OuterAttack), 30);
}

// A total above the pool is not trimmed: all four values go to 0. Level 1 allows 5 points. In the
// third row 5 x (2 + 1 + 2) = 25 is spent exactly, and one more point loses everything.
TEST_F(HeroGrowth, PotentialPointsBeyondThePoolAreAllCleared) {
    struct Case {
        const char* name;
        int level;
        int rebirths;
        int bonus2;
        std::array<int, 4> points;
        bool kept;
    };
    constexpr Case kCases[] = {
        {"five at level 1", 1, 0, 0, {1, 1, 1, 2}, true},
        {"six at level 1", 1, 0, 0, {1, 2, 1, 2}, false},
        {"pool of level, rebirths and bonus levels", 2, 1, 2, {10, 5, 5, 5}, true},
        {"one above that pool", 2, 1, 2, {10, 5, 5, 6}, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        HeroObject* hero = makeHero({.level = c.level, .rebirths = c.rebirths, .points = c.points, .bonusValue2 = c.bonus2});
        ASSERT_TRUE(recompute(*hero).isDone());
        for (std::size_t k = 0; k < 4; ++k) EXPECT_EQ(hero->potentialPoints[k].get(), c.kept ? c.points[k] : 0);
    }
}

// For grade 1 the first star takes 3 experience and each further one doubles that, up to 192 for
// the seventh. Grade 2 needs 6 for its first star, and grade 0 has all seven without any
// experience.
TEST_F(HeroGrowth, StarsFollowGradeAndStarExperience) {
    struct Case {
        int grade;
        int experience;
        int stars;
    };
    constexpr Case kCases[] = {{1, 2, 0},  {1, 3, 1},  {1, 6, 2},  {1, 11, 2}, {1, 12, 3}, {1, 24, 4}, {1, 48, 5},
                               {1, 96, 6}, {1, 191, 6}, {1, 192, 7}, {2, 5, 0}, {2, 6, 1},  {0, 0, 7}};
    for (const Case& c : kCases) {
        SCOPED_TRACE("grade " + std::to_string(c.grade) + " experience " + std::to_string(c.experience));
        EXPECT_EQ(HeroGrowthSteps::starCount(c.grade, c.experience), c.stars);
    }
}

// Seven stars add seven times each potential line. The worn 200 is held to 115 before the stars
// add 21, giving 136; capping afterwards would cut the star growth off again.
TEST_F(HeroGrowth, StarGrowthComesAfterTheBonusCap) {
    HeroObject* hero = makeHero({.star = 192, .potentialLines = {3, 1, 0, 2}});
    wear(*hero, {.definition = 600, .cell = 12, .lines = {{39, 200}, {40, 20}}});
    ASSERT_TRUE(recompute(*hero).isDone());
    EXPECT_EQ(hero->potentialBonuses[0].get(), 115 + 7 * 3);
    EXPECT_EQ(hero->potentialBonuses[1].get(), 20 + 7);
    EXPECT_EQ(hero->potentialBonuses[2].get(), 0);
    EXPECT_EQ(hero->potentialBonuses[3].get(), 14);
}

// Types 1 to 10 convert by their own rules, and other types by element. Types 10 and 50 show this:
// both have element 2 here, yet they gain different outer attack.
TEST_F(HeroGrowth, PotentialConvertsByTypeOrByElement) {
    struct Case {
        const char* name;
        int type;
        int element;
        int inner, outer, life, mana, accuracy, dodge;  ///< what S=1, A=2, V=3, I=4 add
    };
    constexpr Case kCases[] = {
        {"type 1", 1, 1, 12, 5, 198, 8, 10, 6},
        {"type 3", 3, 3, 20, 2 + 12, 93, 24, 10, 8},
        {"type 10", 10, 2, 16, 3 + 3 + 8, 114, 12, 12, 6},
        {"other type, element 2", 50, 2, 16, 3 + 2, 114, 8, 10, 6},
        {"other type, element 5", 50, 5, 16, 4, 135, 12, 12, 6},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // The untrained twin has the same type, level and element, so the difference is due to the
        // points alone.
        HeroObject* plain = makeHero({.type = c.type, .level = 2});
        // Level 2 is needed: its pool of 10 is just enough for 1 + 2 + 3 + 4, while the 5 points
        // of level 1 would have them cleared.
        HeroObject* trained = makeHero({.type = c.type, .level = 2, .points = {1, 2, 3, 4}});
        ASSERT_TRUE(recompute(*plain, nullptr, true, nullptr, c.element).isDone());
        ASSERT_TRUE(recompute(*trained, nullptr, true, nullptr, c.element).isDone());
        EXPECT_EQ(stat(*trained, S::InnerAttack) - stat(*plain, S::InnerAttack), c.inner);
        EXPECT_EQ(stat(*trained, S::OuterAttack) - stat(*plain, S::OuterAttack), c.outer);
        EXPECT_EQ(stat(*trained, S::MaxLife) - stat(*plain, S::MaxLife), c.life);
        EXPECT_EQ(stat(*trained, S::MaxMana) - stat(*plain, S::MaxMana), c.mana);
        EXPECT_EQ(stat(*trained, S::Accuracy) - stat(*plain, S::Accuracy), c.accuracy);
        EXPECT_EQ(stat(*trained, S::Dodge) - stat(*plain, S::Dodge), c.dodge);
    }
    // A type outside 1-10 with an element outside 1-5 gains nothing.
    HeroObject* plain = makeHero({.type = 50, .level = 2});
    HeroObject* trained = makeHero({.type = 50, .level = 2, .points = {1, 2, 3, 4}});
    ASSERT_TRUE(recompute(*plain, nullptr, true, nullptr, 0).isDone());
    ASSERT_TRUE(recompute(*trained, nullptr, true, nullptr, 0).isDone());
    for (std::size_t n = 0; n < kHeroStatCount; ++n) EXPECT_EQ(trained->stats[n].get(), plain->stats[n].get()) << n;
}

// Only a squad hero standing in a slot raises the player's maxima: the first to its 4 rebirths,
// the second to its bonus value of 6.
TEST_F(HeroGrowth, SquadHeroesRaiseThePotentialMaxima) {
    struct Case {
        const char* name;
        int role;
        int slot;
        int max1;
        int max2;
    };
    constexpr Case kCases[] = {
        {"squad hero in a slot", HeroObject::kBattleRoleSquad, 2, 4, 6},
        {"squad hero without a slot", HeroObject::kBattleRoleSquad, 0, 1, 1},
        {"owned hero", 0, 2, 1, 1},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // Reset for each case, since the maxima belong to the player and would carry over from the
        // row before.
        player->potentialMax1.set(1);
        player->potentialMax2.set(1);
        HeroObject* hero = makeHero({.level = 20, .rebirths = 4, .slot = c.slot, .role = c.role, .bonusValue2 = 6});
        ASSERT_TRUE(recompute(*hero).isDone());
        EXPECT_EQ(player->potentialMax1.get(), c.max1);
        EXPECT_EQ(player->potentialMax2.get(), c.max2);
    }
    // A maximum is never lowered: 4 rebirths leave the 9 in place.
    player->potentialMax1.set(9);
    HeroObject* lower = makeHero({.rebirths = 4, .slot = 1, .role = HeroObject::kBattleRoleSquad});
    ASSERT_TRUE(recompute(*lower).isDone());
    EXPECT_EQ(player->potentialMax1.get(), 9);
}

// Above the cap each extra percent costs more: the excess must pass 3 for the first, 3 + 8 = 11
// for the second, then 24, 42 and so on. So 86 under cap 75 has an excess of 11 and still gives
// 76, while 87 gives 77. At most 10 percent can be gained, even at INT_MAX.
TEST_F(HeroGrowth, ResistanceSoftCapBuysPercentsAtARisingPrice) {
    struct Case {
        int resistance;
        int cap;
        int result;
    };
    constexpr Case kCases[] = {{74, 75, 74},  {75, 75, 75}, {78, 75, 75},    {79, 75, 76}, {86, 75, 76},
                               {87, 75, 77}, {-40, 75, -40}, {INT_MAX, 75, 85}, {90, 80, 81}, {75 + 3 + 8 + 13 + 18 + 23 + 28 + 38 + 48 + 58 + 1, 75, 84}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::to_string(c.resistance) + " under cap " + std::to_string(c.cap));
        EXPECT_EQ(ElementSteps::softCap(c.resistance, c.cap), c.result);
    }
}

TEST_F(HeroGrowth, ResistanceCapBonusRaisesTheCap) {
    // Code 244 lifts the cap from 75 to 80 and code 161 adds 100 to the resistances.
    addSkill(12001, 0, 10, {{244, 5, 0}, {161, 100, 0}});
    HeroObject* hero = makeHero({});
    learn(*hero, 12001, 1);
    ASSERT_TRUE(recompute(*hero).isDone());
    // Wood: 100 - 25 = 75 stays below the cap of 80; the others pass it.
    EXPECT_EQ(stat(*hero, S::Resistance2), 75);
    // An excess of 20 over the cap of 80 passes 3 and 11 but not 24, which buys 2. Resistance4
    // starts 25 higher, and its excess of 45 passes 42 as well, which buys 4.
    EXPECT_EQ(stat(*hero, S::Resistance1), 82);
    EXPECT_EQ(stat(*hero, S::Resistance4), 84);
}

// The rows fit chance = (70 - chance) / 4, truncated and never below 5: 15 gives 55 / 4 = 13.
// Duration starts at 80 for elements 1 and 3, 130 for 2 and 110 for 4, then loses the given
// duration and the cut, down to 15 at the lowest: 110 - 10 - 30 = 70.
TEST_F(HeroGrowth, ElementEffectConversion) {
    struct Case {
        int element;
        int chance;
        int duration;
        int cut;
        int chanceResult;
        int durationResult;
    };
    constexpr Case kCases[] = {{1, 30, 20, 0, 10, 60}, {2, 0, 0, 0, 17, 130},  {1, 50, 70, 0, 5, 15},  {1, 100, 0, 0, 5, 80},
                               {4, -10, 10, 0, 20, 100}, {4, 15, 10, 30, 13, 70}, {5, 0, 0, 200, 17, 15}, {3, 69, 0, 0, 5, 80}};
    for (const Case& c : kCases) {
        SCOPED_TRACE("element " + std::to_string(c.element) + " chance " + std::to_string(c.chance) + " duration " +
                     std::to_string(c.duration));
        HeroObject* hero = makeHero({});
        // The cut is read from the hero's own stat, so it has to be set before updateNguhanh runs.
        hero->stat(S::EffectDurationCut).set(c.cut);
        ElementSteps::updateNguhanh(*hero, c.chance, c.duration, c.element);
        EXPECT_EQ(stat(*hero, effectChanceStat(c.element)), c.chanceResult);
        EXPECT_EQ(stat(*hero, effectDurationStat(c.element)), c.durationResult);
    }
}

}  // namespace
