// Area bursts on the battle map and the passive skills hits set off: passes over the
// units in reach, the hit limit, what a hit leaves a unit with, and when a passive fires.
#include <gtest/gtest.h>

#include <vector>

#include "core/HotroObject.h"
#include "engine/Random.h"
#include "screens/battle/AttackFixture.h"

namespace {

using battletest::AttackFixture;
using game::HeroStat;

class Bursts : public AttackFixture {
protected:
    void TearDown() override {
        // The scripted random numbers outlive a test unless they are cleared, and a test that ends
        // early on a failed ASSERT still comes through here.
        engine::Random::clearScript();
        AttackFixture::TearDown();
    }
    /// A unit without the stats that change a hit, so a hit deals its base.
    game::MonterObject* plain(bool enemySide, engine::Vec2 at) {
        // Zeroing the stats removes chance and scaling, so a burst of 100 costs exactly 100 life.
        // The hero is resealed afterwards because its stats were changed by hand. Element 3
        // matches the bursts built by at().
        game::MonterObject* made = unit(enemySide, at);
        for (const HeroStat stat : kHitStats) made->hero->stat(stat).set(0);
        resealHero(made->hero);
        made->element.set(3);
        return made;
    }
    static constexpr HeroStat kHitStats[] = {
        HeroStat::CritChance,   HeroStat::Accuracy,    HeroStat::Dodge,         HeroStat::Resistance1,
        HeroStat::Resistance2,  HeroStat::Resistance3, HeroStat::Resistance4,   HeroStat::Resistance5,
        HeroStat::LifeSteal,    HeroStat::ManaSteal,   HeroStat::Reflect,       HeroStat::ManaShield,
        HeroStat::ExtraHit,     HeroStat::DamageBonus, HeroStat::DamageAbsorb,  HeroStat::ResistancePierce,
        HeroStat::EffectChance1, HeroStat::EffectChance2, HeroStat::EffectChance3, HeroStat::EffectChance4,
        HeroStat::EffectChance5};
    /// A ready passive of `kind` that always fires.
    game::SkillObjectOpen* passive(game::MonterObject* owner, int id, int kind) {
        // `s` is the chance in percent, `r` the cooldown started when it fires and `e` the
        // duration its buff gets. With 100 and 0 it fires whenever its event happens, so tests can
        // count events by counting buffs.
        game::SkillObjectOpen* skill = define(id, kind);
        skill->s.set(100.0f);
        skill->r.set(0);
        skill->e.set(6);
        learn(owner, id);
        return skill;
    }
    // The owner travels as a unit id, not a pointer; its sign gives the attacker's side and
    // thereby whom the burst can hit.
    game::BurstRequest at(engine::Vec2 point, int radius, int hits, const game::MonterObject& attacker) const {
        return {.skillId = 19300, .damage = 100, .element = 3, .point = point, .radius = radius, .hitLimit = hits,
                .ownerId = attacker.unitId.get()};
    }
    // Ids come in the order the buffs were attached, which lets tests check the firing order as
    // well as the set.
    static std::vector<int> buffIds(const game::MonterObject& unit) {
        std::vector<int> ids;
        for (const game::HotroObject* buff : unit.buffs) ids.push_back(buff->buffId.get());
        return ids;
    }
};

TEST_F(Bursts, PassesRepeatOverTheUnitsInReachUntilTheHitLimit) {
    struct Case {
        const char* name;
        int hits;
        int firstLoss;
        int secondLoss;
        std::size_t afterPasses;
    };
    // With five hits the passes go first, second, first, second, first: 300 and 200 lost, and two
    // passes completed. With a limit of 2 both units are hit once, but the limit is reached before
    // the pass has finished, so kind 52 does not fire.
    const Case cases[] = {
        {"five hits: 1, 2, 1, 2, 1", 5, 300, 200, 2},
        {"one hit: the first in reach only", 1, 100, 0, 0},
        {"a dodge-free limit of 2 ends the pass", 2, 100, 100, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game::MonterObject* attacker = plain(false, {100.0f, 300.0f});
        passive(attacker, 19352, 52);
        game::MonterObject* first = plain(true, {400.0f, 300.0f});
        game::MonterObject* second = plain(true, {400.0f, 380.0f});  // exactly at the radius
        // One pixel outside the radius of 80. If this unit were in reach it would use up hits and
        // change both losses.
        plain(true, {400.0f, 381.0f});
        const int full = first->life.get();
        battle().checkSkillNo(at({400.0f, 300.0f}, 80, c.hits, *attacker));
        EXPECT_EQ(full - first->life.get(), c.firstLoss);
        EXPECT_EQ(full - second->life.get(), c.secondLoss);
        EXPECT_EQ(attacker->buffs.size(), c.afterPasses) << "kind 52 after each full pass";
        // The loop walks a copy, since removeHeroEp takes units out of enemyUnits itself. Units
        // left standing would also be in reach of the next case's burst.
        for (game::MonterObject* each : engine::RefVector<game::MonterObject>(map().enemyUnits)) map().removeHeroEp(each, true);
        map().removeHeroEp(attacker, false);
    }
}

TEST_F(Bursts, TheDefendersCutsAndAKillLeaveTheRestOfThePass) {
    game::MonterObject* attacker = plain(false, {100.0f, 300.0f});
    game::MonterObject* shielded = plain(true, {400.0f, 300.0f});
    game::MonterObject* piercedBy2 = plain(true, {410.0f, 300.0f});
    game::MonterObject* dying = plain(true, {420.0f, 300.0f});
    game::MonterObject* last = plain(true, {430.0f, 300.0f});
    // A reduction of 80 is capped at 50, so the hit of 100 still costs 50.
    shielded->hero->stat(HeroStat::DamageAbsorb).set(80);
    piercedBy2->hero->stat(HeroStat::DamageAbsorb).set(80);
    piercedBy2->element.set(2);
    // With 60 life this unit dies from its hit and leaves the list in the middle of the pass. The
    // unit behind it moves up one place and must not be skipped.
    dying->life.set(60);
    const int full = last->life.get();
    const std::size_t before = map().enemyUnits.size();
    // Four hits for four units in reach make exactly one pass, so each loss below comes from a
    // single hit.
    game::BurstRequest burst = at({400.0f, 300.0f}, 100, 4, *attacker);
    battle().checkSkillNo(burst);
    EXPECT_EQ(full - shielded->life.get(), 50) << "reduction at most half";
    EXPECT_EQ(map().enemyUnits.size(), before - 1) << "the dying unit left";
    EXPECT_EQ(full - last->life.get(), 100) << "the unit after the dead one is still hit";

    const int now = piercedBy2->life.get();
    burst.element = 2;
    // Two hits reach the shielded unit and then this one, once each; a higher limit could hit it
    // again and spoil the expected 100.
    burst.hitLimit = 2;
    battle().checkSkillNo(burst);
    EXPECT_EQ(now - piercedBy2->life.get(), 100) << "element 2 ignores reduction";
}

TEST_F(Bursts, AQuarterLeftFiresBeingHitThenQuarterThenHalf) {
    game::MonterObject* attacker = plain(false, {100.0f, 300.0f});
    // A hero built as the map builds them, so a buff's recomputation keeps its maximum.
    battle().addAIToPhoban(1, 1, 1, 20);
    ASSERT_FALSE(map().enemyUnits.empty());
    // The hero just added is the last in the list. It is moved to the centre of the burst so that
    // the single hit lands on it.
    game::MonterObject* target = map().enemyUnits.at(map().enemyUnits.size() - 1);
    target->setPosition(400.0f, 300.0f);
    passive(target, 19353, 53);
    passive(target, 19355, 55);
    passive(target, 19354, 54);
    const int maxLife = target->hero->stat(HeroStat::MaxLife).get();
    ASSERT_GT(maxLife, 0);
    // One point above a quarter, in whole numbers: a maximum of 1001 gives 250 + 1 = 251, and the
    // hit of 1 leaves 250. A quarter is also less than half, so the passives for both limits fire
    // after the one for being hit.
    const int before = maxLife / 4 + 1;
    target->life.set(before);
    game::BurstRequest burst = at({400.0f, 300.0f}, 50, 1, *attacker);
    burst.damage = 1;
    battle().checkSkillNo(burst);
    ASSERT_EQ(target->life.get(), maxLife / 4) << "the hit of 1 leaves a quarter";
    EXPECT_EQ(target->hero->stat(HeroStat::MaxLife).get(), maxLife);
    EXPECT_EQ(buffIds(*target), (std::vector<int>{19353, 19355, 19354}));
    EXPECT_EQ(target->buffs.at(0)->value.get(), 1);
    EXPECT_EQ(target->buffs.at(0)->duration.get(), 6);
}

TEST_F(Bursts, APassiveFiresByItsChanceOnlyWhenReadyAndStartsItsCooldown) {
    game::MonterObject* owner = unit(false, {100.0f, 300.0f});
    game::SkillObjectOpen* waiting = passive(owner, 19361, 53);
    game::SkillObjectOpen* unlikely = passive(owner, 19362, 53);
    game::SkillObjectOpen* ready = passive(owner, 19363, 53);
    waiting->remainingCooldown.set(1);
    unlikely->s.set(30.0f);
    ready->r.set(4);
    // The waiting passive draws no number. In the first call `unlikely` draws 0.31 and misses its
    // 30 percent, then `ready` draws 0 and fires. The 0.99 is for the second call, where
    // `unlikely` misses again and `ready` is cooling down.
    engine::Random::script({static_cast<int>(0.31f * 2147483648.0f), 0, static_cast<int>(0.99f * 2147483648.0f)});
    battle().addPhongthich50_55(owner, 53);
    EXPECT_EQ(buffIds(*owner), std::vector<int>{19363}) << "only the first that fires";
    // Firing starts the cooldown from `r`, while a miss leaves it at 0, so a missed passive may
    // try again at the next event.
    EXPECT_EQ(ready->remainingCooldown.get(), 4);
    EXPECT_EQ(unlikely->remainingCooldown.get(), 0);
    battle().addPhongthich50_55(owner, 53);
    EXPECT_EQ(owner->buffs.size(), 1u) << "every passive is waiting or missed";
}

TEST_F(Bursts, TenThreeHundredOneAlsoRingsTheUnitWithEffectShots) {
    game::MonterObject* owner = unit(false, {100.0f, 300.0f});
    passive(owner, 10301, 53);
    // Firing 10301 looks up 10203 as well, so that skill needs a definition although the owner
    // never learns it. It adds a second buff and twenty effect shots.
    game::SkillObjectOpen* ring = define(10203, 20);
    ring->e.set(12);
    battle().addPhongthich50_55(owner, 53);
    EXPECT_EQ(buffIds(*owner), (std::vector<int>{10301, 10203}));
    EXPECT_EQ(map().effectShotsB.size(), 20u) << "aimed at the enemy side";
}

TEST_F(Bursts, AProjectileHitSetsOffTheDefendersAndTheAttackersPassives) {
    game::MonterObject* owner = plain(false, {100.0f, 300.0f});
    game::MonterObject* target = plain(true, {400.0f, 300.0f});
    passive(owner, 19372, 52);
    passive(target, 19373, 53);
    // The shot starts five pixels from the target and cannot miss, so one frame is enough for the
    // hit. The owner's id lets the hit find the attacker, whose kind 52 fires along with the
    // target's kind 53.
    map().addFire(19999, 19999, 100, 3, 0, 0, 0.0f, 0, 100, target->getPosition() + engine::Vec2(5.0f, 5.0f), 90, 0,
                  0, 1, game::MapClass::kSureHit, 0, owner->unitId.get());
    runFrames(1);
    EXPECT_EQ(buffIds(*target), std::vector<int>{19373});
    EXPECT_EQ(buffIds(*owner), std::vector<int>{19372});
}

}  // namespace
