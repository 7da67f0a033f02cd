// The heroes behind enemy, allied and AI units, and the AI heroes of both screens.
#include <set>

#include "battle/HeroClass.h"
#include "core/FieldCodes.h"
#include "core/GuardedCalls.h"
#include "core/SkillObject.h"
#include "core/SkillObjectOpen.h"
#include "engine/Random.h"
#include "screens/battle/BattleFixture.h"

namespace {

using battletest::BattleFixture;
using game::HeroRead;

// Calls the hero builder directly, with the battle as its delegate and a level 60 character behind
// it, and reads the finished hero through the guarded reads.
class HeroBuilder : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        giveCharacter(60);
        ASSERT_NE(enterBattle(50), nullptr);
        builder_.setDelegate(&battle());
        builder_.setPlayer(&player());
        // Caps of ten lie above the rebirths and bonuses expected here, at most 3 and 2, so they
        // take effect only in the test that lowers them.
        player().potentialMax1.set(10);
        player().potentialMax2.set(10);
    }
    int read(int code, game::HeroObject* hero) { return game::GuardedReads(battle(), &character()).hero(code, hero); }
    // The slot defaults to 1, which is taken as given. Slot 0 asks the builder to look for a free
    // one.
    game::HeroObject* build(int type, int level, int kind, int slot = 1) {
        return builder_.buildHero(type, level, kind, nullptr, nullptr, slot);
    }
    /// The fixed first skill of type 131, with a definition we choose.
    game::SkillObjectOpen& fixedSkill(int damageKind, int maxLevel) {
        // Registered under the fixed key 10008, so a second call replaces the first definition. It
        // has to run before build(131, ...), which looks the skill up.
        game::SkillObjectOpen* definition = game::SkillObjectOpen::create();
        definition->i.set(10008);
        definition->u[0].set(damageKind);
        definition->m.set(maxLevel);
        player().skillDefs.setObject(10008, definition);
        return *definition;
    }

    game::HeroClass builder_;
};

TEST_F(HeroBuilder, LevelCapUpgradesAndSkillsFollowTheKind) {
    struct Case {
        int kind;
        int asked;
        int level;
        int rebirths;
        int bonus;
        bool skills;
    };
    // Rebirths and bonuses depend on level and kind: kind 3 has none at 44 and gets 3 and 2 at 45,
    // while kind -50 has none even at 100. Skills start at level 5 for kind 4 and at 30 for kind
    // 2, and kinds 1 and -1 have none even at 50.
    constexpr Case kCases[] = {
        {10, 100, 60, 3, 2, true},  // capped at the character's level
        {-50, 100, 100, 0, 0, true},  // the divine beast keeps its level
        {4, 4, 4, 0, 0, false},     {4, 5, 5, 0, 0, true},  {4, 34, 34, 0, 0, true}, {3, 44, 44, 0, 0, true},
        {3, 45, 45, 3, 2, true},    {1, 50, 50, 0, 0, false}, {-1, 50, 50, 0, 0, false}, {2, 29, 29, 0, 0, false},
        {2, 30, 30, 0, 0, true},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " at " << c.asked);
        game::HeroObject* hero = build(1, c.asked, c.kind);
        ASSERT_NE(hero, nullptr);
        EXPECT_EQ(read(HeroRead::Level, hero), c.level);
        EXPECT_EQ(read(HeroRead::Rebirths, hero), c.rebirths);
        EXPECT_EQ(read(HeroRead::BonusValue1, hero), c.bonus);
        EXPECT_EQ(read(HeroRead::BonusValue2, hero), c.bonus);
        EXPECT_EQ(hero->skills.empty(), !c.skills);
        EXPECT_EQ(hero->battleRole.get(), c.kind);
        EXPECT_TRUE(game::checkWordsHold(*hero));
        // The grade is tested as a range from 4 to 7 and not against the table.
        const int grade = read(HeroRead::Grade, hero);
        EXPECT_TRUE(grade >= 4 && grade <= 7) << grade;
    }
}

// Under the fixture's caps of ten a kind 10 hero at level 60 has 3 rebirths and bonuses of 2 and
// 2. Here the first cap holds the rebirths at 1 and the second holds the second bonus at 0, while
// the first bonus stays 2.
TEST_F(HeroBuilder, TheRecordsCapsBoundRebirthsAndSecondBonus) {
    player().potentialMax1.set(1);
    player().potentialMax2.set(0);
    game::HeroObject* hero = build(1, 90, 4);
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(read(HeroRead::Level, hero), 60);
    EXPECT_EQ(read(HeroRead::Rebirths, hero), 1);
    EXPECT_EQ(read(HeroRead::BonusValue1, hero), 2);
    EXPECT_EQ(read(HeroRead::BonusValue2, hero), 0);
}

