/*
 * Drives the real city screen with simulated fingers and checks where an item ends up after a tap,
 * a drag or a drop, and when the map pans or opens a building. A typical test enters the city,
 * gives the player an item, opens a popup with the city's own opener and swaps in an
 * ItemHolderView, which holds icons at chosen points and records what it is asked. The outcome is
 * read from the player's lists, the item's state e, the floating icon, the item popup and the
 * view's record. Order matters: the city is entered before a view is installed, and an icon is
 * held before it is touched.
 */
#include <cstdint>
#include <string>
#include <vector>

#include "battle/MapObject.h"
#include "core/BagItemObject.h"
#include "core/Checksums.h"
#include "core/HeroObject.h"
#include "engine/AudioEngine.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "items/BagGrid.h"
#include "screens/city/CityServicesFixture.h"
#include "screens/city/MapClassCity.h"
#include "support/TouchInput.h"
#include "support/ItemHolderView.h"

namespace {

using engine::Rect;
using engine::Vec2;
using game::ItemObject;
using testsupport::ItemHolderView;

/// Where a drop can leave an item.
enum class Place { Bag, Worn, CardSlots, Gone };

/// The city's real openers, so the view is listed as the city lists it.
using Opener = void (*)(game::city&);
// Lambdas without captures convert to plain function pointers, so the openers can be constexpr and
// stand in the kDrops table. Whatever an opener needs has to come through its city argument.
constexpr Opener kHeroScreen = [](game::city& c) { c.openHeroInfo(nullptr, false, 0, 0); };
constexpr Opener kBattleArrays = [](game::city& c) { c.openTranphapBonus(0); };
constexpr Opener kChests = [](game::city& c) { c.openCube(0, 0); };
constexpr Opener kForge = [](game::city& c) { c.openSmithy0(0, 0); };
constexpr Opener kShop = [](game::city& c) { c.openShop(1); };
constexpr Opener kDeliveryBoard = [](game::city& c) { c.openDatau(); };

/// Where the popup lies; the rest of the screen is free map.
constexpr Rect kViewBounds(150, 100, 550, 300);
/// Icons of the bag panel stand right of the line, those of the view side left of it.
constexpr Vec2 kBagIconPoint{600, 200};
// Both icon points lie inside kViewBounds (x 150 to 700, y 100 to 400), each 175 points away from
// the line at x = 425.
constexpr Vec2 kViewIconPoint{250, 200};
/// Outside the popup and every button of the city.
constexpr Vec2 kFreeMapPoint{420, 60};
// Item definition numbers. In the discard test 2 can be thrown away, 101 is refused as it is, and
// 632 is refused once it carries mark 100.
constexpr int kPlainItem = 2;
constexpr int kSetItem = 101;
constexpr int kEquipmentBox = 632;

/// The real city entered with a character, and an item view of our own in place of a popup.
class CityTouchInCity : public citytest::CityServicesFixture {
protected:
    // Makes only the character. Entering the city is left to the tests, because the large map
    // frame or a hero is put in place before that.
    void SetUp() override {
        CityServicesFixture::SetUp();
        giveCharacter(150);
    }
    // Dereferences without a check, so call it only after enterCity or enterWithLargeMap.
    game::city& city() { return *shownCity(); }
    /// A map picture larger than the screen, so the map can pan every way.
    void enterWithLargeMap() {
        // The frame has to be registered under this name before the city is entered, so that the
        // city finds the 1200 by 900 picture when it sets up its map.
        engine::SpriteFrameCache::getInstance()->addSpriteFrame(
            engine::SpriteFrame::create("component/main.png", Rect(0, 0, 1200, 900)), "mapcityview.png");
        enterCity();
    }

