/*
 * Checks the bag panel of the hero screen: where a dragged item lands, which buttons show, and how
 * icons and counts follow the bag. A test enters the city, sets up the bag and its grid of taken
 * cells, and then reopens the hero screen so that the panel is built from that state. Drops are
 * made through the fixture, and the outcome is read from the item's cell, the grid and the icons.
 * The button test builds panels directly instead.
 */
#include "views/CardBagView.h"

#include <gtest/gtest.h>

#include <set>

#include "core/ItemObjectOpen.h"
#include "views/heroes/HeroScreenFixture.h"

namespace {

using game::CardBagView;

constexpr int kRing = 3;    // 1 x 1
constexpr int kPlate = 20;  // 2 x 4

class CardBagViewTest : public herotest::HeroScreenFixture {
protected:
    /// An empty bag with one item of `definition` at `cell`.
    game::ItemObject* placeAt(int definition, int cell) {
        // A null item is passed on, so the caller can assert on it before using it.
        game::ItemObject* item = giveItem(definition);
        if (!item) return nullptr;
        game::BagGrid grid(player());
        // The order matters: updateBox works from the item's current cell, so the old block is
        // freed before `f` changes and the new one is marked after. Changing `f` first would leave
        // the old cells taken.
        grid.updateBox(item, false);
        item->f.set(cell);
        grid.updateBox(item, true);
        // The cell was changed directly, so the item's check words have to be computed again to
        // match it.
        game::storeCheckWords(*item);
        return item;
    }
    void emptyBag() {
        // The list and the grid are separate records of the bag, so both are cleared; a leftover
        // bit in the grid would block a cell that looks empty.
        player().bag.clear();
        player().bagGrid.reset();
    }
    /// The hero screen (re)opened so that its bag panel shows the bag as it is now.
    void reopen(float popupScale) {
        // Any open view is closed first, so the lookup by tag below finds the new one.
        if (view()) city().closeView(game::tags::kHeroView);
        player().uiScale.set(popupScale);
        city().openHeroInfo(hero, false, 0, 0);
        city().getChildByTag(game::tags::kHeroView)->setScaleY(popupScale);
    }
    bool taken(int cell) const { return player().bagGrid.test(static_cast<std::size_t>(cell)); }
};

TEST_F(CardBagViewTest, DropsLandByTheFingerCellAndRefuseWithoutDamage) {
    struct Case {
        const char* name;
        int definition;
        int from;
        int finger;
        int blocker;  ///< a ring already at this cell, -1 none
        int landed;   ///< -1: refused
    };
    // Cells are numbered row * 11 + column, and a 2 x 4 item is placed one column left of the
    // finger and two rows up. Finger 49 is row 4, column 5, so the corner is row 2, column 4: 2 *
    // 11 + 4 = 26. Finger 91 is row 8, column 3, which would need rows 6 to 9. Finger 60 gives
    // corner 37, whose block contains the blocker at 49.
    constexpr Case kCases[] = {
        {"1 x 1 on the finger's cell", kRing, 0, 14, -1, 14},
        {"2 x 4 one column left, two rows up", kPlate, 0, 49, -1, 26},
        {"2 x 4 in column 10 keeps column 9", kPlate, 0, 32, -1, 9},
        {"2 x 4 in row 8 would overrun", kPlate, 0, 91, -1, -1},
        {"onto its own cell", kRing, 5, 5, -1, -1},
        {"onto a cell partly taken", kPlate, 0, 60, 49, -1},
    };
    hero = giveHero(squadHero());
    enterCity();
    for (const float scale : {1.0f, 0.8f}) {
        for (const Case& c : kCases) {
            SCOPED_TRACE(testing::Message() << c.name << " at scale " << scale);
            emptyBag();
            game::ItemObject* item = placeAt(c.definition, c.from);
            ASSERT_NE(item, nullptr);
            if (c.blocker >= 0) { ASSERT_NE(placeAt(kRing, c.blocker), nullptr); }
            reopen(scale);
            const game::ItemObjectOpen* definition = player().itemDefs.objectForKey(c.definition);
            const bool placed = drop(item, overCell(c.finger));
            EXPECT_EQ(placed, c.landed >= 0);
            // A refused drop has to leave the item where it started, so the same checks below
            // serve both outcomes.
            const int cell = placed ? c.landed : c.from;
            EXPECT_EQ(item->f.get(), cell);
            // The item's block is marked where it stands; the cells it left are free.
            const auto block = [definition](int topLeft) {
                std::set<int> cells;
                for (int dy = 0; dy < definition->h.get(); ++dy)
                    for (int dx = 0; dx < definition->c.get(); ++dx) cells.insert(topLeft + dy * 11 + dx);
                return cells;
            };
            const std::set<int> now = block(cell);
            for (const int at : now) EXPECT_TRUE(taken(at)) << at;
            // A cell of the old block may also belong to the new one, so only those outside the
            // new block must be free.
            for (const int at : block(c.from))
                if (!now.count(at)) { EXPECT_FALSE(taken(at)) << at; }
            EXPECT_NE(iconOf(item), nullptr);
        }
    }
}

TEST_F(CardBagViewTest, PointsOffTheGridFindNoCell) {
    hero = giveHero(squadHero());
    enterCity();
    emptyBag();
    game::ItemObject* ring = placeAt(kRing, 0);
    reopen(1.0f);
    // x 425 is the panel's own edge: the bag side, but left of every cell.
    EXPECT_FALSE(drop(ring, hostPoint(engine::Vec2(425.0f, 375.0f))));
    EXPECT_FALSE(drop(ring, hostPoint(engine::Vec2(600.0f, 60.0f))));
    EXPECT_EQ(ring->f.get(), 0);
    EXPECT_TRUE(taken(0));
}

TEST_F(CardBagViewTest, ButtonsFollowTheirHideFlagsAndReportTheOwner) {
    struct Case {
        bool hideChest;
        bool hideDestroy;
        bool chestShown;
        bool destroyShown;
        float destroyX;
    };
    // With the chest button hidden, the destroy button is expected at x 165 instead of 265, even
    // when it is hidden itself.
    constexpr Case kCases[] = {
        {false, false, true, true, 265.0f}, {true, false, false, true, 165.0f}, {true, true, false, false, 165.0f}};
    enterCity();
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.hideChest << c.hideDestroy);
        CardBagView* panel = CardBagView::create();
        panel->setDelegate(&city());
        panel->setPlayer(&player(), c.hideChest, c.hideDestroy, 207803, 42);
        const engine::Node* menu = panel->getChildByTag(CardBagView::kMenuTag);
        const engine::Node* chest = menu->getChildByTag(CardBagView::kChestButtonTag);
        const engine::Node* destroy = menu->getChildByTag(CardBagView::kDestroyButtonTag);
        EXPECT_EQ(chest->isVisible(), c.chestShown);
        EXPECT_EQ(destroy->isVisible(), c.destroyShown);
        EXPECT_EQ(destroy->getPositionX(), c.destroyX);
        EXPECT_EQ(panel->getPosition(), engine::Vec2(605.0f, 220.0f));
        EXPECT_EQ(panel->ownerTag(), 207803);
    }
}

