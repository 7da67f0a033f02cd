/*
 * Packs an item into a box and reads the box back to show that nothing about the item is lost. A
 * test makes an item outside the bag, stamps it with a mark and hands it to addHop with the same
 * mark and a matching guard. The item's content, taken by contentOf, is then compared with what
 * decodeBox recovers from the box. Further tests cover plain boxes, the room a box takes and the
 * refusals.
 */
#include "items/ItemPacking.h"

#include <gtest/gtest.h>

#include "core/GuardedAccess.h"
#include "items/BagGrid.h"
#include "items/FactoryWorld.h"

using namespace itemtest;

namespace {

/// Reads a box back the way the hero screen's unpacking will: the element field first,
/// then the fifteen guarded values.
game::PackedItem decodeBox(game::ItemObject& box, game::CharObject* character) {
    game::PackedItem packed;
    game::ItemPacking::unpackElementField(box, *character, packed.definitionId, packed.element);
    packed.tier = testsupport::readItem(box, character, 50);
    // The tier, the codes and the values make up the fifteen: 1 + 7 + 7.
    for (std::size_t k = 0; k < packed.codes.size(); ++k) {
        packed.codes[k] = testsupport::readItem(box, character, 31 + static_cast<int>(k));
        packed.values[k] = testsupport::readItem(box, character, 11 + static_cast<int>(k));
    }
    return packed;
}

class ItemPackingTest : public FactoryTest {
protected:
    void SetUp() override {
        FactoryTest::SetUp();
        addItemDef(game::ItemPacking::kBoxId, 20);
        armour = addItemDef(120, 2, 0, 2, 3);
    }
    /// A granted item outside the bag, stamped with its source mark.
    game::ItemObject* granted(int mark, int element) {
        // Stamping comes before packing, as addHop turns down a mark that differs from the item's.
        // The values are rolled without a script, so tests compare contents rather than fixed
        // numbers.
        game::ItemObject* item = make(armour, 7, true, 0, 0, element);
        if (item != nullptr) factory.addFridx(item, mark, game::addFridxCheck(armour->i.get(), mark));
        return item;
    }
    // Reads the definition id and element from the item's own cells, where decodeBox has to
    // recover both from the box's element field. Equal results therefore prove the packing and the
    // unpacking together.
    game::PackedItem contentOf(game::ItemObject& item) {
        game::PackedItem packed{item.a.get(), item.d.get(), read(item, 50), {}, {}};
        for (std::size_t k = 0; k < packed.codes.size(); ++k) {
            packed.codes[k] = read(item, 31 + static_cast<int>(k));
            packed.values[k] = read(item, 11 + static_cast<int>(k));
        }
        return packed;
    }

    game::ItemObjectOpen* armour = nullptr;
    // Binds to the base class's player, which is constructed before this member.
    game::ItemPacking packing{player};
};

TEST_F(ItemPackingTest, BoxCarriesThePackedItemBackOut) {
    struct Case {
        int mark;
        int element;
    };
    constexpr Case kCases[] = {{1, 1}, {130, 3}, {131, 5}, {132, 2}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.mark);
        game::ItemObject* item = granted(c.mark, c.element);
        ASSERT_NE(item, nullptr);
        // Taken before packing, so the comparison does not depend on what addHop does to the item.
        const game::PackedItem expected = contentOf(*item);
        // Boxes from earlier rows stay in the bag, so the size is checked against the row's start.
        const std::size_t bagBefore = player.bag.size();
        game::ItemObject* box = packing.addHop(item, c.mark, game::addHopGuard(c.mark, item->a.get()));
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->a.get(), game::ItemPacking::kBoxId);
        EXPECT_EQ(box->m.get(), c.mark);
        EXPECT_EQ(player.bag.size(), bagBefore + 1);
        EXPECT_TRUE(player.bag.contains(box));
        EXPECT_FALSE(player.bag.contains(item));
        EXPECT_EQ(decodeBox(*box, player.character.get()), expected);
        EXPECT_EQ(box->ck.get(), static_cast<std::uint32_t>(game::getItemCk2(box)));
        EXPECT_EQ(box->ck4.get(), static_cast<std::uint32_t>(game::getItemCk4(box)));
        EXPECT_EQ(box->u.get(), game::itemThirdCheck(*box));
    }
}

TEST_F(ItemPackingTest, PlainBoxCarriesNoItem) {
    // Boxes granted as they are (rewards, check-in, drops) hold only their element.
    game::ItemObjectOpen* boxDefinition = player.itemDefs.objectForKey(game::ItemPacking::kBoxId);
    for (int element = 0; element <= 9; ++element) {
        SCOPED_TRACE(element);
        game::ItemObject* box = make(boxDefinition, 1, true, 0, 0, element);
        ASSERT_NE(box, nullptr);
        // Written by hand because the box definition has type 20, for which the factory ignores
        // the element argument and stores 0.
        box->d.set(element);
        // Both start at -1, which no row expects, so an output left unwritten would fail.
        int definitionId = -1;
        int decoded = -1;
        game::ItemPacking::unpackElementField(*box, *player.character, definitionId, decoded);
        EXPECT_EQ(definitionId, 0);
        EXPECT_EQ(decoded, element);
    }
}

TEST_F(ItemPackingTest, BoxTakesOneCell) {
    game::ItemObject* item = granted(1, 1);
    ASSERT_NE(item, nullptr);
    ASSERT_NE(packing.addHop(item, 1, game::addHopGuard(1, item->a.get())), nullptr);
    // The armour inside is 2 x 3, but the box needs one cell, not six.
    EXPECT_EQ(player.bagGrid.count(), 1u);
}

TEST_F(ItemPackingTest, RefusalsCreateNothing) {
    game::ItemObject* item = granted(130, 1);
    ASSERT_NE(item, nullptr);
    struct Case {
        const char* name;
        game::ItemObject* item;
        int mark;
        int guard;
    };
    // The last row's guard is right for mark 131; it fails because the item was stamped with 130.
    const Case kCases[] = {
        {"no item", nullptr, 130, game::addHopGuard(130, 120)},
        {"wrong guard", item, 130, game::addHopGuard(130, 120) + 1},
        {"guard of another mark", item, 130, game::addHopGuard(131, 120)},
        {"mark differs from the item's", item, 131, game::addHopGuard(131, 120)},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(packing.addHop(c.item, c.mark, c.guard), nullptr);
        EXPECT_TRUE(player.bag.empty());
        EXPECT_EQ(player.bagGrid.count(), 0u);
    }
}

TEST_F(ItemPackingTest, FullBagCreatesNoBoxAndChangesNothing) {
    game::ItemObject* item = granted(1, 1);
    ASSERT_NE(item, nullptr);
    for (int cell = 0; cell < game::BagGrid::kCells; ++cell) player.bagGrid.set(static_cast<std::size_t>(cell));
    const game::PackedItem before = contentOf(*item);
    EXPECT_EQ(packing.addHop(item, 1, game::addHopGuard(1, item->a.get())), nullptr);
    EXPECT_TRUE(player.bag.empty());
    EXPECT_EQ(contentOf(*item), before);
}

}  // namespace
