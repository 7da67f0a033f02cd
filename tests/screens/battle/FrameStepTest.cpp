// The frame step on the battle screen: projectiles fly, wait, expire and hit; units lose
// HP, leave at 0 and keep their bodies where they are drawn.
#include <gtest/gtest.h>

#include <box2d/box2d.h>

#include <cmath>

#include "core/RuneClass.h"
#include "engine/Actions.h"
#include "engine/Label.h"
#include "engine/PhysicsWorld.h"
#include "engine/Random.h"
#include "engine/SkeletonAnimation.h"
#include "engine/Sprite.h"
#include "screens/battle/AttackFixture.h"

namespace {

using battletest::AttackFixture;
using game::HeroStat;

// Steps the battle screen frame by frame and checks what becomes of shots and units, then calls
// the damage, reflection and status code directly. The frame tests place units, add a shot with
// chosen life, delay, countdown and hits, run a number of frames and read positions, life and the
// shot list. Random draws are scripted before the frames or calls that need a known outcome,
// because misses, crits and status rolls depend on them. Objects that may leave the map are held
// by a RefPtr when the test still reads them afterwards.
class FrameStep : public AttackFixture {
protected:
    // A failed ASSERT leaves a test before its own clearScript; clearing here keeps scripted draws
    // from reaching the next test.
    void TearDown() override {
        engine::Random::clearScript();
        AttackFixture::TearDown();
    }
    /// A player shot at `at` flying right at 2 px a frame.
    game::FireObject* shoot(game::MonterObject* owner, engine::Vec2 at, int life, int delay = 0, int countdown = 0,
                            int hits = 1, int skill = 19999) {
        // Damage 100, element 1, no status chance, and a speed of 2 at angle 90, which is to the
        // right. The side is not an argument of its own: it follows from the owner's unit id.
        return map().addFire(skill, skill, 100, 1, 0, 0, 2.0f, delay, life, at, 90, 0, countdown, hits, 0, 0,
                             owner->unitId.get());
    }
    /// A point inside the unit's box whatever its anchor.
    static engine::Vec2 inside(const game::MonterObject& unit) { return unit.getPosition() + engine::Vec2(5.0f, 5.0f); }
    // Collects the texts floating over the map. They are recognised as labels placed directly
    // under the root at order 4000, so labels at another order are left out.
    std::vector<std::string> numbers() const {
        std::vector<std::string> shown;
        for (const engine::Node* child : map().getRoot()->getChildren())
            if (const auto* label = dynamic_cast<const engine::Label*>(child); label && child->getLocalZOrder() == 4000)
                shown.push_back(label->getString());
        return shown;
    }
    /// Every draw reads as `fraction` of the range (misses, crits and reflections follow it).
    static void drawAll(float fraction, int count = 2000) {
        // A draw is worth its value divided by 2^31, so 0.5 becomes 1073741824. The fraction must
        // stay below 1, as 2^31 itself does not fit an int.
        std::deque<int> values(count, static_cast<int>(fraction * 2147483648.0f));
        engine::Random::script(values);
    }
};

// Life 5 gives five moves of 2 px, from 100 to 110. The shot is still listed after the fifth frame
// and is taken away on the sixth.
TEST_F(FrameStep, AShotMovesForItsLifeAndGoesOnTheNextFrame) {
    game::MonterObject* owner = unit(false, {100.0f, 300.0f});
    const engine::RefPtr<game::FireObject> shot = shoot(owner, {100.0f, 100.0f}, 5);
    ASSERT_NE(shot, nullptr);
    runFrames(5);
    EXPECT_FLOAT_EQ(shot->getPositionX(), 110.0f);
    ASSERT_EQ(map().playerShots.size(), 1u);
    runFrames(1);
    EXPECT_EQ(map().playerShots.size(), 0u);
    EXPECT_EQ(shot->getParent(), nullptr);
}

// With a delay of 3 the shot stays off the map for two frames, appears on the third at its start,
// and makes its first move, to 102, on the fourth.
TEST_F(FrameStep, ADelayedShotWaitsUnseenThenJoinsTheMapAndMovesTheFrameAfter) {
    game::MonterObject* owner = unit(false, {100.0f, 300.0f});
    engine::RefPtr<game::FireObject> shot = shoot(owner, {100.0f, 100.0f}, 10, 3);
    ASSERT_EQ(shot->getParent(), nullptr);
    runFrames(2);
    EXPECT_EQ(shot->getParent(), nullptr);
    runFrames(1);
    EXPECT_EQ(shot->getParent(), map().getRoot()) << "shown on the third frame";
    EXPECT_FLOAT_EQ(shot->getPositionX(), 100.0f);
    runFrames(1);
    EXPECT_FLOAT_EQ(shot->getPositionX(), 102.0f);
}

// The shot stands still inside the target's box, so what separates two tests is the countdown and
// not its flight.
TEST_F(FrameStep, AHitWaitsTwentyFramesBeforeTheNextTestAndAMissShowsNe) {
    game::MonterObject* owner = unit(false, {100.0f, 300.0f});
    game::MonterObject* target = unit(true, {400.0f, 300.0f});
    target->hero->stat(HeroStat::Dodge).set(10000);  // hit score far below 0: miss chance 0.23
    game::FireObject* shot = map().addFire(19999, 19999, 100, 1, 0, 0, 0.0f, 0, 100, inside(*target), 90, 0, 0,
                                           3, 0, 0, owner->unitId.get());
    // 0.1 is under the miss chance of 0.23, so each hit test in this run misses.
    drawAll(0.1f);
    runFrames(1);
    EXPECT_EQ(shot->hitsLeft.get(), 2) << "a miss spends a hit";
    EXPECT_EQ(shot->hitCountdown.get(), 20);
    EXPECT_EQ(target->life.get(), 1000);
    EXPECT_EQ(numbers(), std::vector<std::string>{"Né"});
    // These frames use up the countdown of 20; the hits left must not change until it is over.
    runFrames(20);
    EXPECT_EQ(shot->hitsLeft.get(), 2);
    runFrames(1);
    EXPECT_EQ(shot->hitsLeft.get(), 1) << "tested again on the 21st frame";
}

// The point (415, 315) lies in the boxes of both units. A shot on its last hit still strikes each
// of them in the same frame as long as they survive, and is removed after that.
TEST_F(FrameStep, OneHitLeftStrikesTwoOverlappingSurvivorsInOneFrame) {
    game::MonterObject* owner = unit(false, {100.0f, 300.0f});
    game::MonterObject* first = unit(true, {400.0f, 300.0f});
    game::MonterObject* second = unit(true, {410.0f, 310.0f});
    // Tag 11 is the HP bar of a unit; a later test reads the MP bar under tag 10.
    auto* bar = dynamic_cast<game::RuneClass*>(first->getChildByTag(11));
    ASSERT_NE(bar, nullptr);
    bar->setMax(1000);
    map().addFire(19999, 19999, 100, 3, 0, 0, 0.0f, 0, 100, {415.0f, 315.0f}, 90, 0, 0, 1, game::MapClass::kSureHit, 0,
                  owner->unitId.get());
    drawAll(0.99f);
    runFrames(1);
    EXPECT_LT(first->life.get(), 1000);
    EXPECT_LT(second->life.get(), 1000);
    EXPECT_EQ(map().playerShots.size(), 0u);
    EXPECT_EQ(bar->getValue(), first->life.get()) << "the HP bar shows the hit";
}

// The same overlap as above, but the first unit has 50 HP against a hit of 100. A kill ends the
// shot at once, so the second unit is spared. The result depends on the first unit being tested
// before the second.
TEST_F(FrameStep, AUnitAtZeroLeavesAndTheShotStopsWithItsLastHit) {
    game::MonterObject* owner = unit(false, {100.0f, 300.0f});
    engine::RefPtr<game::MonterObject> first = unit(true, {400.0f, 300.0f});
    game::MonterObject* second = unit(true, {410.0f, 310.0f});
    first->life.set(50);
    const std::size_t before = map().enemyUnits.size();
    map().addFire(19999, 19999, 100, 3, 0, 0, 0.0f, 0, 100, {415.0f, 315.0f}, 90, 0, 0, 1, game::MapClass::kSureHit, 0,
                  owner->unitId.get());
    drawAll(0.99f);
    runFrames(1);
    EXPECT_EQ(map().enemyUnits.size(), before - 1);
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(first->turnIcon, nullptr);
    EXPECT_EQ(second->life.get(), 1000) << "the kill used the last hit";
}

// The impact picture is looked up and often is not the skill's own: 10212 shows 10217, and 19999
// without an entry of its own shows 100001.
TEST_F(FrameStep, APatternShotsImpactShowsTheEffectItsTableNames) {
    struct Case {
        int skill;
        int effect;
        // Height of the effect above the impact point in pixels; negative is below it.
        int dy;
    };
    constexpr Case kCases[] = {{10211, 10211, 0}, {10212, 10217, 0}, {10217, 10217, 0},   {10072, 10072, 30},
                               {10375, 10084, -45}, {10168, 10167, 0}, {10390, 10397, 0}, {19999, 100001, 0}};
    game::MonterObject* owner = unit(false, {100.0f, 300.0f});
    game::MonterObject* target = unit(true, {400.0f, 300.0f});
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.skill);
        const engine::Vec2 at = inside(*target);
        game::FireObject* shot = map().addFire(c.skill, c.skill, 1, 1, 0, 0, 0.0f, 0, 100, at, 90, 0, 0, 1,
                                               game::MapClass::kSureHit, 0, owner->unitId.get());
        ASSERT_NE(shot, nullptr);
        // addFire takes no argument for the flag, so it is set on the shot before the first frame
        // runs.
        shot->patternFlag.set(true);
        drawAll(0.99f);
        runFrames(1);
        const std::string frame = "fireno" + std::to_string(c.effect) + "_1.png";
        int shown = 0;
        for (const engine::Node* child : map().getRoot()->getChildren()) {
            const auto* sprite = dynamic_cast<const engine::Sprite*>(child);
            if (!sprite || sprite->getFrameName() != frame) continue;
            ++shown;
            // The impact height is cut to whole pixels before the offset is added. For a unit at y
            // 300 the point is 305, which puts the effect of 10072 at 335 and that of 10375 at
            // 260.
            EXPECT_FLOAT_EQ(sprite->getPositionY(), std::trunc(at.y) + static_cast<float>(c.dy));
        }
        EXPECT_EQ(shown, 1) << frame;
        // 10212 and 10217 show the same effect in successive cases, so one still playing would be
        // counted twice in the next case.
        runFrames(120);  // the effect plays out
        target->life.set(1000);
    }
}

