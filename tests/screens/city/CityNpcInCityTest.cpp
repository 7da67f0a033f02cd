/*
 * Runs the NPC services and the building view together inside a real city screen, so that locks,
 * open views, payments and travel are checked as one flow. The fixture enters the city with a
 * level 150 character, and the tests then open a building or call an NPC function directly.
 * Results are read from the city's list of open views, its map lock and the character's stats and
 * bag. Views are looked up by tag each time, because closing one makes older pointers unusable.
 */
#include <vector>

#include "core/CurrencyGuard.h"
#include "screens/city/BuildingRule.h"
#include "screens/city/BuildingView.h"
#include "screens/city/CityServicesFixture.h"
#include "views/world/NpcView.h"

namespace {

using game::BuildingView;
using game::NpcView;

/// The NPC services and the building view on the real city.
class CityNpcInCity : public citytest::CityServicesFixture {
protected:
    // The scale is set before the city is entered, and a building view opened later is expected to
    // carry the same 0.8.
    void SetUp() override {
        CityServicesFixture::SetUp();
        giveCharacter(150);
        player().uiScale.set(0.8f);
        enterCity();
    }
    // Dereferences the city on show, so it must not be called after a test has left for character
    // select; such a test goes through `root()` instead.
    game::city& city() { return *shownCity(); }
    // Gives null once the view is closed, since a `dynamic_cast` of a null child is null.
    BuildingView* buildingView() { return dynamic_cast<BuildingView*>(city().getChildByTag(BuildingView::kTag)); }
    NpcView* npcView() { return dynamic_cast<NpcView*>(city().getChildByTag(NpcView::kTag)); }
    /// Presses the dialog's row for NPC function `id`.
    void choose(int id) {
        NpcView* dialog = npcView();
        ASSERT_NE(dialog, nullptr);
        for (game::ControlObject* row : dialog->getRows()) {
            if (static_cast<int>(row->value1.get()) != id) continue;
            // Returns straight after the callback, because the callback can close the dialog whose
            // rows are being walked.
            dialog->menuItemCallback(row);
            return;
        }
        FAIL() << "no row " << id;
    }
    // Grants exactly the price of one upgrade, so a paid upgrade must bring silver and materials
    // down to zero. Material entries without a positive item id are skipped.
    void giveUpgradeCost(int level) {
        const game::BuildingCost cost = game::BuildingRule::costAt(level);
        setSilver(cost.silver);
        setStat(14, cost.honour);
        for (const game::MaterialNeed& need : cost.materials)
            if (need.itemId > 0) giveItems(need.itemId, need.count);
    }
};

TEST_F(CityNpcInCity, ABuildingOpensItsViewWhoseNpcOpensTheDialogInFront) {
    city().openBuilding(1);
    BuildingView* view = buildingView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getLocalZOrder(), BuildingView::kZ);
    EXPECT_FLOAT_EQ(view->getScaleY(), 0.8f);
    // The tags stand in the order of opening, so the dialog's 2020 comes after the building's 2043
    // further down.
    EXPECT_EQ(city().getOpenViews().tags(), std::vector<int>{2043});
    EXPECT_FALSE(city().isMapTapsEnabled());

    view->menuNpcListCallback(view->getNpcButtons()[0]);
    ASSERT_NE(npcView(), nullptr);
    EXPECT_EQ(npcView()->getNpc()->i.get(), 10);
    EXPECT_EQ(npcView()->getLocalZOrder(), NpcView::kZ);
    EXPECT_EQ(city().getOpenViews().tags(), (std::vector<int>{2043, 2020}));

    // Closing the dialog keeps the building view and the lock.
    choose(NpcView::kCloseId);
    EXPECT_EQ(npcView(), nullptr);
    EXPECT_EQ(city().getOpenViews().tags(), std::vector<int>{2043});
    EXPECT_FALSE(city().isMapTapsEnabled());

    // A service closes both, then opens its view.
    view->menuNpcListCallback(view->getNpcButtons()[0]);
    // `view` must not be used after this line, as the service closes the building view along with
    // the dialog.
    choose(95);
    EXPECT_EQ(buildingView(), nullptr);
    EXPECT_EQ(city().getOpenViews().tags(), std::vector<int>{2014});
    EXPECT_EQ(city().getChildByTag(2014)->getDescription(), "QuestView");
}

TEST_F(CityNpcInCity, AnUpgradeInTheCityWritesTheLevelAndTheCloseButtonUnlocks) {
    setBuilding(1, 0);
    giveUpgradeCost(0);
    city().openBuilding(1);
    buildingView()->menuUpgradeCallback();
    // An upgrade takes two calls: the button asks the question and this answers it with yes.
    buildingView()->buttonDelegate(1);
    EXPECT_EQ(stat(61), 1);
    EXPECT_EQ(silver(), 0);
    // Counts cannot be negative, so a sum of zero means that none of the three materials is left.
    EXPECT_EQ(countInBag(702) + countInBag(703) + countInBag(704), 0);
    EXPECT_TRUE(checkWordsHold());

    buildingView()->menuCloseCallback();
    EXPECT_EQ(buildingView(), nullptr);
    EXPECT_TRUE(city().getOpenViews().empty());
    EXPECT_TRUE(city().isMapTapsEnabled());
}

