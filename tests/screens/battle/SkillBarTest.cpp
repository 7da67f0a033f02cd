// The skill bar on the battle screen: what a turn shows, presses, the automatic choice of
// units that act by themselves, cooldowns, and the turns on the battle clock.
#include <gtest/gtest.h>

#include "core/HotroObject.h"
#include "engine/Random.h"
#include "screens/battle/AttackFixture.h"
#include "screens/battle/ControlSkillPlay.h"

namespace {

using battletest::AttackFixture;
using game::ControlSkillPlay;

constexpr int kDrawOne = 2147483647;  // a draw of 1.0: an index at the list's length
constexpr int kDrawZero = 0;

// The tests place units on the map, start a turn by hand and then drive the bar either by a press
// or by updateAuto, without waiting for the battle clock.
class SkillBar : public AttackFixture {
protected:
    ControlSkillPlay& bar() const { return *battle().getSkillBar(); }
    /// The turn of `unit` as the clock starts it.
    void startTurn(game::MonterObject* unit) {
        // The state a fresh turn has on the clock: 10 seconds, and -1 for no skill chosen yet.
        turnBar().turnSeconds.set(10);
        turnBar().turnSkill.set(-1);
        // Unit ids below 1 belong to the player's side and ids above 0 to the enemy's.
        turnBar().playerTurn.set(unit->unitId.get() < 1);
        bar().updateHero(unit);
    }
    float y(int button) const { return bar().button(button)->getPositionY(); }
    // Puts a buff on the unit without casting it. Just the id is filled in, which is what the
    // tests on repeated buffs need.
    void carry(game::MonterObject* unit, int skillId) {
        game::HotroObject* buff = game::HotroObject::create();
        buff->buffId.set(skillId);
        unit->buffs.pushBack(buff);
    }
    /// Shots of a skill id on the map, both sides.
    int shotsOf(int skillId) const {
        int count = 0;
        // Both lists are searched, so a test need not say which side fired. Each comparison adds 1
        // for a match and 0 otherwise.
        for (const auto* list : {&map().playerShots, &map().enemyShots})
            for (const game::FireObject* shot : *list) count += shot->skillId.get() == skillId;
        return count;
    }
};

// Buttons 1 to 5 are shown even when empty, marked by a slot index of -1, while button 6, kept for
// granted skills, stays hidden.
TEST_F(SkillBar, AHeroWithoutSkillsGetsTheBasicAttackAndEmptySlots) {
    game::MonterObject* own = unit(false, {100.0f, 200.0f});
    unit(true, {150.0f, 200.0f});
    startTurn(own);
    EXPECT_TRUE(bar().isActive());
    EXPECT_EQ(bar().button(0)->getPosition(), engine::Vec2(237.0f, 35.0f));
    EXPECT_TRUE(bar().slot(0).usable);
    for (int i = 1; i <= 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(y(i), 35.0f);
        EXPECT_EQ(bar().slot(i).slotIndex, -1);
        EXPECT_FALSE(bar().slot(i).usable);
    }
    EXPECT_FLOAT_EQ(y(6), ControlSkillPlay::kHiddenY);
    player().t00.set(true);
    // The acting unit's side comes first and its opponents second; tests of an enemy's turn pass
    // the lists the other way round.
    bar().updateAuto(map().playerUnits, map().enemyUnits, 9);
    EXPECT_EQ(turnBar().turnSkill.get(), 0) << "auto battle chose the basic attack";
    // Acting cuts the turn from 10 seconds to 3 and takes the buttons away.
    EXPECT_EQ(turnBar().turnSeconds.get(), 3);
    EXPECT_FLOAT_EQ(y(0), ControlSkillPlay::kHiddenY);
}

// The third argument of define is the group. Hidden skills keep their places on the bar: the
// visible one is learned third and stays in slot 3, with slots 1 and 2 reporting skill 0. All
// three are still queued for automatic use.
TEST_F(SkillBar, SkillsOfGroupZeroAndMinusFiveAreHiddenButAutoBattleCastsThem) {
    game::MonterObject* own = unit(false, {100.0f, 200.0f});
    unit(true, {150.0f, 200.0f});
    define(19300, 1, 0);
    define(19301, 1, -5);
    define(19302, 1, 500);
    learn(own, 19300);
    learn(own, 19301);
    learn(own, 19302);
    startTurn(own);
    EXPECT_EQ(bar().slot(1).skillId, 0);
    EXPECT_EQ(bar().slot(2).skillId, 0);
    EXPECT_EQ(bar().slot(3).skillId, 19302);
    EXPECT_EQ(dynamic_cast<engine::Sprite*>(bar().slot(3).button->getNormalImage())->getFrameName(), "skillicon19302.png");
    ASSERT_EQ(bar().getAttackQueue().size(), 3u);
    engine::Random::script({kDrawZero});
    bar().updateAuto(map().playerUnits, map().enemyUnits, 9);
    EXPECT_EQ(shotsOf(19300), 1);
    EXPECT_EQ(turnBar().turnSeconds.get(), 10) << "no button shows it, so the tick ends without a report";

    // The same draw of zero now yields the second skill, so the one just cast is no longer first
    // in line. Casting this one, of group -5, also starts the pause for granted skills.
    engine::Random::script({kDrawZero});
    bar().updateAuto(map().playerUnits, map().enemyUnits, 8);
    EXPECT_EQ(shotsOf(19301), 1);
    EXPECT_EQ(bar().getGrantedPause(), ControlSkillPlay::kGrantedPauseTicks);
}

// Two separate guards are met. The buff 19311 is on the caster already and is dropped when the
// queue is built; 19310 is queued, because its target is looked at just when it is about to be
// cast. The queue holds positions in the order of learning, so 0 stands for 19310.
TEST_F(SkillBar, ChargesAndBuffsAreNotRepeatedOnWhoCarriesThem) {
    game::MonterObject* enemy = unit(true, {100.0f, 200.0f});
    game::MonterObject* target = unit(false, {150.0f, 200.0f});
    define(19310, 30);
    define(19311, 20);
    define(19312, 1);
    learn(enemy, 19310);
    learn(enemy, 19311);
    learn(enemy, 19312);
    carry(enemy, 19311);
    carry(target, 19310);
    startTurn(enemy);
    EXPECT_EQ(bar().getSupportQueue(), std::vector<int>{0}) << "the carried buff is not queued";
    engine::Random::script({kDrawZero});
    bar().updateAuto(map().enemyUnits, map().playerUnits, 9);
    EXPECT_EQ(shotsOf(19312), 1) << "the charm was skipped and the attack went on the same tick";
    EXPECT_EQ(turnBar().turnSkill.get(), 19312);
}

// A draw of 1.0 over two entries gives index 2, one past the last valid index of 1. It has to fall
// back to entry 0 instead of reading beyond the list.
TEST_F(SkillBar, ADrawOnTheQueueLengthPicksTheFirstEntry) {
    game::MonterObject* enemy = unit(true, {100.0f, 200.0f});
    unit(false, {150.0f, 200.0f});
    define(19320, 1);
    define(19321, 1);
    learn(enemy, 19320);
    learn(enemy, 19321);
    startTurn(enemy);
    engine::Random::script({kDrawOne});
    bar().updateAuto(map().enemyUnits, map().playerUnits, 9);
    EXPECT_EQ(shotsOf(19320), 1);
    EXPECT_EQ(shotsOf(19321), 0);
}

TEST_F(SkillBar, AGrantedSkillIsOfferedByChanceExceptDuringThePause) {
    game::MonterObject* own = unit(false, {100.0f, 200.0f});
    unit(true, {150.0f, 200.0f});
    define(19330, 1);
    learn(own, 19330, 1, true);
    // Scripted before startTurn, since the chance is drawn while the bar is being filled. A draw
    // up to one half offers the granted skill.
    engine::Random::script({kDrawZero});
    startTurn(own);
    EXPECT_FLOAT_EQ(y(6), 35.0f);
    EXPECT_EQ(bar().slot(6).skillId, 19330);
    // The hero has learned nothing itself, so the numbering of granted entries starts at 0.
    EXPECT_EQ(bar().getAttackQueue(), std::vector<int>{0}) << "granted entries follow the hero's skills";

    engine::Random::script({kDrawOne});
    startTurn(own);
    EXPECT_FLOAT_EQ(y(6), ControlSkillPlay::kHiddenY) << "a draw above one half passes it over";

    // A buff of group -5: casting it is what sets the pause that the rest of the test relies on.
    define(19331, 20, -5);
    learn(own, 19331);
    startTurn(own);
    player().t00.set(true);
    bar().updateAuto(map().playerUnits, map().enemyUnits, 9);
    ASSERT_EQ(bar().getGrantedPause(), ControlSkillPlay::kGrantedPauseTicks);
    // Counted just before the turn starts, so that any draw made while filling the bar would show
    // as a difference.
    const long before = engine::Random::drawCount();
    startTurn(own);
    EXPECT_EQ(engine::Random::drawCount(), before) << "no draw while paused";
    EXPECT_FLOAT_EQ(y(6), ControlSkillPlay::kHiddenY);
    EXPECT_TRUE(bar().getAttackQueue().empty());
}

// Supports go before attacks. The queue shrinks to 2, 1 and 0 over three ticks, and the turn skill
// stays -1 because a buff does not end the turn. With the queue empty, the fourth tick attacks and
// the turn ends.
TEST_F(SkillBar, AnEnemyCastsOneNewBuffPerTickAndAttacksOnTheFourth) {
    game::MonterObject* enemy = unit(true, {100.0f, 200.0f});
    unit(false, {150.0f, 200.0f});
    for (const int id : {19340, 19341, 19342}) {
        define(id, 20);
        learn(enemy, id);
    }
    define(19343, 1);
    learn(enemy, 19343);
    startTurn(enemy);
    for (int tick = 1; tick <= 3; ++tick) {
        battle().updateTurn();
        EXPECT_EQ(turnBar().turnSkill.get(), -1) << tick;
        EXPECT_EQ(bar().getSupportQueue().size(), static_cast<std::size_t>(3 - tick));
    }
    EXPECT_EQ(enemy->mana.get(), 970) << "three buffs paid";
    battle().updateTurn();
    EXPECT_EQ(turnBar().turnSkill.get(), 19343);
    EXPECT_EQ(turnBar().turnSeconds.get(), 3);
    EXPECT_EQ(shotsOf(19343), 1);
}

// There is no enemy on the map, so the attack has nobody to hit. The turn must still end, or the
// clock would go on waiting for a choice.
TEST_F(SkillBar, TheBasicAttackEndsTheTurnEvenWhenItDidNotStart) {
    game::MonterObject* own = unit(false, {100.0f, 200.0f});
    startTurn(own);
    bar().menuSkillCallback(0);
    EXPECT_EQ(turnBar().turnSkill.get(), 0);
    EXPECT_EQ(turnBar().turnSeconds.get(), 3);
    EXPECT_FLOAT_EQ(y(0), ControlSkillPlay::kHiddenY);
}

TEST_F(SkillBar, AUnitFailingItsCheckWordsGetsNoBarAndPressesDoNothing) {
    game::MonterObject* first = unit(false, {100.0f, 200.0f});
    game::MonterObject* forged = unit(false, {100.0f, 300.0f});
    unit(true, {150.0f, 200.0f});
    // Gives the bar to a valid unit first, so the test shows that its buttons are cleared and not
    // left over for the refused one.
    startTurn(first);
    ASSERT_FLOAT_EQ(y(0), 35.0f);
    forged->hero->ck.set(forged->hero->ck.get() + 1);
    startTurn(forged);
    EXPECT_FALSE(bar().isActive());
    for (int i = 0; i < ControlSkillPlay::kButtonCount; ++i) EXPECT_FLOAT_EQ(y(i), ControlSkillPlay::kHiddenY) << i;
    // Both ways of acting are tried, a press and the automatic choice, and neither may reach the
    // turn bar or leave a pending attack.
    bar().menuSkillCallback(0);
    player().t00.set(true);
    bar().updateAuto(map().playerUnits, map().enemyUnits, 9);
    EXPECT_EQ(turnBar().turnSkill.get(), -1) << "nobody acted";
    EXPECT_EQ(battle().getPendingAttack().attacker, nullptr);
}

// Casting sets the count to 2. The first updateSecond leaves 1, still blocked and shown on the
// label; the second leaves 0 and the skill can be cast again.
TEST_F(SkillBar, ACooldownOfTwoBlocksTheSkillForTwoTicks) {
    game::MonterObject* own = unit(false, {100.0f, 200.0f});
    unit(true, {150.0f, 200.0f});
    game::SkillObjectOpen* buff = define(19350, 20);
    buff->r.set(2);
    learn(own, 19350);
    startTurn(own);
    bar().menuSkillCallback(1);
    EXPECT_EQ(buff->remainingCooldown.get(), 2);
    EXPECT_FALSE(bar().slot(1).usable);
    EXPECT_EQ(turnBar().turnSkill.get(), -1) << "a buff keeps the turn";
    bar().updateSecond();
    // Starting the turn again fills the slots from the new count before they are looked at.
    startTurn(own);
    EXPECT_FALSE(bar().slot(1).usable);
    EXPECT_EQ(bar().slot(1).cooldownLabel->getString(), "1");
    bar().updateSecond();
    startTurn(own);
    EXPECT_TRUE(bar().slot(1).usable);
    bar().menuSkillCallback(1);
    EXPECT_EQ(buff->remainingCooldown.get(), 2);
}

TEST_F(SkillBar, AUnitLeavingWhileItHasTheBarEndsItsTurn) {
    game::MonterObject* own = unit(false, {100.0f, 200.0f});
    unit(true, {150.0f, 200.0f});
    startTurn(own);
    // The turn is closed as if the basic attack had been used, so the clock can move on to another
    // unit. The pointer is not used after this call.
    map().removeHeroEp(own, false);
    EXPECT_FALSE(bar().isActive());
    EXPECT_EQ(turnBar().turnSkill.get(), 0);
    EXPECT_EQ(turnBar().turnSeconds.get(), 3);
}

TEST_F(SkillBar, TheAutoToggleFlipsTheSettingAndTellsEveryone) {
    ASSERT_FALSE(player().t00.get());
    battle().menuSkillAutoQuickCallback(nullptr);
    EXPECT_TRUE(player().t00.get());
    EXPECT_EQ(shownToast(), "Bật tự động xuất chiêu");
    EXPECT_EQ(map().autoBattleOn.get(), 1);
    battle().menuSkillAutoQuickCallback(nullptr);
    EXPECT_EQ(shownToast(), "Tắt tự động xuất chiêu");
    EXPECT_EQ(map().autoBattleOn.get(), 0);
}

// Built on the plain battle fixture, because here turns must come from entering a map and running
// frames, not from startTurn.
class TurnsOnTheClock : public battletest::BattleFixture {};

TEST_F(TurnsOnTheClock, TurnsPassOnAMapWithoutABattleTimerAndEndWhenNobodyCanAct) {
    game::play* screen = enterBattle(20);
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(player().battleTimer.get(), -1);
    game::PlayProcess& bar = *screen->getTurnBar();
    EXPECT_EQ(bar.turnSeconds.get(), 3);
    // One unit that takes turns beside whatever the training ground stands up.
    const engine::RefPtr<game::HeroObject> hero = game::HeroObject::create();
    hero->a.set(1);
    hero->i.set(1);
    hero->battleRole.set(1);
    ASSERT_NE(screen->getMap()->addMonter(nullptr, hero.get(), true), nullptr);
    // Done before any frame runs, as a unit that fails its check words would get no bar when its
    // turn comes.
    resealHero(hero.get());
    runFrames(180);
    EXPECT_EQ(bar.turnSeconds.get(), 10) << "the first turn passed three ticks after entry";
    EXPECT_EQ(bar.turnSkill.get(), -1);
    EXPECT_NE(screen->getSkillBar()->getUnit(), nullptr);

    // Nobody left who can take a turn: the battle is over once, and stays so.
    const engine::RefVector<game::MonterObject> units = screen->getMap()->allUnits;
    // The loop runs over a copy of the list, so removals cannot disturb it while they change the
    // map's own.
    for (game::MonterObject* unit : units) screen->getMap()->removeHeroEp(unit, unit->unitId.get() > 0);
    // One second left means the next tick has to look for another unit, and it finds none.
    bar.turnSeconds.set(1);
    runFrames(60);
    EXPECT_GT(screen->getBattleOverMark(), 0);
    EXPECT_EQ(bar.turnSeconds.get(), 0);
    const int mark = screen->getBattleOverMark();
    screen->actionDelegate(2, 0, 0, 0);
    runFrames(120);
    // Had the report set 3 seconds, as it does during a battle, two ticks would have left 1.
    EXPECT_EQ(bar.turnSeconds.get(), 0) << "reports after the end only reset the turn";
    EXPECT_EQ(screen->getBattleOverMark(), mark);
}

}  // namespace
