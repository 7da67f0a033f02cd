// Items on the battle map's ground: their labels, the cap of ten, ageing on the battle
// clock, pick-ups into the bag, a stack or the purse, and the map shake.
#include <string>
#include <vector>

#include "battle/GroundItem.h"
#include "core/FieldCodes.h"
#include "core/GuardedCalls.h"
#include "engine/Clock.h"
#include "engine/Random.h"
#include "items/BagGrid.h"
#include "screens/battle/BattleFixture.h"

namespace ground_items_test {
namespace {

using battletest::BattleFixture;

// Definition ids. item() branches on kPouch, because a pouch keeps its silver in an item line
// while the other items here keep their amount in the level field.
constexpr int kPouch = 668;
constexpr int kPotion = 601;
constexpr int kSword = 1;

// Puts a level 60 character into a battle with the line-up cleared. The tests drop items through
// the map, let frames or clock ticks pass, then read back groundItems, the children of the map
// root, the bag and the purse.
class GroundItems : public BattleFixture {
protected:
    /// One tick of the battle clock, the device clock moving on with it as on a device.
    void clockTick() {
        // The device clock moves first, so updateSecond() already runs at the new time.
        engine::Clock::advance(1.0);
        battle().updateSecond(1.0f);
    }
    // The character has to exist before the battle is entered. A failed ASSERT_NE here is fatal,
    // and googletest then skips the test body, so no test reaches map() without a battle.
    void SetUp() override {
        BattleFixture::SetUp();
        giveCharacter(60);
        ASSERT_NE(enterBattle(50), nullptr);
        clearLineUp();
    }
    // Dereferences without a check, so it may be called only while a battle with a map is open.
    game::MapClass& map() { return *battle().getMap(); }
    /// An item kept out of the bag; `amount` is the stack count, or a pouch's silver.
    game::ItemObject* item(int definition, int amount, int tier = 1) {
        // The running serial keeps two items from sharing one by accident, since a shared serial
        // is itself a reason to refuse a pick-up. The stack count travels in the level, where
        // count() reads it again.
        testsupport::ItemSpec spec{.definition = definition, .serial = nextSerial_++, .level = amount, .tier = tier};
        if (definition == kPouch) {
            // The level goes back to 1 for a pouch and the silver becomes the value of its first
            // line: 1500 silver gives level 1 and the line {0, 1500}.
            spec.level = 1;
            spec.lines = {{0, amount}};
        }
        return testsupport::makeItem(character(), spec);
    }
    // Returns the newest node on the ground. When the map refuses an item while others lie there,
    // this is the previous node and not null, so a refusal has to be tested with addItemToMap()
    // directly.
    game::GroundItem* drop(game::ItemObject* dropped, engine::Vec2 at = {300.0f, 200.0f}) {
        map().addItemToMap(dropped, at);
        return map().groundItems.empty() ? nullptr : map().groundItems.back();
    }
    /// Lets the bounce finish, so the node stands where it was dropped.
    void settle() { runFrames(40); }
    // Shares its default spot with drop(), so a plain drop(), settle() and pickUp() meet at the
    // same place.
    bool pickUp(engine::Vec2 at = {300.0f, 200.0f}) { return map().checkGetItem(at); }
    // The purse is split into units of 10000 and a rest, and this joins them: 2 units and 9000
    // make 29000, and 1500 more make 30500, read as 3 units and 500. The cast comes before the
    // product, so a large purse does not overflow an int.
    long long silver() {
        return static_cast<long long>(game::readStat(character(), game::CharacterRead::SilverUnits)) * 10000 +
               game::readStat(character(), game::CharacterRead::SilverRest);
    }
    int count(game::ItemObject* stack) { return game::readItemField(*stack, character(), game::ItemCode::Level); }

