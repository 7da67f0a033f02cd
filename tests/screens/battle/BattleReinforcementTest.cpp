// Reinforcements on a map whose world names a monster: the battle clock fills the enemy side
// up to one more than the squad (at most five) and keeps it filled; other maps get none.
#include <gtest/gtest.h>

#include <string>

#include "core/HeroObject.h"
#include "core/MonterObject.h"
#include "core/WorldObject.h"
#include "engine/Clock.h"
#include "screens/battle/BattleFixture.h"

namespace {

constexpr int kBattlefield = 36;
constexpr int kBattlefieldMonster = 104;

class BattleReinforcement : public battletest::BattleFixture {
protected:
    void giveSquad(int count) {
        for (int k = 0; k < count; ++k)
            giveHero({.type = 1 + k, .serial = 61 + k, .slot = 1 + k, .level = 30});
    }
    game::MapClass& map() const { return *battle().getMap(); }
    /// Clock ticks with the device clock moving on; no frames run, so nobody attacks.
    void tick(int count) {
        for (int k = 0; k < count && shownBattle() && !battle().isLeaving(); ++k) {
            engine::Clock::advance(1.0);
            battle().updateSecond(1.0f);
        }
    }
    int reinforcements() const {
        int count = 0;
        for (const game::MonterObject* unit : map().enemyUnits)
            if (unit->hero && unit->hero->a.get() == kBattlefieldMonster) ++count;
        return count;
    }
};

struct SquadCase {
    int squad;
    std::size_t side;
};

class BattleReinforcementCap : public BattleReinforcement, public ::testing::WithParamInterface<SquadCase> {};

TEST_P(BattleReinforcementCap, FillsTheSideToOneMoreThanTheSquadAndKeepsItSo) {
    const SquadCase c = GetParam();
    giveSquad(c.squad);
    player().battleTimer.set(0);
    ASSERT_NE(enterBattle(kBattlefield), nullptr);
    ASSERT_EQ(battle().getWorld()->r.get(), kBattlefieldMonster);
    ASSERT_TRUE(map().enemyUnits.empty()) << "the battlefield builds no line-up";

    // One in every three ticks at most: a first unit by the second tick.
    tick(2);
    EXPECT_EQ(map().enemyUnits.size(), 1u);
    tick(3 * static_cast<int>(c.side) + 6);
    EXPECT_EQ(map().enemyUnits.size(), c.side) << "never beyond the cap";
    EXPECT_EQ(reinforcements(), static_cast<int>(c.side));
    for (const game::MonterObject* unit : map().enemyUnits) {
        const int kind = unit->hero->battleRole.get();
        EXPECT_TRUE(kind == 1 || kind == 2) << kind;
    }

    map().removeHeroEp(map().enemyUnits.at(0), true);
    tick(3);
    EXPECT_EQ(map().enemyUnits.size(), c.side) << "a fallen unit is replaced";
}

// Five is the most, whatever the squad.
constexpr SquadCase kSquads[] = {{1, 2}, {2, 3}, {5, 5}};
INSTANTIATE_TEST_SUITE_P(Squads, BattleReinforcementCap, ::testing::ValuesIn(kSquads),
                         [](const ::testing::TestParamInfo<SquadCase>& info) {
                             return "Squad" + std::to_string(info.param.squad);
                         });

TEST_F(BattleReinforcement, AMapWithoutAMonsterGetsNone) {
    giveSquad(2);
    ASSERT_NE(enterBattle(50), nullptr);
    clearLineUp();
    ASSERT_EQ(battle().getWorld()->r.get(), 0);
    tick(30);
    EXPECT_TRUE(map().enemyUnits.empty());
}

}  // namespace
