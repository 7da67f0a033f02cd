/*
 * Drives the city's popup views through real touches, menu callbacks and direct calls, then reads
 * the outcome back from the city node. The fixture prepares the character and player settings and
 * enters the city, and the tests then work on that shown city. An open view is checked in two
 * places that must agree: the list from getOpenViews and the child node carrying the view's tag.
 * While a full view is open the toolbar, keyboard and map taps are expected off, and closing it
 * has to bring them back. The last test asks the popup factory directly, without opening anything.
 */
#include <vector>

#include "engine/Label.h"
#include "engine/Menu.h"
#include "items/FactoryChecks.h"
#include "screens/city/CityFixture.h"
#include "views/PlaceholderView.h"
#include "screens/city/CityPopupFactory.h"
#include "support/TouchInput.h"

namespace {

class CityPopups : public citytest::CityFixture {
protected:
    // The order matters: aid is written straight into the character, so the character is resealed
    // afterwards, and the settings are in place before the city is entered. A uiScale of 0.8 lets
    // the toolbar test tell scaled views from unscaled ones, which a scale of 1.0 would hide.
    void SetUp() override {
        CityFixture::SetUp();
        giveCharacter(60).aid.set(5);
        resealCharacter();
        player().accid.set(5);
        player().uiScale.set(0.8f);
        enterCity();
    }
    // The index is the child's position in the toolbar menu, not a tag, so the case table depends
    // on the order in which the buttons were added.
    engine::Node* toolbarButton(int index) {
        return shownCity()->getChildByTag(game::city::kToolbarTag)->getChildren()[static_cast<std::size_t>(index)];
    }
    // Taps the node's centre in world coordinates, so the press passes through touch handling
    // instead of calling the callback. A node of 100 by 40 is touched at its local point (50, 20).
    static void tapNode(const engine::Node* node) {
        const engine::Size& size = node->getContentSize();
        testsupport::tap(node->convertToWorldSpace({size.width / 2, size.height / 2}));
    }
    bool toolbarEnabled() {
        return dynamic_cast<engine::Menu*>(shownCity()->getChildByTag(game::city::kToolbarTag))->isEnabled();
    }
};

TEST_F(CityPopups, EachToolbarButtonOpensItsViewWhichClosesItselfThroughTheCity) {
    struct Case {
        int button;
        int tag;
        int z;
        bool scaled;
        const char* view;
        bool closeLast = false;  // the view's close button is the last of its menu, not the first
        std::size_t closeAt = 0;  // otherwise its place in the menu
    };
    // Buttons 9 and 10 both open tag 1001; they can follow each other because each round closes
    // its view before the next begins. AutoView closes with the fifth entry of its menu, index 4,
    // and rows that leave out both closing fields use index 0.
    constexpr Case kCases[] = {
        {0, 2078, 500, false, "CardListHero"},  {1, 2012, 500, true, "CubeView", true},
        {2, 2088, 500, false, "TranphapView"},  {3, 2098, 500, false, "SummonTime", true},
        {4, 2022, 1500, true, "AutoView", false, 4}, {5, 2017, 500, true, "ShopView", true},
        {6, 2029, 500, true, "RankView", true},       {7, 2059, 500, true, "RankViewEvent", true},
        {8, 1000, 2101, false, "WorldView"},    {9, 1001, 500, false, "TrainView"},
        {10, 1001, 500, false, "TrainView"},
    };
    game::city* city = shownCity();
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.view);
        tapNode(toolbarButton(c.button));
        // Comparing the whole list also shows that nothing from the previous round is still open.
        ASSERT_EQ(city->getOpenViews().tags(), std::vector<int>{c.tag});
        const engine::Node* view = city->getChildByTag(c.tag);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->getDescription(), c.view);
        // A view still to be built says which one it stands for.
        if (dynamic_cast<const game::PlaceholderView*>(view)) {
            const auto* caption = dynamic_cast<const engine::Label*>(view->getChildByTag(1));
            ASSERT_NE(caption, nullptr);
            EXPECT_EQ(caption->getString(), c.view);
        }
        EXPECT_EQ(view->getLocalZOrder(), c.z);
        // Scaling applies to the height only: a scaled view has 0.8 vertically and keeps 1.0
        // horizontally.
        EXPECT_FLOAT_EQ(view->getScaleY(), c.scaled ? 0.8f : 1.0f);
        EXPECT_FLOAT_EQ(view->getScaleX(), 1.0f);
        EXPECT_FALSE(toolbarEnabled());
        EXPECT_FALSE(city->isKeyboardEnabled());

        // The rankings wait for their page; offline the failure gives the buttons back a frame later.
        if (c.tag == 2029 || c.tag == 2059) runFrames(2);
        const auto& buttons = view->getChildByTag(game::PlaceholderView::kMenuTag)->getChildren();
        tapNode(c.closeLast ? buttons.back() : buttons[c.closeAt]);
        // From here the checks go through the city and the tag, not through the view pointer,
        // since the tap has just closed that view.
        EXPECT_TRUE(city->getOpenViews().empty());
        EXPECT_EQ(city->getChildByTag(c.tag), nullptr);
        EXPECT_TRUE(toolbarEnabled());
        EXPECT_TRUE(city->isKeyboardEnabled());
        EXPECT_TRUE(city->isMapTapsEnabled());
    }
}