TEST_F(CardBagViewTest, CountsAndRemovalFollowTheBagList) {
    hero = giveHero(squadHero());
    enterCity();
    emptyBag();
    game::ItemObject* stone = giveItem(614);
    game::ItemObject* worn = placeAt(kRing, 3);
    // With `e` at 1 the item stays in the bag list but must get no icon. The check words are
    // stored again so that the changed state alone is the reason.
    worn->e.set(1);
    game::storeCheckWords(*worn);
    reopen(1.0f);
    EXPECT_EQ(iconOf(worn), nullptr) << "an item not in the bag state is not shown";
    ASSERT_NE(iconOf(stone), nullptr);
    // The icon and its label are looked up on each call, so the lambda still works if the panel
    // replaces them.
    const auto count = [this, stone] {
        return dynamic_cast<engine::Label*>(iconOf(stone)->getChildByName("cou"))->getString();
    };
    for (const auto& [shown, text] : {std::pair{12, "12"}, std::pair{1, ""}, std::pair{0, ""}}) {
        // The number given is the one to show and not an amount to add: 1 after 12 gives an empty
        // text, not "13". Counts of 1 and 0 show no number.
        bag()->addItemToBagCount(stone->b.get(), shown);
        EXPECT_EQ(count(), text);
    }
    bag()->removeItemFromBag(stone->b.get());
    EXPECT_EQ(iconOf(stone), nullptr);
}

}  // namespace