    int nextSerial_ = 5000;
};

// The nodes of earlier cases stay on the ground, which works because nine cases remain below the
// cap of ten.
TEST_F(GroundItems, LabelsNameTheItemWithItsAmountAndColour) {
    struct Case {
        int definition;
        int amount;
        int tier;
        const char* text;
        engine::Color3B colour;
    };
    // A pouch shows its silver in brackets and a stack shows its count only above one, so a single
    // potion has a bare name. For the sword the tier picks the colour: 15 and 25 share one, and 26
    // is back to white.
    const Case kCases[] = {
        {kPouch, 1500, 1, "Túi bạc (1500)", {255, 255, 255}},
        {kPotion, 30, 1, "Bình sinh lực (x30)", {255, 255, 0}},
        {kPotion, 1, 1, "Bình sinh lực", {255, 255, 0}},
        {kSword, 1, 2, "Kiếm gỗ", {0, 120, 255}},
        {kSword, 1, 3, "Kiếm gỗ", {255, 0, 255}},
        {kSword, 1, 10, "Kiếm gỗ", {255, 255, 0}},
        {kSword, 1, 15, "Kiếm gỗ", {211, 249, 255}},
        {kSword, 1, 25, "Kiếm gỗ", {211, 249, 255}},
        {kSword, 1, 26, "Kiếm gỗ", {255, 255, 255}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.text);
        // The whole table uses the point (120, 250), so a single expected draw order of 2750
        // serves every case.
        game::GroundItem* node = drop(item(c.definition, c.amount, c.tier), {120.0f, 250.0f});
        ASSERT_NE(node, nullptr);
        ASSERT_NE(node->getLabel(), nullptr);
        EXPECT_EQ(node->getLabel()->getString(), c.text);
        EXPECT_EQ(node->getLabel()->getColor(), c.colour);
        EXPECT_FLOAT_EQ(node->getLabel()->getScale(), 0.8f);
        EXPECT_EQ(node->getParent(), map().getRoot());
        EXPECT_EQ(node->getLocalZOrder(), 2750);
    }
}

TEST_F(GroundItems, TheEleventhDropPushesOutTheOldestAndATamperedItemIsNotLaid) {
    std::vector<game::GroundItem*> nodes;
    // The x values run from 50 to 550. These are plain pointers that hold no reference, so
    // nodes[0], whose item is pushed out by the eleventh drop, must not be dereferenced
    // afterwards.
    for (int k = 0; k < 11; ++k) nodes.push_back(drop(item(kSword, 1), {50.0f * static_cast<float>(k + 1), 200.0f}));
    ASSERT_EQ(map().groundItems.size(), 10u);
    EXPECT_EQ(map().groundItems.front(), nodes[1]);
    EXPECT_EQ(map().groundItems.back(), nodes[10]);
    // The list and the scene are separate: a node taken off the list but left on the root would
    // still be drawn. The root's children are therefore counted as well.
    int onRoot = 0;
    for (const engine::Node* child : map().getRoot()->getChildren())
        if (dynamic_cast<const game::GroundItem*>(child)) ++onRoot;
    EXPECT_EQ(onRoot, 10);

    game::ItemObject* tampered = item(kSword, 1);
    // The check word is moved by one and not stored anew, so the item no longer passes its check.
    // Had it been laid, it would be the new back of the list in place of nodes[10].
    tampered->ck.set(tampered->ck.get() + 1);
    map().addItemToMap(tampered, {100.0f, 100.0f});
    EXPECT_EQ(map().groundItems.back(), nodes[10]);
}

// The node climbs 50 points above its landing spot, from 200 to 250, and grows a little on the way
// before it settles near scale 0.6.
TEST_F(GroundItems, TheDropBouncesAndComesToRestWhereItFell) {
    game::GroundItem* node = drop(item(kSword, 1), {300.0f, 200.0f});
    runFrames(12);  // 0.2 s: at the top of the first bounce
    EXPECT_NEAR(node->getPositionY(), 250.0f, 1.0f);
    EXPECT_NEAR(node->getScale(), 0.65f, 0.01f);
    settle();
    // An exact comparison: the last move has to end on the drop point itself, not merely close to
    // it.
    EXPECT_EQ(node->getPosition(), engine::Vec2(300.0f, 200.0f));
    // The end of the move stops the scaling a step short of its end.
    EXPECT_NEAR(node->getScale(), 0.6f, 0.01f);
    // No action may be left behind that could still move or scale the resting node.
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(GroundItems, ALoneItemVanishesOnTheTwentiethClockTick) {
    drop(item(kSword, 1));
    // Replaces the drawn lifetime, which lies between 20 and 29, with a known one. Nineteen ticks
    // then leave the item lying and the twentieth removes it.
    map().groundItemSeconds.set(20);
    for (int tick = 1; tick < 20; ++tick) clockTick();
    EXPECT_EQ(map().groundItems.size(), 1u);
    clockTick();
    EXPECT_TRUE(map().groundItems.empty());
    for (const engine::Node* child : map().getRoot()->getChildren())
        EXPECT_EQ(dynamic_cast<const game::GroundItem*>(child), nullptr);
    // A first drop on an empty ground starts the timer afresh.
    for (int k = 0; k < 20; ++k) {
        // The round before let the timer run out, so a value from 20 to 29 can only come from a
        // new draw. Twenty rounds sample that range.
        drop(item(kSword, 1));
        EXPECT_GE(map().groundItemSeconds.get(), 20);
        EXPECT_LE(map().groundItemSeconds.get(), 29);
        // One second left lets a single tick empty the ground, so the next drop is again a first
        // drop.
        map().groundItemSeconds.set(1);
        clockTick();
        ASSERT_TRUE(map().groundItems.empty());
    }
}

TEST_F(GroundItems, APouchPaysIntoThePurseAndNeverEntersTheBag) {
    drop(item(kPouch, 1500));
    settle();
    // Taken before the pick-up, so the test does not depend on how much silver the fixture's
    // character starts with.
    const long long before = silver();
    const std::size_t bag = player().bag.size();
    EXPECT_TRUE(pickUp());
    EXPECT_EQ(silver(), before + 1500);
    EXPECT_EQ(player().bag.size(), bag);
    EXPECT_TRUE(map().groundItems.empty());
    // The payment changes guarded values of the character, so the check words have to be written
    // again along with it.
    EXPECT_TRUE(game::checkWordsHold(character()));
}

TEST_F(GroundItems, StacksJoinUpToFiftyElseTakeAFreeCell) {
    struct Case {
        int onGround;
        int inBag;
        int joined;  // the bag stack afterwards
        std::size_t bagSize;
    };
    // 20 + 25 = 45 joins the stack. 30 + 25 = 55 would pass fifty, so the bag stack stays at 25
    // and the ground item takes a second cell. 25 + 25 = 50 just fits.
    const Case kCases[] = {{20, 25, 45, 1}, {30, 25, 25, 2}, {25, 25, 50, 1}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.onGround);
        // Stacks left from the case before could take in the potions and would upset the expected
        // bag size.
        player().bag.clear();
        game::ItemObject* stack = givePotions(kPotion, c.inBag);
        game::ItemObject* ground = item(kPotion, c.onGround);
        drop(ground);
        settle();
        ASSERT_TRUE(pickUp());
        EXPECT_EQ(count(stack), c.joined);
        EXPECT_TRUE(game::checkWordsHold(*stack));
        ASSERT_EQ(player().bag.size(), c.bagSize);
        if (c.bagSize == 2) {
            // The very object from the ground moves into the bag, not a copy of it, which is why
            // the pointers are compared.
            EXPECT_EQ(player().bag.back(), ground);
            EXPECT_EQ(ground->e.get(), 0);
            EXPECT_TRUE(game::BagGrid(player()).isTaken(ground->f.get()));
        }
        EXPECT_TRUE(map().groundItems.empty());
    }
}

TEST_F(GroundItems, AFullBagADuplicateSerialOrAFailedCheckLeavesTheItemOnTheGround) {
    game::ItemObject* sword = item(kSword, 1);
    drop(sword);
    settle();
    game::ItemObject* twin = item(kSword, 1);
    twin->b.set(sword->b.get());
    // Stored after the change, so that the twin is a valid item and the refusal below comes from
    // the shared serial alone.
    game::storeCheckWords(*twin);
    player().bag.pushBack(twin);
    EXPECT_FALSE(pickUp()) << "the same serial is already in the bag";
    EXPECT_EQ(map().groundItems.size(), 1u);
    // A settled node rests only near 0.6, so the tighter tolerance of 0.001 tells a bounce that
    // has just begun from one that has ended.
    EXPECT_NEAR(map().groundItems.front()->getScale(), 0.6f, 0.001f) << "it bounces again";
    player().bag.clear();

    // The fillers never enter the bag list. The RefPtrs keep them alive from the marking of their
    // cells to the release further down.
    std::vector<engine::RefPtr<game::ItemObject>> filler;
    for (int cell = 0; cell < game::BagGrid::kCells; ++cell) {
        filler.emplace_back(item(kPotion, 1));
        filler.back()->f.set(cell);
        battle().updateBox(filler.back().get(), true);
    }
    // A refused pick-up starts the bounce again, so the node needs time to come back to its spot
    // before the next try.
    settle();
    EXPECT_FALSE(pickUp()) << "the bag is full";
    EXPECT_EQ(map().groundItems.size(), 1u);
    // Frees the cells again, since otherwise the last pick-up would still meet a full bag.
    for (const auto& held : filler) battle().updateBox(held.get(), false);

    settle();
    sword->ck4.set(sword->ck4.get() + 1);
    EXPECT_FALSE(pickUp()) << "a check word fails";
    // Puts back the computed word, so that the item is valid again for the final pick-up.
    sword->ck4.set(static_cast<std::uint32_t>(game::getItemCk4(sword)));
    EXPECT_FALSE(pickUp({700.0f, 50.0f})) << "nothing lies there";
    EXPECT_TRUE(pickUp());
    EXPECT_EQ(player().bag.back(), sword);
}

// At 60 frames a second 1.35 s are 81 frames, and the points reached follow one another every 9
// frames, or 0.15 s.
TEST_F(GroundItems, TheShakeLastsOnePointThreeFiveSecondsAndEndsWhereItBegan) {
    engine::Node& root = *map().getRoot();
    const engine::Vec2 start = root.getPosition();
    map().addRungchuyen(1);
    runFrames(9);  // 0.15 s: the first point, above
    EXPECT_GT(root.getPositionY(), start.y + 4.9f);
    EXPECT_LE(root.getPositionY(), start.y + 10.0f);
    EXPECT_LE(std::abs(root.getPositionX() - start.x), 10.0f);
    runFrames(9);  // the second, below
    EXPECT_LT(root.getPositionY(), start.y - 4.9f);
    // Brings the total to 80 frames, one short of the end. The two frames after it make 82, which
    // leaves one to spare for rounding.
    runFrames(81 - 18 - 1);
    EXPECT_NE(root.getPosition(), start) << "still on its way back";
    runFrames(2);
    // Compared exactly, because a remainder from one shake would add up over many and push the map
    // out of place.
    EXPECT_EQ(root.getPosition(), start);
    EXPECT_EQ(root.getNumberOfRunningActions(), 0u);
}

}  // namespace
}  // namespace ground_items_test
