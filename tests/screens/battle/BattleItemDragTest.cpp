// Bag items dragged on the battle map: lifted from a view, carried across its x = 425 line,
// laid on the ground, and tokens 906-908 working where they land.
#include <gtest/gtest.h>

#include <string>

#include "battle/GroundItem.h"
#include "battle/MapClass.h"
#include "battle/MapObject.h"
#include "core/Checksums.h"
#include "core/WorldObject.h"
#include "engine/Sprite.h"
#include "items/BagGrid.h"
#include "screens/battle/BattleFixture.h"
#include "support/ItemHolderView.h"
#include "support/TouchInput.h"

namespace {

using engine::Rect;
using engine::Vec2;
using game::ItemObject;
using testsupport::ItemHolderView;

/// Where the popup lies; the rest of the screen is free map.
constexpr Rect kViewBounds(150, 100, 550, 300);
/// Icons of the bag panel stand right of the line, those of the view side left of it.
constexpr Vec2 kBagIconPoint{600, 200};
// Both icon points lie inside kViewBounds, which spans x 150 to 700 and y 100 to 400. They stand
// on opposite sides of x = 425, at 250 and 600.
constexpr Vec2 kViewIconPoint{250, 200};
/// Outside the popup and every button of the battle screen.
constexpr Vec2 kGroundPoint{80, 250};
constexpr int kPlainItem = 2;
constexpr int kSetItem = 101;
constexpr int kHpPotion = 601;
// Index of the first option value for writeItem; token() fills 11 and 12.
constexpr int kFirstOption = 11;
// An item marked with this value is refused by the ground, whatever its definition: the package
// case marks the same plain item that is accepted without a mark.
constexpr int kPackageMark = 100;

/// The battle's real openers, so the view is listed as the screen lists it.
using Opener = void (*)(game::play&);
// Lambdas without captures convert to plain function pointers, which lets the constexpr drop table
// below hold the openers.
constexpr Opener kChests = [](game::play& p) { p.cityBagCallback(nullptr); };
constexpr Opener kForge = [](game::play& p) { p.openSmithy0(0, 0); };
constexpr Opener kShop = [](game::play& p) { p.openShop(1); };

class BattleItemDrag : public battletest::BattleFixture {
protected:
    /// Map `mapId` entered and emptied of its line-up.
    game::play& enter(int mapId) {
        game::play* screen = enterBattle(mapId);
        EXPECT_NE(screen, nullptr);
        clearLineUp();
        return *screen;
    }
    game::MapClass& map() const { return *battle().getMap(); }

    /// Opens the popup with its real opener, then puts our view in its place and tag.
    ItemHolderView* install(Opener open, int tag) {
        // The real opener has to run first, since it is what puts the tag on the screen's list of
        // open views; replace then swaps in a view that records what it is asked. Callers check
        // the result for null.
        open(battle());
        return ItemHolderView::replace(battle(), tag, player(), kViewBounds);
    }
    /// A bag item whose icon the forge's bag panel shows.
    ItemHolderView* holdInForge(ItemObject* item) {
        ItemHolderView* view = install(kForge, 2035);
        if (view) view->hold(battle(), item, kBagIconPoint);
        return view;
    }
    /// A token whose first two option values hold `first` and `second`.
    ItemObject* token(int definition, int first, int second) {
        // The options are written before the check words are computed, because both words must
        // match the finished item. An item whose ck does not match is kept in the bag when
        // dropped, so the token would never reach the ground.
        ItemObject* item = giveItem(definition);
        testsupport::writeItem(*item, &character(), kFirstOption, first);
        testsupport::writeItem(*item, &character(), kFirstOption + 1, second);
        item->ck.set(static_cast<std::uint32_t>(game::getItemCk2(item)));
        item->ck4.set(static_cast<std::uint32_t>(game::getItemCk4(item)));
        return item;
    }

