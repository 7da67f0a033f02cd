// The battle screen's set-up, heads-up display, potions, clocks and the ways out.
#include <cstdint>
#include <string>
#include <vector>

#include "battle/PlayProcess.h"
#include "core/SaveFileNames.h"
#include "core/WorldObject.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/TMXTiledMap.h"
#include "screens/battle/BattleFixture.h"
#include "screens/battle/ControlSkillPlay.h"
#include "support/TouchInput.h"

namespace {

using battletest::BattleFixture;

// Adds no members: the derived name gives these tests a suite of their own. GoogleTest builds a
// new fixture object for each test, but nothing is reset between the rounds of a loop inside one
// test, so looping tests clear up by hand.
class PlayScreen : public BattleFixture {};

// The potions must be in the bag before enterBattle, because set-up works out how many may be
// used. On map 50 the limit is 3, so five of item 601 read "3/3" and one of item 602 reads "1/3".
TEST_F(PlayScreen, SetUpBuildsTheHeadsUpDisplayAndEntersTheCharactersMap) {
    givePotions(601, 5);
    givePotions(602, 1);
    game::play* screen = enterBattle(50);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screenCount(), 1);

    const game::WorldObject* world = player().worldDefs.objectForKey(50);
    const std::string title = std::to_string(world->l.get()) + ". " + world->name.str();
    EXPECT_EQ(battleLabel(game::play::kMapTitleTag), title);
    const auto* label = dynamic_cast<const engine::Label*>(screen->getChildByTag(game::play::kMapTitleTag));
    // The position depends on the title's width. A label 200 wide is expected at 790 - 0.55 * 200
    // / 2 = 735, so a longer title moves further left.
    EXPECT_FLOAT_EQ(label->getPositionX(), 790.0f - 0.55f * label->getContentSize().width / 2.0f);
    EXPECT_EQ(battleLabel(game::play::kTimerLabelTag), "");

    // An ASSERT, not an EXPECT: the lines below dereference the menu, and a null one would crash
    // the test program instead of failing this test.
    ASSERT_NE(hudMenu(), nullptr);
    EXPECT_EQ(hudMenu()->getLocalZOrder(), game::play::kMenuZ);
    EXPECT_EQ(hudMenu()->getChildren().size(), 8u);
    EXPECT_EQ(counter(6)->getString(), "3/3");
    EXPECT_EQ(counter(7)->getString(), "1/3");
    EXPECT_EQ(counter(7)->getColor(), (engine::Color3B{0, 255, 0}));
    // The scoreboard is found by its place among the eight children, so a change in the order in
    // which the menu is filled makes this line look at another entry.
    const engine::Node* scoreboard = hudMenu()->getChildren()[5];
    EXPECT_FALSE(scoreboard->isVisible()) << "no scoreboard on an ordinary map";

    game::MapClass* map = screen->getMap();
    ASSERT_NE(map->getTileMap(), nullptr);
    EXPECT_EQ(map->getTileMap()->getFileName(), "map/tmx/mapgame50.tmx");
    EXPECT_EQ(map->getTileMap()->getLocalZOrder(), -5);
    EXPECT_EQ(map->getRoot()->getPosition(), engine::Vec2(400.0f, 240.0f));
    EXPECT_FALSE(map->decor.empty());
    EXPECT_EQ(map->mapChangeCooldown.get(), 5);
    EXPECT_EQ(screen->getTurnBar()->getLocalZOrder(), game::play::kTurnBarZ);
    EXPECT_EQ(screen->getTurnBar()->turnSeconds.get(), 3) << "the first turn comes three ticks in";
    ASSERT_NE(screen->getChildByTag(game::ControlSkillPlay::kMenuTag), nullptr);
    // Nobody has the turn yet, so each skill button must still be at its parked height.
    for (int i = 0; i < game::ControlSkillPlay::kButtonCount; ++i)
        EXPECT_FLOAT_EQ(screen->getSkillBar()->button(i)->getPositionY(), -100.0f);

    EXPECT_EQ(character().map.get(), 50);
    EXPECT_EQ(screen->getWorld(), world);
    EXPECT_EQ(screen->getMinuteCountdown(), 120);
    EXPECT_EQ(player().mapRound.get(), 0u) << "the tower counts its cleared floors";
    EXPECT_TRUE(screen->isScheduled("updateSecond"));
    EXPECT_TRUE(screen->isScheduled("update"));
    EXPECT_TRUE(screen->isTouchEnabled());
    EXPECT_TRUE(screen->isKeyboardEnabled());
}