    /// Opens the popup with its real opener, then puts our view in its place and tag.
    ItemHolderView* install(Opener open, int tag) {
        // The tag has to belong to the opener, as 2008 does to kHeroScreen, because the view is
        // swapped by its tag. The result can be null, so callers assert on it before they use it.
        open(city());
        return ItemHolderView::replace(city(), tag, player(), kViewBounds);
    }
    /// The city entered, a plain bag item, and the hero screen holding its icon.
    struct HeldItem {
        // Plain pointers that own nothing. A null view means the set-up failed.
        ItemObject* item = nullptr;
        ItemHolderView* view = nullptr;
    };
    HeldItem holdPlainItemInHeroScreen() {
        enterCity();
        ItemObject* item = giveItem(kPlainItem);
        ItemHolderView* view = install(kHeroScreen, 2008);
        // GoogleTest's ASSERT macros need a function returning void, so a missing view is only
        // skipped here and the test's own ASSERT_NE reports it.
        if (view) view->hold(city(), item, kBagIconPoint);
        return {item, view};
    }
    /// A bag item moved to a hero's worn items, as the hero screen leaves it.
    void wear(game::HeroObject* hero, ItemObject* item) {
        // The bag may hold the last other reference. This one keeps the item alive between leaving
        // the bag and joining the hero's list.
        const engine::RefPtr<ItemObject> held(item);
        // The item's place in the grid is given up along with its place in the bag list; otherwise
        // the grid could go on counting the cell as taken.
        game::BagGrid(player()).updateBox(item, false);
        player().bag.eraseObject(item);
        // State and list have to change together: placeOf looks at the lists, while the side of a
        // drop is worked out from the state.
        item->e.set(1);
        hero->it.pushBack(item);
    }
    void putInCardSlot(ItemObject* item) {
        const engine::RefPtr<ItemObject> held(item);
        game::BagGrid(player()).updateBox(item, false);
        player().bag.eraseObject(item);
        // State 11 is what lets the battle arrays hand the item back right of the line. With 0 it
        // would be treated as a bag item there.
        item->e.set(11);
        player().cardSlots.pushBack(item);
    }
    /// The box's acquisition mark, stamped as the factory stamps it.
    void stamp(ItemObject* item, int mark) { root()->addFridx(item, mark, game::addFridxCheck(item->a.get(), mark)); }

    // Goes by list membership and ignores the state, so an item stored in a chest with state 2
    // still counts as Bag. With a null hero the worn list is not searched, and a worn item would
    // come out as Gone.
    Place placeOf(const ItemObject* item, const game::HeroObject* hero) const {
        if (player().bag.contains(item)) return Place::Bag;
        if (player().cardSlots.contains(item)) return Place::CardSlots;
        if (hero && hero->it.contains(item)) return Place::Worn;
        return Place::Gone;
    }
    /// The icon that follows the finger, or none.
    engine::Sprite* floatingIcon() { return testsupport::floatingIconOf(city()); }
    // An empty string stands for no popup, so opening and closing can both be checked with one
    // comparison.
    std::string itemPopup() {
        const engine::Node* popup = city().getChildByTag(10000);
        return popup ? popup->getDescription() : "";
    }
    /// Finger down on the icon, moved far enough to pick it up.
    void pickUp(Vec2 icon, int finger = 0) {
        // Twenty points is well past the eight that start a drag. The finger stays down at icon +
        // (20, 0), and the test has to move or lift it from there.
        testsupport::touchDown(icon, finger);
        testsupport::touchMove(icon + Vec2(20, 0), finger);
    }
    // Reads the cell number from the item itself, which still works after the item has left the
    // bag, provided the test holds a reference to it.
    bool cellTaken(const ItemObject* item) const { return game::BagGrid(player()).isTaken(item->f.get()); }
    // Searches all recorded events and not just the last, so a sound played after the sale does
    // not hide it.
    static bool soldSoundPlayed() {
        for (const engine::AudioEvent& event : engine::AudioEngine::getInstance()->getEvents())
            if (event.call == engine::AudioCall::PlayEffect && event.file == "sound/itemsell.ogg") return true;
        return false;
    }
};

TEST_F(CityTouchInCity, ATapOnAnIconOpensItsItemAndTheNextTouchClosesIt) {
    const auto [item, view] = holdPlainItemInHeroScreen();
    ASSERT_NE(view, nullptr);

    testsupport::tap(kBagIconPoint);
    EXPECT_EQ(itemPopup(), "ItemView");
    // removeTouch tells a view that an icon has left it, so a mere tap must not cause it.
    EXPECT_FALSE(view->wasAsked("removeTouch"));
    EXPECT_EQ(floatingIcon(), nullptr);
    EXPECT_EQ(placeOf(item, nullptr), Place::Bag);

    // No icon is held at this point, so the tap can close the popup but has nothing to open in its
    // place.
    testsupport::tap(kViewIconPoint);
    EXPECT_EQ(itemPopup(), "");
}

TEST_F(CityTouchInCity, AMoveOfSevenPointsIsATapAndOfEightAPickUp) {
    struct Case {
        float move;
        bool picksUp;
    };
    constexpr Case kCases[] = {{7.0f, false}, {8.0f, true}};
    const auto [item, view] = holdPlainItemInHeroScreen();
    ASSERT_NE(view, nullptr);
    // The expected frame name is built from the definition's a, so it follows the item data
    // instead of repeating a number.
    const int icon = player().itemDefs.objectForKey(kPlainItem)->a.get();
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.move);
        const Vec2 moved = kBagIconPoint + Vec2(c.move, 0);
        testsupport::touchDown(kBagIconPoint);
        testsupport::touchMove(moved);
        // Checked while the finger is still down. The same question has to give false after the
        // lift, whichever way the case went.
        EXPECT_EQ(city().getItemMove(item->b.get()), c.picksUp);
        engine::Sprite* floating = floatingIcon();
        ASSERT_EQ(floating != nullptr, c.picksUp);
        if (floating) {
            EXPECT_EQ(floating->getFrameName(), "itemicon" + std::to_string(icon) + ".png");
            EXPECT_EQ(floating->getPosition(), moved);
        }
        testsupport::touchUp(moved);
        // A tap shows the item; a drop on the bag panel changes nothing and puts nothing up.
        EXPECT_EQ(itemPopup(), c.picksUp ? "" : "ItemView");
        EXPECT_EQ(floatingIcon(), nullptr);
        EXPECT_FALSE(city().getItemMove(item->b.get()));
        EXPECT_EQ(placeOf(item, nullptr), Place::Bag);
        EXPECT_EQ(item->e.get(), 0);
        // The tap case leaves the item popup, tag 10000, open. It is dismissed here so that the
        // next case starts with none.
        city().actionDelegate(10000, 0, 0, 0);
    }
}

