/*
 * Uses items from a bag through ItemUse::beginItem and checks the character's timers, the bag, its
 * grid and the calls that reach the host. The fixture defines the items and puts stacks in the bag
 * with matching check words; the host merely records what it is told. A test that sets a timer by
 * hand has to recompute the character's tck afterwards, because a stale word makes beginItem
 * refuse the item.
 */
#include "screens/common/ItemUse.h"

#include <gtest/gtest.h>

#include "core/CharacterChecks.h"
#include "core/Checksums.h"
#include "items/BagGrid.h"
#include "items/FactoryWorld.h"

using namespace itemtest;

namespace {

// Stands in for the city panel: it counts started buffs and keeps the remaining count of each card
// bag update in call order.
class PanelCity : public game::ItemUseHost {
public:
    int buffs = 0;
    std::vector<int> cardBagCounts;
    void buffStarted() override { ++buffs; }
    void updateCardBag(game::ItemObject*, int left) override { cardBagCounts.push_back(left); }
};

// city is declared before use because use is built from it.
class ItemUseTest : public FactoryTest {
protected:
    // The base class has to set up first, since the definitions and the character used here belong
    // to its player. tck is computed so that every test starts from a character that passes its
    // timer check.
    void SetUp() override {
        FactoryTest::SetUp();
        for (const int id : {609, 610, 611, 612, 613, 700}) addItemDef(id, 20);
        player.character->tck.set(game::CharacterChecks::tck(*player.character));
    }
    // Makes a stack and adds it through the factory with a check computed from the same id and
    // mark. The returned pointer lets a test tell the original stack from a replacement.
    game::ItemObject* stack(int id, int count, int mark = 7) {
        game::ItemObject* item = make(player.itemDefs.objectForKey(id), count);
        factory.addFridx(item, mark, game::addFridxCheck(id, mark));
        return item;
    }

    PanelCity city;
    game::ItemUse use{player, city};
};

TEST_F(ItemUseTest, TimedItemsRestartTheirTimerAndTheStackLosesOne) {
    // Pairs each item id with a pointer to the timer member it drives, so one loop body serves all
    // five.
    const struct {
        int id;
        game::IntCell game::CharObject::*timer;
    } kCases[] = {{609, &game::CharObject::t609}, {610, &game::CharObject::t610}, {611, &game::CharObject::t611},
                  {612, &game::CharObject::t612}, {613, &game::CharObject::t613}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.id);
        player.bag.clear();
        player.bagGrid.reset();
        (player.character.get()->*c.timer).set(500);  // still running: reset, not added to
        // The timer was just changed to 500, so its check word must follow or the use would be
        // refused.
        player.character->tck.set(game::CharacterChecks::tck(*player.character));
        // A single 700 fills the first place in the bag, so the tested stack comes second and its
        // replacement is expected at index 1.
        stack(700, 1);
        game::ItemObject* item = stack(c.id, 5);
        const int cell = item->f.get();
        use.beginItem(item);
        EXPECT_EQ((player.character.get()->*c.timer).get(), 1800);
        EXPECT_EQ(player.character->tck.get(), game::CharacterChecks::tck(*player.character));
        ASSERT_EQ(player.bag.size(), 2u);
        game::ItemObject* rest = player.bag.at(1);
        // The remaining pieces are a new object in the old cell. item is only compared by address
        // from here on, not read through.
        EXPECT_NE(rest, item);
        EXPECT_EQ(rest->a.get(), c.id);
        // Five pieces less the one used leave 4.
        EXPECT_EQ(read(*rest, 51), 4);
        EXPECT_EQ(rest->f.get(), cell);
        EXPECT_EQ(rest->m.get(), 7);
        EXPECT_EQ(rest->ck.get(), static_cast<std::uint32_t>(game::getItemCk2(rest)));
        EXPECT_TRUE(player.bagGrid.test(static_cast<std::size_t>(cell)));
    }
    EXPECT_EQ(city.buffs, 5);
}

// 700 starts no timer; its use shows up as one card bag update with 0 left.
TEST_F(ItemUseTest, LastPieceLeavesTheBagAndFreesItsCell) {
    game::ItemObject* item = stack(700, 1);
    const int cell = item->f.get();
    use.beginItem(item);
    EXPECT_TRUE(player.bag.empty());
    EXPECT_FALSE(player.bagGrid.test(static_cast<std::size_t>(cell)));
    EXPECT_EQ(city.buffs, 0);
    EXPECT_EQ(city.cardBagCounts, std::vector<int>{0});
}

// Each case breaks a single check just before the use, and the very same object must stay in the
// bag with the timer still at 0.
TEST_F(ItemUseTest, RefusalsKeepTheItemAndGrantNothing) {
    struct Case {
        const char* name;
        void (*spoil)(game::CharObject&, game::ItemObject&);
    };
    const Case kCases[] = {
        {"broken timer check", [](game::CharObject& c, game::ItemObject&) { c.tck.set(c.tck.get() + 1); }},
        {"broken item check word", [](game::CharObject&, game::ItemObject& i) { i.ck.set(i.ck.get() + 1); }},
        {"count that fails its check",
         [](game::CharObject&, game::ItemObject& i) {
             // The count is raised and both item check words are then recomputed, so they match
             // again and only the count's own check can refuse it.
             i.z.set(i.z.get() + 1);
             i.ck.set(static_cast<std::uint32_t>(game::getItemCk2(&i)));
             i.ck4.set(static_cast<std::uint32_t>(game::getItemCk4(&i)));
         }},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        player.bag.clear();
        player.bagGrid.reset();
        player.character->t611.set(0);
        player.character->tck.set(game::CharacterChecks::tck(*player.character));
        game::ItemObject* item = stack(611, 3);
        c.spoil(*player.character, *item);
        use.beginItem(item);
        EXPECT_EQ(player.character->t611.get(), 0);
        ASSERT_EQ(player.bag.size(), 1u);
        EXPECT_EQ(player.bag.at(0), item);
    }
    EXPECT_EQ(city.buffs, 0);
}

// Taking away the definition after the stack exists makes the replacement impossible. The use must
// find that out before it starts the timer or tells the host anything.
TEST_F(ItemUseTest, AStackThatCannotBeReplacedStartsNoTimerAndKeepsItsPiece) {
    game::ItemObject* item = stack(611, 3);
    player.character->t611.set(0);
    player.character->tck.set(game::CharacterChecks::tck(*player.character));
    ASSERT_TRUE(player.itemDefs.removeObjectForKey(611));
    use.beginItem(item);
    EXPECT_EQ(player.character->t611.get(), 0);
    EXPECT_EQ(city.buffs, 0);
    EXPECT_TRUE(city.cardBagCounts.empty());
    ASSERT_EQ(player.bag.size(), 1u);
    EXPECT_EQ(player.bag.at(0), item);
    EXPECT_EQ(read(*item, 51), 3);
}

}  // namespace