    engine::Sprite* floatingIcon() const { return testsupport::floatingIconOf(battle()); }
    // Compares pointers, so the very object that left the bag must be the one lying on the map,
    // not an equal copy.
    bool onGround(const ItemObject* item) const {
        for (const game::GroundItem* node : map().groundItems)
            if (node->getItem() == item) return true;
        return false;
    }
    bool inBag(const ItemObject* item) const { return player().bag.contains(item); }
    // Asks the grid about the cell stored in the item's f. This is checked apart from inBag
    // because a drop has to both remove the item from the bag and free its cell.
    bool cellTaken(const ItemObject* item) const { return game::BagGrid(player()).isTaken(item->f.get()); }
    // Counts the map's places whose kind equals `mapId`, so a test can tell one opened portal from
    // none or from two.
    std::size_t portalsTo(int mapId) const {
        std::size_t count = 0;
        for (const game::MapObject* place : map().places)
            if (place->kind.get() == mapId) ++count;
        return count;
    }
};

// The threshold is inclusive. From x = 600 a move to 607 lifts nothing, and one to 608 makes the
// floating icon appear.
TEST_F(BattleItemDrag, AMoveOfSevenPointsStaysATapAndOfEightLiftsTheItem) {
    struct Case {
        float move;
        bool lifts;
    };
    constexpr Case kCases[] = {{7.0f, false}, {8.0f, true}};
    enter(50);
    ItemObject* item = giveItem(kPlainItem);
    ItemHolderView* view = holdInForge(item);
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(battle().getItemMove(item->b.get())) << "nothing is dragged yet";
    const int icon = player().itemDefs.objectForKey(kPlainItem)->a.get();
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.move);
        const Vec2 moved = kBagIconPoint + Vec2(c.move, 0);
        testsupport::touchDown(kBagIconPoint);
        testsupport::touchMove(moved);
        EXPECT_EQ(battle().getItemMove(item->b.get()), c.lifts);
        // The next id must not count as dragged, which shows that getItemMove compares ids and
        // does not just report that some drag is going on.
        EXPECT_FALSE(battle().getItemMove(item->b.get() + 1));
        engine::Sprite* floating = floatingIcon();
        ASSERT_EQ(floating != nullptr, c.lifts);
        if (floating) {
            EXPECT_EQ(floating->getFrameName(), "itemicon" + std::to_string(icon) + ".png");
            // The icon sits exactly under the finger, with no offset from the touch.
            EXPECT_EQ(floating->getPosition(), moved);
        }
        // At 608 the release is still right of the line, so the item keeps state 0 and its place
        // in the bag. In the 607 case no drag began and the view hears nothing.
        testsupport::touchUp(moved);
        // Back on the bag panel nothing moves; the forge rechecks its slots all the same.
        EXPECT_EQ(view->wasAsked("updateCheck"), c.lifts);
        EXPECT_EQ(floatingIcon(), nullptr);
        EXPECT_FALSE(battle().getItemMove(item->b.get()));
        EXPECT_TRUE(inBag(item));
        EXPECT_EQ(item->e.get(), 0);
        EXPECT_FALSE(view->wasAsked("removeTouch"));
    }
}

// Where the item must be after the drop: still in the player's bag, or out of it as when the shop
// takes it.
enum class Place { Bag, Gone };

// One drop inside a popup. The states are values of the item's e: 0 for an item on the bag panel,
// another value for one on the view's side.
struct DropCase {
    const char* name;
    Opener open;
    int tag;
    int startState;
    float dropX;
    int endState;
    Place end;
    const char* asked;    ///< what the view was asked, or none
    bool iconTaken;       ///< the view was told the item left it
};