// One row for each drop. Place and state are given separately because the chests, the forge and
// the delivery board leave the item in the bag list, where only its state can tell who has it.
struct DropCase {
    const char* name;
    Opener open;
    int tag;
    Place start;
    int startState;
    // Only x varies. The drop is at y = 200, inside the popup, so no row turns into a discard.
    float dropX;
    Place end;
    int endState;
    bool iconTaken;        ///< the view was told the item left it
    const char* followUp;  ///< what else the view was asked, or none
    // Last and defaulted, so rows that expect no recomputing can leave it out.
    bool heroRecomputed = false;
};

// The drops straddle the line: 424 is the view side, 426 the bag side, and 425 belongs to neither.
// A bag item dropped on the hero screen at 424 ends up worn with state 1, at 425 it stays in the
// bag with state 0. ChestsStoreABagItem still ends in state 0, because the city asks the view for
// addItemIn and our view leaves the state alone.
constexpr DropCase kDrops[] = {
    {"HeroScreenEquipsLeftOfTheLine", kHeroScreen, 2008, Place::Bag, 0, 424, Place::Worn, 1, true, nullptr, true},
    {"HeroScreenKeepsABagItemOnTheLine", kHeroScreen, 2008, Place::Bag, 0, 425, Place::Bag, 0, false, nullptr},
    {"HeroScreenBagPanelTakesABagItemBack", kHeroScreen, 2008, Place::Bag, 0, 426, Place::Bag, 0, false, nullptr},
    {"HeroScreenUnequipsRightOfTheLine", kHeroScreen, 2008, Place::Worn, 1, 426, Place::Bag, 0, true, nullptr, true},
    {"HeroScreenKeepsAWornItemOnTheLine", kHeroScreen, 2008, Place::Worn, 1, 425, Place::Worn, 1, false, nullptr},
    {"BattleArraysSlotABagItem", kBattleArrays, 20881, Place::Bag, 0, 424, Place::CardSlots, 11, true,
     "updateHeroUpcView"},
    {"BattleArraysGiveASlotItemBack", kBattleArrays, 20881, Place::CardSlots, 11, 426, Place::Bag, 0, true,
     "updateHeroUpcView"},
    {"ChestsStoreABagItem", kChests, 2012, Place::Bag, 0, 424, Place::Bag, 0, true, "addItemIn"},
    {"ChestsGiveAStoredItemBack", kChests, 2012, Place::Bag, 2, 426, Place::Bag, 0, true, "removeItemIn"},
    {"ChestsMoveAStoredItemInside", kChests, 2012, Place::Bag, 22, 425, Place::Bag, 22, false, "saveItemIn"},
    {"ForgeTakesABagItem", kForge, 2035, Place::Bag, 0, 424, Place::Bag, 3, true, "updateCheck"},
    {"ForgeRechecksAlsoWhenNothingMoved", kForge, 2035, Place::Bag, 0, 425, Place::Bag, 0, false, "updateCheck"},
    {"ForgeGivesItsItemBack", kForge, 2035, Place::Bag, 3, 426, Place::Bag, 0, true, "updateItemTouchBegin"},
    {"ShopBuysABagItem", kShop, 2017, Place::Bag, 0, 424, Place::Gone, 0, true, nullptr},
    {"DeliveryBoardTakesABagItem", kDeliveryBoard, 2023, Place::Bag, 0, 424, Place::Bag, 5, true, nullptr},
};

