// The squad's guarded averages from character level 50, and enemy heroes weakened
// toward them when their stats are computed.
#include <vector>

#include "battle/SquadAverages.h"
#include "core/Checksums.h"
#include "core/MonterObject.h"
#include "engine/Random.h"
#include "screens/battle/BattleFixture.h"

namespace {

using battletest::BattleFixture;

// One hero of a case. Since attack goes into both InnerAttack and OuterAttack, a hero counts with
// twice this number in the attack average: 500 here gives 1000.
struct Member {
    int level;
    int grade;
    int attack;  // inner and outer each
    int life;
};

class SquadAveragesTest : public BattleFixture {
protected:
    // The base set-up must run first, and a character has to exist before the battle is entered.
    // The fatal assert keeps the test bodies from running without a battle screen.
    void SetUp() override {
        BattleFixture::SetUp();
        giveCharacter(60);
        ASSERT_NE(enterBattle(50), nullptr);
    }
    /// Squad units on the player's side with the given heroes.
    void squad(int characterLevel, const std::vector<Member>& members) {
        // Each call replaces the character and the unit list, so the cases of one test don't mix.
        // Serials run on through nextSerial_, which gives each hero its own even across calls.
        giveCharacter(characterLevel);
        units_.clear();
        for (const Member& m : members) {
            game::HeroObject* hero =
                giveHero({.type = 1, .serial = nextSerial_++, .slot = 0, .level = m.level, .grade = m.grade});
            hero->battleRole.set(game::HeroObject::kBattleRoleSquad);
            hero->stat(game::HeroStat::InnerAttack).set(m.attack);
            hero->stat(game::HeroStat::OuterAttack).set(m.attack);
            hero->stat(game::HeroStat::MaxLife).set(m.life);
            game::MonterObject* unit = game::MonterObject::create();
            unit->hero = hero;
            units_.pushBack(unit);
        }
    }
    void update() { averages_.update(battle(), &character(), units_); }
    // An enemy hero with fixed stats. The check word is computed last, from the hero as it then
    // stands, because weaken() leaves a hero alone when its word doesn't match.
    game::HeroObject* enemy(int kind, int attack, int life) {
        game::HeroObject* hero = giveHero({.type = 2, .serial = nextSerial_++, .level = 60});
        hero->battleRole.set(kind);
        hero->stat(game::HeroStat::InnerAttack).set(attack);
        hero->stat(game::HeroStat::OuterAttack).set(attack);
        hero->stat(game::HeroStat::MaxLife).set(life);
        hero->upc.set(game::getUpcCk(hero));
        return hero;
    }