// x = 425 itself belongs to neither side, so a drop there changes no owner. In the forge a bag
// item goes from 0 to 3 at 424 but stays 0 at 425, and a forge item returns to 0 at 426 but stays
// 3 at 425. A stored chest item released on the line keeps its state 22 and is only saved again.
constexpr DropCase kDrops[] = {
    {"ForgeTakesABagItemLeftOfTheLine", kForge, 2035, 0, 424, 3, Place::Bag, "updateCheck", true},
    {"ForgeKeepsABagItemOnTheLine", kForge, 2035, 0, 425, 0, Place::Bag, "updateCheck", false},
    {"ForgeGivesItsItemBackRightOfTheLine", kForge, 2035, 3, 426, 0, Place::Bag, "updateCheck", true},
    {"ForgeKeepsItsItemOnTheLine", kForge, 2035, 3, 425, 3, Place::Bag, "updateCheck", false},
    {"ChestsStoreABagItem", kChests, 2012, 0, 424, 0, Place::Bag, "addItemIn", true},
    {"ChestsGiveAStoredItemBack", kChests, 2012, 2, 426, 0, Place::Bag, "removeItemIn", true},
    {"ChestsMoveAStoredItemInsideOnTheLine", kChests, 2012, 22, 425, 22, Place::Bag, "saveItemIn", false},
    {"ShopTakesABagItemLeftOfTheLine", kShop, 2017, 0, 424, 0, Place::Gone, nullptr, true},
    {"ShopKeepsABagItemOnTheLine", kShop, 2017, 0, 425, 0, Place::Bag, nullptr, false},
};

class BattleItemDrops : public BattleItemDrag, public testing::WithParamInterface<DropCase> {};

TEST_P(BattleItemDrops, CarryTheItemAcrossTheLineAtX425AsTheViewsRowSays) {
    const DropCase& c = GetParam();
    enter(50);
    ItemObject* item = giveItem(kPlainItem);
    ASSERT_NE(item, nullptr);
    // The shop row takes the item out of the bag, and the test reads its state afterwards; this
    // reference keeps the object alive until then.
    const engine::RefPtr<ItemObject> held(item);
    ItemHolderView* view = install(c.open, c.tag);
    ASSERT_NE(view, nullptr);
    item->e.set(c.startState);
    // The start point follows the state, so the icon is picked up on the side where such an item
    // is shown.
    const Vec2 from = c.startState == 0 ? kBagIconPoint : kViewIconPoint;
    view->hold(battle(), item, from);

    // The drop keeps y at 200, inside the popup, so only x decides the outcome and the release
    // cannot count as a drop on the map.
    testsupport::drag(from, {c.dropX, 200}, 8);
    EXPECT_EQ(item->e.get(), c.endState);
    EXPECT_EQ(inBag(item), c.end == Place::Bag);
    EXPECT_EQ(view->wasAsked("removeTouch"), c.iconTaken);
    if (c.asked) {
        EXPECT_TRUE(view->wasAsked(c.asked)) << c.asked;
    }
    // resetTouch is what the view is asked when a drop is refused; keeping an item on the line is
    // not a refusal.
    EXPECT_FALSE(view->wasAsked("resetTouch"));
    EXPECT_FALSE(onGround(item));
    EXPECT_EQ(floatingIcon(), nullptr);
}

// The row names become the test names, so they must be unique and made of letters, digits and
// underscores only.
INSTANTIATE_TEST_SUITE_P(Views, BattleItemDrops, testing::ValuesIn(kDrops),
                         [](const testing::TestParamInfo<DropCase>& info) { return std::string(info.param.name); });