TEST_F(CityNpcInCity, TheCitysDialogAnswersReachTheBuildingView) {
    setBuilding(1, 0);
    giveUpgradeCost(0);
    city().openBuilding(1);
    buildingView()->menuUpgradeCallback();
    // The city passes the answer on by the second argument, 2043, which is the building view's
    // tag. Both calls take the same arguments, and only the method tells a refusal from a yes.
    city().closeDelegate(-6666, 2043, 1, 0);  // closing the question upgrades nothing
    EXPECT_EQ(stat(61), 0);
    buildingView()->menuUpgradeCallback();
    city().buttonDelegate(-6666, 2043, 1, 0);
    EXPECT_EQ(stat(61), 1);
    EXPECT_EQ(silver(), 0);
    EXPECT_TRUE(checkWordsHold());
    buildingView()->menuCloseCallback();
    EXPECT_EQ(buildingView(), nullptr);
    EXPECT_TRUE(city().isMapTapsEnabled());
}

TEST_F(CityNpcInCity, ACurrencyRefusedMidUpgradeLeavesTheCityWithNothingTaken) {
    setBuilding(1, 0);
    giveUpgradeCost(0);
    city().openBuilding(1);
    // The guard's check text no longer matches the cells: it refuses every change.
    character().checkText.set("tampered");
    const long long before = silver();
    // The price is fully in hand, so only the refused currency change can stop this upgrade.
    buildingView()->buttonDelegate(1);
    runFrames(1);
    // Tag 2 is the city and tag 10 is character select. They are read after one frame has run.
    EXPECT_EQ(root()->getChildByTag(2), nullptr);
    EXPECT_NE(root()->getChildByTag(10), nullptr);
    EXPECT_EQ(silver(), before);
    EXPECT_EQ(stat(61), 0);
    // One of the materials just given is still there, so the refusal came before any were taken.
    EXPECT_EQ(countInBag(702), 1);
}

// An NPC function with the map it leads to and the battle time in seconds that it must set.
struct JourneyCase {
    int function;
    int world;
    int seconds;
};

class CityNpcJourneys : public CityNpcInCity, public testing::WithParamInterface<JourneyCase> {};

TEST_P(CityNpcJourneys, LeaveForTheirMapOnTheirClock) {
    const JourneyCase& c = GetParam();
    city().openNpc(0, 0, c.function);
    // Travel is only pending at this point, so the city still exists and can be asked for its
    // world.
    EXPECT_TRUE(city().isTravelPending());
    EXPECT_EQ(character().map.get(), c.world);
    EXPECT_EQ(city().getWorld()->i.get(), c.world);
    EXPECT_EQ(player().battleTimer.get(), c.seconds);
}

INSTANTIATE_TEST_SUITE_P(Maps, CityNpcJourneys,
                         testing::Values(JourneyCase{51, 35, 600}, JourneyCase{3005, 32, 3600},
                                         JourneyCase{52, 33, 1800}),
                         [](const testing::TestParamInfo<JourneyCase>& info) {
                             // Test names may hold only letters, digits and underscores, hence a
                             // plain name such as Function51.
                             return "Function" + std::to_string(info.param.function);
                         });

TEST_F(CityNpcInCity, ATrainingMapIsPaidWithOneTicketOfTheStack) {
    game::ItemObject* stack = giveItem(620, 2);
    ASSERT_NE(stack, nullptr);
    // The cell is noted beforehand because the rest of the stack must turn up in the same place.
    const int cell = stack->f.get();
    city().openNpc(1, 0, 20);
    EXPECT_TRUE(city().isTravelPending());
    EXPECT_EQ(character().map.get(), 20);
    ASSERT_EQ(countInBag(620), 1);
    EXPECT_EQ(player().bag[0]->f.get(), cell);
    EXPECT_EQ(testsupport::readItem(*player().bag[0], &character(), 51), 1);
}

TEST_F(CityNpcInCity, ActivityBoardsOpenAfterTheirLevelCheck) {
    city().openNpc(0, 0, 57);
    EXPECT_EQ(city().getOpenViews().tags(), std::vector<int>{2025});
    EXPECT_EQ(city().getChildByTag(2025)->getDescription(), "EventView");

    setStat(11, 100);
    // Removes the event view opened above, so the empty list at the end shows that the refused
    // board opened nothing.
    city().actionDelegate(2025, 0, 0, 0);
    city().openNpc(0, 0, 127);
    EXPECT_TRUE(city().getOpenViews().empty());
    EXPECT_EQ(toast(), text(96) + " " + text(16) + " 120");
}

}  // namespace