// Set-up itself hands over to the city, which is why enterBattle answers null here. Tag 3 is the
// battle screen's place under the root, and it has to be empty while the city is the one screen
// counted.
TEST_F(PlayScreen, ACityTypeMapAtSetUpLeavesExactlyOneScreen) {
    game::play* screen = enterBattle(2);
    EXPECT_EQ(screen, nullptr);
    EXPECT_EQ(root()->getChildByTag(3), nullptr);
    ASSERT_NE(shownCity(), nullptr);
    EXPECT_EQ(screenCount(), 1);
    EXPECT_EQ(root()->getModel(), 2);
    // A few frames are run so that a removal or a start put off to a later frame shows up in the
    // second count.
    runFrames(5);
    EXPECT_EQ(screenCount(), 1);
    EXPECT_TRUE(shownCity()->isScheduled("updateSecond")) << "the new city runs";
}

TEST_F(PlayScreen, AFailedWorldCheckAtSetUpLeavesForCharacterSelectAlone) {
    // Changed before entry, since set-up is where the definition is checked. The expected outcome
    // is the screen under tag 10 and no battle screen left beside it.
    player().worldDefs.objectForKey(50)->staticCheck.set(12345);
    enterBattle(50);
    EXPECT_EQ(root()->getChildByTag(3), nullptr);
    ASSERT_NE(root()->getChildByTag(10), nullptr);
    EXPECT_EQ(screenCount(), 1);
}

// The stored clock takes 32 bits and the device clock 64. A device clock more than 120 seconds
// behind moves the character to map 146, a smaller lag changes nothing, and a clock that is ahead
// is stored. The last case guards the arithmetic: 50 - 120 in unsigned 32 bits is 4294967226, and
// 40 lies below that, so a wrapped limit would send the character to map 146.
TEST_F(PlayScreen, TheDeviceClockAtSetUpIsComparedInSixtyFourBits) {
    struct Case {
        const char* name;
        std::int64_t now;
        std::int64_t lastClock;
        int map;
        // What the character's stored clock must hold once set-up is done. It differs from
        // lastClock in one case, where the device is ahead.
        std::int64_t lastClockAfter;
    };
    constexpr std::int64_t kBase = kNow;
    const Case kCases[] = {
        {"121 s behind: prison", kBase, kBase + 121, 146, kBase + 121},
        {"120 s behind: nothing changes", kBase, kBase + 120, 50, kBase + 120},
        {"ahead: the clock is taken", kBase, kBase - 100, 50, kBase},
        {"a small last clock does not wrap", 40, 50, 50, 50},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        engine::Clock::setDeviceSeconds(c.now);
        character().hti.set(static_cast<std::uint32_t>(c.lastClock));
        ASSERT_NE(enterBattle(50), nullptr);
        EXPECT_EQ(character().map.get(), c.map);
        EXPECT_EQ(character().hti.get(), static_cast<std::uint32_t>(c.lastClockAfter));
        // Set-up may have written a new map and a new clock, so the check words have to match the
        // character as it stands afterwards.
        EXPECT_TRUE(game::checkWordsHold(character()));
        // Each round enters a battle anew, so the old screen is taken down and one frame is run to
        // finish the removal.
        root()->removeModel(3, true, true);
        runFrames(1);
    }
}

TEST_F(PlayScreen, ADeviceClockPastThirtyTwoBitsLeavesWithoutChangingTheCharacter) {
    // 2^32 is 4294967296, one more than an unsigned 32-bit field can hold; cut to that size it
    // would become 0. Set-up has to leave before storing it, hence the unchanged clock below.
    engine::Clock::setDeviceSeconds(std::int64_t{1} << 32);
    const std::uint32_t lastClock = character().hti.get();
    enterBattle(50);
    EXPECT_EQ(root()->getChildByTag(3), nullptr);
    EXPECT_NE(root()->getChildByTag(10), nullptr);
    EXPECT_EQ(character().hti.get(), lastClock);
    EXPECT_EQ(screenCount(), 1);
}