TEST_F(BattleItemDrag, ABagItemDroppedOnTheMapLiesThereUnlessItIsAPackageOrSetItem) {
    struct Case {
        const char* name;
        int definition;
        int mark;
        const char* refusal;
    };
    // A mark of -1 means none is set, and a null refusal means the ground takes the item.
    const Case kCases[] = {
        {"plain", kPlainItem, -1, nullptr},
        // The city keeps these; the battle ground takes them.
        {"box of mark 130", 632, 130, nullptr},
        {"package", kPlainItem, kPackageMark, "Trang bị không thể vứt bỏ"},
        {"set item", kSetItem, -1, "Trang bị hoàng kim không thể vứt bỏ. Chỉ có thể bán vào cửa hàng"},
    };
    enter(50);
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // An earlier round's refusal would otherwise still be showing and be read as this round's
        // toast.
        root()->removeChildByTag(game::GameControl::kToastTag);
        ItemObject* item = giveItem(c.definition);
        ASSERT_NE(item, nullptr);
        // Accepted items leave the bag, so the test holds its own reference for the checks after
        // the drop.
        const engine::RefPtr<ItemObject> held(item);
        // The mark is stored together with a check value worked out from the item's definition and
        // the mark itself.
        if (c.mark >= 0) root()->addFridx(item, c.mark, game::addFridxCheck(item->a.get(), c.mark));
        // Closes the forge left open by the previous round before holdInForge opens a new one.
        battle().closeViews();
        ItemHolderView* view = holdInForge(item);
        ASSERT_NE(view, nullptr);

        // kGroundPoint has x = 80, also left of 425, but it lies outside the popup, whose left
        // edge is at 150. The drop therefore goes to the map and not to the forge.
        testsupport::drag(kBagIconPoint, kGroundPoint, 8);
        EXPECT_EQ(floatingIcon(), nullptr);
        if (c.refusal) {
            EXPECT_EQ(shownToast(), c.refusal);
            EXPECT_TRUE(inBag(item));
            EXPECT_TRUE(cellTaken(item));
            EXPECT_FALSE(onGround(item));
            // After a refusal the view must be told to restore its icon, since the item never left
            // the bag.
            EXPECT_TRUE(view->wasAsked("resetTouch"));
        } else {
            EXPECT_EQ(shownToast(), "");
            EXPECT_FALSE(inBag(item));
            EXPECT_FALSE(cellTaken(item));
            EXPECT_TRUE(onGround(item));
            EXPECT_FALSE(view->wasAsked("resetTouch"));
        }
    }
}

TEST_F(BattleItemDrag, PotionsLaidOnTheGroundLowerThePotionButtonsUses) {
    // The potions are given before the map is entered, so that the battle starts with uses left;
    // otherwise the first assertion could not show a drop to 0.
    giveItem(kHpPotion, 5);
    enter(50);
    ASSERT_GT(battle().getUsesLeft()[game::PotionCaps::kHp], 0);
    ItemObject* potions = nullptr;
    for (ItemObject* item : player().bag)
        if (item->a.get() == kHpPotion) potions = item;
    ASSERT_NE(potions, nullptr);
    ASSERT_NE(holdInForge(potions), nullptr);

    testsupport::drag(kBagIconPoint, kGroundPoint, 8);
    EXPECT_TRUE(onGround(potions));
    // The whole stack went to the ground, so no potion is left in the bag for the button to use.
    EXPECT_EQ(battle().getUsesLeft()[game::PotionCaps::kHp], 0);
}

struct TokenCase {
    const char* name;
    int map;
    int definition;
    int first;  ///< hero type, or the map a portal token opens on
    bool used;
    int textA;  ///< the toast's first text, 0 for no toast
};

// Each kind of token has a row where it works and a row where it stays on the ground. The portal
// token needs its first option to equal the current map: 20 on map 20 works, 31 on map 20 does
// not, and that refusal shows no toast.
constexpr TokenCase kTokens[] = {
    {"ChallengeCallsUpAnEnemy", 20, 906, 1, true, 0},
    {"ChallengeStaysOnAMapOfTypeFive", 28, 906, 1, false, 238},
    {"AllyCallsUpAFriend", 20, 908, 1, true, 0},
    {"AllyStaysOnAClosedMap", 50, 908, 1, false, 238},
    {"PortalOpensOnItsOwnMap", 20, 907, 20, true, 229},
    {"PortalStaysOnAnotherMap", 20, 907, 31, false, 0},
};

class BattleGroundTokens : public BattleItemDrag, public testing::WithParamInterface<TokenCase> {};

