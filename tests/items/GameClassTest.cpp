/*
 * Tests how a hero's stats are recomputed from nothing: a reset writes start values, the hero's
 * check words are verified, worn items, battle array items and skills add their option lines, and
 * final conversions turn speeds and chances into end values. Some tests run the whole path through
 * recompute, others call resetHero, convert or updatePer directly to see one step alone. The
 * default hero ends with 40 max life, and lines with code 158 add to that stat, so an expected
 * total tells which sources were applied. A test that edits a sealed record must reseal it, or the
 * next run leaves it out.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/HeroFields.h"
#include "engine/Log.h"
#include "items/BattleArrays.h"
#include "items/HeroFinalConversions.h"
#include "items/HeroReset.h"
#include "items/HeroStatCells.h"
#include "items/UpcCheckWords.h"
#include "HeroWorld.h"
#include "core/Checksums.h"

using namespace game;
using S = HeroStat;

namespace {

// Adds nothing to HeroWorld; the type of its own gives these tests their suite name. GoogleTest
// builds a new fixture object for each test, so hero types, items and skills must be added again
// in the test that needs them.
class HeroCalculator : public testsupport::HeroWorld {};

// Pairs a stat with its expected end value, so the table below can name just the stats that are
// not zero by default and may list them in any order.
struct StatValue {
    S stat;
    int value;
};

/// The owned Earth hero of type 3 at level 1, grade 1, with nothing else.
constexpr StatValue kGoldenEarthHero[] = {
    {S::InnerAttack, 30},       {S::OuterAttack, 20},      {S::MaxLife, 40},          {S::MaxMana, 100},
    {S::ExtraPool, 100},        {S::CritChance, 5},        {S::Accuracy, 150},        {S::Dodge, 300},
    {S::MoveSpeed, 100},        {S::Resistance1, 0},       {S::Resistance2, -25},     {S::Resistance3, 0},
    {S::Resistance4, 25},       {S::Resistance5, 0},       {S::CritDamage, 20},       {S::InnerAttackSpeed, 158},
    {S::OuterAttackSpeed, 158}, {S::EffectChance1, 10},    {S::EffectChance2, 17},    {S::EffectChance3, 10},
    {S::EffectChance4, 13},     {S::EffectChance5, 17},    {S::EffectDuration1, 60},  {S::EffectDuration2, 130},
    {S::EffectDuration3, 60},   {S::EffectDuration4, 100}, {S::EffectDuration5, 130},
};

// Searches the table and falls back to 0. That fallback is a real expectation: a stat left out of
// the table must end at exactly 0, so a new stat with a nonzero start value fails the golden test
// until it gets a row.
int goldenValue(S stat) {
    for (const StatValue& golden : kGoldenEarthHero) {
        if (golden.stat == stat) return golden.value;
    }
    return 0;
}

// Runs the full path with no items, skills or points. The result differs from the bare reset
// because the conversions have run: move speed is reset to 10 and ends at 100, and both attack
// speeds go from 10 to an interval of 158.
TEST_F(HeroCalculator, OwnedEarthHeroOfTypeThreeEndsWithTheGoldenValues) {
    addHeroType(3, 3);
    HeroObject* hero = makeHero({});
    const HeroUpcResult result = recompute(*hero);
    ASSERT_TRUE(result.isDone()) << describe(result.status);
    for (std::size_t n = 0; n < kHeroStatCount; ++n) {
        SCOPED_TRACE("stat " + std::to_string(n));
        EXPECT_EQ(hero->stats[n].get(), goldenValue(static_cast<S>(n)));
    }
    EXPECT_EQ(hero->waterEffectChance.get(), 0);
    for (const auto& bonus : hero->potentialBonuses) EXPECT_EQ(bonus.get(), 0);
    // The stored upc must equal a checksum taken now, so nothing it covers may change after it is
    // stored.
    EXPECT_EQ(hero->upc.get(), getUpcCk(hero));
    EXPECT_EQ(result.upc, hero->upc.get());
    EXPECT_TRUE(hero->grantedSkills.empty());
}

// Guards against bonuses piling up. If the reset missed a cell, the second run would add to the
// first run's result; the worn item's 40 life, for example, would be counted twice.
TEST_F(HeroCalculator, RecomputingTwiceRebuildsTheSameValuesFromNothing) {
    addHeroType(3, 3);
    addItemType(500, 2);
    HeroObject* hero = makeHero({.potentialLines = {1, 2, 3, 4}, .points = {1, 1, 1, 1}, .meridians = {200, 0, 0, 0, 0, 0, 0, 300}});
    wear(*hero, {.definition = 500, .cell = 12, .lines = {{158, 40}, {0, 0}, {3185, 10}}});
    const int first = recompute(*hero).upc;
    const int life = stat(*hero, S::MaxLife);
    EXPECT_EQ(recompute(*hero).upc, first);
    EXPECT_EQ(stat(*hero, S::MaxLife), life);
}

// One row of start values for an element. The entry at index k - 1 belongs to resistance k.
struct ResetCase {
    int element;
    int inner, outer, life, mana, pool;
    int resistances[5];
};
// Each row holds one resistance of 25 and one of -25, the other three being 0. The last three rows
// pin the fallback: 0, 6 and -3 give the same numbers as element 5 instead of failing.
constexpr ResetCase kResets[] = {
    {1, 10, 20, 100, 50, 100, {0, 25, 0, 0, -25}},
    {2, 20, 20, 50, 80, 100, {-25, 0, 25, 0, 0}},
    {3, 30, 20, 40, 100, 100, {0, -25, 0, 25, 0}},
    {4, 20, 20, 80, 80, 80, {0, 0, -25, 0, 25}},
    {5, 20, 20, 90, 60, 120, {25, 0, 0, -25, 0}},
    {0, 20, 20, 90, 60, 120, {25, 0, 0, -25, 0}},   // anything outside 1-4 is Fire
    {6, 20, 20, 90, 60, 120, {25, 0, 0, -25, 0}},
    {-3, 20, 20, 90, 60, 120, {25, 0, 0, -25, 0}},
};

// Calls resetHero alone, so the values are the raw ones from before the final conversions. The
// element comes in as an argument, which is why no hero type has to be registered here.
TEST_F(HeroCalculator, ResetWritesTheElementTableAndTheFixedValues) {
    for (const ResetCase& c : kResets) {
        SCOPED_TRACE("element " + std::to_string(c.element));
        HeroObject* hero = makeHero({});
        GameClass calculator;
        calculator.setPlayer(player.get());
        ASSERT_TRUE(calculator.resetHero(*hero, true, c.element));
        EXPECT_TRUE(HeroReset::isGuardComplete(calculator.state()));
        EXPECT_EQ(stat(*hero, S::InnerAttack), c.inner);
        EXPECT_EQ(stat(*hero, S::OuterAttack), c.outer);
        EXPECT_EQ(stat(*hero, S::MaxLife), c.life);
        EXPECT_EQ(stat(*hero, S::MaxMana), c.mana);
        EXPECT_EQ(stat(*hero, S::ExtraPool), c.pool);
        for (int k = 1; k <= 5; ++k) EXPECT_EQ(stat(*hero, resistanceStat(k)), c.resistances[k - 1]) << "resistance " << k;
        // Effect cells go by the element of the cell, whatever the hero's element.
        const int chances[] = {30, 0, 30, 15, 0};
        const int durations[] = {20, 0, 20, 10, 0};
        for (int k = 1; k <= 5; ++k) {
            EXPECT_EQ(stat(*hero, effectChanceStat(k)), chances[k - 1]);
            EXPECT_EQ(stat(*hero, effectDurationStat(k)), durations[k - 1]);
        }
        EXPECT_EQ(stat(*hero, S::CritChance), 5);
        EXPECT_EQ(stat(*hero, S::Accuracy), 150);
        EXPECT_EQ(stat(*hero, S::Dodge), 300);
        // Still the raw speed; the conversion later lifts it to 100. The two attack speeds below
        // are raw in the same way.
        EXPECT_EQ(stat(*hero, S::MoveSpeed), 10);
        EXPECT_EQ(stat(*hero, S::CritDamage), 20);
        EXPECT_EQ(stat(*hero, S::InnerAttackSpeed), 10);
        EXPECT_EQ(stat(*hero, S::OuterAttackSpeed), 10);
        EXPECT_EQ(stat(*hero, S::Luck), 0);
    }
}

// Fills the cells with values no reset would write, then checks stats from outside the element
// table too, since a leftover there would leak into the next result.
TEST_F(HeroCalculator, ResetClearsWhatTheLastRunLeft) {
    HeroObject* hero = makeHero({});
    for (auto& cell : hero->stats) cell.set(12345);
    for (auto& flag : hero->supportFlags) flag.set(true);
    hero->waterEffectChance.set(77);
    for (auto& bonus : hero->potentialBonuses) bonus.set(9);
    GameClass calculator;
    calculator.setPlayer(player.get());
    // The second argument ends up in state().buildSkills, as the last check shows. A run with
    // false leaves withdrawn skills in the hero's list.
    ASSERT_TRUE(calculator.resetHero(*hero, false, 2));
    EXPECT_EQ(stat(*hero, S::Option362), 0);
    EXPECT_EQ(stat(*hero, S::ExperienceBonus), 0);
    EXPECT_EQ(hero->waterEffectChance.get(), 0);
    for (const auto& flag : hero->supportFlags) EXPECT_FALSE(flag.get());
    for (const auto& bonus : hero->potentialBonuses) EXPECT_EQ(bonus.get(), 0);
    EXPECT_FALSE(calculator.state().buildSkills);
}

// Expected first group number and piece counts of the sets that belong to a hero type.
struct OwnSetCase {
    int type;
    int first;
    std::array<int, 4> pieces;
};
// The first group does not grow by a fixed step: types 1, 2 and 3 start at 7, 10 and 14. Types 36,
// 0 and -4 have no own sets, which shows as first group 0 and a count of 10 in all four places.
constexpr OwnSetCase kOwnSets[] = {
    {1, 7, {6, 6, 6, 10}},    {2, 10, {6, 6, 5, 5}},     {3, 14, {6, 6, 10, 10}}, {21, 85, {6, 5, 10, 10}},
    {30, 130, {6, 5, 10, 10}}, {35, 155, {6, 10, 10, 10}}, {36, 0, {10, 10, 10, 10}}, {0, 0, {10, 10, 10, 10}},
    {-4, 0, {10, 10, 10, 10}},
};

TEST_F(HeroCalculator, OwnSetGroupsFollowTheHeroType) {
    for (const OwnSetCase& c : kOwnSets) {
        SCOPED_TRACE("type " + std::to_string(c.type));
        // Only the reset runs: a bare record will do (types of 0 and below hold no guarded cells).
        HeroObject* hero = HeroObject::create();
        hero->a.set(c.type);
        GameClass calculator;
        calculator.setPlayer(player.get());
        ASSERT_TRUE(calculator.resetHero(*hero, true, 1));
        EXPECT_EQ(calculator.state().firstOwnGroup, c.first);
        EXPECT_EQ(calculator.state().ownPieceCounts, c.pieces);
    }
}

// One stat before and after the final conversions; the name only labels a failure.
struct ConversionCase {
    const char* name;
    S stat;
    int before;
    int after;
};
// Move speed is held to 20-200 and multiplied by 5: 3 counts as 20 and gives 100, 150 gives 750,
// 999 counts as 200 and gives 1000. The attack speed rows fit 168 minus the speed, with the speed
// capped at 139: 10 gives 158, -12 gives 180, and both 139 and 200 give 29. So a higher speed
// means a shorter interval. The remaining rows are plain upper caps.
constexpr ConversionCase kConversions[] = {
    {"move speed below 20", S::MoveSpeed, 3, 100},
    {"move speed 20", S::MoveSpeed, 20, 100},
    {"move speed 150", S::MoveSpeed, 150, 750},
    {"move speed above 200", S::MoveSpeed, 999, 1000},
    {"inner speed 10", S::InnerAttackSpeed, 10, 158},
    {"inner speed 139", S::InnerAttackSpeed, 139, 29},
    {"outer speed 200", S::OuterAttackSpeed, 200, 29},
    {"outer speed -12", S::OuterAttackSpeed, -12, 180},
    {"luck", S::Luck, 500, 110},
    {"luck below cap", S::Luck, 110, 110},
    {"experience bonus", S::ExperienceBonus, 201, 200},
    {"restraint bonus", S::RestraintBonus, 21, 20},
    {"mana shield", S::ManaShield, 95, 90},
    {"mana shield below cap", S::ManaShield, 89, 89},
};

// Writes the stat straight into the hero and converts once, so no item or skill can blur the
// result. Converting is not repeatable: a move speed of 20 becomes 100, and a second pass would
// make it 500, so it has to follow a reset.
TEST_F(HeroCalculator, FinalConversionsFollowTheTable) {
    for (const ConversionCase& c : kConversions) {
        SCOPED_TRACE(c.name);
        HeroObject* hero = makeHero({.type = 3});
        hero->stat(c.stat).set(c.before);
        HeroFinalConversions::convert(*hero);
        EXPECT_EQ(stat(*hero, c.stat), c.after);
    }
}

TEST_F(HeroCalculator, WaterEffectChanceBecomesItsStep) {
    // Both edges of each step are listed: 39 still gives 3 and 40 gives 5. Zero and negative
    // chances pass through unchanged, and from 200 on the step stays at 15.
    constexpr std::pair<int, int> kSteps[] = {{-5, -5}, {0, 0},   {1, 3},    {39, 3},   {40, 5},  {69, 5},  {70, 7},
                                              {99, 7},  {100, 9}, {129, 9},  {130, 11}, {159, 11}, {160, 13}, {189, 13},
                                              {190, 14}, {199, 14}, {200, 15}, {5000, 15}};
    for (const auto& [chance, step] : kSteps) {
        SCOPED_TRACE(chance);
        HeroObject* hero = makeHero({});
        hero->waterEffectChance.set(chance);
        HeroFinalConversions::convert(*hero);
        EXPECT_EQ(hero->waterEffectChance.get(), step);
    }
}

// The item lines try a speed of nothing, a middling one and one far above the cap, and the result
// must not move. The fixed 29 and 158 are the intervals the conversion table gives for speeds 139
// and 10.
TEST_F(HeroCalculator, HeroOfTypeSixAlwaysHasFixedAttackIntervals) {
    addHeroType(6, 1);
    addItemType(500, 11);
    for (const int speed : {0, 40, 500}) {
        SCOPED_TRACE(speed);
        HeroObject* hero = makeHero({.type = 6});
        wear(*hero, {.definition = 500, .cell = 12, .lines = {{160, speed}, {324, speed}}});
        ASSERT_TRUE(recompute(*hero, nullptr, true, nullptr, 1).isDone());
        EXPECT_EQ(stat(*hero, S::InnerAttackSpeed), 29);
        EXPECT_EQ(stat(*hero, S::OuterAttackSpeed), 158);
    }
}

// Pins the rounding of the percentage step, where a change in the order of operations or the
// number type could shift a result by one.
TEST_F(HeroCalculator, PercentageStepUsesAnIntegerProductAndSinglePrecision) {
    struct Case {
        int percent;
        int value;
        int result;
    };
    // The value grows by percent times value over 100, and the fraction is dropped after the sum,
    // not before. For -50% of 33 the product is -1650, the change -16.5 and the sum 16.5, which
    // gives 16; cutting the change to -16 first would give 17. With 200% of -10 the change is -20,
    // so the result is -30.
    constexpr Case kCases[] = {{0, 30, 30}, {50, 30, 45}, {-50, 33, 16}, {33, 10, 13}, {-100, 77, 0}, {200, -10, -30}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::to_string(c.percent) + "% of " + std::to_string(c.value));
        HeroObject* hero = makeHero({});
        hero->stat(S::Dodge).set(c.value);
        UpcState state;
        state.percentOf(PercentOf::Dodge) = c.percent;
        HeroFinalConversions::updatePer(*hero, state);
        EXPECT_EQ(stat(*hero, S::Dodge), c.result);
    }
}

// Shows the order of the run: the reset comes before the check of the hero's words. A hero that
// fails is therefore left with raw reset values, and callers must look at the status before using
// the stats.
TEST_F(HeroCalculator, FailedHeroCheckWordsLeaveTheResetValuesAndSaySo) {
    addHeroType(3, 3);
    addItemType(500, 11);
    HeroObject* hero = makeHero({});
    wear(*hero, {.definition = 500, .cell = 12, .lines = {{158, 500}}});
    hero->upc.set(777);
    // Adding one guarantees a word that differs from the stored one, whatever it was.
    hero->ck.set(hero->ck.get() + 1);
    const HeroUpcResult result = recompute(*hero);
    EXPECT_EQ(result.status, HeroUpcStatus::HeroCheckWordsFailed);
    EXPECT_FALSE(result.isDone());
    // The marker set above survives, so a failed run does not store a new upc.
    EXPECT_EQ(hero->upc.get(), 777);
    EXPECT_EQ(stat(*hero, S::MaxLife), 40);  // the item was not applied
    EXPECT_EQ(stat(*hero, S::MoveSpeed), 10);  // nor the final conversions
    EXPECT_EQ(stat(*hero, S::InnerAttackSpeed), 10);
}

TEST_F(HeroCalculator, RankedHeroesPassByTheirOwnRelation) {
    addHeroType(3, 3);
    HeroObject* ranked = makeHero({.role = HeroObject::kBattleRoleRanked});
    EXPECT_TRUE(recompute(*ranked).isDone());
    // Checksums are not the ranked relation.
    storeCheckWords(*ranked);
    // The same hero passed a moment ago; only its words were replaced by the checksums that other
    // heroes carry. The role decides which rule applies, and one kind of words does not stand in
    // for the other.
    EXPECT_EQ(recompute(*ranked).status, HeroUpcStatus::HeroCheckWordsFailed);
}

// Both gaps are reported through the status. The order matters here: the hero is made while the
// character still exists, and the character is dropped afterwards.
TEST_F(HeroCalculator, MissingHeroOrCharacterIsAStatusNotACrash) {
    EXPECT_EQ(GameClass::updateHeroUpc(*player, nullptr, nullptr, true, nullptr, 1).status, HeroUpcStatus::NoHero);
    HeroObject* hero = makeHero({});
    player->character.reset();
    EXPECT_EQ(recompute(*hero).status, HeroUpcStatus::NoCharacter);
    // A ranked opponent's cells are plain: no character needed.
    HeroObject* ranked = makeHero({.role = HeroObject::kBattleRoleRanked});
    EXPECT_TRUE(recompute(*ranked).isDone());
}

// An item that does not qualify is skipped without failing the run: the status is Done in all five
// cases, and just the life total tells them apart.
TEST_F(HeroCalculator, OnlyWornItemsWithGoodCheckWordsAndKnownDefinitionsApply) {
    addHeroType(3, 3);
    addItemType(500, 11);
    struct Case {
        const char* name;
        int state;
        bool tamper;
        int definition;
        int life;
    };
    // State 1 is worn, and its line gives 40 + 100 = 140. Definition 501 is not registered, so
    // that item has intact check words but nothing to look up.
    constexpr Case kCases[] = {
        {"worn", 1, false, 500, 140},
        {"in the bag", 0, false, 500, 40},
        {"in a slot", 11, false, 500, 40},
        {"bad check words", 1, true, 500, 40},
        {"unknown definition", 1, false, 501, 40},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        HeroObject* hero = makeHero({});
        ItemObject* item = wear(*hero, {.definition = c.definition, .state = c.state, .cell = 12, .lines = {{158, 100}}});
        // Flipping the lowest bit changes the word for certain, while the item's other cells stay
        // as they were.
        if (c.tamper) item->ck4.set(item->ck4.get() ^ 1u);
        ASSERT_TRUE(recompute(*hero).isDone());
        EXPECT_EQ(stat(*hero, S::MaxLife), c.life);
    }
}

// The table is a second copy of the layouts, written out by hand, to compare with covers.
TEST_F(HeroCalculator, BattleArraysCoverTheirFiveSlots) {
    constexpr int kCovered[7][5] = {{1, 2, 3, 7, 9}, {1, 4, 5, 6, 9}, {3, 4, 5, 6, 9}, {2, 3, 5, 8, 9},
                                    {2, 5, 7, 8, 9}, {1, 2, 3, 5, 8}, {2, 4, 5, 6, 8}};
    // Both loops run one past each end, so arrays 0 and 8 and slots 0 and 10 are shown to cover
    // nothing.
    for (int array = 0; array <= 8; ++array) {
        for (int slot = 0; slot <= 10; ++slot) {
            bool expected = false;
            if (array >= 1 && array <= 7) {
                for (const int covered : kCovered[array - 1]) expected = expected || covered == slot;
            }
            EXPECT_EQ(BattleArrays::covers(array, slot), expected) << "array " << array << " slot " << slot;
        }
    }
}

// Squad heroes draw on the player's card slots and active array, ranked heroes on the opponent's
// items and array. The line values 100, 1000, 3000 and 7 differ in size so that a wrongly applied
// item can be told from the total.
TEST_F(HeroCalculator, BattleArrayItemsReachOnlyCoveredSquadAndRankedHeroes) {
    addHeroType(3, 3);
    addItemType(500, 11);
    addItemType(305, 305);
    testsupport::writeStat(character(), 113, 1);  // active array 1: slots 1, 2, 3, 7, 9
    player->opponentArray.set(2);                 // slots 1, 4, 5, 6, 9
    player->cardSlots.pushBack(makeItem({.definition = 500, .state = 11, .cell = 3, .lines = {{158, 100}}}));
    player->cardSlots.pushBack(makeItem({.definition = 500, .state = 1, .cell = 4, .lines = {{158, 1000}}}));
    // This item and the one before must add nothing: the one before has state 1 instead of 11, and
    // this one has the right state but a definition of type 305.
    player->cardSlots.pushBack(makeItem({.definition = 305, .state = 11, .cell = 5, .lines = {{158, 3000}}}));
    player->opponentItems.pushBack(makeItem({.definition = 500, .state = 11, .cell = 1, .lines = {{158, 7}}}, true));
    struct Case {
        const char* name;
        int role;
        int slot;
        int life;
    };
    // Slots 4 and 7 separate the two arrays: 7 lies in array 1 but not in 2, and 4 in array 2 but
    // not in 1. Using the wrong array would therefore swap the results. The ranked hero's 47 is 40
    // + 7.
    constexpr Case kCases[] = {
        {"squad hero in a covered slot", HeroObject::kBattleRoleSquad, 7, 140},
        {"squad hero outside the array", HeroObject::kBattleRoleSquad, 4, 40},
        {"squad hero not in the squad", HeroObject::kBattleRoleSquad, 0, 40},
        {"owned hero in a covered slot", 0, 7, 40},
        {"monster in a covered slot", 7, 7, 40},
        {"ranked hero in the opponent's array", HeroObject::kBattleRoleRanked, 4, 47},
        {"ranked hero outside it", HeroObject::kBattleRoleRanked, 7, 40},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        HeroObject* hero = makeHero({.slot = c.slot, .role = c.role});
        ASSERT_TRUE(recompute(*hero).isDone());
        EXPECT_EQ(stat(*hero, S::MaxLife), c.life);
    }
}

// Keeps one calculator for both runs, so a verdict remembered from the first would show up as 140
// again in the second.
TEST_F(HeroCalculator, OneCalculatorVerifiesTheWornItemsAgainOnEveryRecompute) {
    addHeroType(3, 3);
    addItemType(500, 11);
    HeroObject* hero = makeHero({});
    ItemObject* item = wear(*hero, {.definition = 500, .state = 1, .cell = 12, .lines = {{158, 100}}});
    GameClass calculator;
    calculator.setPlayer(player.get());
    ASSERT_EQ(calculator.recompute(*hero, nullptr, true, nullptr, 3), HeroUpcStatus::Done);
    EXPECT_EQ(stat(*hero, S::MaxLife), 140);
    item->ck4.set(item->ck4.get() ^ 1u);
    ASSERT_EQ(calculator.recompute(*hero, nullptr, true, nullptr, 3), HeroUpcStatus::Done);
    EXPECT_EQ(stat(*hero, S::MaxLife), 40);
}

/// Rewrites the first line's value through its accessor and seals the item again.
void rewriteLine(ItemObject& item, CharObject& character, int value) {
    // The sentinel would mean the accessor refused the write. Code 11 is the value of the item's
    // first line.
    EXPECT_NE(testsupport::writeItem(item, &character, 11, value), kGuardSentinel);
    // Both words are computed again from the changed item. The table below shows that a ck which
    // no longer fits is enough to make the item count for nothing.
    item.ck.set(static_cast<std::uint32_t>(getItemCk2(&item)));
    item.ck4.set(static_cast<std::uint32_t>(getItemCk4(&item)));
}

// Separates lawful changes from raw ones. A rewrite that is sealed again applies with its new
// value, 40 + 250 = 290, while a cell written directly costs the item its whole bonus, not just
// the changed part.
TEST_F(HeroCalculator, ChangesToAWornItemBetweenRecomputesAreSeenAndTamperingIsCaught) {
    addHeroType(3, 3);
    addItemType(500, 11);
    struct Case {
        const char* name;
        // A plain function pointer is enough, because the lambdas in the table capture nothing.
        void (*change)(ItemObject&, CharObject&);
        int life;  ///< 40 of its own, plus the line when the item still applies
    };
    const Case kCases[] = {
        {"untouched", [](ItemObject&, CharObject&) {}, 140},
        {"line rewritten and resealed", [](ItemObject& item, CharObject& owner) { rewriteLine(item, owner, 250); }, 290},
        {"line cell written straight", [](ItemObject& item, CharObject&) { item.i[0].set(item.i[0].get() + 7); }, 40},
        {"tier cell written straight", [](ItemObject& item, CharObject&) { item.c.set(item.c.get() + 7); }, 40},
        {"source mark written straight", [](ItemObject& item, CharObject&) { item.m.set(2); }, 40},
        {"second check word written", [](ItemObject& item, CharObject&) { item.ck.set(item.ck.get() + 1u); }, 40},
        {"taken off", [](ItemObject& item, CharObject&) { item.e.set(0); }, 40},
        {"rewritten, then put back",
         [](ItemObject& item, CharObject& owner) {
             rewriteLine(item, owner, 250);
             rewriteLine(item, owner, 100);
         },
         140},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        HeroObject* hero = makeHero({});
        ItemObject* item = wear(*hero, {.definition = 500, .state = 1, .cell = 12, .lines = {{158, 100}}});
        // Two good runs first, so the item has already been accepted when the change comes.
        for (int run = 0; run < 2; ++run) {
            ASSERT_TRUE(recompute(*hero).isDone());
            ASSERT_EQ(stat(*hero, S::MaxLife), 140);
        }
        c.change(*item, character());
        ASSERT_TRUE(recompute(*hero).isDone());
        EXPECT_EQ(stat(*hero, S::MaxLife), c.life);
        // The verdict of a changed item is not kept from its first recompute either.
        ASSERT_TRUE(recompute(*hero).isDone());
        EXPECT_EQ(stat(*hero, S::MaxLife), c.life);
    }
}

// The check of a skill definition must be made anew in each run. The middle result is exactly 40,
// so a definition that fails gives nothing at all, neither the old 100 nor the new 900.
TEST_F(HeroCalculator, ASkillDefinitionChangedAfterARecomputeIsCheckedAgain) {
    addHeroType(3, 3);
    SkillObjectOpen* skill = addSkill(12001, 0, 10, {{158, 100, 10}});
    HeroObject* hero = makeHero({});
    learn(*hero, 12001, 1);
    ASSERT_TRUE(recompute(*hero).isDone());
    const int withSkill = stat(*hero, S::MaxLife);
    // Makes sure the skill did count, or the later drop to 40 would prove nothing.
    ASSERT_GT(withSkill, 40);
    skill->v[0].set(900);  // written straight: no longer matches its static check
    ASSERT_TRUE(recompute(*hero).isDone());
    EXPECT_EQ(stat(*hero, S::MaxLife), 40);
    reseal(*skill);
    ASSERT_TRUE(recompute(*hero).isDone());
    EXPECT_GT(stat(*hero, S::MaxLife), withSkill);
}

// The run itself changes points that the check words cover. It has to store new words afterwards,
// or its own correction would make the next run reject the hero.
TEST_F(HeroCalculator, CalculatorClearingPotentialPointsStoresFreshCheckWords) {
    addHeroType(3, 3);
    // Ranked heroes follow a different check rule from the others, so the words must be renewed in
    // the form that fits the role.
    for (const int role : {0, HeroObject::kBattleRoleSquad, HeroObject::kBattleRoleRanked}) {
        SCOPED_TRACE(role);
        // Level 1 holds five points; six are all cleared, and a negative one is raised to 0.
        HeroObject* hero = makeHero({.role = role, .points = {2, 2, 3, -1}});
        ASSERT_TRUE(recompute(*hero).isDone());
        for (const auto& points : hero->potentialPoints) EXPECT_EQ(points.get(), 0);
        EXPECT_TRUE(UpcCheckWords::heroPasses(*hero));
        EXPECT_TRUE(recompute(*hero).isDone()) << "locked out at the next recomputation";
    }
}

// Negative hero types (-1 and -5) mark withdrawn skills. Removing 11001 moves 11002 into its
// place, so a loop that then steps on would leave 11002 behind.
TEST_F(HeroCalculator, WithdrawnSkillsAreRemovedSafelyAndTheHeroStaysLoadable) {
    addHeroType(3, 3);
    addSkill(11001, -1, 10, {{158, 1000, 0}});
    addSkill(11002, -5, 10, {{158, 2000, 0}});
    addSkill(11003, 0, 10, {{158, 100, 0}});
    HeroObject* hero = makeHero({});
    learn(*hero, 11001, 1);
    learn(*hero, 11002, 1);  // right after another withdrawn one: a careless loop skips it
    learn(*hero, 11003, 1);
    ASSERT_TRUE(recompute(*hero).isDone());
    // Must stop the test on failure, since the next line reads index 0.
    ASSERT_EQ(hero->skills.size(), 1u);
    EXPECT_EQ(hero->skills[0]->a.get(), 11003);
    // 40 + 100 from skill 11003; the 1000 and 2000 of the removed skills must not have been added
    // before they went.
    EXPECT_EQ(stat(*hero, S::MaxLife), 140);
    EXPECT_TRUE(UpcCheckWords::heroPasses(*hero));
    EXPECT_TRUE(recompute(*hero).isDone());
}

TEST_F(HeroCalculator, WithdrawnSkillsStayUntilARunThatBuildsSkills) {
    addHeroType(3, 3);
    addSkill(11001, -1, 10, {{158, 1000, 0}});
    HeroObject* hero = makeHero({});
    learn(*hero, 11001, 1);
    // The false turns skill building off, so the list keeps its entry and the withdrawn skill
    // still adds its 1000 to the 40.
    ASSERT_TRUE(recompute(*hero, nullptr, false).isDone());
    EXPECT_EQ(hero->skills.size(), 1u);
    EXPECT_EQ(stat(*hero, S::MaxLife), 1040);  // treated like a skill for any hero
}

// These members just decode a cell by its code. For a ranked hero the level is stored as it is,
// which the direct read of l confirms.
TEST_F(HeroCalculator, DecodingMembersTakeNoCheckAndReadRankedCellsPlain) {
    HeroObject* owned = makeHero({.level = 37, .grade = 4});
    HeroObject* ranked = makeHero({.level = 52, .role = HeroObject::kBattleRoleRanked});
    GameClass calculator;
    calculator.setPlayer(player.get());
    EXPECT_EQ(calculator.hsxxxxxxxxxxxxt(31, owned, &character(), 0, 0, nullptr), 37);
    EXPECT_EQ(calculator.hsxxxxxxxxxxxxt(49, owned, &character(), 0, 0, nullptr), 4);
    EXPECT_EQ(calculator.hsxxxxxxxxxxxxt(31, ranked, &character(), 0, 0, nullptr), 52);
    EXPECT_EQ(ranked->l.get(), 52);
    // Codes the hero decoder does not know give the sentinel, not 0, so a caller can tell them
    // from a cell that holds zero.
    for (const int code : {11, 32, 51, 99, 211}) {
        EXPECT_EQ(calculator.hsxxxxxxxxxxxxt(code, owned, &character(), 0, 0, nullptr), kGuardSentinel) << code;
    }
    // Codes mean something else for items: 31 is a hero's level but the code of an item's first
    // line, and 11 is that line's value although the hero decoder rejects it.
    ItemObject* item = makeItem({.definition = 500, .tier = 3, .lines = {{158, 40}}});
    EXPECT_EQ(calculator.gxxxxxxxxxxxxt(50, item, &character()), 3);
    EXPECT_EQ(calculator.gxxxxxxxxxxxxt(31, item, &character()), 158);
    EXPECT_EQ(calculator.gxxxxxxxxxxxxt(11, item, &character()), 40);
    EXPECT_EQ(calculator.gxxxxxxxxxxxxt(51, item, &character()), kGuardSentinel);
}

TEST_F(HeroCalculator, ResistanceLinesAreDebugLevelOnly) {
    addHeroType(3, 3);
    HeroObject* hero = makeHero({});
    // The capture must exist before the recompute to see its output.
    engine::LogCapture capture;
    ASSERT_TRUE(recompute(*hero).isDone());
    int lines = 0;
    for (const engine::LogLine& line : capture.lines()) {
        // Searching backwards from position 0 can match just at the start, so this is a prefix
        // test, and other log output is passed over.
        if (line.text.rfind("kkkhang = ", 0) != 0) continue;
        ++lines;
        EXPECT_EQ(line.level, engine::LogLevel::Debug);
    }
    EXPECT_EQ(lines, 5);
    // Resistance number, then value; -25 agrees with Resistance2 in the golden table.
    EXPECT_TRUE(capture.contains("kkkhang = 2 -25"));
}

}  // namespace