// Pins down how far set-up gets before it stops: the title and timer labels exist and the
// character's map is already 50, but there is no menu, no map and no running clock.
TEST_F(PlayScreen, ABattleItemThatFailsItsCheckStopsTheSetUpAndTheBackKeyStillLeaves) {
    game::ItemObject* potion = givePotions(601, 3);
    potion->ck.set(potion->ck.get() + 1);
    game::play* screen = enterBattle(50);
    ASSERT_NE(screen, nullptr);
    EXPECT_NE(screen->getChildByTag(game::play::kMapTitleTag), nullptr);
    EXPECT_NE(screen->getChildByTag(game::play::kTimerLabelTag), nullptr);
    EXPECT_EQ(hudMenu(), nullptr);
    EXPECT_EQ(screen->getMap(), nullptr);
    EXPECT_FALSE(screen->isScheduled("updateSecond"));
    EXPECT_FALSE(screen->isScheduled("update"));
    EXPECT_EQ(character().map.get(), 50);

    // Leaving and destruction happen here with a null map and no menu, so neither path may count
    // on set-up having finished.
    testsupport::touchDispatcher().dispatchKeyReleased(engine::kKeyCodeBack);
    runFrames(1);
    EXPECT_EQ(root()->getChildByTag(3), nullptr) << "destroyed after a set-up that stopped early";
    EXPECT_NE(root()->getChildByTag(10), nullptr);
}

// The limits are 10 on map 20, 3 on map 50 and 0 on map 30. The counter shows the smaller of bag
// and limit: 15 potions on map 50 give "3/3", 2 on map 20 give "2/10". It is green while at least
// one use is left, so map 30 shows red whatever the bag holds.
TEST_F(PlayScreen, PotionCountersShowTheMapsCaps) {
    struct Case {
        int potions;
        int map;
        const char* shown;
        bool green;
    };
    constexpr Case kCases[] = {
        {15, 20, "10/10", true}, {15, 50, "3/3", true}, {15, 30, "0/0", false},
        {2, 20, "2/10", true},   {2, 50, "2/3", true},  {2, 30, "0/0", false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.potions << " potions on map " << c.map);
        // Without this the stacks of earlier cases would still be in the bag and would be counted
        // in the next one.
        player().bag.clear();
        givePotions(601, c.potions);
        ASSERT_NE(enterBattle(c.map), nullptr);
        EXPECT_EQ(counter(6)->getString(), c.shown);
        EXPECT_EQ(counter(6)->getColor(), c.green ? (engine::Color3B{0, 255, 0}) : (engine::Color3B{255, 0, 0}));
        root()->removeModel(3, true, true);
        runFrames(1);
    }
}

TEST_F(PlayScreen, TheLastPotionTurnsTheCounterRedAndAFurtherPressIsRefused) {
    givePotions(601, 5);
    game::play* screen = enterBattle(50);
    clearLineUp();
    // Five potions against a limit of three: it is the limit that refuses the next press, not an
    // empty bag.
    for (int press = 0; press < 3; ++press) screen->menuItem1Callback(screen);
    EXPECT_EQ(counter(6)->getString(), "0/3");
    EXPECT_EQ(counter(6)->getColor(), (engine::Color3B{255, 0, 0}));

    // Drops the sounds of the three presses above, so that the lists below hold just what the
    // refused uses add.
    engine::AudioEngine::getInstance()->clearEvents();
    // The sender tells the two kinds of use apart: null stands for an automatic use, which is
    // refused silently, and a real sender for a press, which gets the sound and the toast.
    screen->menuItem1Callback(nullptr);
    EXPECT_TRUE(sounds().empty()) << "an automatic use shows nothing";
    EXPECT_EQ(shownToast(), "");
    screen->menuItem1Callback(screen);
    EXPECT_EQ(sounds(), std::vector<std::string>{"sound/notmana.ogg"});
    EXPECT_EQ(shownToast(), "Bạn đã dùng hết số lần sử dụng bình hp");
}

TEST_F(PlayScreen, UsesLeftWithoutAPotionInTheBagSayNoneIsLeft) {
    game::play* screen = enterBattle(20);
    // With no 602 potion at entry the smaller of bag and limit is 0. The press below is therefore
    // refused as having no uses left, with the same kind of message as when they have been spent.
    EXPECT_EQ(counter(7)->getString(), "0/10");
    givePotions(602, 0);
    // Uses are bounded by the bag at set-up; an empty stack is passed over.
    screen->menuItem2Callback(screen);
    EXPECT_EQ(shownToast(), "Bạn đã dùng hết số lần sử dụng bình mp");
}