// The points come to five a level. At level 1 damage kind 0 splits 5 into 1, 1 and 3; at level 20
// kind 188 splits 100 into 25 and 75 and leaves the first potential at 0.
TEST_F(HeroBuilder, PotentialPointsSplitByTheFirstSkillsDamageKind) {
    fixedSkill(0, 1);
    game::HeroObject* outer = build(131, 1, 3);
    ASSERT_NE(outer, nullptr);
    ASSERT_FALSE(outer->skills.empty());
    EXPECT_EQ(outer->skills[0]->a.get(), 10008);
    EXPECT_EQ(outer->potentialPoints[0].get(), 1);
    EXPECT_EQ(outer->potentialPoints[1].get(), 1);
    EXPECT_EQ(outer->potentialPoints[2].get(), 3);
    EXPECT_EQ(outer->skills[0]->b.get(), 1) << "one level to spend at level 1";

    // A maximum of 99 is out of reach, so what holds the first skill at 20 or below is the points
    // and not its definition.
    fixedSkill(188, 99);
    game::HeroObject* inner = build(131, 20, 3);
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->potentialPoints[3].get(), 25);
    EXPECT_EQ(inner->potentialPoints[2].get(), 75);
    EXPECT_EQ(inner->potentialPoints[0].get(), 0);
    // How the levels spread over the skills is not fixed by this test, so it checks bounds instead
    // of exact values.
    int spent = 0;
    for (const game::SkillObject* skill : inner->skills) spent += skill->b.get();
    EXPECT_GE(spent, 1);
    EXPECT_LE(inner->skills[0]->b.get(), 20) << "twenty points at level 20, nothing more";
}

TEST_F(HeroBuilder, SlotZeroTakesAFreeSlotOnTheKindsSideOrNone) {
    // Fills slots 1 to 8 on the enemy side, which leaves 9 as the one answer for the next hero.
    for (int slot = 1; slot <= 8; ++slot) player().opponentHeroes.pushBack(build(1, 10, 1, slot));
    game::HeroObject* last = build(1, 10, 10, 0);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->i.get(), 9);
    // buildHero() only returns the hero. Its slot counts as taken once the hero is in the list.
    player().opponentHeroes.pushBack(last);
    // A full side still yields a hero, but with slot 0, so a caller has to look at the slot and
    // not only for null.
    game::HeroObject* none = build(1, 10, 10, 0);
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->i.get(), 0) << "a full side";
    game::HeroObject* ally = build(1, 10, -1, 0);
    ASSERT_NE(ally, nullptr);
    EXPECT_GE(ally->i.get(), 1) << "the player's side is free";
    // Done by hand, because this fixture has no TearDown() of its own to empty the list.
    player().opponentHeroes.clear();
}

TEST_F(HeroBuilder, AiLevelsComeFromTheGivenLevelOrTheBand) {
    struct Case {
        int level;
        int characterLevel;
        int low;
        int high;
    };
    // A given level is used first: 12 draws from 7 to 12 and 9 stays 9. Level 0 falls back to a
    // band around the character's level, such as 20 to 39 for 30, and for 120 the band ends at
    // 120.
    constexpr Case kCases[] = {{12, 60, 7, 12}, {9, 60, 9, 9}, {0, 100, 85, 99}, {0, 30, 20, 39}, {0, 120, 105, 120}};
    engine::Random::seed(7);
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.level << " at " << c.characterLevel);
        std::set<int> seen;
        for (int k = 0; k < 300; ++k) seen.insert(game::HeroClass::aiLevel(c.level, c.characterLevel));
        // In 300 draws from a fixed seed the lowest level has to turn up, while the highest is
        // tested as a bound that may not be passed.
        EXPECT_EQ(*seen.begin(), c.low);
        EXPECT_LE(*seen.rbegin(), c.high);
    }
}

TEST_F(HeroBuilder, TheBattleScreenPlacesAiHeroesAndTheCityQueuesThem) {
    // This fixture does not clear the line-up, so the new units are counted from whatever already
    // stands on the map.
    const std::size_t before = battle().getMap()->enemyUnits.size();
    battle().addAIToPhoban(3, 0, 4, 40);
    ASSERT_EQ(battle().getMap()->enemyUnits.size(), before + 3);
    for (std::size_t k = before; k < before + 3; ++k) {
        const game::HeroObject* hero = battle().getMap()->enemyUnits[k]->hero;
        ASSERT_NE(hero, nullptr);
        EXPECT_TRUE(hero->a.get() >= 1 && hero->a.get() <= 35);
        EXPECT_EQ(hero->battleRole.get(), 4);
    }
    // A count of zero is accepted and adds no unit.
    battle().addAIToPhoban(0, 0, 4, 40);
    EXPECT_EQ(battle().getMap()->enemyUnits.size(), before + 3);
}

}  // namespace
