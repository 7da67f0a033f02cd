// The battle map under the player's finger: panning inside the map's bounds, first finger only.
#include <gtest/gtest.h>

#include <vector>

#include "battle/MapClass.h"
#include "core/MonterObject.h"
#include "engine/RefPtr.h"
#include "engine/SceneDump.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "screens/battle/BattleFixture.h"
#include "screens/battle/play.h"

namespace {

using battletest::BattleFixture;

// Sends made-up fingers into a battle and compares the map root's position, or the presence of a
// popup, before and after. The drag helper presses, moves ten times and lifts through the screen's
// own touch handlers, and records where the root stands after each frame, so a pan can be checked
// step by step. The two drag tests differ in the finger id they pass: 0 pans the map, 1 leaves it
// alone. The last test builds its own tap on a squad slot, once with a view opened and closed
// between press and lift and once without.
class BattleMapTouch : public BattleFixture {
protected:
    /// Drags finger `id` from (600, 300) to (200, 100) in ten steps, one frame each.
    std::vector<engine::Vec2> drag(game::play& screen, int id) {
        std::vector<engine::Vec2> roots;
        engine::RefPtr<engine::Touch> touch(engine::Touch::create(id, {600, 300}));
        const std::vector<engine::Touch*> event{touch.get()};
        screen.onTouchesBegan(event);
        for (int step = 1; step <= 10; ++step) {
            // Each point is worked out from the start and not added to the last one, so step 10
            // lands exactly on (200, 100): 600 - 400 and 300 - 200.
            touch->moveTo({600.0f - 40.0f * step, 300.0f - 20.0f * step});
            screen.onTouchesMoved(event);
            runFrames(1);
            roots.push_back(screen.getMap()->getRoot()->getPosition());
        }
        screen.onTouchesEnded(event);
        return roots;
    }
};

TEST_F(BattleMapTouch, TheFirstFingerPansEachAxisStrictlyInsideItsBounds) {
    game::play* screen = enterBattle(28);
    ASSERT_NE(screen, nullptr);
    game::MapClass* map = screen->getMap();
    const engine::Vec2 start = map->getRoot()->getPosition();
    const std::vector<engine::Vec2> roots = drag(*screen, 0);
    for (std::size_t i = 0; i < roots.size(); ++i) {
        SCOPED_TRACE(i);
        // The target counts from the start of the drag, even after an axis was held back. With
        // start.x at 500, the third step wants 500 - 120 = 380.
        const float wantX = start.x - 40.0f * static_cast<float>(i + 1);
        const float wantY = start.y - 20.0f * static_cast<float>(i + 1);
        const engine::Vec2 before = i == 0 ? start : roots[i - 1];
        // Both comparisons are strict, so a target equal to a bound counts as outside and that
        // axis keeps its previous value while the other may still move.
        const bool xFree = map->panMinX.get() < wantX && wantX < map->panMaxX.get();
        const bool yFree = map->panMinY.get() < wantY && wantY < map->panMaxY.get();
        EXPECT_FLOAT_EQ(roots[i].x, xFree ? wantX : before.x);
        EXPECT_FLOAT_EQ(roots[i].y, yFree ? wantY : before.y);
    }
    EXPECT_NE(roots.back(), start) << "the map followed the finger";
}

TEST_F(BattleMapTouch, ASecondFingerLeavesTheMapWhereItIs) {
    game::play* screen = enterBattle(28);
    ASSERT_NE(screen, nullptr);
    const engine::Vec2 start = screen->getMap()->getRoot()->getPosition();
    for (const engine::Vec2& root : drag(*screen, 1)) EXPECT_EQ(root, start);
}

TEST_F(BattleMapTouch, ATapOnASquadSlotShowsTheHerosPopupUnlessAViewClosedMeanwhile) {
    giveHero({.type = 1, .serial = 41, .slot = 1, .level = 20});
    game::play* screen = enterBattle(28);
    ASSERT_NE(screen, nullptr);
    game::MapClass* map = screen->getMap();
    ASSERT_GE(map->playerUnits.size(), 1u);
    game::MonterObject* unit = map->playerUnits.at(0);
    const engine::Vec2 slot = map->slotPosition(unit->hero->i.get(), false);
    // The root is anchored at its centre: the map point in screen space.
    const engine::Node* root = map->getRoot();
    // A root at x 500 with a width of 800 has its left edge at 100, so a slot at map x 50 is
    // tapped at screen x 150.
    const engine::Vec2 at{slot.x + root->getPositionX() - root->getContentSize().width * 0.5f,
                          slot.y + root->getPositionY() - root->getContentSize().height * 0.5f};
    engine::RefPtr<engine::Touch> touch(engine::Touch::create(0, at));
    const std::vector<engine::Touch*> event{touch.get()};
    const auto heroPopupShown = [&] { return engine::dumpTree(screen).find("HeroPopView tag=20001 z=2000 ") != std::string::npos; };

    // The press began on the map; the forge opened and closed before the finger lifted.
    screen->onTouchesBegan(event);
    // Opening and closing happen between press and lift of the same touch; the report with tag
    // 2035 closes the forge again.
    screen->openSmithy0(751, 0);
    screen->actionDelegate(2035, 0, 0, 0);
    screen->onTouchesEnded(event);
    runFrames(1);
    EXPECT_FALSE(heroPopupShown()) << "the closed view took the map tap with it";

    screen->onTouchesBegan(event);
    screen->onTouchesEnded(event);
    runFrames(1);
    EXPECT_TRUE(heroPopupShown());
}

}  // namespace