TEST_F(PlayScreen, DoubleSpeedNeedsLevelTwentyAndReschedulesTheBattleClock) {
    // Turned on before entry so that set-up has something to switch off for a level 19 character.
    player().t02.set(true);
    giveCharacter(19);
    game::play* screen = enterBattle(50);
    EXPECT_FALSE(player().t02.get()) << "switched off below level 20";
    EXPECT_EQ(screen->getSpeedFactor(), 1);
    screen->menuSkillAutoX2Callback(screen);
    EXPECT_EQ(shownToast(), "Cấp 20 mới có thể x2 tốc độ");
    EXPECT_FALSE(player().t02.get());
    root()->removeModel(3, true, true);
    runFrames(1);

    giveCharacter(30);
    screen = enterBattle(50);
    screen->menuSkillAutoX2Callback(screen);
    EXPECT_TRUE(player().t02.get());
    EXPECT_EQ(screen->getSpeedFactor(), 2);
    EXPECT_EQ(shownToast(), "Bật tốc độ x2");
    // The map-change cooldown runs down two ticks a second.
    runFrames(60);
    // The cooldown is 5 on entry and 60 frames make one tick at normal speed. Two ticks leave 3; a
    // 4 would mean the clock had kept its old interval.
    EXPECT_EQ(screen->getMap()->mapChangeCooldown.get(), 3);
    screen->menuSkillAutoX2Callback(screen);
    EXPECT_EQ(screen->getSpeedFactor(), 1);
    EXPECT_EQ(shownToast(), "Tắt tốc độ x2");
}

TEST_F(PlayScreen, APortalWithinTheCooldownIsHeldBack) {
    game::play* screen = enterBattle(20);
    runFrames(180);  // three ticks
    // The second argument marks a portal. Three ticks have taken the cooldown from 5 to 2, which
    // is the "(2s)" in the toast; the 120 frames below use up the rest.
    screen->updateMap(21, true, false, false);
    EXPECT_EQ(shownToast(), screen->getText(198) + " (2s)");
    EXPECT_EQ(character().map.get(), 20);
    runFrames(120);
    screen->updateMap(21, true, false, false);
    EXPECT_EQ(character().map.get(), 21);
    EXPECT_EQ(screen->getMap()->getTileMap()->getFileName(), "map/tmx/mapgame21.tmx");
    screen->updateMap(20, false, false, false);
    EXPECT_EQ(character().map.get(), 20) << "a change that is not a portal is never held back";
}

// The cases fit a stage count that is a positive multiple of 14: 14 and 28 load the siege map's
// own file. 15 leaves a remainder, and 0 is turned down although it divides evenly; both load the
// file numbered 50, the value stageParam is given here.
TEST_F(PlayScreen, TheSiegeMapChoosesItsTileMapByTheStageCount) {
    struct Case {
        int stageCount;
        const char* file;
    };
    constexpr Case kCases[] = {{14, "map/tmx/mapgame55.tmx"}, {28, "map/tmx/mapgame55.tmx"},
                               {15, "map/tmx/mapgame50.tmx"}, {0, "map/tmx/mapgame50.tmx"}};
    game::play* screen = enterBattle(50);
    player().stageParam.set(50);
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.stageCount);
        // Despite its name, this field carries the stage count that the map choice reads.
        player().viewToReopen.set(c.stageCount);
        // The same screen is sent to map 55 in each round, so the tile map has to be chosen again
        // even when the character is already there.
        screen->updateMap(55, false, false, false);
        ASSERT_NE(screen->getMap()->getTileMap(), nullptr);
        EXPECT_EQ(screen->getMap()->getTileMap()->getFileName(), c.file);
    }
}

TEST_F(PlayScreen, ASquadHeroWithABadCheckWordIsLeftOut) {
    game::HeroObject* first = giveHero({.type = 1, .serial = 11, .slot = 1, .level = 21});
    game::HeroObject* second = giveHero({.type = 2, .serial = 12, .slot = 2, .level = 22});
    game::HeroObject* third = giveHero({.type = 3, .serial = 13, .slot = 3, .level = 23});
    second->ck.set(second->ck.get() + 1);
    first->stat(game::HeroStat::Luck).set(0);
    game::play* screen = enterBattle(50);
    // Slot 1 is index 0. The refused hero leaves a 0 in its own place and the third hero does not
    // move up.
    EXPECT_EQ(screen->getSquadLevels(), (std::array<int, 5>{21, 0, 23, 0, 0}));
    EXPECT_EQ(first->battleRole.get(), -789);
    EXPECT_EQ(third->battleRole.get(), -789);
    EXPECT_NE(second->battleRole.get(), -789);
    // Read after entry, so the sum uses whatever set-up has left in the heroes. The refused hero
    // still counts towards it, and the division drops the remainder: a sum of 23 gives 7.
    const int luck = first->stat(game::HeroStat::Luck).get() + second->stat(game::HeroStat::Luck).get() +
                     third->stat(game::HeroStat::Luck).get();
    EXPECT_EQ(player().squadLuck.get(), luck / 3);
}