    game::SquadAverages averages_;
    engine::RefVector<game::MonterObject> units_;
    int nextSerial_ = 900;
};

// The cases sit in pairs on either side of a limit. With all heroes at level 60, a level 85
// character (25 above) still has averages and a level 86 one (26 above) has none. The heroes of
// the level 100 cases are at 90, so that the level gap doesn't decide those.
TEST_F(SquadAveragesTest, ComeIntoForceByCharacterLevelSquadSizeAndGrades) {
    struct Case {
        const char* name;
        int characterLevel;
        std::vector<Member> members;
        bool inForce;
    };
    const Member strong{60, 7, 500, 8000};
    const Member weak{60, 6, 300, 4000};
    const std::vector<Case> kCases = {
        {"level 49", 49, {strong, strong}, false},
        {"level 50, one hero", 50, {strong}, true},
        {"three weak of four at 60", 60, {strong, weak, weak, weak}, true},
        {"four weak at 60", 60, {weak, weak, weak, weak}, false},
        {"a hero 25 below", 85, {{60, 7, 500, 8000}, strong, strong, strong}, true},
        {"a hero 26 below", 86, {{60, 7, 500, 8000}, strong, strong, strong}, false},
        {"three heroes at 75", 75, {strong, strong, strong}, false},
        {"four with two weak at 75", 75, {strong, strong, weak, weak}, true},
        {"four at 100", 100, {{90, 7, 1, 1}, {90, 7, 1, 1}, {90, 7, 1, 1}, {90, 7, 1, 1}}, false},
        {"five with one weak at 100", 100, {{90, 7, 1, 1}, {90, 7, 1, 1}, {90, 7, 1, 1}, {90, 7, 1, 1}, {90, 5, 1, 1}}, true},
        {"no heroes", 60, {}, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // The same averages_ serves all cases, so a case out of force that follows one in force
        // also shows that the old averages are cleared to zero and still pass their own check.
        squad(c.characterLevel, c.members);
        update();
        EXPECT_EQ(averages_.isInForce(), c.inForce);
        EXPECT_TRUE(averages_.isConsistent());
        if (!c.inForce) {
            EXPECT_EQ(averages_.averageAttack.get() + averages_.averageHealth.get(), 0);
        }
    }
    // A strong hero brings 500 + 500 = 1000 attack and a weak one 300 + 300 = 600. Life is
    // averaged as it stands: (8000 + 4000) / 2 = 6000.
    squad(60, {strong, weak});
    update();
    EXPECT_EQ(averages_.averageAttack.get(), 800) << "(1000 + 600) / 2";
    EXPECT_EQ(averages_.averageHealth.get(), 6000);
}

TEST_F(SquadAveragesTest, TamperedAveragesAreNeitherRecomputedNorUsed) {
    squad(60, {{60, 7, 500, 8000}});
    update();
    ASSERT_TRUE(averages_.isInForce());
    // The value changes without its check word, so the averages no longer agree with themselves.
    // The squad is unchanged, and a recomputation would bring back 1000.
    averages_.averageAttack.set(10);
    update();
    EXPECT_EQ(averages_.averageAttack.get(), 10) << "left as it was";
    // Far above the averages in both attack and life, so unchanged stats can't be put down to a
    // lack of excess.
    game::HeroObject* hero = enemy(10, 5000, 90000);
    averages_.weaken(battle(), *hero);
    EXPECT_EQ(hero->stat(game::HeroStat::InnerAttack).get(), 5000);
    EXPECT_EQ(hero->stat(game::HeroStat::MaxLife).get(), 90000);
}

TEST_F(SquadAveragesTest, AStrongerEnemyLosesAShareOfItsExcessByKind) {
    squad(60, {{60, 7, 500, 8000}});  // averages 1000 attack, 8000 life
    update();
    ASSERT_TRUE(averages_.isInForce());
    struct Case {
        int kind;
        int attack;  // each value; the excess is 2 x attack - 1000
        int life;
        // For each of the two attack values. Together they lose at most a quarter of the excess
        // for kind 10 (2 x 125 of 1,000), half for kind 4 and all of it for kind 3.
        int mostAttackLoss;
        // The life excess is 18000 - 8000 = 10000, of which kind 10 loses at most a tenth, kind 4
        // a fifth and kind 3 the whole.
        int mostLifeLoss;
    };
    // 1,000 over: a boss loses up to 125 of each attack value; AI heroes 250, others 500.
    const Case kCases[] = {{10, 1000, 18000, 125, 1000}, {4, 1000, 18000, 250, 2000}, {3, 1000, 18000, 500, 10000}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.kind);
        // The size of the cut is drawn at random, so the checks are bounds and are repeated. Each
        // round needs a new enemy, because weaken() changes the hero it is given.
        for (int k = 0; k < 40; ++k) {
            game::HeroObject* hero = enemy(c.kind, c.attack, c.life);
            averages_.weaken(battle(), *hero);
            for (const game::HeroStat stat : {game::HeroStat::InnerAttack, game::HeroStat::OuterAttack}) {
                const int loss = c.attack - hero->stat(stat).get();
                EXPECT_GE(loss, 0);
                EXPECT_LE(loss, c.mostAttackLoss);
            }
            const int lifeLoss = c.life - hero->stat(game::HeroStat::MaxLife).get();
            EXPECT_GE(lifeLoss, 0);
            EXPECT_LE(lifeLoss, c.mostLifeLoss);
            EXPECT_EQ(hero->upc.get(), game::getUpcCk(hero)) << "a fresh check word";
        }
    }
    // 2 x 400 = 800 attack and 5000 life both lie under the averages of 1000 and 8000. Such a hero
    // is left as it is, not raised toward them.
    game::HeroObject* weaker = enemy(10, 400, 5000);
    averages_.weaken(battle(), *weaker);
    EXPECT_EQ(weaker->stat(game::HeroStat::InnerAttack).get(), 400);
    EXPECT_EQ(weaker->stat(game::HeroStat::MaxLife).get(), 5000);

    game::HeroObject* forged = enemy(10, 5000, 90000);
    forged->upc.set(forged->upc.get() + 1);
    averages_.weaken(battle(), *forged);
    EXPECT_EQ(forged->stat(game::HeroStat::InnerAttack).get(), 5000) << "its check word fails";
}

TEST_F(SquadAveragesTest, TheBattleScreenWeakensEnemyHeroesAsTheirStatsAreComputed) {
    game::HeroObject* hero = enemy(10, 1, 1);
    // The first call replaces the placeholder stats of 1 with computed ones and gives the measure
    // for the second call, which has the same arguments.
    battle().updateHeroUpc(hero, &player().squad, true, nullptr, nullptr, 1);
    const int attack = hero->stat(game::HeroStat::InnerAttack).get() + hero->stat(game::HeroStat::OuterAttack).get();
    const int life = hero->stat(game::HeroStat::MaxLife).get();
    // Makes sure that the attack lies well above the average of 2 set below; otherwise there would
    // be no excess to cut.
    ASSERT_GT(attack, 10);

    game::SquadAverages& averages = battle().getMap()->averages;
    averages.averageAttack.set(2);
    averages.averageHealth.set(2);
    // The check word has to be written along with the two values, or the averages would be ignored
    // as tampered.
    averages.averagesCheck.set(game::SquadAverages::check(2, 2));
    engine::Random::script(std::deque<int>(3, engine::Random::kMax));  // fractions of 1: the whole cut
    battle().updateHeroUpc(hero, &player().squad, true, nullptr, nullptr, 1);
    // Leftover scripted draws must not steer later random numbers.
    engine::Random::clearScript();
    EXPECT_LT(hero->stat(game::HeroStat::InnerAttack).get() + hero->stat(game::HeroStat::OuterAttack).get(), attack);
    EXPECT_LT(hero->stat(game::HeroStat::MaxLife).get(), life);
    EXPECT_EQ(hero->upc.get(), game::getUpcCk(hero));
}

}  // namespace