TEST_P(BattleGroundTokens, WorkWhereTheyLandOrStayOnTheGround) {
    const TokenCase& c = GetParam();
    // The token is made and its check words set before the battle is entered.
    ItemObject* item = token(c.definition, c.first, 10);
    const engine::RefPtr<ItemObject> held(item);
    ASSERT_NE(enterBattle(c.map), nullptr);
    clearLineUp();
    root()->removeChildByTag(game::GameControl::kToastTag);
    ASSERT_NE(holdInForge(item), nullptr);
    // Counted after the line-up is cleared and before the drop, so the later checks measure only
    // what the token added.
    const std::size_t enemies = map().enemyUnits.size();
    const std::size_t allies = map().playerUnits.size();
    const std::string mapName = battle().getWorld()->name.str();

    testsupport::drag(kBagIconPoint, kGroundPoint, 8);
    EXPECT_FALSE(inBag(item));
    // A used token is gone from both the bag and the ground; an unused one lies where it was
    // dropped.
    EXPECT_EQ(onGround(item), !c.used);
    const bool enemyCalled = c.used && c.definition == 906;
    const bool allyCalled = c.used && c.definition == 908;
    EXPECT_EQ(map().enemyUnits.size(), enemies + (enemyCalled ? 1 : 0));
    EXPECT_EQ(map().playerUnits.size(), allies + (allyCalled ? 1 : 0));
    // The place counted has kind 37, not the 20 in the token's first option, which only names the
    // map it works on. Other tokens and unused portal tokens must add no such place.
    EXPECT_EQ(portalsTo(37), c.used && c.definition == 907 ? 1u : 0u);
    std::string expected;
    // The refusal names the map the battle is on, so the name was read from the world before the
    // drop.
    if (c.textA == 238) expected = text(238) + " [" + mapName + "] " + text(57) + " " + text(122);
    if (c.textA == 229) {
        expected = text(229) + " " + player().itemDefs.objectForKey(907)->name.str() + " [" + mapName + "]";
    }
    EXPECT_EQ(shownToast(), expected);
}

INSTANTIATE_TEST_SUITE_P(Tokens, BattleGroundTokens, testing::ValuesIn(kTokens),
                         [](const testing::TestParamInfo<TokenCase>& info) { return std::string(info.param.name); });

// Closing the views ends the drag at once: the icon goes and getItemMove turns false. The late
// release over free map then has no item to lay down, and the bag cell stays taken.
TEST_F(BattleItemDrag, ADropAfterTheViewClosedMidDragLaysNothingDown) {
    enter(50);
    ItemObject* item = giveItem(kPlainItem);
    ASSERT_NE(holdInForge(item), nullptr);

    testsupport::touchDown(kBagIconPoint);
    testsupport::touchMove(kBagIconPoint + Vec2(20, 0));
    ASSERT_TRUE(battle().getItemMove(item->b.get()));
    battle().closeViews();
    EXPECT_EQ(floatingIcon(), nullptr);
    EXPECT_FALSE(battle().getItemMove(item->b.get()));
    testsupport::touchUp(kGroundPoint);
    EXPECT_TRUE(inBag(item));
    EXPECT_TRUE(cellTaken(item));
    EXPECT_FALSE(onGround(item));
}

TEST_F(BattleItemDrag, AnItemWhoseCheckWordsBrokeMidDragStaysInTheBag) {
    enter(50);
    ItemObject* item = giveItem(kPlainItem);
    ItemHolderView* view = holdInForge(item);
    ASSERT_NE(view, nullptr);

    testsupport::touchDown(kBagIconPoint);
    testsupport::touchMove(kBagIconPoint + Vec2(20, 0));
    ASSERT_TRUE(battle().getItemMove(item->b.get()));
    // The word is broken after the lift, so the check that stops the drop must be made on release.
    // Unlike the closed view above, this one is still open and is asked to reset its icon.
    item->ck.set(item->ck.get() + 1);
    testsupport::touchUp(kGroundPoint);
    EXPECT_TRUE(inBag(item));
    EXPECT_TRUE(cellTaken(item));
    EXPECT_FALSE(onGround(item));
    EXPECT_TRUE(view->wasAsked("resetTouch"));
}

}  // namespace
