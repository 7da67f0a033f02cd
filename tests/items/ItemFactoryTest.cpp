/*
 * Drives the item factory with scripted random numbers and checks what it makes, what it refuses
 * and in which order. The usual sequence is to add a definition, open a Draws script and call make
 * or newItem, which takes the script from the front. Comparing draws.used() with the script's
 * length shows an added or dropped draw even when the item looks right. Results are read back
 * through the guarded accessors, and the check words are computed again from the item. The last
 * tests work on finished items, stamping a mark or replacing a serial.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "FactoryWorld.h"
#include "core/GuardedAccess.h"
#include "engine/Log.h"
#include "items/BagGrid.h"

using namespace itemtest;

namespace {

struct Definition {
    int id;
    int type;
    int group;
    int width;
    int height;
    int power;
};

// One table row, filled by position. raws is the item's whole random script, serial first and
// scramble key last; the members from serial on are what the finished item must hold. expected may
// be shorter than an item's line count, so the test passes it through lines() first.
struct CreationCase {
    const char* name;
    Definition definition;
    int level;
    int contentChoice;
    int rollMode;
    int element;
    std::vector<int> raws;
    int serial;
    int itemElement;
    int tier;
    int quality;
    int key;
    std::vector<Line> expected;
};

class ItemFactoryTest : public FactoryTest {
protected:
    game::ItemObjectOpen* define(const Definition& d) { return addItemDef(d.id, d.type, d.group, d.width, d.height, d.power); }

    /// Every guarded field reads back, through the accessors, as expected; the check words hold.
    void expectDecodes(game::ItemObject& item, int tier, int level, const std::vector<Line>& expected) {
        EXPECT_EQ(read(item, 50), tier);
        EXPECT_EQ(read(item, 51), level);
        for (int k = 0; k < game::ItemObject::kOptionLines; ++k) {
            SCOPED_TRACE(k + 1);
            EXPECT_EQ(read(item, 31 + k), expected[static_cast<std::size_t>(k)].code);
            EXPECT_EQ(read(item, 11 + k), expected[static_cast<std::size_t>(k)].value);
        }
        EXPECT_EQ(item.ck.get(), static_cast<std::uint32_t>(game::getItemCk2(&item)));
        EXPECT_EQ(item.ck4.get(), static_cast<std::uint32_t>(game::getItemCk4(&item)));
        EXPECT_EQ(item.u.get(), game::itemThirdCheck(item));
    }
    // Marks the cells without adding an item, so the bag counts as full while player.bag stays
    // empty.
    void fillBag() {
        for (int cell = 0; cell < game::BagGrid::kCells; ++cell) player.bagGrid.set(static_cast<std::size_t>(cell));
    }
    game::ItemObject* ownedWithSerial(int serial) {
        game::ItemObject* item = game::ItemObject::create();
        item->b.set(serial);
        return item;
    }
};

// Each script can be read against its row. In the first, raw 0 gives serial 121, the next 0
// element 5, pct(64) stays in tier 1, two numbers make line {159, 50}, and the last two zeros give
// quality 110 and key 3. The set row has 15 numbers: serial, two for each of six lines, quality
// and key. It has no element draw because the argument 2 fixes the element.
TEST_F(ItemFactoryTest, ItemsOfEveryCategoryDecodeToTheirRolledValues) {
    const std::vector<int> kSetLines(24, 0);  // twelve set draws, all zero
    const CreationCase cases[] = {
        {"equipment, tier 1", {120, 2, 0, 2, 3, 0}, 7, 0, 0, 0,
         {0, 0, pct(64), pct(0), val(50, 1, 199), 0, 0}, 121, 5, 1, 110, 3, {{159, 50}}},
        {"equipment, tier 2 with the top quality", {121, 5, 0, 1, 1, 0}, 1, 0, 0, 3,
         seq({{0, pct(65)}, give(61, 9, 1, 199), {pct(7), pct(7), pct(7), pct(7), pct(7)}, {kRawOne, kRawOne}}), 122, 3, 2,
         410, 11, {{158, 9}}},
        {"set item at mode 10", {710, 1, 7, 2, 4, 0}, 1, 0, 10, 2, seq({{0}, std::vector<int>(12, 0), {0, 0}}), 711, 2, 10,
         1010, 3, {{158, 200}, {160, 30}, {3147, 150}, {147, 200}, {184, 6}, {10006, 3}}},
        {"type 10 keeps tier 1 and its fixed lines", {130, 10, 0, 1, 1, 10}, 1, 0, 0, 0, {0, 0, pct(80), 0, 0}, 131, 5, 1,
         110, 2, {{162, 100}, {182, 1000}, {158, 500}, {152, 500}, {161, 10}}},
        {"type 13 draws tier 3", {131, 13, 0, 1, 1, 0}, 1, 0, 0, 0,
         {0, rawOf(0.5), pct(0), pct(85), 0, 0, 0, rawOf(0.5), 0}, 132, 2, 3, 460, 2, {{177, 1}, {334, 1}, {45, 1}}},
        {"plain companion, mode 10", {212, 25, 0, 1, 1, 0}, 1, 0, 10, 4,
         {0, kRawOne, val(5, 5, 29), val(2, 2, 6), val(3, 3, 12), val(5, 5, 29), pct(0), 0}, 213, 5, 10, 20, 2,
         {{181, 5}, {179, 2}, {331, 3}, {158, 5}, {31200, 3}}},
        {"book 558", {558, 100, 0, 1, 1, 0}, 1, 0, 0, 3, {0, pct(80), 0}, 559, 0, 10, 20, 2, {{1, 0}, {1, 5}}},
        {"fortune stick 671", {671, 303, 0, 1, 1, 0}, 1, 0, 1, 0, {0, 0, 0, 0, 0, 0, rawOf(0.95), kRawOne}, 672, 0, 10,
         20, 11, {{1, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 9}}},
        {"content box lines", {852, 400, 0, 1, 1, 0}, 2, 0, 0, 0, seq({{0, pct(0)}, {pct(0), 0, pct(0), 0, pct(0), 0, pct(0), 0, rawOf(0.5)}, {0}}),
         853, 0, 10, 20, 2, {{0, 0}, {706, 1}, {707, 1}, {705, 1}, {703, 1}}},
        {"hero link without a grade", {675, 305, 0, 1, 1, 0}, 1, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0}, 676, 0, 10, 20, 2,
         {{1, 0}, {5, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {1111, 0}}},
        {"type 20 has no line", {140, 20, 0, 1, 1, 0}, 30, 0, 0, 4, {0, 0}, 141, 0, 10, 20, 2, {}},
        {"type 900 has no line", {141, 900, 0, 1, 1, 0}, 3, 0, 0, 0, {0, 0}, 142, 0, 10, 20, 2, {}},
    };
    for (const CreationCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Leaves one hero type to choose from, so a row that rolls a hero does not depend on what
        // was defined before it.
        player.heroDefs.clear();
        addHeroType(5);
        game::ItemObjectOpen* def = define(c.definition);
        Draws draws(c.raws);
        game::ItemObject* item = make(def, c.level, false, c.contentChoice, c.rollMode, c.element);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(draws.used(), draws.scripted());
        EXPECT_EQ(item->b.get(), c.serial);
        EXPECT_EQ(item->d.get(), c.itemElement);
        EXPECT_EQ(item->g.get(), c.quality);
        EXPECT_EQ(item->s.get(), c.key);
        EXPECT_EQ(item->m.get(), -1);
        EXPECT_EQ(item->e.get(), 0);
        expectDecodes(*item, c.tier, c.level, lines(c.expected));
        EXPECT_TRUE(player.bag.contains(item));
        // The item list and the cell marks are separate state; clearing the list alone would leave
        // this row's cells taken for the next.
        player.bag.clear();
        player.bagGrid.reset();
    }
}

// The bag is 11 cells wide: the 1 x 2 item at cell 0 also covers cell 11 below it, and the 2 x 1
// item at cell 1 also covers cell 2, four cells in all. No script is needed, as the rolled values
// do not affect the placing.
TEST_F(ItemFactoryTest, NewItemsTakeTheFirstFreeCellAndMarkIt) {
    game::ItemObjectOpen* tall = addItemDef(120, 2, 0, 1, 2);
    game::ItemObjectOpen* wide = addItemDef(121, 2, 0, 2, 1);
    game::ItemObject* first = make(tall);
    game::ItemObject* second = make(wide);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->f.get(), 0);
    EXPECT_EQ(second->f.get(), 1);
    EXPECT_EQ(player.bag.size(), 2u);
    const game::BagGrid grid(player);
    for (const int cell : {0, 11, 1, 2}) EXPECT_TRUE(grid.isTaken(cell)) << cell;
    EXPECT_EQ(player.bagGrid.count(), 4u);
}

TEST_F(ItemFactoryTest, FullBagRefusesBeforeAnyDrawAndChangesNothing) {
    engine::LogCapture log;
    game::ItemObjectOpen* def = addItemDef(120, 2);
    fillBag();
    player.bag.pushBack(ownedWithSerial(5));
    const auto grid = player.bagGrid;
    const int characterCheck = game::getData2Ck(player.character.get());
    // With an empty script and zero draws used, the room check must come before the serial draw.
    Draws draws({});
    EXPECT_EQ(make(def), nullptr);
    EXPECT_EQ(draws.used(), 0);
    EXPECT_EQ(player.bag.size(), 1u);
    EXPECT_EQ(player.bagGrid, grid);
    EXPECT_EQ(game::getData2Ck(player.character.get()), characterCheck);
    EXPECT_TRUE(log.contains("newItem refused: no room in the bag for definition 120"));

    // The third argument asks for an item outside the bag, so a full grid is no obstacle and
    // neither list nor cells change.
    game::ItemObject* kept = make(def, 1, true);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(player.bag.size(), 1u);
    EXPECT_FALSE(player.bag.contains(kept));
    EXPECT_EQ(player.bagGrid, grid);
    EXPECT_EQ(read(*kept, 51), 1);
}

TEST_F(ItemFactoryTest, RefusalsComeInTheirOrder) {
    struct Case {
        const char* name;
        bool noDefinition;
        bool damagedStatic;
        int firstDelta;
        int secondDelta;
        bool fullBag;
        const char* line;  ///< the refusal logged; none for a missing definition
    };
    // Each row drops the leading fault of the row above and keeps the rest, so the logged line
    // names the check that runs first among those that would fail. A missing definition is turned
    // away without a log line.
    const Case cases[] = {
        {"no definition", true, true, 1, 1, true, nullptr},
        {"static check before the arguments", false, true, 1, 1, true, "newItem refused: definition 120 fails its static check"},
        {"first check before the second", false, false, 1, 1, true, "newItem refused: first check for definition 120"},
        {"second check before the bag", false, false, 0, 1, true, "newItem refused: second check for definition 120"},
        {"bag full", false, false, 0, 0, true, "newItem refused: no room in the bag for definition 120"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::LogCapture log;
        player.bagGrid.reset();
        if (c.fullBag) fillBag();
        // Defined anew in each row, because a static check damaged in one row must not reach the
        // next.
        game::ItemObjectOpen* def = addItemDef(120, 2);
        if (c.damagedStatic) def->staticCheck.set(def->staticCheck.get() + 1);
        Draws draws({});
        game::ItemObject* item = factory.newItem(c.noDefinition ? nullptr : def, 1, 1, 1, false, 0, 0,
                                                 game::newItemFirstCheck(0, 1, 0, 120) + c.firstDelta, 0,
                                                 game::newItemSecondCheck(0) + c.secondDelta);
        EXPECT_EQ(item, nullptr);
        EXPECT_EQ(draws.used(), 0);
        EXPECT_TRUE(player.bag.empty());
        if (c.line != nullptr) {
            EXPECT_TRUE(log.contains(c.line));
        } else {
            EXPECT_TRUE(log.lines().empty());
        }
    }
}

TEST_F(ItemFactoryTest, NoCurrentCharacterCreatesNothing) {
    game::ItemObjectOpen* def = addItemDef(120, 2);
    player.character.reset();
    Draws draws({});
    EXPECT_EQ(make(def), nullptr);
    EXPECT_EQ(draws.used(), 0);
    EXPECT_TRUE(player.bag.empty());
}

TEST_F(ItemFactoryTest, SerialIsUniqueAgainstBagWornAndSlotItems) {
    // Type 20 draws no element, tier or lines, which leaves the serial and the scramble key as the
    // whole script.
    game::ItemObjectOpen* def = addItemDef(120, 20);
    // raw 0 gives serial 121, raw 0.5 gives 121 + 0.5 x 119999880.
    const int second = static_cast<int>(121.0f + 0.5f * 119999880.0f);
    struct Case {
        const char* name;
        int where;  ///< 0 bag, 1 worn, 2 card slot
    };
    for (const Case c : {Case{"bag", 0}, Case{"worn", 1}, Case{"card slot", 2}}) {
        SCOPED_TRACE(c.name);
        // Each place is emptied so that the taken serial sits in exactly one of them per row.
        player.bag.clear();
        player.heroes.clear();
        player.cardSlots.clear();
        player.bagGrid.reset();
        game::ItemObject* taken = ownedWithSerial(121);
        if (c.where == 0) player.bag.pushBack(taken);
        if (c.where == 1) {
            game::HeroObject* hero = game::HeroObject::create();
            hero->it.pushBack(taken);
            player.heroes.pushBack(hero);
        }
        if (c.where == 2) player.cardSlots.pushBack(taken);
        Draws draws({0, rawOf(0.5), 0});
        game::ItemObject* item = make(def);
        ASSERT_NE(item, nullptr);
        // The sum has to be worked in float: 121 + 59999940 is 60000061, which rounds to 60000060
        // because floats of that size lie 4 apart. An expected value computed in integers would be
        // off by one.
        EXPECT_EQ(item->b.get(), second);
        EXPECT_EQ(draws.used(), 3);
    }
}

TEST_F(ItemFactoryTest, FiveTakenSerialsRefuseTheItem) {
    engine::LogCapture log;
    game::ItemObjectOpen* def = addItemDef(120, 20);
    player.bag.pushBack(ownedWithSerial(121));
    // Five zeros give serial 121 five times, and after the fifth the factory gives up without
    // drawing a key.
    Draws five({0, 0, 0, 0, 0});
    EXPECT_EQ(make(def), nullptr);
    EXPECT_EQ(five.used(), 5);
    EXPECT_EQ(player.bag.size(), 1u);
    EXPECT_TRUE(player.bagGrid.none());
    EXPECT_TRUE(log.contains("newItem refused: no free serial for definition 120"));

    // The fifth try still counts: four collisions, one free serial and the key make six draws.
    Draws fifthFree({0, 0, 0, 0, rawOf(0.5), 0});
    game::ItemObject* item = make(def);
    ASSERT_NE(item, nullptr);
    EXPECT_NE(item->b.get(), 121);
    EXPECT_EQ(fifthFree.used(), 6);
}

// The factor id x 999999 is cut to a signed 32-bit number before it is scaled. Id 2148 is the
// first to pass the limit: 2147997852 becomes -2146969444, so a raw of 1.0 gives a negative
// serial. Id 9999 goes round twice and lands on the positive 1409055409. Id 5000 with raw 0 gives
// 5001 whatever the product is.
TEST_F(ItemFactoryTest, SerialProductWrapsInThirtyTwoBits) {
    struct Case {
        int id;
        int raw;
    };
    for (const Case c : {Case{2148, kRawOne}, Case{9999, rawOf(0.5)}, Case{5000, 0}}) {
        SCOPED_TRACE(c.id);
        game::ItemObjectOpen* def = addItemDef(c.id, 20);
        Draws draws({c.raw, 0});
        game::ItemObject* item = make(def, 1, true);
        ASSERT_NE(item, nullptr);
        const auto wrapped = static_cast<std::int32_t>(static_cast<std::uint32_t>(c.id) * 999999u);
        // The divisor is 2^31, which scales the raw number to 0..1. The largest int rounds up to
        // 2^31 as a float, so exactly 1.0 can be reached.
        const float r = static_cast<float>(c.raw) / 2147483648.0f;
        const float expected = static_cast<float>(c.id + 1) + r * static_cast<float>(wrapped);
        EXPECT_EQ(item->b.get(), static_cast<int>(expected));
    }
}

TEST_F(ItemFactoryTest, ElementArgumentFixesEquipmentOnly) {
    struct Case {
        const char* name;
        int type;
        int element;
        std::vector<int> raws;  ///< serial, then the element draw when there is one
        int itemElement;
    };
    // An argument of 3 fixes equipment, while 0 and 6 lead to a draw, in which raw 0.5 gives 2 and
    // a 0 is stored as 5. The companion draws although 3 is passed, and type 20 gets element 0
    // without a draw.
    const Case cases[] = {
        {"equipment element 3", 15, 3, {0, pct(0), 0, 0}, 3},
        {"equipment element 0 draws", 15, 0, {0, rawOf(0.5), pct(0), 0, 0}, 2},
        {"equipment element 6 draws, 0 read as 5", 15, 6, {0, 0, pct(0), 0, 0}, 5},
        {"companion ignores element 3", 30, 3, {0, rawOf(0.5), 0}, 2},
        {"goods have element 0", 20, 3, {0, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game::ItemObjectOpen* def = addItemDef(150, c.type);
        Draws draws(c.raws);
        game::ItemObject* item = make(def, 1, true, 0, 0, c.element);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->d.get(), c.itemElement);
        EXPECT_EQ(draws.used(), draws.scripted());
    }
}

TEST_F(ItemFactoryTest, QualityValueRangesByTier) {
    struct Case {
        const char* name;
        int group;
        int tierRaw;
        int qualityRaw;
        int quality;
    };
    // Raw 0.995 in tier 1 gives 110 + 99.5, cut to 209, which leaves 210 to a raw of 1.0. Tier 2
    // starts at the same 210, so quality alone does not tell the tier. Set rows carry -1 because
    // they have no tier draw.
    const Case cases[] = {
        {"tier 1 bottom", 0, pct(0), 0, 110},   {"tier 1 below the top", 0, pct(0), rawOf(0.995), 209},
        {"tier 1 top only at 1.0", 0, pct(64), kRawOne, 210}, {"tier 2 bottom", 0, pct(65), 0, 210},
        {"tier 2 top", 0, pct(100), kRawOne, 410}, {"set bottom", 3, -1, 0, 1010}, {"set top", 3, -1, kRawOne, 2010},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game::ItemObjectOpen* def = addItemDef(150, 15, c.group);
        std::vector<int> raws{0, 0};
        if (c.tierRaw >= 0) raws.push_back(c.tierRaw);
        else raws.insert(raws.end(), {0, 0, 0, 0});  // group 3: two set lines
        raws.insert(raws.end(), {c.qualityRaw, 0});
        Draws draws(raws);
        game::ItemObject* item = make(def, 1, true);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->g.get(), c.quality);
        EXPECT_EQ(draws.used(), draws.scripted());
    }
}

TEST_F(ItemFactoryTest, ScrambleKeyDependsOnTheWidth) {
    struct Case {
        int width;
        int raw;
        int key;
    };
    // The expected keys fit width + 1 + int(9 x raw): 1 + 1 + 0 = 2, 2 + 1 + 4 = 7 and 3 + 1 + 9 =
    // 13.
    for (const Case c : {Case{1, 0, 2}, Case{2, rawOf(0.5), 7}, Case{3, kRawOne, 13}}) {
        SCOPED_TRACE(c.width);
        game::ItemObjectOpen* def = addItemDef(150, 20, 0, c.width);
        Draws draws({0, c.raw});
        game::ItemObject* item = make(def, 1, true);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->s.get(), c.key);
    }
}

TEST_F(ItemFactoryTest, ValuesTheGuardedFormsCannotHoldAreRefused) {
    // Line 3 of a hero link packs 10000 x the third hero type; a huge type id makes a
    // value that no scrambled cell can hold.
    const int tooLarge = 200000;
    for (const int id : {1, 2, 3, tooLarge}) addHeroType(id);
    game::ItemObjectOpen* def = addItemDef(999, 305);
    engine::LogCapture log;
    const std::vector<int> bonus{pct(0), rawOf(0.5), 0};
    // serial; H0 = 1; H1 = 2, H2 = 3, H3 = the large id, each with a bonus; no skills; digits; key
    Draws draws(seq({{0, 0}, {0}, bonus, {0}, bonus, {0}, bonus, {0, 0, 0, 0}, {0}}));
    EXPECT_EQ(make(def), nullptr);
    // This refusal comes after the whole roll, key included, and still has to leave the bag and
    // its cells untouched.
    EXPECT_EQ(draws.used(), draws.scripted());
    EXPECT_TRUE(player.bag.empty());
    EXPECT_TRUE(player.bagGrid.none());
    EXPECT_TRUE(log.contains("newItem refused: definition 999 rolled a value that cannot be stored"));
}

TEST_F(ItemFactoryTest, AddFridxStampsOnce) {
    game::ItemObjectOpen* def = addItemDef(120, 20);
    game::ItemObject* item = make(def);
    ASSERT_NE(item, nullptr);
    factory.addFridx(item, 72, game::addFridxCheck(120, 72) + 1);
    EXPECT_EQ(item->m.get(), -1);
    factory.addFridx(item, 72, game::addFridxCheck(120, 72));
    EXPECT_EQ(item->m.get(), 72);
    // Stamping must leave the check words matching the item, since addFridx itself turns down an
    // item whose words do not match.
    EXPECT_EQ(item->ck.get(), static_cast<std::uint32_t>(game::getItemCk2(item)));
    EXPECT_EQ(item->ck4.get(), static_cast<std::uint32_t>(game::getItemCk4(item)));
    EXPECT_EQ(item->u.get(), game::itemThirdCheck(*item));
    const auto ck = item->ck.get();
    const auto u = item->u.get();
    // The check for 90 is correct, so it is the mark already in place that holds the second stamp
    // back.
    factory.addFridx(item, 90, game::addFridxCheck(120, 90));
    EXPECT_EQ(item->m.get(), 72);
    EXPECT_EQ(item->ck.get(), ck);
    EXPECT_EQ(item->u.get(), u);
    factory.addFridx(nullptr, 1, game::addFridxCheck(0, 1));
}

TEST_F(ItemFactoryTest, AddFridxIgnoresItemsWithBrokenCheckWords) {
    game::ItemObjectOpen* def = addItemDef(120, 20);
    game::ItemObject* item = make(def);
    ASSERT_NE(item, nullptr);
    item->ck4.set(item->ck4.get() + 1);
    factory.addFridx(item, 1, game::addFridxCheck(120, 1));
    EXPECT_EQ(item->m.get(), -1);
}

TEST_F(ItemFactoryTest, UpdateIdrdDrawsNewSerialsWhileTaken) {
    game::ItemObjectOpen* def = addItemDef(120, 20);
    game::ItemObject* item = make(def, 1, true);
    ASSERT_NE(item, nullptr);
    // The cell e enters the new serial: 0.5 x 11999880 + 1 + 0.5 x 219978 makes 6109930.
    item->e.set(22);
    const int serial = item->b.get();
    const float r = 0.5f;
    const int fresh = static_cast<int>(r * (120.0f * 99999.0f) + 1.0f + r * (22.0f * 9999.0f));

    engine::RefVector<game::ItemObject> list;
    list.pushBack(ownedWithSerial(serial + 1));
    list.pushBack(ownedWithSerial(serial));
    Draws once({rawOf(0.5), rawOf(0.5)});
    factory.updateIdrd(5, item, &list);
    EXPECT_EQ(item->b.get(), fresh);
    EXPECT_EQ(once.used(), 2);
    EXPECT_EQ(item->ck.get(), static_cast<std::uint32_t>(game::getItemCk2(item)));

    list.pushBack(ownedWithSerial(1));  // r1 = r2 = 0 always gives serial 1
    Draws stuck({0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    // Serial 1 now collides from the start, and each pair of zeros gives 1 again. After five pairs
    // the call stops and the item keeps its duplicate, so uniqueness is not guaranteed to the
    // caller.
    item->b.set(1);
    factory.updateIdrd(5, item, &list);
    EXPECT_EQ(item->b.get(), 1);
    EXPECT_EQ(stuck.used(), 10);
}

TEST_F(ItemFactoryTest, UpdateIdrdWithAnEmptyListOnlyRefreshesCheckWords) {
    game::ItemObjectOpen* def = addItemDef(120, 20);
    game::ItemObject* item = make(def, 1, true);
    ASSERT_NE(item, nullptr);
    item->b.set(item->b.get() + 7);  // as a chest move would, before the refresh
    const engine::RefVector<game::ItemObject> empty;
    Draws draws({});
    // With nothing to compare against, no serial is drawn; the call just brings the check words
    // back in step with the serial changed above.
    factory.updateIdrd(5, item, &empty);
    EXPECT_EQ(draws.used(), 0);
    EXPECT_EQ(item->ck.get(), static_cast<std::uint32_t>(game::getItemCk2(item)));
    EXPECT_EQ(item->ck4.get(), static_cast<std::uint32_t>(game::getItemCk4(item)));
}

}  // namespace
