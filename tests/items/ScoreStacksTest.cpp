/*
 * Checks how score points held as item stacks in the bag are counted and paid out. The fixture
 * puts stacks of a given kind and amount into the bag, the tests call `count` or `pay`, and
 * `amounts` reads back what is left in bag order. Bag, grid cells and the check words on each
 * stack have to agree after a payment.
 */
#include "items/ScoreStacks.h"

#include <vector>

#include "items/BagGrid.h"
#include "items/FactoryWorld.h"
#include "support/ScoreStackCards.h"

namespace {

using game::ScoreStacks;

class ScoreStacksTest : public itemtest::FactoryTest {
protected:
    void SetUp() override {
        FactoryTest::SetUp();
        // The definition must be registered before `stack` looks it up by this key.
        addItemDef(ScoreStacks::kDefinition, 110);
    }
    game::ItemObject* stack(int kind, int amount) {
        return testsupport::makeScoreStack(make(player.itemDefs.objectForKey(ScoreStacks::kDefinition)),
                                           *player.character, kind, amount);
    }
    std::vector<int> amounts() {
        std::vector<int> all;
        for (game::ItemObject* item : player.bag) all.push_back(testsupport::scoreAmount(item, *player.character));
        return all;
    }
};

// For kind 36 only the 10 and the 4 count, giving 14; the 15 and the 12 are skipped. A kind that
// is not held counts as 0.
TEST_F(ScoreStacksTest, CountsOnlyValidStacksOfTheKindInTheBag) {
    stack(36, 10);
    stack(42, 50);
    stack(36, 15)->ck.set(1);   // broken check words
    stack(36, 12)->e.set(777);  // placed elsewhere, not in the bag
    stack(36, 4);
    EXPECT_EQ(ScoreStacks(player).count(36), 14);
    EXPECT_EQ(ScoreStacks(player).count(42), 50);
    EXPECT_EQ(ScoreStacks(player).count(7), 0);
}

// With 15 and 10 held and a stake of 20, the first stack gives all 15 and the second the other 5,
// leaving 5. If the total is short, no stack may change, so a partly collected stake is not
// acceptable.
TEST_F(ScoreStacksTest, PaysAcrossStacksInBagOrderByTheEmptiedStackRule) {
    using E = ScoreStacks::Emptied;
    struct Case {
        const char* what;
        std::vector<int> held;
        int stake;
        E emptied;
        bool paid;
        std::vector<int> left;
    };
    const Case cases[] = {
        {"one stack of exactly the stake leaves", {20}, 20, E::LeavesBag, true, {}},
        {"the first stack empties, the second pays the rest", {15, 10}, 20, E::LeavesBag, true, {5}},
        {"a larger first stack pays alone", {30, 10}, 20, E::LeavesBag, true, {10, 10}},
        {"an emptied stack stays at 0", {60, 70}, 100, E::StaysAtZero, true, {0, 30}},
        {"too few points take nothing", {10, 5}, 20, E::LeavesBag, false, {10, 5}},
        {"too few points take nothing at zero either", {60, 39}, 100, E::StaysAtZero, false, {60, 39}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        player.bag.clear();
        // The grid keeps its own cells, so emptying the bag alone would leave those of the
        // previous case taken.
        player.bagGrid.reset();
        for (const int amount : c.held) stack(36, amount);
        const int cellsTaken = static_cast<int>(player.bagGrid.count());
        EXPECT_EQ(ScoreStacks(player).pay(36, c.stake, c.emptied), c.paid);
        EXPECT_EQ(amounts(), c.left);
        // Each stack that leaves gives back one cell: two held and one left means one cell fewer.
        // Under `StaysAtZero` the sizes match and the count must not move.
        EXPECT_EQ(static_cast<int>(player.bagGrid.count()), cellsTaken - static_cast<int>(c.held.size() - c.left.size()))
            << "a stack that leaves frees its cell";
        // Stacks with broken check words are not counted, so a changed amount needs matching words
        // or its points would be lost to later payments.
        for (game::ItemObject* item : player.bag) EXPECT_TRUE(game::checkWordsHold(*item));
    }
}

// 8 and 12 make exactly 20, so both stacks leave although a stack of another kind lies between
// them.
TEST_F(ScoreStacksTest, OtherKindsBetweenTheStacksAreNeitherPaidNorCounted) {
    stack(36, 8);
    game::ItemObject* other = stack(42, 100);
    stack(36, 12);
    EXPECT_TRUE(ScoreStacks(player).pay(36, 20, ScoreStacks::Emptied::LeavesBag));
    ASSERT_EQ(player.bag.size(), 1u);
    EXPECT_EQ(player.bag.front(), other);
    EXPECT_EQ(testsupport::scoreAmount(other, *player.character), 100);
}

}  // namespace
