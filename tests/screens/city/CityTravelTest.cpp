// Travel from the city into a battle map and back, and the selective closing of views.
#include <functional>
#include <string>
#include <vector>

#include "core/HeroObject.h"
#include "core/ItemObject.h"
#include "core/WorldObject.h"
#include "engine/AudioEngine.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/Random.h"
#include "battle/MapObject.h"
#include "screens/city/MapClassCity.h"
#include "screens/city/CityFixture.h"
#include "support/TouchInput.h"

namespace {

using citytest::CityFixture;

// Starts each test inside the city with a level 30 character standing on map 1. Travel replaces
// the city once the door delay is over, so the tests look at shownCity() before they use city()
// again after that.
class CityTravel : public CityFixture {
protected:
    void SetUp() override {
        CityFixture::SetUp();
        giveCharacter(30);
        enterCity();
    }
    game::city& city() const { return *shownCity(); }
    // True only when the toolbar, the keyboard and the map taps are all off; a single one left on
    // counts as unlocked.
    bool locked() const {
        const auto* toolbar = dynamic_cast<engine::Menu*>(city().getChildByTag(game::city::kToolbarTag));
        return !toolbar->isEnabled() && !city().isKeyboardEnabled() && !city().isMapTapsEnabled();
    }
    // The door hangs on the root and not on the city, so the search goes through the root's direct
    // children, by description.
    bool doorShown() const {
        for (const engine::Node* child : root()->getChildren())
            if (child->getDescription() == "SkeletonAnimation") return true;
        return false;
    }
    /// Frames of 1/60 s until the door delay of 0.33 s has run out.
    static constexpr int kDoorFrames = 20;
};

TEST_F(CityTravel, UpdateMapClosesTheViewsLocksAndSwitchesToBattleAfterTheDoor) {
    // Opens the squad screen (tag 2088), so that there is a view for the travel to close.
    city().cityCharCallback(nullptr);
    // A marker: building the line-up empties this list, so finding it empty afterwards shows that
    // the line-up ran.
    player().opponentItems.pushBack(game::ItemObject::create());
    // Drops the sounds of entering and of the squad screen, so that the last event checked below
    // comes from the travel.
    engine::AudioEngine::getInstance()->clearEvents();

    city().updateMap(55, false, false);
    EXPECT_TRUE(city().isTravelPending());
    EXPECT_EQ(city().getWorld(), player().worldDefs.objectForKey(55));
    EXPECT_EQ(character().map.get(), 55);
    EXPECT_TRUE(player().opponentItems.empty()) << "the line-up was built for the map";
    EXPECT_TRUE(city().getOpenViews().empty());
    EXPECT_EQ(city().getChildByTag(2088), nullptr);
    EXPECT_TRUE(locked());
    EXPECT_TRUE(doorShown());
    EXPECT_FALSE(city().isScheduled("updateSecond"));
    EXPECT_TRUE(city().isScheduled("addSumView"));
    ASSERT_FALSE(engine::AudioEngine::getInstance()->getEvents().empty());
    EXPECT_EQ(engine::AudioEngine::getInstance()->getEvents().back().file, "sound/click.ogg");

    // 19 frames are 0.317 s, still short of 0.33 s, so the city must stand; the 20th makes 0.333 s
    // and brings the switch.
    runFrames(kDoorFrames - 1);
    ASSERT_NE(shownCity(), nullptr);
    EXPECT_EQ(root()->getChildByTag(3), nullptr);
    runFrames(1);
    EXPECT_EQ(shownCity(), nullptr);
    ASSERT_NE(root()->getChildByTag(3), nullptr);
    EXPECT_EQ(root()->getChildByTag(3)->getDescription(), "play");
    EXPECT_EQ(root()->getModel(), 3);
}

TEST_F(CityTravel, TheCityEndsFromItsOwnTimerAndNothingOfItRunsAfterwards) {
    player().giftCodeCooldown.set(100);
    engine::LogCapture log;
    city().updateMap(55, false, false);
    // A timer of the root that fires right after the city's own, in the same frame.
    bool removedButAlive = false;
    // Set after updateMap() with the same delay, so it comes due in the same frame as the city's
    // own timer but behind it. At that moment tag 2 is gone from the root while the removal line
    // is not yet logged, which shows that the city outlives its own callback.
    root()->scheduleOnce(
        [&](float) { removedButAlive = root()->getChildByTag(2) == nullptr && log.count("remove city 1") == 0; }, 0.33f,
        "probe");
    runFrames(kDoorFrames);
    ASSERT_EQ(shownCity(), nullptr);
    EXPECT_TRUE(removedButAlive) << "removed by its timer, released only when the frame ended";
    EXPECT_EQ(log.count("remove city 1"), 1);

    // Emptied so that the final count of 0 means no second removal was logged, apart from the one
    // already counted.
    log.clear();
    runFrames(180, 1.0f / 60.0f);
    runFrames(5, 1.0f);
    // The battle screen's own clock counts it down once a second (8 ticks in these 8 s).
    EXPECT_EQ(player().giftCodeCooldown.get(), 92u) << "no clock tick of the city came after it";
    EXPECT_EQ(log.count("remove city 1"), 0);
}

// While a travel is pending, handing the controls back must not unlock the city. Otherwise the
// back key could start a second screen change before the door has run out.
TEST_F(CityTravel, AServerReplyDuringTheDoorDelayLeavesTheCityLocked) {
    city().updateMap(55, false, false);
    root()->setEnable(true);  // as the reply path gives the shown screen its controls back
    EXPECT_TRUE(locked());
    testsupport::touchDispatcher().dispatchKeyReleased(engine::kKeyCodeBack);
    runFrames(kDoorFrames);
    EXPECT_NE(root()->getChildByTag(3), nullptr) << "the back key did not leave for character select";
    EXPECT_EQ(root()->getChildByTag(10), nullptr);
}

// An unknown map must be turned down before anything is touched: world, character, open views and
// clock all stay as they were. The frames at the end show that no delayed switch was queued
// either.
TEST_F(CityTravel, AMapMissingFromTheWorldsChangesNothing) {
    city().cityCharCallback(nullptr);
    city().updateMap(9999, false, false);
    EXPECT_FALSE(city().isTravelPending());
    EXPECT_EQ(city().getWorld()->i.get(), 1);
    EXPECT_EQ(character().map.get(), 1);
    EXPECT_EQ(city().getOpenViews().tags(), std::vector<int>{2088});
    EXPECT_TRUE(city().isScheduled("updateSecond"));
    runFrames(kDoorFrames);
    EXPECT_NE(shownCity(), nullptr);
}

TEST_F(CityTravel, OnlyMapsOfTypeThirteenSkipTheLineUp) {
    struct Case {
        int map;
        bool lineUp;
    };
    constexpr Case kCases[] = {{146, false}, {55, true}, {2, true}, {30, true}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.map);
        // The previous pass may have ended on the battle screen (model 3); it is removed and the
        // city entered again, since updateMap() is called on a shown city.
        if (!shownCity()) {
            root()->removeModel(3, true, true);
            enterCity();
        }
        player().opponentItems.clear();
        // The marker item survives only where the line-up is skipped. For map 146 the list keeps
        // its one item; for 55, 2 and 30 it ends empty.
        player().opponentItems.pushBack(game::ItemObject::create());
        city().updateMap(c.map, false, false);
        EXPECT_EQ(player().opponentItems.empty(), c.lineUp);
        runFrames(kDoorFrames);
    }
}

