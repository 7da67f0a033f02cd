// The turn order: who acts next, how the waits move, and where the bar lays its icons.
#include <gtest/gtest.h>

#include <vector>

#include "battle/PlayProcess.h"
#include "core/HeroObject.h"
#include "core/MonterObject.h"
#include "core/PlayerClass.h"
#include "core/SkillObjectOpen.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "support/EngineTest.h"

namespace {

// One unit in short form: {9, 4} is a wait of 9 with status 4. In these tests status 1 is frozen,
// 3 stunned and 4 slowed.
struct UnitSpec {
    int wait;
    int status = 0;
    // Stored in the hero's a. Types 111 and 133 are towers, which keep a place in the order but
    // never get a turn.
    int type = 1;
    // The wait a unit gets after acting without an inner skill.
    int attackDelay = 10;
    int castDelay = 4;
};

class TurnOrder : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Scene* scene = engine::Scene::create();
        director().runWithScene(scene);
        bar_ = game::PlayProcess::create();
        // setTime looks the skill up through this player, so the skill added below is known to the
        // bar.
        bar_->setPlayer(&player_);
        scene->addChild(bar_.get());
        // Skill 70 serves as the inner skill of the cases; with it the actor's next wait is its
        // cast delay.
        game::SkillObjectOpen* inner = game::SkillObjectOpen::create();
        inner->i.set(70);
        inner->u[0].set(188);
        player_.skillDefs.setObject(70, inner);
    }
    engine::RefVector<game::MonterObject> units(const std::vector<UnitSpec>& specs) {
        engine::RefVector<game::MonterObject> list;
        for (const UnitSpec& spec : specs) {
            game::HeroObject* hero = game::HeroObject::create();
            hero->a.set(spec.type);
            hero->stat(game::HeroStat::OuterAttackSpeed).set(spec.attackDelay);
            hero->stat(game::HeroStat::InnerAttackSpeed).set(spec.castDelay);
            // Also held by the fixture, so the heroes last until the test ends.
            heroes_.pushBack(hero);
            game::MonterObject* unit = game::MonterObject::create();
            unit->hero = hero;
            unit->timeToAct.set(spec.wait);
            unit->statusEffect.set(spec.status);
            list.pushBack(unit);
        }
        return list;
    }
    // Takes plain pointers in a fixed order, because the list itself is reordered by setTime.
    static std::vector<int> waits(const std::vector<game::MonterObject*>& order) {
        std::vector<int> out;
        for (const game::MonterObject* unit : order) out.push_back(unit->timeToAct.get());
        return out;
    }

    game::PlayerClass player_;
    engine::RefPtr<game::PlayProcess> bar_;
    engine::RefVector<game::HeroObject> heroes_;
};

// The first unit is the one that has just acted. Its wait is taken off the others and it gets a
// new one: with 5, 8 and 12 the others drop to 3 and 7 and the actor goes to 10. A slowed unit
// loses 2 of the 5, so 9 becomes 7. A slowed actor gets 15 against the other's 25 and so acts
// again.
TEST_F(TurnOrder, PassingATurnMovesTheWaitsAsTheStatusSays) {
    struct Case {
        const char* name;
        std::vector<UnitSpec> units;
        int skill;
        std::vector<int> after;  // waits of the units in the order given
        int next;                // index of the unit that acts next
    };
    const Case kCases[] = {
        {"plain", {{5}, {8}, {12}}, 0, {10, 3, 7}, 1},
        {"slowed keeps half the wait back", {{5}, {9, 4}}, 0, {10, 7}, 1},
        {"stunned keeps its wait", {{5}, {9, 3}}, 0, {10, 9}, 1},
        {"a stunned actor waits twice its delay", {{5, 3}, {9}}, 0, {20, 4}, 1},
        {"a slowed actor waits one and a half", {{5, 4}, {30}}, 0, {15, 25}, 0},
        {"an inner skill gives the cast delay", {{5}, {8}}, 70, {4, 3}, 1},
        {"an unknown skill gives the attack delay", {{5}, {8}}, 999, {10, 3}, 1},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        engine::RefVector<game::MonterObject> list = units(c.units);
        // Copied before the call, since setTime sorts the list and indexes into it would then mean
        // other units.
        const std::vector<game::MonterObject*> given(list.begin(), list.end());
        game::MonterObject* next = bar_->setTime(list, c.skill);
        EXPECT_EQ(waits(given), c.after);
        EXPECT_EQ(next, given[static_cast<std::size_t>(c.next)]);
        EXPECT_EQ(list.front(), next) << "the list is left in acting order";
    }
}

