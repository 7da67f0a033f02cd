/*
 * Checks what a map chest gives and what opening one does to the bag and the city. The reward
 * table is tested alone through pickReward(), with scripted random draws deciding the outcome. The
 * flow tests then call finishProgressOpen() with a bar number and a chest number, and read the
 * result from the player's bag and from a city that only records the calls it gets.
 */
#include "screens/city/MapChestRewards.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/Checksums.h"
#include "items/FactoryWorld.h"

using namespace itemtest;

namespace {

// Keeps the arguments in call order, so a test can tell both that a call came and that no other
// one did.
class ChestCity : public game::MapChestHost {
public:
    int progressClosed = 0;
    std::vector<int> toasts;
    std::vector<int> removed;
    std::vector<int> sisters;
    void closeProgress() override { ++progressClosed; }
    void toast(int textId) override { toasts.push_back(textId); }
    void removeChestFigure(int npcId) override { removed.push_back(npcId); }
    void removeSisterChests(int npcId) override { sisters.push_back(npcId); }
};

TEST(MapChestRewards, RewardFollowsTheChestsTable) {
    struct Case {
        const char* name;
        int npc;
        int faction;
        int level;
        std::vector<int> raws;
        int item;
        int extra;
        int roll;
    };
    // Draws are listed in the order they are used. For chest 34, a first draw of 0.39 ends empty
    // after one draw, while 0.4 goes on to a second, where 0.01 gives item 181. Levels 119 and 120
    // sit on either side of the own faction's limit: the same draw gives 234 below it and 931 from
    // it on.
    const Case kCases[] = {
        {"chest 34 empty", 34, 0, 1, {rawOf(0.39)}, 0, 0, 0},
        {"chest 34 rare", 34, 0, 1, {rawOf(0.4), rawOf(0.01)}, 181, 0, 0},
        {"chest 34 book", 34, 0, 1, {rawOf(0.9), rawOf(0.33)}, 232, 31400, 0},
        {"chest 34 common", 34, 0, 1, {rawOf(0.9), rawOf(0.9)}, 610, 0, 0},
        {"chest 37 book", 37, 0, 1, {pct(35)}, 232, 31100, 0},
        {"chest 37 band 87-89", 37, 0, 1, {pct(88)}, 557, 0, 0},
        {"chest 56 exactly 44", 56, 0, 1, {pct(44)}, 232, 31200, 0},
        {"chest 56 otherwise", 56, 0, 1, {pct(45)}, 907, 0, 0},
        {"own faction book", 112, 112, 1, {pct(5)}, 232, 31500, 0},
        {"own faction high level", 112, 112, 120, {pct(15)}, 931, 0, 0},
        {"own faction low level", 112, 112, 119, {pct(15)}, 234, 0, 0},
        {"other faction beast", 113, 112, 1, {pct(5)}, 231, 0, 0},
        {"other faction roll 7", 113, 112, 130, {pct(12), rawOf(0.0045)}, 931, 0, 7},
        {"other faction roll 6", 113, 112, 130, {pct(12), rawOf(0.010)}, 931, 0, 6},
        {"other faction roll 0", 113, 112, 130, {pct(12), rawOf(0.5)}, 931, 0, 0},
        {"other faction low level", 113, 0, 100, {pct(12)}, 234, 0, 0},
        {"ordinary chest box", 50, 0, 1, {pct(3)}, 632, 0, 0},
        {"ordinary chest 64", 50, 0, 1, {pct(64)}, 609, 0, 0},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        Draws draws(c.raws);
        const game::ChestReward reward = game::MapChestRewards::pickReward(c.npc, c.faction, c.level);
        // Each scripted draw must be used up, so a branch that draws too few times fails even if
        // the item is right.
        EXPECT_EQ(draws.used(), draws.scripted());
        EXPECT_EQ(reward.item, c.item);
        EXPECT_EQ(reward.extra, c.extra);
        EXPECT_EQ(reward.roll, c.roll);
    }
}

class MapChestFlowTest : public FactoryTest {
protected:
    void SetUp() override {
        FactoryTest::SetUp();
        for (const int id : {609, 927}) addItemDef(id, 20);
        game::CharObject& c = *player.character;
        // The check words are computed from the finished character, so that they agree with it
        // when the chest code runs.
        c.ck.set(static_cast<std::uint32_t>(game::getData2Ck(&c)));
        c.ck4.set(static_cast<std::uint32_t>(game::getData4Ck(&c)));
    }
    // The chest number in field 11 ties a key to its chest; the item itself is the same
    // definition, 927, for each of them.
    game::ItemObject* key(int chest) {
        game::ItemObject* item = make(player.itemDefs.objectForKey(927));
        testsupport::writeItem(*item, player.character.get(), 11, chest);
        return item;
    }

    // Declared before the chests, which are constructed with it: members are built in the order of
    // their declaration.
    ChestCity city;
    game::MapChestRewards chests{player, city};
};

TEST_F(MapChestFlowTest, KeySpentChestRemovedAndRewardGranted) {
    game::ItemObject* spent = key(50);
    // The first draw picks the reward, item 609 for an ordinary chest at 50; the zeros feed the
    // draws made while the item is created.
    Draws draws(seq({{pct(50)}, {0, 0}, {0, 0, 0, 0}}));
    chests.finishProgressOpen(1004, 50);
    EXPECT_EQ(draws.used(), draws.scripted());
    EXPECT_EQ(city.removed, std::vector<int>{50});
    EXPECT_FALSE(player.bag.contains(spent));
    ASSERT_EQ(player.bag.size(), 1u);
    EXPECT_EQ(player.bag.at(0)->a.get(), 609);
    EXPECT_EQ(player.bag.at(0)->m.get(), 74);
}

TEST_F(MapChestFlowTest, WithoutTheRightKeyNothingIsSpent) {
    key(37);
    chests.finishProgressOpen(1004, 50);
    EXPECT_EQ(city.toasts, std::vector<int>{70});
    EXPECT_TRUE(city.removed.empty());
    EXPECT_EQ(player.bag.size(), 1u);
    // The key does fit chest 37 this time, so only the bar number 1005 keeps it from being spent.
    // The progress bar is closed all the same, which makes two closings.
    chests.finishProgressOpen(1005, 37);  // not a chest bar
    EXPECT_EQ(player.bag.size(), 1u);
    EXPECT_EQ(city.progressClosed, 2);
}

// The chest itself goes by its own number, 56, while its sisters are removed by a separate call
// with number 15.
TEST_F(MapChestFlowTest, ChestFiftySixTakesItsSistersAlong) {
    key(56);
    Draws draws(seq({{pct(50)}}));
    chests.finishProgressOpen(1004, 56);
    EXPECT_EQ(city.removed, std::vector<int>{56});
    EXPECT_EQ(city.sisters, std::vector<int>{15});
}

}  // namespace