// A map whose check value disagrees is replaced by map 1. The second half spoils map 1 as well,
// where the same fallback would lead back to itself, so the call has to stop there, with no
// opponents built.
TEST_F(CityTravel, ATamperedMapCheckSendsToMapOneWhoseOwnFailureEndsThere) {
    game::WorldObject* tower = player().worldDefs.objectForKey(50);
    game::WorldObject* capital = player().worldDefs.objectForKey(1);
    ASSERT_NE(tower, nullptr);
    ASSERT_NE(capital, nullptr);
    // One more than the stored value is enough to make the check disagree.
    tower->progressCheck.set(tower->progressCheck.get() + 1);
    city().updateMap(50, false, false);
    EXPECT_EQ(city().getWorld(), capital) << "sent to map 1";
    EXPECT_EQ(character().map.get(), 1);
    EXPECT_TRUE(player().opponentHeroes.empty());
    runFrames(kDoorFrames);

    // The first travel may have replaced the city, and city() needs one that is shown.
    if (!shownCity()) enterCity();
    capital->progressCheck.set(capital->progressCheck.get() + 1);
    city().updateMap(1, false, false);  // would travel to itself without end
    EXPECT_EQ(city().getWorld(), capital);
    EXPECT_TRUE(player().opponentHeroes.empty());
    runFrames(kDoorFrames);
}

TEST_F(CityTravel, TheCityBuildsTheLineUpBeforeTheDoor) {
    character().idx50.set(0);
    resealCharacter();
    city().updateMap(50, false, false);
    // Looked at before any frame runs, so the five heroes come from the updateMap() call itself
    // and not from the battle screen.
    ASSERT_EQ(player().opponentHeroes.size(), 5u);
    for (const game::HeroObject* hero : player().opponentHeroes) {
        EXPECT_EQ(hero->a.get(), 112);
        EXPECT_EQ(hero->battleRole.get(), 10);
        EXPECT_TRUE(hero->i.get() >= 1 && hero->i.get() <= 9);
    }
    EXPECT_EQ(player().mapRound.get(), 0u);
    runFrames(kDoorFrames);
}