class CityTouchDrops : public CityTouchInCity, public testing::WithParamInterface<DropCase> {};

TEST_P(CityTouchDrops, CarryTheItemAcrossTheLineAtX425AsTheViewsRowSays) {
    const DropCase& c = GetParam();
    // Every row gets a hero, even where none takes part, so that upc can also be checked for
    // staying 0.
    game::HeroObject* hero = giveHero({.type = 1, .serial = 11, .slot = 0, .level = 10});
    enterCity();
    ItemObject* item = giveItem(kPlainItem);
    ASSERT_NE(item, nullptr);
    // The shop row takes the item out of the game, yet its state and check words are read after
    // the drop. This reference keeps them readable.
    const engine::RefPtr<ItemObject> held(item);
    if (c.start == Place::Worn) wear(hero, item);
    if (c.start == Place::CardSlots) putInCardSlot(item);
    ItemHolderView* view = install(c.open, c.tag);
    ASSERT_NE(view, nullptr);
    // Set once the real view is gone: the real forge hands a parked item back to the bag.
    item->e.set(c.startState);
    view->showHero(hero);
    // The icon starts on the side its state calls for: 0 in the bag panel at x = 600, any other
    // state in the view at x = 250. A worn item dropped at 426 has therefore really crossed the
    // line.
    const Vec2 from = c.startState == 0 ? kBagIconPoint : kViewIconPoint;
    view->hold(city(), item, from);
    // Cleared last, after entering the city and opening the screen, so a value other than 0 can
    // only come from the drop.
    hero->upc.set(0);

    testsupport::drag(from, {c.dropX, 200}, 8);
    // The hero screen's hero is recomputed with what it now wears.
    EXPECT_EQ(hero->upc.get() != 0, c.heroRecomputed);
    EXPECT_EQ(placeOf(item, hero), c.end);
    EXPECT_EQ(item->e.get(), c.endState);
    EXPECT_EQ(view->wasAsked("removeTouch"), c.iconTaken);
    if (c.followUp) {
        EXPECT_TRUE(view->wasAsked(c.followUp)) << c.followUp;
    }
    // resetTouch answers a refused or broken-off drag. A drop the view takes must not cause it,
    // even in the rows where nothing moves.
    EXPECT_FALSE(view->wasAsked("resetTouch"));
    EXPECT_EQ(floatingIcon(), nullptr);
    // Whatever moved keeps sound check words, so it can be picked up again.
    EXPECT_EQ(item->ck.get(), static_cast<std::uint32_t>(game::getItemCk2(item)));
    EXPECT_EQ(item->ck4.get(), static_cast<std::uint32_t>(game::getItemCk4(item)));
}

// The row's name becomes part of the test's name, so it has to be unique in kDrops and consist of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Views, CityTouchDrops, testing::ValuesIn(kDrops),
                         [](const testing::TestParamInfo<DropCase>& info) { return std::string(info.param.name); });

TEST_F(CityTouchInCity, ASoldItemLeavesTheBagWithTheSaleSoundAndTheShopsOwnGoodsStayPut) {
    enterCity();
    ItemObject* sold = giveItem(kPlainItem);
    ItemObject* onShelf = giveItem(kPlainItem);
    ItemHolderView* view = install(kShop, 2017);
    ASSERT_NE(view, nullptr);
    view->hold(city(), sold, kBagIconPoint);
    // The shelf item is really a second bag item shown on the view side, which lets placeOf prove
    // that it stayed where it was.
    view->hold(city(), onShelf, kViewIconPoint);

    // Left of the line the shop's goods are bought with its buttons, never dragged.
    testsupport::drag(kViewIconPoint, {600, 200}, 8);
    EXPECT_EQ(floatingIcon(), nullptr);
    // With neither a floating icon nor this call, the drag was never begun, as opposed to begun
    // and then refused.
    EXPECT_FALSE(view->wasAsked("setTouchEnd"));
    EXPECT_EQ(placeOf(onShelf, nullptr), Place::Bag);

    testsupport::drag(kBagIconPoint, {300, 200}, 8);
    // No reference is held to the sold item, so from here on the pointer is only good for
    // comparing and must not be followed.
    EXPECT_EQ(placeOf(sold, nullptr), Place::Gone);
    EXPECT_TRUE(soldSoundPlayed());
}