// The shot has three hits and lies inside the target, yet once its owner is off the map it does no
// damage and is gone after one frame.
TEST_F(FrameStep, AShotWhoseOwnerLeftIsDisarmed) {
    engine::RefPtr<game::MonterObject> owner = unit(false, {100.0f, 300.0f});
    game::MonterObject* target = unit(true, {400.0f, 300.0f});
    map().addFire(19999, 19999, 100, 3, 0, 0, 0.0f, 0, 100, inside(*target), 90, 0, 0, 3, 0, 0,
                  owner->unitId.get());
    map().removeHeroEp(owner.get(), false);
    runFrames(1);
    EXPECT_EQ(target->life.get(), 1000);
    EXPECT_EQ(map().playerShots.size(), 0u);
}

// Flagged shots of 10152 do not vanish at the end of their life. Ten moves take the shot from 100
// to 120, the eleventh frame only turns it round, and 80 frames back at 2 px end at 120 - 160 =
// -40.
TEST_F(FrameStep, ABouncingShotTurnsBackForEightyFrames) {
    game::MonterObject* owner = unit(false, {100.0f, 300.0f});
    game::FireObject* shot = shoot(owner, {100.0f, 100.0f}, 10, 0, 0, 1, 10152);
    shot->patternFlag.set(true);
    runFrames(11);
    EXPECT_FLOAT_EQ(shot->getPositionX(), 120.0f) << "no move on the turning frame";
    EXPECT_LT(shot->velocityX.get(), 0.0f);
    runFrames(80);
    EXPECT_FLOAT_EQ(shot->getPositionX(), -40.0f);
    ASSERT_EQ(map().playerShots.size(), 1u);
    runFrames(1);
    EXPECT_EQ(map().playerShots.size(), 0u) << "the second end removes it";
}

