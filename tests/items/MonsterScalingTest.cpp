/*
 * Scales heroes as non-player units under a scripted random generator and compares the stats, the
 * number of draws and the weapon look with fixed numbers. The fixture's `scaled` builds a hero,
 * resets it and then scales it, both steps sharing one `UpcState`. A table runs that path once per
 * role and level. The two later tests cover a hero type that was not registered and the full
 * recomputation, where resistances are also capped. Because draws are consumed by position,
 * adding, dropping or moving one draw in the scaling shifts the later values.
 */
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "items/HeroReset.h"
#include "items/HeroStatCells.h"
#include "items/MonsterScaling.h"
#include "HeroWorld.h"

using namespace game;
using S = HeroStat;

namespace {

// Raw generator values and the fractions they give.
constexpr int kZero = 0;               // 0
constexpr int kQuarter = 1 << 29;      // 0.25
constexpr int kHalf = 1 << 30;         // 0.5
// The fraction is the raw value divided by 2^31. 3 << 29 is 1610612736, which still fits in an
// int; 1.0 would need 2^31, which does not.
constexpr int kThreeQuarters = 3 << 29;  // 0.75
constexpr int kNearlyOne = 2126008811;   // about 0.99

struct Expect {
    S stat;
    int value;
};

struct ScalingCase {
    const char* name;
    int role;
    int level;
    std::deque<int> draws;  ///< exactly the draws the scaling makes, in order
    // Only the stats listed here are compared, so a row may leave some out: "weak, level 150" says
    // nothing about MaxMana.
    std::vector<Expect> values;
    // Expected weapon look, 0 when the role gets none. Where there is one, it follows the last
    // draw of the row: 0.25 gives 8, 0.5 gives 17 and 0.75 gives 26, the whole part of the
    // fraction times 35, while a draw of 0 gives 35.
    int look;
};

class MonsterUnits : public testsupport::HeroWorld {
protected:
    /// An Earth hero of type 3 after the reset step, scaled as a unit of `role`.
    HeroObject* scaled(int role, int level, int type = 3) {
        HeroObject* hero = makeHero({.type = type, .level = level, .role = role});
        UpcState state;
        state.player = player.get();
        state.decoder.setCharacter(&character());
        // Plain cells are switched on for the ranked role alone, before either step uses the
        // state.
        state.decoder.setPlainCells(role == HeroObject::kBattleRoleRanked);
        // EXPECT rather than ASSERT, because ASSERT macros return without a value and this method
        // must return the hero.
        EXPECT_TRUE(HeroReset(state).resetHero(*hero, true, 3));
        MonsterScaling(state).updateHeroMon(*hero, 3);
        return hero;
    }
};

std::vector<Expect> resistances(int a, int b, int c, int d, int e) {
    return {{S::Resistance1, a}, {S::Resistance2, b}, {S::Resistance3, c}, {S::Resistance4, d}, {S::Resistance5, e}};
}

// `first` is taken by value, so it can be extended and returned without touching the caller's
// list.
std::vector<Expect> join(std::vector<Expect> first, const std::vector<Expect>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// The number of draws depends on role and level: a boss takes 8 at level 20 and 10 at level 100, a
// minor unit 2 and 7. Example for the troop at level 10: its first five draws 0, 0.5, 0.25, 0.75,
// 0 give resistances 10, 12, 11, 13, 10. Roles 0, squad and ranked expect no draw and no look.
TEST_F(MonsterUnits, EachRoleScalesByLevelWithItsDrawsInOrder) {
    addHeroType(3, 3);
    const int Z = kZero, Q = kQuarter, H = kHalf, T = kThreeQuarters;
    const std::vector<ScalingCase> cases = {
        {"troop, level 10", 3, 10, {Z, H, Q, T, Z, H, Q, T, Z},
         join({{S::InnerAttack, 60}, {S::OuterAttack, 50}, {S::MaxLife, 90}, {S::MaxMana, 395},
               {S::LifeRegenPerTurn, 7}, {S::ManaRegenPerTurn, 12}, {S::InnerAttackSpeed, 10}},
              resistances(10, 12, 11, 13, 10)),
         35},
        {"summoned troop, level 60", -20, 60, {H, Z, T, T, T, T, T, Z, Z, Z, H},
         join({{S::InnerAttack, 330}, {S::OuterAttack, 320}, {S::MaxLife, 700}, {S::InnerAttackSpeed, 45},
               {S::OuterAttackSpeed, 35}, {S::CritChance, 10}, {S::Accuracy, 300}, {S::Dodge, 600},
               {S::ManaRegenPerSecond, 5}, {S::MaxMana, 370}, {S::LifeRegenPerTurn, 5}, {S::ManaRegenPerTurn, 5}},
              resistances(63, 63, 63, 63, 63)),
         17},
        {"elite, level 30", 4, 30, {Z, Z, Z, Z, H, H, Q, Q, H, H, T},
         join({{S::InnerAttack, 180}, {S::OuterAttack, 170}, {S::MaxLife, 490}, {S::CritChance, 10},
               {S::Accuracy, 300}, {S::Dodge, 600}, {S::InnerAttackSpeed, 25}, {S::OuterAttackSpeed, 22},
               {S::MaxMana, 372}, {S::ManaRegenPerSecond, 5}, {S::LifeRegenPerTurn, 10}, {S::ManaRegenPerTurn, 10}},
              resistances(30, 30, 30, 30, 35)),
         26},
        {"elite, level 85", -4, 85, {Z, Z, Z, Z, Z, Z, H, Z, Z, Z, Z},
         join({{S::InnerAttack, 795}, {S::OuterAttack, 785}, {S::MaxLife, 2165}, {S::CritChance, 25},
               {S::Accuracy, 750}, {S::Dodge, 1500}, {S::InnerAttackSpeed, 35}, {S::OuterAttackSpeed, 40},
               {S::MaxMana, 420}, {S::ManaRegenPerSecond, 5}},
              resistances(65, 65, 65, 65, 65)),
         35},
        {"boss, level 100", 10, 100, {Z, H, Z, Q, H, T, kNearlyOne, Z, Z, Z},
         join({{S::InnerAttack, 1245}, {S::OuterAttack, 1230}, {S::MaxLife, 3700}, {S::MaxMana, 4000},
               {S::CritChance, 25}, {S::Accuracy, 750}, {S::Dodge, 1500}, {S::InnerAttackSpeed, 45},
               {S::OuterAttackSpeed, 55}, {S::LifeRegenPerSecond, 2}, {S::ManaRegenPerSecond, 5}},
              resistances(70, 72, 75, 77, 79)),
         35},
        {"boss, level 20", 10, 20, {Z, Z, Z, Z, Z, Z, Z, Z},
         join({{S::InnerAttack, 130}, {S::OuterAttack, 120}, {S::MaxLife, 180}, {S::MaxMana, 300}},
              resistances(50, 50, 50, 50, 50)),
         35},
        {"weak, level 5", 1, 5, {H},
         join({{S::InnerAttack, 4}, {S::OuterAttack, 3}, {S::MaxLife, 20}, {S::MaxMana, 100}}, resistances(2, 2, 2, 2, 2)),
         17},
        {"weak, level 150", 1, 150, {Z},
         join({{S::InnerAttack, 91}, {S::OuterAttack, 86}, {S::MaxLife, 490}}, resistances(35, 35, 35, 35, 35)), 35},
        {"minor, level 10", 2, 10, {Z, Z},
         join({{S::InnerAttack, 10}, {S::OuterAttack, 7}, {S::MaxLife, 50}, {S::MaxMana, 270}}, resistances(4, 4, 4, 4, 4)),
         35},
        {"minor, level 100", 2, 100, {Z, H, Z, Z, T, H, Z},
         join({{S::InnerAttack, 230}, {S::OuterAttack, 220}, {S::MaxLife, 440}, {S::MaxMana, 575},
               {S::LifeRegenPerTurn, 0}},
              resistances(40, 47, 40, 40, 51)),
         35},
        {"other AI role", 7, 40, {Q}, {{S::InnerAttack, 30}, {S::MaxLife, 40}, {S::MaxMana, 100}}, 8},
        {"owned hero", 0, 40, {}, {{S::InnerAttack, 30}, {S::MaxLife, 40}}, 0},
        {"squad hero", HeroObject::kBattleRoleSquad, 40, {}, {{S::InnerAttack, 30}, {S::MaxLife, 40}}, 0},
        {"ranked opponent", HeroObject::kBattleRoleRanked, 40, {}, {{S::InnerAttack, 30}, {S::MaxLife, 40}}, 0},
    };
    for (const ScalingCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Random::script(c.draws);
        // `drawCount` keeps running across rows, so the difference is compared. It is read before
        // the hero is built, which means creation and reset must not draw either.
        const long before = engine::Random::drawCount();
        HeroObject* hero = scaled(c.role, c.level);
        EXPECT_EQ(engine::Random::drawCount() - before, static_cast<long>(c.draws.size()));
        for (const Expect& e : c.values) EXPECT_EQ(stat(*hero, e.stat), e.value) << "stat " << static_cast<int>(e.stat);
        EXPECT_EQ(hero->weaponLookId.get(), c.look);
        EXPECT_EQ(hero->weaponLookVariant.get(), c.look == 0 ? 0 : 10);
        // Ends the scripted sequence so that leftover values cannot reach code that runs after
        // this row.
        engine::Random::clearScript();
    }
}

// Type 99 is not registered here, so the look stays 0 and its draw is not made: 8 draws instead of
// the 9 the same troop takes with type 3. The stats are still scaled, with MaxLife at 90 as in the
// table.
TEST_F(MonsterUnits, UnitWithoutHeroDefinitionKeepsItsLook) {
    engine::Random::script({kZero, kZero, kZero, kZero, kZero, kZero, kZero, kZero});
    const long before = engine::Random::drawCount();
    HeroObject* hero = scaled(3, 10, 99);
    EXPECT_EQ(engine::Random::drawCount() - before, 8);
    EXPECT_EQ(stat(*hero, S::MaxLife), 90);
    EXPECT_EQ(hero->weaponLookId.get(), 0);
    EXPECT_EQ(hero->weaponLookVariant.get(), 0);
}

// Draws three to seven set the five resistances as 70 plus the whole part of ten times the
// fraction: 70, 72, 75, 77, 79. The recomputation then shrinks the excess over the cap instead of
// cutting it off, so 77 ends at 75 but 79 at 76.
TEST_F(MonsterUnits, BossResistancesGoThroughTheSoftCapInTheFullRecomputation) {
    addHeroType(3, 3);
    HeroObject* hero = makeHero({.level = 100, .role = 10});
    engine::Random::script({kZero, kZero, kZero, kQuarter, kHalf, kThreeQuarters, kNearlyOne, kZero, kZero, kZero});
    ASSERT_TRUE(recompute(*hero, nullptr, false).isDone());
    const int expected[] = {70, 72, 75, 75, 76};  // 77 and 79 are above the cap of 75
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(stat(*hero, resistanceStat(k)), expected[k - 1]) << k;
}

}  // namespace