TEST_F(CityTouchInCity, ASecondFingerEndsTheDragAndPutsTheItemBack) {
    const auto [item, view] = holdPlainItemInHeroScreen();
    ASSERT_NE(view, nullptr);

    pickUp(kBagIconPoint);
    ASSERT_TRUE(city().getItemMove(item->b.get()));
    testsupport::touchDown(kFreeMapPoint, 1);
    // The lift of the second finger ends the drag, not its touch down. It happens outside the
    // popup, but counts as putting back and not as a discard.
    testsupport::touchUp(kFreeMapPoint, 1);
    EXPECT_FALSE(city().getItemMove(item->b.get()));
    EXPECT_EQ(floatingIcon(), nullptr);
    EXPECT_TRUE(view->wasAsked("resetTouch"));
    EXPECT_EQ(placeOf(item, nullptr), Place::Bag);
    // Being in the bag list is not enough: with its cell free, another item could be put in the
    // same place.
    EXPECT_TRUE(cellTaken(item));

    // The first finger lifting afterwards is neither a tap nor a drop.
    testsupport::touchUp(kBagIconPoint + Vec2(20, 0));
    EXPECT_EQ(itemPopup(), "");
    EXPECT_EQ(placeOf(item, nullptr), Place::Bag);
}

TEST_F(CityTouchInCity, ADropOutsideEveryViewDiscardsOnlyUnprotectedBagItems) {
    struct Case {
        const char* name;
        int definition;
        // -1 leaves the item unstamped. It is also the m such an item has, so one comparison
        // covers both kinds of case.
        int mark;
        // A mark shows in the frame name: definition 632 with mark 100 gives itemicon632_100.png.
        const char* frame;
        const char* refusal;
    };
    const Case kCases[] = {
        {"plain", kPlainItem, -1, "itemicon2.png", nullptr},
        {"marked box", kEquipmentBox, 100, "itemicon632_100.png", "Trang bị không thể vứt bỏ"},
        {"set item", kSetItem, -1, "itemicon101.png",
         "Trang bị hoàng kim không thể vứt bỏ. Chỉ có thể bán vào cửa hàng"},
    };
    enterCity();
    ItemHolderView* view = install(kHeroScreen, 2008);
    ASSERT_NE(view, nullptr);
    // The icons go to y = 150, 210 and 270, all inside the popup. Refused items stay in the view,
    // and at a shared point an earlier one could be picked up instead.
    float iconY = 150;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // Without this, a refusal shown for one case could pass for the answer to the next.
        clearToast();
        ItemObject* item = giveItem(c.definition);
        ASSERT_NE(item, nullptr);
        if (c.mark >= 0) stamp(item, c.mark);
        ASSERT_EQ(item->m.get(), c.mark);
        const engine::RefPtr<ItemObject> held(item);
        const Vec2 iconPoint(600, iconY);
        iconY += 60;
        view->hold(city(), item, iconPoint);

        pickUp(iconPoint);
        ASSERT_NE(floatingIcon(), nullptr);
        EXPECT_EQ(floatingIcon()->getFrameName(), c.frame);
        // x = 420 would be the view side of the line, but the point lies outside the popup, so
        // this is a discard and not an equip.
        testsupport::touchMove(kFreeMapPoint);
        testsupport::touchUp(kFreeMapPoint);
        if (c.refusal) {
            EXPECT_EQ(toast(), c.refusal);
            EXPECT_EQ(placeOf(item, nullptr), Place::Bag);
            EXPECT_TRUE(cellTaken(item));
            EXPECT_EQ(view->calls().back(), "resetTouch");
        } else {
            EXPECT_EQ(toast(), "");
            EXPECT_EQ(placeOf(item, nullptr), Place::Gone);
            EXPECT_FALSE(cellTaken(item));
            // The hero screen is told the icon went.
            EXPECT_EQ(view->calls().back(), "removeTouch");
        }
        EXPECT_EQ(floatingIcon(), nullptr);
    }
}

