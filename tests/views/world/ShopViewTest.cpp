/*
 * Checks how a shop fills itself, how its premium tabs switch, and when a touch or button may open
 * the quantity popup. Silver shops place goods on a grid, some from a fixed list and some by
 * random draws, which the tests script so that the outcome is known; the premium shop makes
 * buttons instead. Definitions, character and listing carry check words, so tests change a value
 * with or without resealing it to choose between a valid state and a broken one. Recorded host
 * calls are cleared with take() before the calls of interest.
 */
#include "views/world/ShopView.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/CharObject.h"
#include "core/PlayerClass.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "views/CardBagView.h"
#include "views/world/ShopFixture.h"
#include "views/world/ShopGrid.h"

namespace {

using game::ShopGrid;
using game::ShopView;

class ShopViewTest : public shoptest::ShopFixture {};

TEST_F(ShopViewTest, TheGeneralStoreListsItsSevenGoodsInOrderWithoutDrawing) {
    // The counter is read before opening, so the later comparison shows that this shop takes its
    // list as it stands and uses up no random numbers.
    const long draws = engine::Random::drawCount();
    const ShopView* shop = openShop(5);
    EXPECT_EQ(gridIds(*shop), (std::vector<int>{91, 92, 93, 94, 95, 96, 99}));
    EXPECT_EQ(engine::Random::drawCount(), draws);
    // Eleven rows of seven columns make 77 cells, although goods go into the first ten rows.
    EXPECT_EQ(shop->cells().size(), 77u) << "all eleven rows are drawn";
    ASSERT_NE(shop->bagPanel(), nullptr);
    EXPECT_EQ(shop->bagPanel()->ownerTag(), 2017);
    EXPECT_EQ(shop->bagPanel()->ownerArg(), 5);
    EXPECT_EQ(labelOf(shop, ShopView::kTitleTag), text(261));
}

TEST_F(ShopViewTest, ThePremiumShopMakesFortyTwoButtonsUnderItsTabs) {
    ShopView* shop = openShop(100);
    ASSERT_EQ(shop->premiumButtons().size(), 42u);
    EXPECT_EQ(shop->bagPanel(), nullptr);
    auto* menu = dynamic_cast<engine::Menu*>(shop->getChildByTag(ShopView::kButtonMenuTag));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getChildren().size(), 42u);

    // Buttons per tab; they add up to the 42 above.
    const int kPerTab[] = {7, 9, 5, 7, 14};
    for (int tab = 1; tab <= 5; ++tab) {
        SCOPED_TRACE(tab);
        // The shop opens on tab 1, whose own tab button is disabled, so activating starts with tab
        // 2.
        if (tab > 1) shop->tab(tab)->activate();
        int shown = 0;
        for (const game::ControlObject* button : shop->premiumButtons()) {
            // value2 holds the number of the tab a button belongs to.
            const bool inTab = static_cast<int>(button->value2.get()) == tab;
            EXPECT_EQ(button->isVisible(), inTab);
            EXPECT_EQ(button->isEnabled(), inTab);
            if (inTab) ++shown;
        }
        EXPECT_EQ(shown, kPerTab[tab - 1]);
        for (int other = 1; other <= 5; ++other) EXPECT_EQ(shop->tab(other)->isEnabled(), other != tab);
    }
    // Rows of eight: the ninth button of the last tab starts the second row.
    const game::ControlObject* ninth = nullptr;
    int inLastTab = 0;
    // The counter moves on just for buttons of tab 5, because the left side of && is tested first;
    // the ninth such button is met when it reads 8.
    for (const game::ControlObject* button : shop->premiumButtons())
        if (button->value2.get() == 5 && inLastTab++ == 8) ninth = button;
    ASSERT_NE(ninth, nullptr);
    EXPECT_EQ(ninth->getPosition(), engine::Vec2(46.0f, 255.0f));
    EXPECT_EQ(labelOf(shop->tab(2), ShopView::kTabCaptionTag), "Nguyên liệu");
    EXPECT_FLOAT_EQ(shop->tab(2)->getChildByTag(ShopView::kTabCaptionTag)->getScaleX(), 0.58f);
}

TEST_F(ShopViewTest, ThePremiumListingStopsAtItsFirstFailingEntry) {
    struct Case {
        const char* what;
        int id;
        int setGroup;
        int checkOffset;
        std::size_t buttons;
    };
    // 930 is the ninth entry, 851 the sixth; 97 takes the first place.
    const Case kCases[] = {{"record check", 930, 0, 1, 8}, {"set good", 851, 3, 0, 5}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        game::ItemObjectOpen& spoilt = definition(c.id);
        spoilt.g.set(c.setGroup);
        reseal(spoilt);
        // This has to come after reseal, which would otherwise write a matching word over the
        // offset.
        spoilt.staticCheck.set(spoilt.staticCheck.get() + c.checkOffset);
        EXPECT_EQ(openShop(100)->premiumButtons().size(), c.buttons);
        // The definition is put back, so the next case and the check after the loop start from a
        // sound listing.
        spoilt.g.set(0);
        reseal(spoilt);
    }
    // An id that ends every listing, in the first place.
    game::ItemObjectOpen& first = definition(609);
    // Resealed, the entry passes its check, so it is the id 97 alone that ends the listing, and at
    // the first place that leaves no buttons.
    first.i.set(97);
    reseal(first);
    EXPECT_TRUE(openShop(100)->premiumButtons().empty());
}

