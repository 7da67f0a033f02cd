/*
 * Exercises taking one piece from a bag stack. The constructor gets the stack's current count, not
 * an amount to remove; isReady() tells whether the piece can be taken, and take() then swaps the
 * stack for one smaller by one, or removes it when the count was one. Bag and bagGrid are checked
 * together, since a cell must stay marked exactly while an item holds it.
 */
#include "items/BagStackTake.h"

#include <gtest/gtest.h>

#include "items/FactoryWorld.h"

using namespace itemtest;

namespace {

class BagStackTakeTest : public FactoryTest {
protected:
    void SetUp() override {
        FactoryTest::SetUp();
        addItemDef(664, 200);
    }
    // Places the new stack with mark 94, which the first test expects to find again in m on the
    // replacement.
    game::ItemObject* stack(int count) {
        game::ItemObject* item = make(player.itemDefs.objectForKey(664), count);
        factory.addFridx(item, 94, game::addFridxCheck(664, 94));
        return item;
    }
};

TEST_F(BagStackTakeTest, ASmallerStackTakesTheSameCellAndMarkUnderANewSerial) {
    // This extra item puts the tested stack at index 1, so a replacement added at the front would
    // be noticed.
    make(player.itemDefs.objectForKey(664), 3);
    game::ItemObject* item = stack(7);
    const engine::RefPtr<game::ItemObject> held(item);
    game::BagStackTake piece(player, item, 7);
    ASSERT_TRUE(piece.isReady());
    // Nothing moves until the piece is taken.
    EXPECT_EQ(player.bag.at(1), item);
    ASSERT_TRUE(piece.take());
    ASSERT_EQ(player.bag.size(), 2u);
    game::ItemObject* rest = player.bag.at(1);
    EXPECT_EQ(rest, piece.rest());
    EXPECT_NE(rest->b.get(), item->b.get());
    EXPECT_EQ(rest->f.get(), item->f.get());
    EXPECT_EQ(rest->m.get(), 94);
    // The count passed in was 7 and one piece left, so 7 - 1 = 6.
    EXPECT_EQ(read(*rest, 51), 6);
    EXPECT_TRUE(piece.restHolds());
    EXPECT_TRUE(player.bagGrid.test(static_cast<std::size_t>(rest->f.get())));
    EXPECT_FALSE(piece.take()) << "one take per piece";
}

TEST_F(BagStackTakeTest, AStackThatCannotBeReplacedLeavesBagAndGridAsTheyWere) {
    game::ItemObject* item = stack(5);
    const auto grid = player.bagGrid;
    // Without its definition the factory cannot make the smaller stack.
    ASSERT_TRUE(player.itemDefs.removeObjectForKey(664));
    game::BagStackTake piece(player, item, 5);
    EXPECT_FALSE(piece.isReady());
    EXPECT_FALSE(piece.take());
    ASSERT_EQ(player.bag.size(), 1u);
    EXPECT_EQ(player.bag.at(0), item);
    EXPECT_EQ(player.bagGrid, grid);
    // Nor is a stack outside the bag, or a count below one, ever taken.
    EXPECT_FALSE(game::BagStackTake(player, item, 0).isReady());
    const engine::RefPtr<game::ItemObject> kept(item);
    player.bag.eraseObject(item);
    EXPECT_FALSE(game::BagStackTake(player, item, 1).isReady());
}

TEST_F(BagStackTakeTest, TheLastPieceFreesItsCells) {
    game::ItemObject* item = stack(1);
    // Copied before take(), because the item may be gone once the bag lets go of it.
    const int cell = item->f.get();
    game::BagStackTake piece(player, item, 1);
    ASSERT_TRUE(piece.take());
    EXPECT_TRUE(player.bag.empty());
    EXPECT_FALSE(player.bagGrid.test(static_cast<std::size_t>(cell)));
    EXPECT_EQ(piece.rest(), nullptr);
}

}  // namespace
