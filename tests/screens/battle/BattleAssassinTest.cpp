// An assassin mission on its training map, which has no battle timer: the target comes on
// the training clock's 30-second marks, and its fall ends the mission for the board to pay.
#include <gtest/gtest.h>

#include "core/Checksums.h"
#include "engine/Clock.h"
#include "screens/battle/BattleFixture.h"

namespace {

constexpr int kTarget = 102;
constexpr int kMissionMap = 22;
constexpr int kAssassinKind = 3;

class BattleAssassin : public battletest::BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        squadHero_ = giveHero({.type = 1, .serial = 41, .slot = 1, .level = 20});
    }
    game::MapClass& map() const { return *battle().getMap(); }
    /// Ticks of the battle clock, the device clock moving on with them, until the target
    /// stands on the map; the ticks it took, or -1 after `most`.
    int ticksUntilTarget(int most) {
        for (int tick = 1; tick <= most && shownBattle() && !battle().isLeaving(); ++tick) {
            engine::Clock::advance(1.0);
            battle().updateSecond(1.0f);
            if (target()) return tick;
        }
        return -1;
    }
    game::MonterObject* target() const {
        for (game::MonterObject* unit : map().enemyUnits)
            if (unit->hero && unit->hero->battleRole.get() == kAssassinKind) return unit;
        return nullptr;
    }
    game::MonterObject* squadUnit() const {
        for (game::MonterObject* unit : map().playerUnits)
            if (unit->hero == squadHero_) return unit;
        return nullptr;
    }
    void takeMission(int map) {
        character().stt.set(kTarget);
        character().stv.set(map);
        character().sti.set(0);
        resealCharacter();
        player().battleTimer.set(0);
    }

    game::HeroObject* squadHero_ = nullptr;
};

TEST_F(BattleAssassin, TheTargetComesOnTheTrainingClockAndItsFallEndsTheMission) {
    takeMission(kMissionMap);
    ASSERT_NE(enterBattle(kMissionMap), nullptr);
    ASSERT_EQ(battle().getWorld()->t.get(), 3) << "a training map";
    const int ticks = ticksUntilTarget(600);
    ASSERT_GT(ticks, 0) << "ten minutes on the mission's map bring the target";
    EXPECT_EQ(ticks % 30, 0) << "on a 30-second mark";
    EXPECT_EQ(target()->hero->a.get(), kTarget);

    game::MonterObject* fallen = target();
    fallen->life.set(0);
    ASSERT_NE(squadUnit(), nullptr);
    battle().monterIsDied(squadUnit()->unitId.get(), squadUnit(), fallen, true);
    EXPECT_EQ(character().stt.get(), -1) << "the board now pays";
    EXPECT_TRUE(game::checkWordsHold(character()));
}

TEST_F(BattleAssassin, AnotherTrainingMapNeverBringsTheTarget) {
    takeMission(24);
    ASSERT_NE(enterBattle(kMissionMap), nullptr);
    EXPECT_EQ(ticksUntilTarget(600), -1);
    EXPECT_EQ(character().stt.get(), kTarget);
}

}  // namespace