TEST_F(ShopViewTest, AGoodThatNoLongerFitsEndsTheListingAndTheEleventhRowStaysEmpty) {
    // Candidates in key order: the 1 x 3 sword, then a 1 x 1 good of ours that would still fit.
    addDefinition(5001, 1, 1, 1);
    const long draws = engine::Random::drawCount();
    // Index 0 of the two candidates is the sword, scripted for more picks than the grid can use.
    scriptPicks(0, 2, 32);
    const ShopView* shop = openShop(1);
    // 7 columns x 3 swords fill rows 1-9; the 22nd sword finds no room in the tenth row.
    EXPECT_EQ(gridIds(*shop), std::vector<int>(21, 1));
    // 21 swords are placed and the 22nd draw is the one that fails and ends the filling, although
    // the 1 x 1 good would still fit the tenth row.
    EXPECT_EQ(engine::Random::drawCount() - draws, 22);
    for (const game::BagItemObject* good : shop->gridGoods()) EXPECT_GT(good->getBoundingBox().getMinY(), 115.0f);
}

TEST_F(ShopViewTest, TheGridTakesGoodsOnlyInItsFirstTenRows) {
    struct Case {
        int cell;
        int width;
        int height;
        bool fits;
    };
    // Cells run row by row, seven to a row: 63 opens the tenth row and 70 the eleventh. A 1 x 2
    // good at 56 covers rows nine and ten and fits; at 63 it would need row eleven. Cell 6 is the
    // last column, so width 2 runs over the edge.
    const Case kCases[] = {{0, 1, 1, true},   {63, 1, 1, true},  {70, 1, 1, false}, {56, 1, 2, true}, {63, 1, 2, false},
                           {5, 2, 1, true},   {6, 2, 1, false},  {49, 3, 3, true},  {50, 3, 4, false}, {-1, 1, 1, false}};
    ShopGrid grid;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.cell);
        EXPECT_EQ(grid.checkBoxIn(c.cell, c.width, c.height), c.fits);
    }
    // This takes cells 8, 9, 15 and 16. A 2 x 2 good at 0 needs 8, at 1 needs 8 and 9, at 2 needs
    // 9; at 3 it needs 3, 4, 10 and 11, so 3 is the first fit.
    grid.updateBoxIn(8, 2, 2, true);
    EXPECT_FALSE(grid.checkBoxIn(0, 2, 2)) << "cell 8 is taken";
    EXPECT_EQ(grid.firstFit(2, 2), 3);
    grid.updateBoxIn(8, 2, 2, false);
    EXPECT_TRUE(grid.checkBoxIn(0, 2, 2));
}

TEST_F(ShopViewTest, AShopWithoutCandidatesEndsAtOnce) {
    // A definition whose check fails is left out of the candidates, and it was the sole one for
    // shop 1, so there is nothing to draw from.
    definition(1).staticCheck.set(definition(1).staticCheck.get() + 1);
    const long draws = engine::Random::drawCount();
    const ShopView* shop = openShop(1);
    EXPECT_TRUE(shop->gridGoods().empty());
    EXPECT_EQ(engine::Random::drawCount(), draws);
}

TEST_F(ShopViewTest, ReopeningDrawsAnewAndForgetsTheLastOpenedGood) {
    // Shop 3 draws from 2 (2 x 3), 3, 4 and 20 (2 x 4), in key order.
    scriptPicks(0, 4, 32);
    ShopView* shop = openShop(3);
    // Good 2 is two wide and three high: three fit across seven columns and three bands fit in ten
    // rows, giving 9.
    EXPECT_EQ(gridIds(*shop), std::vector<int>(9, 2)) << "three columns of pairs, three bands";
    shop->openBuyView(2, 0);
    EXPECT_EQ(shop->lastOpened(), 2);
    shop->CancelNap();

    scriptPicks(3, 4, 32);
    shop->resetItem(3);
    // Good 20 is two wide and four high, so ten rows hold two bands of three, giving 6.
    EXPECT_EQ(gridIds(*shop), std::vector<int>(6, 20));
    EXPECT_EQ(shop->lastOpened(), 0);
    // The redrawn list carries its own word: a good of it opens, one of the old list does not.
    shop->openBuyView(2, 0);
    EXPECT_EQ(shop->lastOpened(), 0) << "good 2 is no longer listed";
    shop->openBuyView(20, 0);
    EXPECT_EQ(shop->lastOpened(), 20);
}