TEST_F(CityPopups, ASecondPressOfAnOpenViewsButtonChangesNothing) {
    game::city* city = shownCity();
    // The callbacks are called directly because the toolbar is disabled while a view is open, so a
    // second tap could not reach the button.
    city->cityCharCallback(nullptr);
    const engine::Node* first = city->getChildByTag(2088);
    city->cityCharCallback(nullptr);
    // The same pointer means the open view was kept, not closed and built again.
    EXPECT_EQ(city->getChildByTag(2088), first);
    EXPECT_EQ(city->getOpenViews().size(), 1u);
    // Attack buttons 2 and 3 share the training view's tag.
    city->actionDelegate(2088, 0, 0, 0);
    city->menuAtk2Callback(nullptr);
    city->menuAtk3Callback(nullptr);
    // The second attack button counts as a repeated press because the tag decides, so 1001 is
    // listed once.
    EXPECT_EQ(city->getOpenViews().tags(), std::vector<int>{1001});
}

TEST_F(CityPopups, OpeningAViewClosesTheOneBeforeIt) {
    game::city* city = shownCity();
    city->cityCharCallback(nullptr);
    city->openCardList(1);
    EXPECT_EQ(city->getOpenViews().tags(), std::vector<int>{2078});
    EXPECT_EQ(city->getChildByTag(2088), nullptr);
}

TEST_F(CityPopups, TheCampaignMapLocksTheCurrencyButtonUntilItCloses) {
    game::city* city = shownCity();
    const auto* currency = dynamic_cast<engine::Menu*>(city->getChildByTag(game::city::kCurrencyMenuTag));
    city->menuAtk1Callback(nullptr);
    EXPECT_FALSE(currency->isEnabled());
    // A report carrying the view's own tag and zeros is how a view asks the city to close it.
    city->actionDelegate(1000, 0, 0, 0);
    EXPECT_TRUE(currency->isEnabled());
}

TEST_F(CityPopups, RankingsBelowTheirLevelShowWhatIsNeeded) {
    game::city* city = shownCity();
    // 49 is one below the 50 named in the expected message, so this tests the edge of the
    // requirement.
    testsupport::writeStat(character(), 11, 49);
    city->menuRankCallback(nullptr);
    EXPECT_TRUE(city->getOpenViews().empty());
    const engine::Node* toast = root()->getChildByTag(game::GameControl::kToastTag);
    ASSERT_NE(toast, nullptr);
    // The sentence is joined from the game's own text entries, so the test follows a change of
    // wording but not a change of order or spacing.
    const std::string expected = root()->getText(96) + " " + root()->getText(16) + " 50 " + root()->getText(229) + " " +
                                 root()->getText(299);
    bool found = false;
    for (const engine::Node* child : toast->getChildren())
        if (const auto* label = dynamic_cast<const engine::Label*>(child)) found = found || label->getString() == expected;
    EXPECT_TRUE(found) << expected;
    EXPECT_TRUE(toolbarEnabled());
}