TEST_F(CityTouchInCity, ADropAfterTheViewClosedMidDragThrowsNothingAway) {
    const auto [item, view] = holdPlainItemInHeroScreen();
    ASSERT_NE(view, nullptr);

    pickUp(kBagIconPoint);
    // Closing the views ends the drag as well, so the later lift over free map is not taken for a
    // discard. The view pointer must not be used after this.
    city().closeViews();
    EXPECT_EQ(floatingIcon(), nullptr);
    testsupport::touchUp(kFreeMapPoint);
    EXPECT_EQ(placeOf(item, nullptr), Place::Bag);
    EXPECT_TRUE(cellTaken(item));
    EXPECT_EQ(toast(), "");
}

TEST_F(CityTouchInCity, AnItemFailingItsCheckWordsIsNeitherShownNorDragged) {
    const auto [item, view] = holdPlainItemInHeroScreen();
    ASSERT_NE(view, nullptr);
    // One more than the right value is enough, since ck has to equal getItemCk2 of the item.
    item->ck.set(item->ck.get() + 1);

    testsupport::tap(kBagIconPoint);
    EXPECT_EQ(itemPopup(), "");
    testsupport::drag(kBagIconPoint, kFreeMapPoint, 8);
    EXPECT_EQ(floatingIcon(), nullptr);
    EXPECT_EQ(placeOf(item, nullptr), Place::Bag);
    EXPECT_FALSE(view->wasAsked("setTouchEnd"));
}

TEST_F(CityTouchInCity, TheMapPansOnlyWithNoViewOpenAndATouchClosesTheItemPopupFirst) {
    enterWithLargeMap();
    const engine::Sprite& background = *city().getMap()->getBackground();
    const Vec2 start = background.getPosition();
    // Opened straight from the city with no view beneath it, because an open view would keep the
    // map still.
    city().viewItem(9999, giveItem(kPlainItem), true, {}, nullptr, nullptr);
    ASSERT_EQ(itemPopup(), "ItemView");

    // The same touch closes the popup and pans.
    testsupport::drag({400, 240}, {380, 230}, 4);
    EXPECT_EQ(itemPopup(), "");
    // The whole finger path counts: (400, 240) to (380, 230) moves the picture by (-20, -10), with
    // nothing lost to the distance needed before panning starts.
    EXPECT_EQ(background.getPosition(), start + Vec2(-20, -10));

    ASSERT_NE(install(kHeroScreen, 2008), nullptr);
    const Vec2 panned = background.getPosition();
    testsupport::drag(kFreeMapPoint, kFreeMapPoint + Vec2(-30, 0), 4);
    EXPECT_EQ(background.getPosition(), panned);
}

TEST_F(CityTouchInCity, ATapOnABuildingOpensItButAPanAcrossItDoesNot) {
    enterWithLargeMap();
    game::MapClassCity& map = *city().getMap();
    const engine::Sprite& background = *map.getBackground();
    const game::MapObject* building = map.getBuildings().front();
    const Rect box = building->getBoundingBox();
    // Turns a point of the picture into a screen point. The picture's position is its centre, so
    // half its size is taken off to get its corner. With a 1200 by 900 picture at (400, 240) the
    // corner is at (-200, -210), and a building centred on (700, 500) shows at (500, 290).
    const Vec2 onScreen = Vec2(box.getMidX(), box.getMidY()) + background.getPosition() -
                          Vec2(background.getContentSize().width, background.getContentSize().height) * 0.5f;

    // Thirty points make this a pan, so the lift does not count as a tap.
    testsupport::drag(onScreen + Vec2(30, 0), onScreen, 6);
    EXPECT_TRUE(city().getOpenViews().empty());

    // Worked out again because the pan has moved the picture, and the building with it.
    const Vec2 now = Vec2(box.getMidX(), box.getMidY()) + background.getPosition() -
                     Vec2(background.getContentSize().width, background.getContentSize().height) * 0.5f;
    testsupport::tap(now);
    // 2043 is the view of the first building in the list, so this number depends on the order of
    // getBuildings.
    EXPECT_EQ(city().getOpenViews().tags(), std::vector<int>{2043});
}

}  // namespace