TEST_F(PlayScreen, LeavingSavesRaisesTheCounterAndNothingOfTheScreenRunsAfterwards) {
    // Started near the top of its range: leaving must bring the counter round to 1 to 9 instead of
    // letting it grow to five digits.
    character().cet.set(9990);
    resealCharacter();
    // Held as a button callback would hold it while the root removes it.
    engine::RefPtr<game::play> screen = enterBattle(50);
    // A reference to the live list, which is why it can be cleared and read again further down.
    // Recording has to begin before the screen is closed.
    std::vector<std::string>& written = recordWrites();
    screen->playCloseCallback(nullptr);
    EXPECT_GE(character().cet.get(), 1);
    EXPECT_LE(character().cet.get(), 9);
    EXPECT_TRUE(game::checkWordsHold(character()));
    EXPECT_FALSE(written.empty());
    EXPECT_FALSE(player().inPlay.get());
    EXPECT_TRUE(screen->isLeaving());

    // Still alive until the frame ends: its clocks, reports and buttons do nothing.
    const int cooldown = screen->getMap()->mapChangeCooldown.get();
    // Called directly, because the screen is no longer scheduled and running frames would prove
    // nothing about the guard inside.
    screen->updateSecond(1.0f);
    EXPECT_EQ(screen->getMap()->mapChangeCooldown.get(), cooldown);
    written.clear();
    // Report 28 saves everything on a running screen, so an empty list here shows that a leaving
    // screen ignores reports.
    screen->actionDelegate(28, 0, 0, 0);
    EXPECT_TRUE(written.empty());
    screen->menuItem1Callback(screen.get());
    EXPECT_FALSE(screen->isScheduled("updateSecond"));
    // Gives up the test's own hold first, so that the frame below can finish with the screen.
    screen.reset();
    runFrames(1);
    EXPECT_EQ(root()->getChildByTag(3), nullptr);
    EXPECT_NE(root()->getChildByTag(10), nullptr);
}

// The first argument of actionDelegate is the report's code: 1 rewrites the title, 2 ends the
// action and hands its skill id to the turn bar, 20 to 25 save single groups of files, and 28
// saves all.
TEST_F(PlayScreen, ReportsRefreshTheTitleStartTheTurnAndSave) {
    game::play* screen = enterBattle(50);
    screen->getWorld()->name.set("Renamed");
    screen->actionDelegate(1, 4, 0, 0);
    EXPECT_EQ(battleLabel(game::play::kMapTitleTag), std::to_string(screen->getWorld()->l.get()) + ". Renamed");

    screen->actionDelegate(2, 70, 0, 0);
    EXPECT_EQ(screen->getTurnBar()->turnSeconds.get(), 3);
    EXPECT_EQ(screen->getTurnBar()->turnSkill.get(), 70);
    EXPECT_FALSE(screen->getTurnBar()->playerTurn.get());

    struct SaveCase {
        int code;
        std::vector<std::string> files;
    };
    const int id = character().id.get();
    // The vectors are compared whole, so the order of writing counts too: code 22 must write the
    // item file before hero files 0, 1 and 2. Code 24 is accepted and writes nothing.
    const SaveCase kSaves[] = {
        {20, {game::SaveFileNames::characterFile()}},
        {22, {game::SaveFileNames::itemFile(id), game::SaveFileNames::heroFile(id, 0),
              game::SaveFileNames::heroFile(id, 1), game::SaveFileNames::heroFile(id, 2)}},
        {23, {"\\wyqe170423cf3.xml"}},
        {24, {}},
        {25, {game::SaveFileNames::archiFile(id)}},
    };
    std::vector<std::string>& written = recordWrites();
    for (const SaveCase& c : kSaves) {
        SCOPED_TRACE(c.code);
        written.clear();
        screen->actionDelegate(c.code, 0, 0, 0);
        EXPECT_EQ(written, c.files);
    }
    written.clear();
    screen->actionDelegate(28, 0, 0, 0);
    EXPECT_EQ(written.front(), game::SaveFileNames::characterFile()) << "save all writes the character and its files";
    EXPECT_EQ(written.back(), game::SaveFileNames::questFile(id));
}

TEST_F(PlayScreen, ChangeMountClearsTheRidingFlagAndAnswersNone) {
    game::play* screen = enterBattle(50);
    // Both starting values are tried, so a version that flipped the flag instead of clearing it
    // would fail on the second.
    for (const bool riding : {true, false}) {
        engine::RefPtr<game::HeroObject> hero = game::HeroObject::create();
        hero->riding.set(riding);
        EXPECT_EQ(screen->changeMountDelegate(hero.get(), 1, nullptr, 3, true, false, nullptr), nullptr);
        EXPECT_FALSE(hero->riding.get());
    }
}

}  // namespace