TEST_F(TurnOrder, UnitsThatNeverActArePassedOver) {
    // After the pass the tower waits 1 and the last unit 4, so the tower stands in front and has
    // to be passed over.
    engine::RefVector<game::MonterObject> list = units({{1}, {2, 0, 111}, {5}});
    const std::vector<game::MonterObject*> given(list.begin(), list.end());
    EXPECT_EQ(bar_->setTime(list, 0), given[2]) << "the tower after the actor is skipped";

    // A tower with no delay still moves back, so passing the turn ends.
    engine::RefVector<game::MonterObject> towers = units({{1, 0, 111, 0}, {2, 0, 133, 0}});
    // With nothing but towers there is no unit to return.
    EXPECT_EQ(bar_->setTime(towers, 0), nullptr);
    engine::RefVector<game::MonterObject> mixed = units({{1}, {0, 0, 111, 0}, {0, 0, 133, -5}});
    // Towers with a wait of 0 and a delay of 0 or below stay in front at first, yet the ordinary
    // unit must still be reached.
    EXPECT_EQ(bar_->setTime(mixed, 0)->hero->a.get(), 1);

    engine::RefVector<game::MonterObject> empty;
    EXPECT_EQ(bar_->setTime(empty, 0), nullptr);
}

TEST_F(TurnOrder, ATowerInFrontOfUnitsThatAreAllHeldStillLetsOneOfThemHaveItsTurn) {
    // Frozen and stunned waits do not shrink, so passing the tower alone never ends.
    engine::RefVector<game::MonterObject> list = units({{1}, {2, 0, 111, 1}, {7, 1}, {9, 3}});
    const std::vector<game::MonterObject*> given(list.begin(), list.end());
    // The actor is stunned as well, so its new wait is twice 10. Of the held waits 20, 7 and 9,
    // the 7 is the shortest.
    given[0]->statusEffect.set(3);
    game::MonterObject* next = bar_->setTime(list, 0);
    EXPECT_EQ(next, given[2]) << "the held unit with the shortest wait";
    EXPECT_GT(given[1]->timeToAct.get(), given[3]->timeToAct.get()) << "the tower waits behind them";
}

TEST_F(TurnOrder, TheBarLaysTwelveIconsOutFromThirtyToThreeHundredAndFiftyThree) {
    std::vector<UnitSpec> specs;
    // Waits run from 12 down to 1, so the list starts in reverse and updateTime has to sort it.
    for (int i = 0; i < 12; ++i) specs.push_back({12 - i});
    engine::RefVector<game::MonterObject> list = units(specs);
    for (game::MonterObject* unit : list) {
        engine::Sprite* icon = engine::Sprite::create();
        // All icons start far to the right, so each one must really move to its place.
        icon->setPosition(700.0f, 30.0f);
        bar_->addChild(icon);
        unit->turnIcon = icon;
    }
    bar_->updateTime(list, true);
    // Gives the icons time to finish sliding before their places are read.
    runFrames(20);
    // The gaps shrink along the bar, from 55, 47, 39 and 31 down to a steady 19 at the end.
    const float kPlaces[] = {30, 85, 132, 171, 202, 230, 255, 277, 296, 315, 334, 353};
    for (std::size_t place = 0; place < list.size(); ++place) {
        SCOPED_TRACE(place);
        const engine::Node* icon = list.at(place)->turnIcon;
        EXPECT_FLOAT_EQ(icon->getPositionX(), kPlaces[place]);
        EXPECT_FLOAT_EQ(icon->getPositionY(), 30.0f);
        // Earlier units lie on top: the first icon has order 100 and the twelfth 89.
        EXPECT_EQ(icon->getLocalZOrder(), 100 - static_cast<int>(place));
        // The first three icons shrink from 1 to 0.9 and 0.8, and the rest stay at 0.7.
        EXPECT_FLOAT_EQ(icon->getScaleX(), place < 3 ? 1.0f - 0.1f * static_cast<float>(place) : 0.7f);
    }
    // Laying out the bar passes no time: the shortest wait is still the 1 it began with.
    EXPECT_EQ(list.front()->timeToAct.get(), 1);
}

}  // namespace