// 10014 breaks into eight shots in both cases, with a quarter of its damage (100 / 4 = 25) and the
// same owner tag. The status chance of 40 passes on only when life ran out; after a last hit the
// new shots get 0.
TEST_F(FrameStep, ASplittingShotPassesItsStatusChanceOnlyWhenItExpires) {
    struct Case {
        const char* name;
        bool spent;
        int childChance;
    };
    const Case cases[] = {{"expired", false, 40}, {"spent by its last hit", true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game::MonterObject* owner = unit(false, {100.0f, 300.0f});
        game::MonterObject* target = unit(true, {400.0f, 300.0f});
        const engine::Vec2 at = c.spent ? inside(*target) : engine::Vec2(100.0f, 100.0f);
        // Life 0 makes the shot expire on the first frame, away from the target. The spent case
        // has life 50 but a single sure hit, so it ends on the target in that same frame.
        game::FireObject* shot = map().addFire(10014, 10014, 100, 1, 40, 0, 0.0f, 0, c.spent ? 50 : 0, at, 90, 0, 0, 1,
                                               game::MapClass::kSureHit, 7, owner->unitId.get());
        ASSERT_NE(shot, nullptr);
        drawAll(0.99f, 200);
        runFrames(1);
        ASSERT_EQ(map().playerShots.size(), 8u);
        for (game::FireObject* child : map().playerShots) {
            EXPECT_EQ(child->skillId.get(), 110014);
            EXPECT_EQ(child->damage.get(), 25);
            EXPECT_EQ(child->statusChance.get(), c.childChance);
            EXPECT_EQ(child->ownerTag.get(), 7);
        }
        // Walks over a copy, because removeFire takes shots out of playerShots while the loop
        // runs.
        for (game::FireObject* child : engine::RefVector<game::FireObject>(map().playerShots)) map().removeFire(child);
        map().removeHeroEp(target, true);
        map().removeHeroEp(owner, false);
        engine::Random::clearScript();
    }
}

// The link runs in two directions. A standing unit's body is put where its sprite is, while a
// walking unit's sprite is drawn where the physics moved its body. Copying the sprite onto a
// walker's body would cancel its walk.
TEST_F(FrameStep, BodiesFollowTheirSpritesUnlessTheyWalkByImpulse) {
    game::MonterObject* standing = unit(false, {100.0f, 300.0f});
    game::MonterObject* walker = unit(false, {300.0f, 300.0f});
    ASSERT_NE(standing->body, nullptr);
    standing->setPosition(160.0f, 320.0f);  // a scripted move of the sprite
    walker->hero->stat(HeroStat::MoveSpeed).set(300);
    map().heroMoveTo(walker, {600.0f, 300.0f}, false, false);
    runFrames(5);
    // Bodies are measured in metres and sprites in pixels, so positions are compared after this
    // conversion.
    constexpr float kPpm = engine::PhysicsWorld::kPixelsPerMetre;
    EXPECT_FLOAT_EQ(standing->body->GetPosition().x * kPpm, 160.0f);
    EXPECT_FLOAT_EQ(standing->body->GetPosition().y * kPpm, 320.0f);
    EXPECT_GT(walker->getPositionX(), 300.0f) << "the walker is drawn where its body went";
    EXPECT_FLOAT_EQ(walker->getPositionX(), walker->body->GetPosition().x * kPpm);
}

// An orbiting shot has speed 0 and gets its place from its angle around the owner.
TEST_F(FrameStep, AnOrbitCirclesItsOwnerAndEndsWhenTheOwnerLeaves) {
    engine::RefPtr<game::MonterObject> owner = unit(false, {300.0f, 300.0f});
    game::FireObject* shot = map().addFire(10542, 10542, 100, 1, 0, 0, 0.0f, 0, 100, {450.0f, 300.0f}, 90, 0, 50, 1, 0,
                                           0, owner->unitId.get());
    ASSERT_NE(shot, nullptr);
    runFrames(1);
    // One frame turns it by 4.5 degrees, from 90 to 85.5. The path is an ellipse, wider than it is
    // high: x is 300 + 150 x 0.0785, about 311.8, and y is 300 - 101.98 x 0.9969, about 198.3.
    EXPECT_FLOAT_EQ(shot->getRotation(), 85.5f);
    EXPECT_NEAR(shot->getPositionX(), 300.0f + 150.0f * std::cos(85.5f * 3.14159265f / 180.0f), 1e-3f);
    EXPECT_NEAR(shot->getPositionY(), 300.0f - 101.98039f * std::sin(85.5f * 3.14159265f / 180.0f), 1e-3f);
    map().removeHeroEp(owner.get(), false);
    runFrames(1);
    // Losing the owner takes two frames here: the first sets life to 0 and the second removes the
    // shot.
    EXPECT_EQ(shot->life.get(), 0) << "its flight ends";
    runFrames(1);
    EXPECT_EQ(map().playerShots.size(), 0u);
}

TEST_F(FrameStep, ATrailIsLeftOnEveryTwentiethFrameOfLifeWithTheShotsRotation) {
    game::MonterObject* owner = unit(false, {100.0f, 300.0f});
    // Life 45 puts the first multiple of 20 five frames away, so four frames show no trail and the
    // fifth does.
    shoot(owner, {100.0f, 100.0f}, 45, 0, 50, 1, 10358);
    const auto trails = [this] {
        std::vector<float> turned;
        for (const engine::Node* child : map().getRoot()->getChildren())
            if (const auto* sprite = dynamic_cast<const engine::Sprite*>(child);
                sprite && sprite->getFrameName().rfind("fireno10358_", 0) == 0)
                turned.push_back(sprite->getRotation());
        return turned;
    };
    runFrames(4);
    EXPECT_TRUE(trails().empty());
    runFrames(1);
    EXPECT_EQ(trails(), std::vector<float>{90.0f}) << "life 40 left";
    // Life 40 is also the first multiple of ten passed, so the shot has grown once.
    EXPECT_FLOAT_EQ(map().playerShots.at(0)->getScale(), 1.08f) << "it grows every ten frames";
}

// --- damage of one hit, draws scripted

struct DamageCase {
    const char* name;
    int base;
    int element;
    int targetElement;
    // Stats not listed here are 0 during the case, whatever the unit was created with.
    std::vector<std::pair<HeroStat, int>> attacker;
    std::vector<std::pair<HeroStat, int>> target;
    // An ordinary hit reads one draw for the miss and, if it lands, one for the crit. A sure hit
    // skips the first, so its rows start with the crit draw.
    std::deque<int> draws;
    int hitMode;
    // 0 means a miss.
    int expected;
};

constexpr int kHigh = 2147483000;  // a fraction of about 1: no miss, no crit
// Scales a fraction to the raw range of a draw; it has to be below 1 to fit an int.
int drawOf(float fraction) { return static_cast<int>(fraction * 2147483648.0f); }

// Calls the damage code without a shot. Beating an element adds 25 % plus the attacker's bonus of
// 10, so 100 becomes 135. Being beaten takes 25 % off and ignores that bonus: 101 x 0.75 = 75.75,
// cut to 75. Resistance stops at 93, which leaves 70 of 1000. With no resistance to cancel, a
// pierce of 20 turns into 20 % more damage.
TEST_F(FrameStep, DamageOfOneHitFollowsTheElementsResistanceAndCrits) {
    const DamageCase cases[] = {
        {"score below 0 misses under 0.23", 100, 3, 3, {}, {{HeroStat::Dodge, 1000}}, {drawOf(0.22f)}, 0, 0},
        {"score below 0 lands from 0.23", 100, 3, 3, {}, {{HeroStat::Dodge, 1000}}, {drawOf(0.24f), kHigh}, 0, 100},
        {"score 0..19 misses under 0.17", 100, 3, 3, {}, {}, {drawOf(0.16f)}, 0, 0},
        {"score 0..19 lands at 0.18", 100, 3, 3, {}, {}, {drawOf(0.18f), kHigh}, 0, 100},
        {"score 80..99 misses under 0.03", 100, 3, 3, {{HeroStat::HitBonus, 85}}, {}, {drawOf(0.02f)}, 0, 0},
        {"score 100 never misses", 100, 3, 3, {{HeroStat::HitBonus, 100}}, {}, {drawOf(0.0f), kHigh}, 0, 100},
        {"a sure hit never rolls to miss", 100, 3, 3, {}, {{HeroStat::Dodge, 1000}}, {kHigh}, game::MapClass::kSureHit, 100},
        {"1 beats 2, with the element bonus", 100, 1, 2, {{HeroStat::RestraintBonus, 10}}, {}, {kHigh},
         game::MapClass::kSureHit, 135},
        {"1 is beaten by 5, floored", 101, 1, 5, {{HeroStat::RestraintBonus, 10}}, {}, {kHigh}, game::MapClass::kSureHit, 75},
        {"resistance 150 counts as 93", 1000, 3, 3, {}, {{HeroStat::Resistance3, 150}}, {kHigh},
         game::MapClass::kSureHit, 70},
        {"pierce beyond resistance raises damage", 100, 3, 3, {{HeroStat::ResistancePierce, 20}}, {}, {kHigh},
         game::MapClass::kSureHit, 120},
        {"crit chance 60 crits at 59.9", 100, 3, 3, {{HeroStat::CritChance, 60}, {HeroStat::CritDamage, 50}}, {},
         {drawOf(0.599f)}, game::MapClass::kSureHit, 150},
        {"crit chance 61 counts as 50", 100, 3, 3, {{HeroStat::CritChance, 61}, {HeroStat::CritDamage, 50}}, {},
         {drawOf(0.55f)}, game::MapClass::kSureHit, 100},
        {"crit chance 61 crits at 0.49", 100, 3, 3, {{HeroStat::CritChance, 61}, {HeroStat::CritDamage, 50}}, {},
         {drawOf(0.49f)}, game::MapClass::kSureHit, 150},
    };
    game::MonterObject* attacker = unit(false, {100.0f, 300.0f});
    game::MonterObject* target = unit(true, {400.0f, 300.0f});
    for (const DamageCase& c : cases) {
        SCOPED_TRACE(c.name);
        // One pair of units serves all cases, so the stats of the last case must be wiped before
        // the new ones are set.
        for (game::IntCell& cell : attacker->hero->stats) cell.set(0);
        for (game::IntCell& cell : target->hero->stats) cell.set(0);
        for (const auto& [stat, value] : c.attacker) attacker->hero->stat(stat).set(value);
        for (const auto& [stat, value] : c.target) target->hero->stat(stat).set(value);
        target->element.set(c.targetElement);
        // -1 tells a miss from a plain hit: a miss leaves it as it is, while a hit of exactly the
        // base damage writes 0.
        player().battleAccumulator.set(-1);
        engine::Random::script(c.draws);
        const int dealt = map().getSatthuong(attacker, c.base, c.element, target, c.hitMode);
        EXPECT_EQ(dealt, c.expected);
        // The sum holds the change against the base and not the damage: 135 from 100 gives 35, and
        // 75 from 101 gives -26.
        const int sum = dealt > 0 ? dealt - c.base : -1;
        EXPECT_EQ(player().battleAccumulator.get(), sum) << "the battle's own sum; a miss changes nothing";
        engine::Random::clearScript();
    }
}

struct ModifierCase {
    const char* name;
    int base;
    int element;
    std::vector<std::pair<HeroStat, int>> target;
    int expectedLoss;
    // The target starts each case with 20 mana, so 20 here means the hit left it alone.
    int expectedMana;
    // Last and with a default, so the rows that need no attacker stats can leave it out.
    std::vector<std::pair<HeroStat, int>> attacker = {};
};

// Sends a whole hit through the frame step. The order shows where two modifiers meet: a reduction
// of 30 leaves 70, which a bonus of 50 % raises to 105 or an extra hit of 20 % to 84. The mana
// shield of 60 moves 60 of the 100 onto mana, 20 - 60 = -40, and life loses 40.
TEST_F(FrameStep, TheDefendersModifiersCutTheHitInOrder) {
    const ModifierCase cases[] = {
        {"reduction never below 1", 1, 3, {{HeroStat::DamageAbsorb, 10}}, 1, 20},
        {"reduction at most half", 100, 3, {{HeroStat::DamageAbsorb, 80}}, 50, 20},
        {"reduction 30 of 100", 100, 3, {{HeroStat::DamageAbsorb, 30}}, 70, 20},
        {"element 2 ignores reduction", 100, 2, {{HeroStat::DamageAbsorb, 80}}, 100, 20},
        {"the mana shield drives mana below 0", 100, 3, {{HeroStat::ManaShield, 60}}, 40, -40},
        // The attacker's side: the bonus raises the cut hit, the extra hit follows it.
        {"a damage bonus of 50 %", 100, 3, {}, 150, 20, {{HeroStat::DamageBonus, 50}}},
        {"an extra hit of 20 %", 100, 3, {}, 120, 20, {{HeroStat::ExtraHit, 20}}},
        {"the extra hit of the raised hit", 100, 3, {}, 180, 20, {{HeroStat::DamageBonus, 50}, {HeroStat::ExtraHit, 20}}},
        {"the bonus after the reduction", 100, 3, {{HeroStat::DamageAbsorb, 30}}, 105, 20, {{HeroStat::DamageBonus, 50}}},
        {"the extra hit of the reduced hit", 100, 3, {{HeroStat::DamageAbsorb, 30}}, 84, 20, {{HeroStat::ExtraHit, 20}}},
    };
    game::MonterObject* attacker = unit(false, {100.0f, 300.0f});
    for (const ModifierCase& c : cases) {
        SCOPED_TRACE(c.name);
        game::MonterObject* target = unit(true, {400.0f, 300.0f});
        for (game::IntCell& cell : target->hero->stats) cell.set(0);
        // The loop above wiped the maximum values as well, so they are set again before the case's
        // own stats.
        target->hero->stat(HeroStat::MaxLife).set(1000);
        target->hero->stat(HeroStat::MaxMana).set(1000);
        for (const auto& [stat, value] : c.target) target->hero->stat(stat).set(value);
        target->element.set(c.element);  // neither side beats the other
        target->mana.set(20);
        // The attacker is shared by the cases; without this a damage bonus from one row would
        // still count in the next.
        for (game::IntCell& cell : attacker->hero->stats) cell.set(0);
        for (const auto& [stat, value] : c.attacker) attacker->hero->stat(stat).set(value);
        map().addFire(19999, 19999, c.base, c.element, 0, 0, 0.0f, 0, 100, inside(*target), 90, 0, 0, 1,
                      game::MapClass::kSureHit, 0, attacker->unitId.get());
        // High draws keep crits out, so the loss comes from the modifiers alone.
        drawAll(0.99f);
        runFrames(1);
        EXPECT_EQ(1000 - target->life.get(), c.expectedLoss);
        EXPECT_EQ(target->mana.get(), c.expectedMana);
        const auto* bar = dynamic_cast<game::RuneClass*>(target->getChildByTag(10));
        ASSERT_NE(bar, nullptr);
        EXPECT_GE(bar->getValue(), 0) << "the MP bar never shows below 0";
        map().removeHeroEp(target, true);
        engine::Random::clearScript();
    }
}

TEST_F(FrameStep, ReflectionAtEqualPowerSendsBackFiftyToNinetyNine) {
    struct Case {
        float u;
        int expected;
    };
    const Case cases[] = {{0.0f, 50}, {0.999f, 99}};
    for (const Case& c : cases) {
        game::MonterObject* attacker = unit(false, {100.0f, 300.0f});
        game::MonterObject* defender = unit(true, {400.0f, 300.0f});
        attacker->life.set(1000);
        attacker->hero->stat(HeroStat::ReflectResistance).set(7);
        engine::Random::script({drawOf(0.7f), drawOf(c.u)});
        // The call returns false both when damage comes back and when none does, so the attacker's
        // life is what shows the outcome.
        EXPECT_FALSE(battle().checkPhandon(defender->unitId.get(), attacker->unitId.get(), 10000, 7, false));
        EXPECT_EQ(attacker->life.get(), 1000 - c.expected);
        engine::Random::script({drawOf(0.5f)});
        EXPECT_FALSE(battle().checkPhandon(defender->unitId.get(), attacker->unitId.get(), 10000, 7, false))
            << "under 0.666 nothing comes back";
        // Compared with the same value as before, which proves that the second call took nothing
        // more.
        EXPECT_EQ(attacker->life.get(), 1000 - c.expected);
        engine::Random::clearScript();
        map().removeHeroEp(attacker, false);
        map().removeHeroEp(defender, true);
    }
}

// Status 3 is the stun and status 1 slows the figure to a quarter of its speed. The new status
// must resume the figure itself, because a paused node runs no actions.
TEST_F(FrameStep, AnyStatusReplacingAStunLetsTheFigureMoveAgain) {
    game::MonterObject* target = unit(true, {400.0f, 300.0f});
    auto* figure = dynamic_cast<engine::SkeletonAnimation*>(target->skeletonAnimation);
    ASSERT_NE(figure, nullptr);
    engine::Random::script({0});
    ASSERT_TRUE(battle().updateHieuung(nullptr, target, 0, 3, 100, 5));
    // The pause is made by hand here, as the test applies the status without running the stun's
    // own frames.
    figure->pause();  // what the stun does to the figure
    engine::Random::script({0});
    ASSERT_TRUE(battle().updateHieuung(nullptr, target, 0, 1, 100, 5));
    EXPECT_FLOAT_EQ(figure->getTimeScale(), 0.25f);
    const float x = figure->getPositionX();
    // The move is the proof: it would not advance at all on a figure that is still paused.
    figure->runAction(engine::MoveBy::create(0.05f, {10.0f, 0.0f}));
    runFrames(10);
    EXPECT_FLOAT_EQ(figure->getPositionX(), x + 10.0f) << "the figure is not left frozen";
}

// The chance of 40 is checked against the draw as a percentage: 0.5 fails and 0.3 passes. A fifth
// of 52 is 10.4, stored as 10.
TEST_F(FrameStep, PoisonAddsAFifthOfTheHitAndNamesItsSource) {
    game::MonterObject* attacker = unit(false, {100.0f, 300.0f});
    game::MonterObject* target = unit(true, {400.0f, 300.0f});
    engine::Random::script({drawOf(0.5f)});
    EXPECT_FALSE(battle().updateHieuung(attacker, target, 50, 2, 40, 5)) << "a roll above the chance";
    engine::Random::script({drawOf(0.3f)});
    ASSERT_TRUE(battle().updateHieuung(attacker, target, 52, 2, 40, 5));
    EXPECT_EQ(target->statusEffect.get(), 2);
    EXPECT_EQ(target->statusDamage.get(), 10);
    EXPECT_EQ(target->statusSource.get(), attacker->unitId.get());
    EXPECT_EQ(target->statusSeconds.get(), 5);
}

}  // namespace