TEST_F(ShopViewTest, APremiumBalanceFailingItsCheckListsNothingAndTheShopStillCloses) {
    for (const int number : {2, 100}) {
        SCOPED_TRACE(number);
        // Raised without resealing, so the balance no longer matches its check word when the shop
        // opens.
        character().mn.set(character().mn.get() + 1);
        ShopView* shop = openShop(number);
        EXPECT_FALSE(shop->hasVerifiedSnapshot());
        EXPECT_TRUE(shop->gridGoods().empty());
        EXPECT_TRUE(shop->premiumButtons().empty());
        // 925 is a good shop 2 normally lists; without a verified snapshot no popup may open for
        // it.
        shop->openBuyView(925, 0);
        EXPECT_EQ(popupOf(*shop), nullptr);
        host_->take();
        shop->menuCloseCallback();
        EXPECT_EQ(host_->take(), (std::vector<std::string>{"report 10000 0 0 0", "report 2017 0 0 0"}));
        // A sound character is put back, so the second shop number is tested with one broken value
        // and not two.
        giveCharacter(1);
    }
}

TEST_F(ShopViewTest, TheQuantityPopupOpensOnlyForAListedGoodWhileEveryWordHolds) {
    struct Case {
        const char* what;
        void (*spoil)(ShopView&, game::CharObject&);
        int good;
        bool opens;
    };
    const Case kCases[] = {
        {"all sound", nullptr, 925, true},
        {"not listed", nullptr, 99, false},
        {"character word", [](ShopView&, game::CharObject& c) { c.ck4.set(c.ck4.get() + 1); }, 925, false},
        {"listing changed", [](ShopView& s, game::CharObject&) { s.gridGoods()[1]->value.set(925); }, 925, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // Replaces the character a former case may have spoilt.
        giveCharacter(1);
        ShopView* shop = openShop(2);
        if (c.spoil) c.spoil(*shop, character());
        shop->openBuyView(c.good, 0);
        EXPECT_EQ(popupOf(*shop) != nullptr, c.opens);
        EXPECT_EQ(shop->isPopupOpen(), c.opens);
        // A refused good leaves lastOpened at 0, since the shop is newly opened for this case.
        EXPECT_EQ(shop->lastOpened(), c.opens ? c.good : 0);
        auto* menu = dynamic_cast<engine::Menu*>(shop->getChildByTag(ShopView::kMenuTag));
        EXPECT_EQ(menu->isEnabled(), !c.opens) << "the shop's menu waits for the popup";
        if (c.opens) {
            shop->CancelNap();
            EXPECT_TRUE(menu->isEnabled());
            EXPECT_FALSE(shop->isPopupOpen());
        }
    }
}

TEST_F(ShopViewTest, APremiumButtonOpensItsGoodUnlessItsWordWasChanged) {
    ShopView* shop = openShop(100);
    game::ControlObject* first = shop->premiumButtons()[0];
    game::ControlObject* second = shop->premiumButtons()[1];
    shop->menuItem100Callback(first);
    ASSERT_NE(popupOf(*shop), nullptr);
    EXPECT_EQ(shop->lastOpened(), 609);
    // A second button while the popup is up replaces it.
    shop->menuItem100Callback(second);
    EXPECT_EQ(shop->lastOpened(), 610);
    shop->CancelNap();

    // The id is changed without the button's check word, so the button is refused although 927 is
    // itself a premium good.
    second->value1.set(927);
    shop->menuItem100Callback(second);
    EXPECT_EQ(popupOf(*shop), nullptr) << "the id no longer matches the word";
}

TEST_F(ShopViewTest, TouchesFindTheGoodAtBothPopupScalesAndATouchOutsideOnlyClosesThePopup) {
    for (const float scale : {1.0f, 0.8f}) {
        SCOPED_TRACE(scale);
        ShopView* shop = openShop(2, scale);
        // hostPoint turns a shop position into a screen position for this scale and toShop must
        // turn it back; the small tolerance allows for float rounding at 0.8.
        const engine::Vec2 local = shop->toShop(hostPoint({195.0f, 385.0f}, scale));
        EXPECT_NEAR(local.y, 385.0f, 1e-3f);
        game::BagItemObject* tapped = shop->setTouchBegin(hostPoint({195.0f, 385.0f}, scale));
        ASSERT_NE(tapped, nullptr);
        EXPECT_EQ(tapped->value.get(), 925);
        ASSERT_NE(popupOf(*shop), nullptr);

        // The 620 beside it lies outside the popup: the popup goes, nothing else opens.
        EXPECT_EQ(shop->setTouchBegin(hostPoint({225.0f, 385.0f}, scale)), nullptr);
        EXPECT_EQ(popupOf(*shop), nullptr);
        EXPECT_FALSE(shop->isPopupOpen());
        // Closing the popup does not clear the last opened good; a redraw through resetItem does.
        EXPECT_EQ(shop->lastOpened(), 925);
        // A touch on the popup itself keeps it.
        shop->setTouchBegin(hostPoint({195.0f, 385.0f}, scale));
        EXPECT_EQ(shop->setTouchBegin(hostPoint({400.0f, 230.0f}, scale)), nullptr);
        EXPECT_NE(popupOf(*shop), nullptr);
    }
}

}  // namespace
