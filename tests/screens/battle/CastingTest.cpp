// Starting an attack on the battle screen: targets, reach and the walk, the shot and its
// aim, dismounting, costs, support kinds and the numbers an attack carries.
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/AttackNumbers.h"
#include "core/RuneClass.h"
#include "screens/battle/AttackFixture.h"

namespace {

using battletest::AttackFixture;

class Casting : public AttackFixture {
protected:
    /// Effects on the map showing any frame of the animation whose first frame is `frame`
    /// (one started a while ago has moved on from its first frame).
    int effectsOnMap(const std::string& frame) const {
        // The prefix keeps its underscore: "fireno100001_1.png" becomes "fireno100001_", which
        // matches later frames but not an animation whose number is merely longer.
        const std::string prefix = frame.substr(0, frame.rfind('_') + 1);
        int count = 0;
        for (const engine::Node* child : map().getRoot()->getChildren()) {
            // Children that are not sprites give null and add nothing to the count.
            const auto* sprite = dynamic_cast<const engine::Sprite*>(child);
            count += sprite && sprite->getFrameName().starts_with(prefix);
        }
        return count;
    }
    // Searches the sounds reported so far, so it tells that a file was played but not when or how
    // often.
    bool heard(const std::string& file) const {
        const std::vector<std::string> files = sounds();
        return std::find(files.begin(), files.end(), file) != files.end();
    }
};

TEST_F(Casting, ABasicAttackFiresWithinEightyPixelsAndWalksFromEightyOne) {
    game::MonterObject* attacker = unit(false, {100.0f, 200.0f});
    game::MonterObject* near = unit(true, {180.0f, 200.0f});
    // The distance is exactly 80, which still counts as in reach. A null skill with level 0 and
    // index -1 stands for the basic attack.
    ASSERT_TRUE(battle().beginAtk(attacker, nullptr, 0, -1, near));
    EXPECT_FALSE(battle().getPendingAttack().approach);
    EXPECT_EQ(effectsOnMap("fireno100001_1.png"), 1) << "the basic attack of element 1 bursts at once";

    near->setPosition(181.0f, 200.0f);
    ASSERT_TRUE(battle().beginAtk(attacker, nullptr, 0, -1, near));
    EXPECT_TRUE(battle().getPendingAttack().approach);
    EXPECT_EQ(effectsOnMap("fireno100001_1.png"), 1) << "nothing fired before the walk arrives";
    // The walk ends 80 short of the target, at 181 - 80 = 101, and the burst starts on arrival.
    // The count is 2 because the first burst is still on the map.
    runFrames(19);
    EXPECT_FLOAT_EQ(attacker->getPositionX(), 101.0f) << "eighty pixels short of the target";
    EXPECT_EQ(effectsOnMap("fireno100001_1.png"), 2);
    runFrames(45);
    EXPECT_EQ(attacker->getPosition(), engine::Vec2(100.0f, 200.0f)) << "and back";
    EXPECT_TRUE(heard("sound/attack.ogg"));
}

TEST_F(Casting, AnAttackClosesTheFiveSecondBar) {
    game::MonterObject* attacker = unit(false, {100.0f, 200.0f});
    game::MonterObject* near = unit(true, {180.0f, 200.0f});
    // The open state and the node with tag 10000 are checked separately, as closing the bar must
    // also take its node away.
    battle().viewProgressOpen(1004, 50, 0);
    ASSERT_TRUE(battle().isDetailOpen(game::play::Detail::Progress));
    ASSERT_TRUE(battle().beginAtk(attacker, nullptr, 0, -1, near));
    EXPECT_FALSE(battle().isDetailOpen(game::play::Detail::Progress));
    EXPECT_EQ(battle().getChildByTag(10000), nullptr);
}

TEST_F(Casting, ASkillOutOfRangeWalksUpAndAimsAtTheTargetItself) {
    game::SkillObjectOpen* skill = define(19101, 1);
    skill->v[3].set(1);
    game::MonterObject* attacker = unit(false, {100.0f, 200.0f});
    game::MonterObject* target = unit(true, {300.0f, 200.0f});
    ASSERT_TRUE(battle().beginAtk(attacker, skill, 1, 0, target));
    // No shot may exist before the walk arrives, or it would start from where the attacker stood
    // instead of from 300 - 80 = 220.
    EXPECT_EQ(map().playerShots.size(), 0u);
    runFrames(19);
    ASSERT_EQ(map().playerShots.size(), 1u);
    const game::FireObject& shot = *map().playerShots.at(0);
    // The frame step moves a shot on the frame it is fired, one speed a frame of life spent.
    const float flown = static_cast<float>(skill->e.get() - shot.life.get()) * skill->s.get();
    EXPECT_FLOAT_EQ(shot.getPositionX() - flown, 220.0f) << "fired from beside the target";
    EXPECT_GT(shot.velocityX.get(), 0.0f);
    EXPECT_NEAR(shot.velocityY.get(), 0.0f, 1e-4f) << "straight at it";
    EXPECT_FLOAT_EQ(attacker->skeletonNode->getScaleX(), -attacker->displayScale.get()) << "turned to the target";
}

TEST_F(Casting, ATowerFiresFromAnyDistanceAimedAtItsReach) {
    game::SkillObjectOpen* skill = define(19101, 1);
    game::MonterObject* tower = unit(false, {100.0f, 200.0f}, 131);
    // The target is 600 away, beyond even the 450 that type 131 has as its reach, and still no
    // walk begins. Without a frame step the shot is found at the tower itself.
    game::MonterObject* target = unit(true, {700.0f, 200.0f});
    ASSERT_TRUE(battle().beginAtk(tower, skill, 1, 0, target));
    EXPECT_FALSE(battle().getPendingAttack().approach);
    ASSERT_EQ(map().playerShots.size(), 1u);
    EXPECT_EQ(map().playerShots.at(0)->getPosition(), engine::Vec2(100.0f, 200.0f));
}

TEST_F(Casting, MountedHeroesDismountByTypeStyleAndGroup) {
    struct Case {
        const char* name;
        int type;
        bool enemySide;
        int group;
        int style;
        bool keeps;
    };
    // The type is decided first: 30 keeps its mount, while 3 loses it unless the skill's group is
    // -5. Type 10 depends on the style held in `w`, where 3 keeps the mount and 2 does not. The
    // last case repeats the second on the enemy side.
    constexpr Case kCases[] = {
        {"type 30 always rides", 30, false, 500, 0, true},
        {"type 3 gets off", 3, false, 500, 0, false},
        {"type 3 keeps it for the never-dismount group", 3, false, -5, 0, true},
        {"type 10 rides with style 3", 10, false, 500, 3, true},
        {"type 10 gets off with style 2", 10, false, 500, 2, false},
        {"an enemy hero never gets off", 3, true, 500, 0, true},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        game::SkillObjectOpen* skill = define(19101, 1, c.group);
        skill->w.set(c.style);
        game::MonterObject* attacker = unit(c.enemySide, {100.0f, 200.0f}, c.type);
        // Fifty pixels is within reach, so the attack starts without a walk and the riding flag
        // can be read straight after the call.
        game::MonterObject* target = unit(!c.enemySide, {150.0f, 200.0f});
        attacker->hero->riding.set(true);
        ASSERT_TRUE(battle().beginAtk(attacker, skill, 1, 0, target));
        EXPECT_EQ(attacker->hero->riding.get(), c.keeps);
    }
}

TEST_F(Casting, CostsComeOutOfTheirPoolOrRefuseWithABubble) {
    // Group 6 is paid from life. A cost equal to what is left is accepted, so life falls from 40
    // to 0, mana stays untouched and the bar with tag 11 follows at once.
    game::SkillObjectOpen* blood = define(19106, 1, 6);
    blood->o.set(40);
    game::MonterObject* attacker = unit(false, {100.0f, 200.0f});
    game::MonterObject* target = unit(true, {150.0f, 200.0f});
    attacker->life.set(40);
    ASSERT_TRUE(battle().beginAtk(attacker, blood, 1, 0, target)) << "40 of 40 HP is enough";
    EXPECT_EQ(attacker->life.get(), 0);
    EXPECT_EQ(attacker->mana.get(), 1000);
    EXPECT_EQ(dynamic_cast<game::RuneClass*>(attacker->getChildByTag(11))->getValue(), 0);

    game::SkillObjectOpen* costly = define(19107, 1);
    // The cost is 10 plus 5 for level 1, so 15 against 14 mana. The refusal must come before
    // anything is taken or fired, leaving mana and shots as they were.
    costly->o.set(10);
    costly->j.set(5);
    attacker->mana.set(14);
    // The blood skill may have left its own shot on the map, so the refusals are measured against
    // this count and not against zero.
    const std::size_t shots = map().playerShots.size();
    EXPECT_FALSE(battle().beginAtk(attacker, costly, 1, 0, target));
    EXPECT_EQ(attacker->mana.get(), 14);
    EXPECT_EQ(map().playerShots.size(), shots);
    EXPECT_TRUE(heard("sound/notmana.ogg"));
    bool bubble = false;
    for (const engine::Node* child : attacker->getChildren())
        if (const auto* sprite = dynamic_cast<const engine::Sprite*>(child)) bubble |= sprite->getFrameName() == "herotextpop.png";
    EXPECT_TRUE(bubble);

    game::SkillObjectOpen* free = define(19108, 1);
    free->o.set(0);
    EXPECT_FALSE(battle().beginAtk(attacker, free, 1, 0, target)) << "a cost below 1 cannot be cast";
    EXPECT_EQ(map().playerShots.size(), shots);
}

TEST_F(Casting, SupportKindsStartWithoutAShotAndNoTargetMeansTheNearestEarliest) {
    // The attacker is on the enemy side, and both player units are 50 across and 50 up or down
    // from it, about 70.7 away. The search must replace its choice just for a strictly nearer unit
    // to keep the first.
    game::MonterObject* attacker = unit(true, {100.0f, 200.0f});
    game::MonterObject* first = unit(false, {150.0f, 250.0f});
    unit(false, {150.0f, 150.0f});
    for (const int kind : {20, 30, 35}) {
        SCOPED_TRACE(kind);
        EXPECT_TRUE(battle().beginAtk(attacker, define(19200 + kind, kind), 1, 0, first));
        EXPECT_EQ(map().enemyShots.size(), 0u);
        // Support kinds finish within the call and leave no pending attack behind for later frames
        // to carry on.
        EXPECT_EQ(battle().getPendingAttack().attacker, nullptr);
    }
    ASSERT_TRUE(battle().beginAtk(attacker, nullptr, 0, -1, nullptr));
    EXPECT_EQ(battle().getPendingAttack().target, first) << "a tie keeps the earlier unit";

    map().removeHeroEp(first, false);
    // After the first removal the other player unit has moved to index 0. The pending attack still
    // named `first`, so its removal has to clear that pointer too.
    map().removeHeroEp(map().playerUnits.at(0), false);
    EXPECT_FALSE(battle().beginAtk(attacker, nullptr, 0, -1, nullptr)) << "nobody to attack";
    EXPECT_EQ(battle().getPendingAttack().target, nullptr) << "the target that left is forgotten";
}

TEST_F(Casting, AnAttackerLeavingDuringTheWalkDropsItsShotAndATargetLeavingIsAimedAfresh) {
    game::SkillObjectOpen* skill = define(19101, 1);
    skill->v[3].set(1);
    game::MonterObject* attacker = unit(false, {100.0f, 200.0f});
    game::MonterObject* target = unit(true, {400.0f, 200.0f});
    game::MonterObject* other = unit(true, {400.0f, 300.0f});
    ASSERT_TRUE(battle().beginAtk(attacker, skill, 1, 0, target));
    // The target goes while the attacker is still walking. A new one is chosen at the moment of
    // firing, and since the remaining unit stands at y 300, the shot must rise.
    map().removeHeroEp(target, true);
    runFrames(19);
    ASSERT_EQ(map().playerShots.size(), 1u) << "the shot still goes";
    EXPECT_GT(map().playerShots.at(0)->velocityY.get(), 0.0f) << "towards the unit still standing";

    // At 800 the unit is out of reach, so the attack has to walk and stays pending while the
    // attacker is removed.
    other->setPosition(800.0f, 300.0f);
    ASSERT_TRUE(battle().beginAtk(attacker, skill, 1, 0, other));
    ASSERT_TRUE(battle().getPendingAttack().approach);
    map().removeHeroEp(attacker, false);
    runFrames(19);
    EXPECT_EQ(map().playerShots.size(), 0u) << "nothing fired, and the first shot of the gone attacker is disarmed";
}

TEST_F(Casting, AUnitLeavingFallsWhereItStoodAndAMapChangeForgetsTheWalk) {
    // The fall animation comes from this skeleton table, so the test first makes sure that it
    // holds enough entries.
    ASSERT_GT(player().skeletons[5].size(), 26u);
    game::MonterObject* fallen = unit(true, {300.0f, 200.0f});
    map().removeHeroEp(fallen, true);
    // The fall is found by position and order: 3000 - 200 + 1 = 2801, one above a unit standing at
    // the same height. Exactly one must be left behind.
    int falls = 0;
    for (const engine::Node* child : map().getRoot()->getChildren())
        falls += child->getDescription() == "SkeletonAnimation" && child->getPosition() == engine::Vec2(300.0f, 200.0f) &&
                 child->getLocalZOrder() == 2801;
    EXPECT_EQ(falls, 1);

    game::MonterObject* attacker = unit(false, {100.0f, 200.0f});
    ASSERT_TRUE(battle().beginAtk(attacker, nullptr, 0, -1, unit(true, {500.0f, 200.0f})));
    ASSERT_TRUE(battle().getPendingAttack().approach);
    // Changing the map drops its units, so a pending attack has to lose both pointers before
    // another frame could continue the walk.
    battle().updateMap(50, false, false, false);
    EXPECT_EQ(battle().getPendingAttack().attacker, nullptr);
    EXPECT_EQ(battle().getPendingAttack().target, nullptr);
}

TEST_F(Casting, DamageIsScaledByTheBattleRole) {
    struct Case {
        int power;
        int role;
        int scaled;
    };
    // The scaled power is cut down, not rounded: 102 gives 25.5 and 103 gives 25.75, and both
    // become 25. Roles -789 and 0 share the factor 0.75.
    constexpr Case kCases[] = {{100, -789, 75}, {100, 0, 75}, {100, 678, 50}, {100, 10, 25}, {102, 4, 25}, {103, 4, 25}};
    for (const Case& c : kCases) EXPECT_EQ(game::AttackNumbers::scaleByRole(c.power, c.role), c.scaled) << c.power << " " << c.role;

    game::SkillObjectOpen* skill = define(19101, 1);
    // Base and growth per level combine at level 11: 90 + 10 x 11 = 200 is the power that P starts
    // from. The effect's chance is 5 + 2 x 11 = 27, and its value is 3 + int(0.5 x 11) = 8.
    skill->v[0].set(90);
    skill->n[0].set(10);
    skill->u[0].set(185);
    skill->l.set(90);
    skill->u[2].set(1);
    skill->v[2].set(40);
    skill->u[1].set(1);
    skill->v[1].set(5);
    skill->n[1].set(2);
    skill->v[4].set(3);
    skill->n5.set(0.5f);
    const engine::RefPtr<game::HeroObject> hero = game::HeroObject::create();
    hero->battleRole.set(-789);
    hero->stat(game::HeroStat::InnerAttack).set(30);
    hero->stat(game::HeroStat::OuterAttack).set(20);
    const game::AttackNumbers numbers = game::AttackNumbers::forSkill(*skill, 11, 20, *hero);
    // P = int(200 x 0.75) = 150; D = 150 x 20 / 100 + 150 = 180; A = 50.
    EXPECT_EQ(numbers.damage, 230);
    // Q = int(40 x 0.75) = 30; E = 36; + 50 / 5.
    EXPECT_EQ(numbers.bonusDamage, 46);
    EXPECT_EQ(numbers.effectChance, 27);
    EXPECT_EQ(numbers.effectValue, 8);
    // The same skill one level lower gives no bonus at all, so the limit lies exactly between
    // levels 10 and 11.
    EXPECT_EQ(game::AttackNumbers::forSkill(*skill, 10, 20, *hero).bonusDamage, 0) << "bonus damage from level 11";
}

}  // namespace
