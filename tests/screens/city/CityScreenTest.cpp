/*
 * Opens the city screen on a prepared character and checks what it builds, how it locks its
 * controls and what it saves on leaving. The tests reach the screen through the fixture, drive it
 * by the back key, menu callbacks or actionDelegate, and then read node tags, labels, character
 * fields and the recorded file writes. Character fields that matter on entry are set before
 * enterCity. Loops that enter the city more than once take the old screen off the root and run a
 * frame before the next row.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "core/ControlChatPlay.h"
#include "core/ListApp.h"
#include "core/SaveFileNames.h"
#include "core/WorldObject.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/Random.h"
#include "screens/city/CityFixture.h"
#include "screens/city/ControlHeroPlay.h"
#include "screens/city/MapClassCity.h"
#include "support/TouchInput.h"

namespace {

using citytest::CityFixture;
using testsupport::HeroSpec;

class CityScreen : public CityFixture {};

// Lists the items in child order with coordinates cut to whole numbers, so a comparison fails on a
// changed order as well as on a moved item.
std::vector<std::string> menuPositions(const engine::Node* menu) {
    std::vector<std::string> positions;
    for (const engine::Node* item : menu->getChildren())
        positions.push_back(std::to_string(static_cast<int>(item->getPositionX())) + "," +
                            std::to_string(static_cast<int>(item->getPositionY())));
    return positions;
}

TEST_F(CityScreen, SetUpShowsTheHudTheToolbarAndTheTopBar) {
    // Level 25 and premium 200 come back below as the level and premium labels.
    giveCharacter(25, 200);
    game::city* city = enterCity();
    ASSERT_NE(city, nullptr);
    EXPECT_EQ(root()->getChildByTag(1), nullptr);

    const game::WorldObject* world = player().worldDefs.objectForKey(1);
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(city->getWorld(), world);
    EXPECT_EQ(labelText(game::city::kMapLevelTag), std::to_string(world->l.get()));
    EXPECT_EQ(labelText(game::city::kMapNameTag), world->name.str());
    EXPECT_EQ(labelText(game::city::kCombatPowerTag), "0");
    EXPECT_EQ(character().map.get(), 1);

    const engine::Node* toolbar = city->getChildByTag(game::city::kToolbarTag);
    ASSERT_NE(toolbar, nullptr);
    EXPECT_EQ(toolbar->getLocalZOrder(), 419);
    // Compared as an ordered list, so a button added, dropped or reordered shows up here.
    EXPECT_EQ(menuPositions(toolbar), (std::vector<std::string>{"45,30", "95,30", "145,30", "195,30", "30,450",
                                                                "620,405", "670,405", "720,405", "750,50", "660,50",
                                                                "570,50", "770,405"}));
    const engine::Node* currency = city->getChildByTag(game::city::kCurrencyMenuTag);
    ASSERT_NE(currency, nullptr);
    EXPECT_EQ(currency->getLocalZOrder(), 2100);
    EXPECT_EQ(menuPositions(currency), std::vector<std::string>{"482,460"});

    EXPECT_EQ(labelText(game::ControlHeroPlay::kNameTag), "Tiêu Dao Tử");
    EXPECT_EQ(labelText(game::ControlHeroPlay::kPremiumTag), "200");
    EXPECT_EQ(labelText(game::ControlHeroPlay::kSilverTag), "10.5000");
    EXPECT_EQ(labelText(game::ControlHeroPlay::kHonourTag), "0");
    EXPECT_EQ(labelText(game::ControlHeroPlay::kSecondHonourTag), "0");
    EXPECT_EQ(labelText(game::ControlHeroPlay::kLevelTag), "25");
    ASSERT_NE(city->getFeed()->getList(), nullptr);
    EXPECT_EQ(city->getFeed()->getList()->getRows().size(), 3u);
    EXPECT_TRUE(city->isScheduled("updateSecond"));
    EXPECT_TRUE(city->isTouchEnabled());
    EXPECT_TRUE(city->isKeyboardEnabled());
    EXPECT_TRUE(city->isMapTapsEnabled());
}

TEST_F(CityScreen, AClockFarBehindTheLastSeenTimeSendsTheCharacterToPrison) {
    struct Case {
        std::int64_t lastSeenAhead;  // seconds hti stands ahead of the device clock
        int map;
    };
    // A clock 30 s or more behind hti is punished at once.
    static_assert(game::constants::kDeviceClockTolerance == 30);
    // The limit is inclusive: 29 seconds ahead stays on map 1, 30 moves to map 146. An hti in the
    // past, as with -3600, is normal and has no effect.
    const Case kCases[] = {{-3600, 1}, {0, 1}, {29, 1}, {30, 146}, {86400, 146}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.lastSeenAhead);
        giveCharacter().hti.set(static_cast<std::uint32_t>(engine::Clock::deviceSeconds() + c.lastSeenAhead));
        // Needed because hti was changed after the character was prepared; it must happen before
        // the city is entered.
        resealCharacter();
        enterCity();
        EXPECT_EQ(character().map.get(), c.map);
        // Takes this row's city off the root, so that the next enterCity starts without it.
        root()->removeModel(2, true, true);
        runFrames(1);
    }
}

TEST_F(CityScreen, ReopensTheHeroRosterItWasAskedForAndForgetsTheRequest) {
    giveCharacter();
    player().viewToReopen.set(2078);
    game::city* city = enterCity();
    EXPECT_EQ(city->getOpenViews().tags(), std::vector<int>{2078});
    ASSERT_NE(city->getChildByTag(2078), nullptr);
    EXPECT_EQ(city->getChildByTag(2078)->getDescription(), "CardListHero");
    EXPECT_EQ(city->getChildByTag(2078)->getLocalZOrder(), 500);
    // An open view takes input away from the feed list and the map, so a tap cannot act on the
    // city behind it.
    EXPECT_FALSE(city->getFeed()->getList()->isEnabled());
    EXPECT_FALSE(city->isMapTapsEnabled());
    // The request is used up on entry; left in place, it would open the roster again on the next
    // visit.
    EXPECT_EQ(player().viewToReopen.get(), 0);

    // The back key is off while the view is open; its close report gives the city back.
    testsupport::pressBack();
    runFrames(1);
    ASSERT_EQ(shownCity(), city);
    // The first argument names the view that is closing. This report, not the back key, removes
    // the view and turns the city's controls on again.
    city->actionDelegate(2078, 0, 0, 0);
    EXPECT_TRUE(city->getOpenViews().empty());
    EXPECT_EQ(city->getChildByTag(2078), nullptr);
    EXPECT_TRUE(city->getFeed()->getList()->isEnabled());
    EXPECT_TRUE(city->isMapTapsEnabled());
    EXPECT_TRUE(city->isKeyboardEnabled());
}

TEST_F(CityScreen, AnyOtherViewToReopenOpensNothing) {
    // 0 means no request. The other two values open nothing, yet they are cleared as well, so no
    // stale request is carried to a later entry.
    for (const int view : {0, 2017, 2089}) {
        SCOPED_TRACE(view);
        giveCharacter();
        player().viewToReopen.set(view);
        game::city* city = enterCity();
        EXPECT_TRUE(city->getOpenViews().empty());
        EXPECT_EQ(player().viewToReopen.get(), 0);
        root()->removeModel(2, true, true);
        runFrames(1);
    }
}

TEST_F(CityScreen, TheWaitLockLocksTheCityOrOnlyTheServerFedViewInFront) {
    giveCharacter(60);
    game::city* city = enterCity();
    auto* toolbar = dynamic_cast<engine::Menu*>(city->getChildByTag(game::city::kToolbarTag));
    ASSERT_NE(toolbar, nullptr);
    // With no view open, the lock covers the city's own toolbar and keyboard.
    city->setEnablePopup(false);
    EXPECT_FALSE(toolbar->isEnabled());
    EXPECT_FALSE(city->isKeyboardEnabled());
    city->setEnablePopup(true);
    EXPECT_TRUE(toolbar->isEnabled());

    // Opening the rankings disables the toolbar by itself, before any wait lock is set.
    city->menuRankCallback(nullptr);
    ASSERT_EQ(city->getOpenViews().front(), 2029);
    EXPECT_FALSE(toolbar->isEnabled());
    auto* rankingsMenu = dynamic_cast<engine::Menu*>(city->getChildByTag(2029)->getChildByTag(222));
    ASSERT_NE(rankingsMenu, nullptr);
    // From here the call reaches only the view in front. If it enabled the toolbar too, the city
    // could be used behind the open rankings.
    city->setEnablePopup(true);
    EXPECT_FALSE(toolbar->isEnabled()) << "the toolbar stays as it was";
    city->setEnablePopup(false);
    EXPECT_FALSE(rankingsMenu->isEnabled());
    city->setEnablePopup(true);
    EXPECT_TRUE(rankingsMenu->isEnabled());
}

TEST_F(CityScreen, LeavingSavesEveryFileInOrderAndReturnsToCharacterSelect) {
    struct Case {
        int counterBefore;
        int draw;  // the generator's value behind r
        int counterAfter;
    };
    constexpr int kTop = engine::Random::kMax;
    // The counter grows by 19 plus a draw of 0 to 8, so 40 becomes 59 to 67. A sum below 10000 is
    // kept, as 9980 + 19 = 9999; 9990 + 19 = 10009 is replaced by a new draw from 1 to 9.
    const Case kCases[] = {
        {40, 0, 59},          // +19
        {40, kTop, 67},       // +27 at most
        {9980, 0, 9999},      // just below the wrap
        {9990, 0, 1},         // the sum reaches 10000: a fresh draw of 1-9
        {9990, kTop, 9},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.counterBefore << " with draw " << c.draw);
        giveCharacter().cet.set(c.counterBefore);
        resealCharacter();
        game::city* city = enterCity();
        ASSERT_NE(city, nullptr);
        // Starts after the city is open, so only writes made from here on are listed. The
        // reference is read again after leaving, when the list has been filled.
        const std::vector<std::string>& written = recordWrites();
        // Two values are supplied because the wrapping rows draw twice, once for the step and once
        // for the restart.
        engine::Random::script({c.draw, c.draw});
        testsupport::pressBack();
        runFrames(1);

        EXPECT_EQ(character().cet.get(), c.counterAfter);
        // Both check words must be recomputed after the counter step, since the saved character
        // has to match them when it is next checked.
        EXPECT_EQ(character().ck.get(), static_cast<std::uint32_t>(game::getData2Ck(&character())));
        EXPECT_EQ(character().ck4.get(), static_cast<std::uint32_t>(game::getData4Ck(&character())));
        // Comparing whole vectors fixes the order: character, items, the three hero files, archi,
        // then quests.
        EXPECT_EQ(written, (std::vector<std::string>{
                               game::SaveFileNames::characterFile(), game::SaveFileNames::itemFile(1),
                               game::SaveFileNames::heroFile(1, 0), game::SaveFileNames::heroFile(1, 1),
                               game::SaveFileNames::heroFile(1, 2), game::SaveFileNames::archiFile(1),
                               game::SaveFileNames::questFile(1)}));
        EXPECT_FALSE(player().inPlay.get());
        EXPECT_EQ(shownCity(), nullptr);
        ASSERT_NE(root()->getChildByTag(10), nullptr);
        EXPECT_EQ(root()->getChildByTag(10)->getDescription(), "mychar");
        // The script and the rename hook are global and would otherwise still act while the next
        // row enters its city.
        engine::Random::clearScript();
        engine::FileUtils::setRenameHookForTests({});
        // The city is already gone at this point, so the character screen under tag 10 is the one
        // to remove.
        root()->removeModel(10, true, true);
        runFrames(1);
    }
}

TEST_F(CityScreen, LeavingWithBadCheckWordsKeepsTheCounterButStillSaves) {
    giveCharacter().cet.set(40);
    game::city* city = enterCity();
    character().ck.set(character().ck.get() + 1);
    // Kept to show that leaving does not recompute the word: a mismatch must stay visible instead
    // of being sealed over. The counter also stays at 40, but all seven files are written.
    const std::uint32_t badWord = character().ck.get();
    const std::vector<std::string>& written = recordWrites();
    city->cityCloseCallback(nullptr);
    runFrames(1);
    EXPECT_EQ(character().cet.get(), 40);
    EXPECT_EQ(character().ck.get(), badWord);
    EXPECT_EQ(written.size(), 7u);
    EXPECT_EQ(written.front(), game::SaveFileNames::characterFile());
    ASSERT_NE(root()->getChildByTag(10), nullptr);
}

TEST_F(CityScreen, SaveAllStepsTheCounterAndWritesWithoutLeaving) {
    giveCharacter().cet.set(100);
    resealCharacter();
    game::city* city = enterCity();
    const std::vector<std::string>& written = recordWrites();
    // One value is enough, as 100 + 19 = 119 stays far below the wrap.
    engine::Random::script({0});
    // Here the first argument is a command, not a view: 28 saves everything while the city stays
    // open and play goes on.
    city->actionDelegate(28, 0, 0, 0);
    EXPECT_EQ(character().cet.get(), 119);
    EXPECT_EQ(written.size(), 7u);
    EXPECT_EQ(shownCity(), city);
    EXPECT_TRUE(player().inPlay.get());
}

TEST_F(CityScreen, DestructionEndsAutoBattleOnTheJavaSide) {
    giveCharacter();
    enterCity();
    // Capture begins after the city is entered, so the messages found come from its removal.
    engine::LogCapture log;
    root()->removeModel(2, true, true);
    runFrames(1);
    EXPECT_TRUE(log.contains("remove city 1"));
    EXPECT_TRUE(log.contains("REMOVE LEVEL CLASS ALL"));
}

}  // namespace