TEST_F(CityPopups, TheWeeklyRaceNeedsACharacterSavedToAnAccount) {
    game::city* city = shownCity();
    // The account is cleared only after the city was entered, so the callback must read it at the
    // moment of the press.
    player().accid.set(0);
    city->menuRankEventCallback(nullptr);
    EXPECT_TRUE(city->getOpenViews().empty());
    EXPECT_TRUE(toolbarEnabled());
}

TEST_F(CityPopups, DetailPopupsShareTagTenThousandAndATouchClosesThem) {
    game::city* city = shownCity();
    game::ItemObjectOpen* sword = player().itemDefs.objectForKey(1);
    city->viewItemOpen(9999, sword, {}, 0);
    ASSERT_NE(city->getChildByTag(10000), nullptr);
    EXPECT_EQ(city->getChildByTag(10000)->getDescription(), "ItemOpenView");
    game::ItemObject* item = root()->newItem(sword, 1, 0, 0, false, 0, 0, game::newItemFirstCheck(0, 1, 0, 1), 0,
                                             game::newItemSecondCheck(0));
    city->viewItem(9999, item, false, {}, nullptr, nullptr);
    ASSERT_NE(city->getChildByTag(10000), nullptr);
    // Both item popups use tag 10000, so only the description tells that the second has taken the
    // place of the first.
    EXPECT_EQ(city->getChildByTag(10000)->getDescription(), "ItemView");
    EXPECT_EQ(city->getChildByTag(10000)->getLocalZOrder(), 2200);
    testsupport::HeroSpec spec;
    spec.serial = 31;
    city->viewHero(9999, giveHero(spec), true, nullptr);
    ASSERT_NE(city->getChildByTag(20001), nullptr);

    testsupport::tap({100, 240});  // free map, no building
    EXPECT_EQ(city->getChildByTag(10000), nullptr);
    EXPECT_NE(city->getChildByTag(20001), nullptr) << "the hero popup has no flag and stays";
    // A call without a hero closes the hero popup, which the touch on the map left open.
    city->viewHero(0, nullptr, false, nullptr);
    EXPECT_EQ(city->getChildByTag(20001), nullptr);
}

TEST_F(CityPopups, TappingABuildingOpensItsView) {
    game::city* city = shownCity();
    testsupport::tap({600, 240});  // building 5 of the 1200 x 900 picture stands there
    EXPECT_EQ(city->getOpenViews().tags(), std::vector<int>{2043});
    ASSERT_NE(city->getChildByTag(2043), nullptr);
    EXPECT_EQ(city->getChildByTag(2043)->getLocalZOrder(), 999);
    EXPECT_FALSE(city->isMapTapsEnabled());
    testsupport::tap({100, 240});
    EXPECT_EQ(city->getOpenViews().size(), 1u) << "map taps are off while a view is open";
}

TEST_F(CityPopups, TheFactoryKnowsEveryViewOnlyByItsTag) {
    EXPECT_EQ(game::CityPopupFactory::create(4242, shownCity(), &player()), nullptr);
    // Tag 10000 belongs to the item popups too, so the lookup needs the extra kProgressBar key to
    // reach this row. Its z order of 2000 lies below the 2200 of the item popup.
    const game::CityPopupRow* progress = game::CityPopupFactory::find(10000, game::CityPopupFactory::kProgressBar);
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(progress->z, 2000);
    EXPECT_FALSE(progress->fullView);
}

}  // namespace