TEST_F(CityTravel, TheBattleScreensBackKeyLeavesForCharacterSelectAfterSaving) {
    city().updateMap(55, false, false);
    runFrames(kDoorFrames);
    ASSERT_NE(root()->getChildByTag(3), nullptr);
    const int counter = character().cet.get();
    // Recording starts before the key is sent, and the reference lets the test see the writes that
    // leaving adds afterwards.
    const std::vector<std::string>& written = recordWrites();
    testsupport::touchDispatcher().dispatchKeyReleased(engine::kKeyCodeBack);
    runFrames(1);
    EXPECT_EQ(root()->getChildByTag(3), nullptr);
    EXPECT_EQ(shownCity(), nullptr);
    ASSERT_NE(root()->getChildByTag(10), nullptr);
    EXPECT_EQ(root()->getChildByTag(10)->getDescription(), "mychar");
    EXPECT_EQ(root()->getModel(), 10);
    // Leaving raises this counter by a varying step, so the test accepts a range: from 100 it may
    // end anywhere from 119 to 127.
    EXPECT_GE(character().cet.get(), counter + 19);
    EXPECT_LE(character().cet.get(), counter + 27);
    EXPECT_FALSE(written.empty()) << "the character's files were saved";
    EXPECT_FALSE(player().inPlay.get());
}

TEST_F(CityTravel, RemoveHeroFormClosesTheViewsItsModeNames) {
    struct Case {
        const char* view;
        std::function<void(game::city&)> open;
        int tag;
        int mode;
        bool kept;
    };
    // The tag alone does not decide. Shops 5 and 100 share tag 2017 and mode 2, yet the first
    // stays and the second closes. The squad screen likewise stays in modes 2 and 3 but closes in
    // 4 and 7.
    const Case kCases[] = {
        {"shop 5", [](game::city& c) { c.openShop(5); }, 2017, 2, true},
        {"premium shop", [](game::city& c) { c.openShop(100); }, 2017, 2, false},
        {"quests", [](game::city& c) { c.cityQuestCallback(nullptr); }, 2014, 2, false},
        {"squad screen", [](game::city& c) { c.cityCharCallback(nullptr); }, 2088, 2, true},
        {"quests", [](game::city& c) { c.cityQuestCallback(nullptr); }, 2014, 3, false},
        {"squad screen", [](game::city& c) { c.cityCharCallback(nullptr); }, 2088, 3, true},
        {"building", [](game::city& c) { c.openBuilding(1); }, 2043, 4, true},
        {"squad screen", [](game::city& c) { c.cityCharCallback(nullptr); }, 2088, 4, false},
        {"building", [](game::city& c) { c.openBuilding(1); }, 2043, 1, false},
        {"squad screen", [](game::city& c) { c.cityCharCallback(nullptr); }, 2088, 7, false},
    };
    testsupport::HeroSpec spec;
    spec.serial = 41;
    game::HeroObject* shown = giveHero(spec);
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.view << ", mode " << c.mode);
        c.open(city());
        // Opened on top of the case's view, because the hero popup has to go in each mode, whether
        // or not the view below it is kept.
        city().viewHero(9999, shown, false, nullptr);
        ASSERT_NE(city().getChildByTag(20001), nullptr);
        city().removeHeroForm(c.mode);
        EXPECT_EQ(city().getChildByTag(20001), nullptr) << "the hero popup always goes";
        EXPECT_EQ(city().getChildByTag(c.tag) != nullptr, c.kept);
        EXPECT_EQ(city().getOpenViews().contains(c.tag), c.kept);
        EXPECT_TRUE(locked()) << "its callers lock and unlock";
        // A kept view and the lock would carry over into the next case, so both are undone here;
        // removeHeroForm() itself leaves the city locked.
        city().closeViews();
        city().unlockCity();
    }
}

// No frames run in this test, so the door delay never ends and the reference to the city stays
// valid through the direct getMonterHeroAtk() calls.
TEST_F(CityTravel, TheCityMayLeaveTheChestKeeperOnTheTreasureMapsFirstStage) {
    game::city& town = city();
    game::WorldObject& treasure = *player().worldDefs.objectForKey(37);
    // A boss mark keeps the line-up itself from drawing, so the keeper's draws come first.
    treasure.m.set(150);
    town.updateMap(37, false, false);
    ASSERT_EQ(town.getWorld(), &treasure);
    const auto keepers = [&] {
        int found = 0;
        for (const game::MapObject* npc : town.getMap()->getNpcs())
            if (npc->kind.get() == 15) ++found;
        return found;
    };
    struct Case {
        int wave;
        double first, second;
        int placed;
    };
    // The keeper needs wave 1 and two fitting draws. 0.5 with 0.2 places him; a first draw of 0.1
    // or a second of 0.3 does not, and wave 2 does not even with the good pair.
    const Case kCases[] = {{1, 0.5, 0.2, 1}, {1, 0.1, 0.2, 0}, {1, 0.5, 0.3, 0}, {2, 0.5, 0.2, 0}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.wave << " " << c.first << " " << c.second);
        // Takes away a keeper placed earlier, so that the count belongs to this case alone.
        town.getMap()->removeNPCFromMap(15);
        engine::Random::script({static_cast<int>(c.first * engine::Random::kMax),
                                static_cast<int>(c.second * engine::Random::kMax)});
        town.getMonterHeroAtk(c.wave);
        // Draws a case did not use are dropped here, so they cannot shift the next one.
        engine::Random::clearScript();
        EXPECT_EQ(keepers(), c.placed);
    }
}

}  // namespace
