// The frame step's flat unit boxes: the same answers as the units' own boxes, in list
// order, until the step forgets them after a hit.
#include <gtest/gtest.h>

#include <cmath>

#include "battle/UnitBoxes.h"
#include "core/MonterObject.h"
#include "support/EngineTest.h"

namespace {

class UnitBoxesTest : public testsupport::EngineTest {
protected:
    /// Units of 40 x 60 with the anchor at the centre, ids 1, 2, 3 ...
    game::MonterObject* add(float x, float y) {
        game::MonterObject* unit = game::MonterObject::create();
        unit->setContentSize({40, 60});
        unit->setAnchorPoint({0.5f, 0.5f});
        unit->setPosition(x, y);
        unit->unitId.set(static_cast<int>(units_.size()) + 1);
        units_.pushBack(unit);
        return unit;
    }

    engine::RefVector<game::MonterObject> units_;
};

TEST_F(UnitBoxesTest, FindsTheFirstUnitReachedInListOrder) {
    add(100, 100);                        // box 80..120 x 70..130
    add(110, 100);                        // overlaps the first
    game::MonterObject* gone = add(300, 100);
    gone->unitId.set(0);
    add(300, 100);
    game::UnitBoxes boxes;
    boxes.watch(units_);
    struct Case {
        const char* name;
        engine::Vec2 at;
        int homingId;
        std::size_t expected;
    };
    const Case cases[] = {
        {"inside both: the first", {115, 100}, 0, 0},
        {"on the first one's right edge", {120, 130}, 0, 0},
        {"only in the second", {125, 100}, 0, 1},
        {"a unit that has left is passed over", {300, 100}, 0, 3},
        {"nobody", {500, 100}, 0, 4},
        {"homing just within reach", {201, 100}, 4, 3},
        {"homing exactly at reach", {200, 100}, 4, 4},
        {"homing out of reach", {250, 100}, 2, 4},
        {"a box before the homing target wins", {100, 100}, 2, 0},
        {"a homing target that has left", {300, 150}, 3, 4},
        {"the outer corner of all the boxes", {80, 70}, 0, 0},
        {"the far corner of all the boxes", {320, 130}, 0, 3},
        {"between the boxes, within their span", {200, 100}, 0, 4},
        {"just past the far corner", {320.01f, 130}, 0, 4},
        {"not a number", {std::nanf(""), 100}, 0, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(boxes.firstReached(c.at, c.homingId), c.expected);
        if (c.homingId == 0) { EXPECT_EQ(boxes.firstInside(c.at), c.expected); }
    }
}

TEST_F(UnitBoxesTest, CountsPlacesPastTheFirstFourAndSidesWithNobodyLeft) {
    for (int k = 0; k < 9; ++k) add(100.0f * static_cast<float>(k), 100);
    game::UnitBoxes boxes;
    boxes.watch(units_);
    for (std::size_t k = 0; k < 9; ++k) EXPECT_EQ(boxes.firstInside({100.0f * static_cast<float>(k), 100}), k) << k;
    EXPECT_EQ(boxes.firstInside({850, 100}), 9u);
    for (game::MonterObject* unit : units_) unit->unitId.set(0);
    boxes.forget();
    EXPECT_EQ(boxes.firstInside({400, 100}), 9u);
    const engine::RefVector<game::MonterObject> none;
    boxes.watch(none);
    EXPECT_EQ(boxes.firstInside({400, 100}), 0u);
}

TEST_F(UnitBoxesTest, AMoveCountsOnceForgottenAndAListChangeOnceWatchedAgain) {
    game::MonterObject* unit = add(100, 100);
    game::UnitBoxes boxes;
    boxes.watch(units_);
    EXPECT_EQ(boxes.firstInside({100, 100}), 0u);
    unit->setPosition(400, 100);
    boxes.forget();
    EXPECT_EQ(boxes.firstInside({100, 100}), 1u);
    EXPECT_EQ(boxes.firstInside({400, 100}), 0u);
    add(100, 100);
    boxes.watch(units_);
    EXPECT_EQ(boxes.firstInside({100, 100}), 1u);
}

}  // namespace
