// The battle's one-second clock, the death entry and the end of a stage, driven through
// the battle screen on maps of our own sample data: a squad of three against enemies handed
// over by the city, the device clock following game time.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "battle/DropTables.h"
#include "battle/MapObject.h"
#include "battle/PlayProcess.h"
#include "core/CharacterChecks.h"
#include "core/Checksums.h"
#include "core/ConfigStore.h"
#include "core/ControlChatPlay.h"
#include "core/ControlObject.h"
#include "core/DateWindow.h"
#include "core/FieldCodes.h"
#include "core/GuardedCalls.h"
#include "core/ListApp.h"
#include "core/PreparedRecords.h"
#include "core/WorldObject.h"
#include "engine/Actions.h"
#include "engine/Clock.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SkeletonAnimation.h"
#include "screens/battle/BattleFixture.h"
#include "views/ViewTags.h"
#include "views/items/UsingItem.h"

namespace {

using battletest::BattleFixture;
using game::CharacterRead;

// Fixture for the battle's end. A test hands enemies over with handOverEnemies, enters a map with
// enterTimed, then moves the battle on either by tick, which drives the clock, or by fell, which
// drives a single death. The enemies have to be handed over before the entry, because they are
// meant for the next map entered. Checked character fields edited by hand are followed by
// resealCharacter or a fresh check word, so that a test meets the rule it aims at and not a broken
// checksum.
class BattleEnd : public BattleFixture {
protected:
    // The base set-up comes first because the steps after it already write to its player and
    // character. The date window is opened on today alone, and the audio events are cleared so
    // that soundCount starts from nothing.
    void SetUp() override {
        BattleFixture::SetUp();
        openDateWindow(0, 0);
        engine::AudioEngine::getInstance()->clearEvents();
        // The boss and race-point timers as character creation starts them.
        character().tbsck.set(game::CharacterChecks::tbsck(character()));
        // Serials 41 to 43 in slots 1 to 3, apart from the serials from 90 on that handOverEnemies
        // gives the enemies.
        for (int slot = 1; slot <= 3; ++slot)
            giveHero({.type = 1, .serial = 40 + slot, .slot = slot, .level = 20});
    }
    // Scripted draws live in the engine's static random source and not in the fixture, so a script
    // left over would feed the next test's draws.
    void TearDown() override {
        engine::Random::clearScript();
        BattleFixture::TearDown();
    }
    /// The stored date window from `lowerDays` before today to `upperDays` after it, both
    /// within the month of the fixture's clock.
    void openDateWindow(int lowerDays, int upperDays) {
        // The day is added to or taken from directly, without carrying into another month: on the
        // 1st, lowerDays 1 would give day 0. Negative arguments are allowed and turn a bound to
        // the other side of today, so lowerDays -1 puts the lower bound on tomorrow.
        const engine::LocalDate today = engine::Clock::localDate();
        const game::CalendarDate upper{today.year, today.month, today.day + upperDays};
        const game::CalendarDate lower{today.year, today.month, today.day - lowerDays};
        player().y.set(upper.year);
        player().m.set(upper.month);
        player().d.set(upper.day);
        player().y2.set(lower.year);
        player().m2.set(lower.month);
        player().d2.set(lower.day);
        player().cky.set(game::DateWindow::upperCheck(upper));
        // The lower check is computed from both dates and the upper one from its own date only, so
        // moving either bound calls for a new cky2.
        player().cky2.set(game::DateWindow::lowerCheck(lower, upper));
    }
    /// `count` enemies of hero type 1 at `level` handed over for the next map.
    void handOverEnemies(int count, int level) {
        // For a count of 2 this gives serials 90 and 91 in slots 1 and 2. The role is set before
        // the hero joins the list that the next map takes over.
        for (int k = 0; k < count; ++k) {
            game::HeroObject* hero = game::makeHero(character(), {.type = 1, .serial = 90 + k, .slot = k + 1, .level = level});
            hero->battleRole.set(1);
            player().opponentHeroes.pushBack(hero);
        }
    }
    // The timer is written before the entry, which may still replace it: training map 20 comes up
    // with a timer below 1 although 600 was asked for.
    game::play* enterTimed(int map, int seconds = 600) {
        player().battleTimer.set(seconds);
        return enterBattle(map);
    }
    game::MapClass& map() const { return *battle().getMap(); }
    /// One tick of the battle clock with the device clock moved on by its interval.
    void tick(int times = 1) {
        // The condition is tested before each step since a tick can end in the screen leaving,
        // after which battle() must not be used. The device clock moves first, so the tick already
        // sees the new second; at double speed a tick is worth half a second.
        for (int k = 0; k < times && shownBattle() && !battle().isLeaving(); ++k) {
            engine::Clock::advance(battle().getSpeedFactor() == 2 ? 0.5 : 1.0);
            battle().updateSecond(1.0f);
        }
    }
    /// The unit falls to a blow of `killer` (none for a death without a known killer).
    bool fell(game::MonterObject* unit, game::MonterObject* killer) {
        // Life is emptied by hand because the death entry is called directly, without a blow. The
        // side is read from the sign of the unit id, positive for the enemy side. The result is
        // true when the battle does not go on: it was won, lost or left.
        unit->life.set(0);
        const bool enemy = unit->unitId.get() > 0;
        return battle().monterIsDied(killer ? killer->unitId.get() : 0, killer, unit, enemy);
    }
    game::MonterObject* firstEnemy() const { return map().enemyUnits.empty() ? nullptr : map().enemyUnits.front(); }
    game::MonterObject* firstSquadUnit() const { return map().playerUnits.empty() ? nullptr : map().playerUnits.front(); }
    int stat(int code) { return game::readStat(character(), code); }
    /// The battle screen asked to go (it may already be gone).
    bool left() const { return !shownBattle() || battle().isLeaving(); }
    // Counts the children instead of fetching one by its tag, so that a result screen opened twice
    // shows up as 2.
    int resultScreens() const {
        int count = 0;
        for (const engine::Node* child : battle().getChildren())
            if (child->getTag() == game::tags::kTkRankEnd) ++count;
        return count;
    }
    // Joins the labels that are direct children of the feed's rows, one per line, so a test can
    // search for part of a sentence.
    std::string feedText() const {
        std::string lines;
        for (const engine::Node* row : battle().getFeed()->getList()->getRows())
            for (const engine::Node* child : row->getChildren())
                if (const auto* label = dynamic_cast<const engine::Label*>(child)) lines += label->getString() + "\n";
        return lines;
    }
    int soundCount(const std::string& file) const {
        const std::vector<std::string> played = sounds();
        return static_cast<int>(std::count(played.begin(), played.end(), file));
    }
};

// --- the clock

TEST_F(BattleEnd, ADeviceClockSetBackIsFollowedUpToTwentyNineSecondsAndJailedFromThirty) {
    struct Case {
        std::int64_t stepBack;
        int mapAfter;
        int sentence;
    };
    // With the last clock 29 seconds ahead the character stays on map 28, and the -2 is not
    // compared. At 30 seconds it lands on map 146 with the gap itself, 30, as the battle timer.
    constexpr Case kCases[] = {{29, 28, -2}, {30, 146, 30}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.stepBack);
        handOverEnemies(2, 5);
        ASSERT_NE(enterTimed(28), nullptr);
        // The minute block does not run within the first 120 ticks, so the fields can be edited
        // here and the very next tick judges them.
        tick(120);
        // Measured from the device time of the next tick.
        const std::int64_t now = engine::Clock::deviceSeconds() + 1;
        character().hti.set(static_cast<std::uint32_t>(now + c.stepBack));
        // Renews the check words after the edit of hti, so that the tick reacts to the clock and
        // not to a mismatch.
        resealCharacter();
        const int minutes = character().hig.get();
        tick();  // the 121st tick runs the first minute block
        ASSERT_NE(shownBattle(), nullptr);
        EXPECT_FALSE(battle().isLeaving());
        EXPECT_EQ(character().map.get(), c.mapAfter);
        if (c.mapAfter == 146) {
            EXPECT_EQ(player().battleTimer.get(), c.sentence);
            EXPECT_EQ(character().hti.get(), static_cast<std::uint32_t>(now + c.stepBack)) << "the last clock stays";
        } else {
            // A small step back is accepted: the stored clock follows the device down and the
            // minute still counts.
            EXPECT_EQ(character().hti.get(), static_cast<std::uint32_t>(now));
            EXPECT_EQ(character().hig.get(), minutes + 1);
            EXPECT_TRUE(game::checkWordsHold(character()));
        }
        // Takes the battle screen down and lets a frame pass, so that the next case starts with an
        // entry of its own.
        root()->removeModel(3, true, true);
        runFrames(1);
    }
}

TEST_F(BattleEnd, DeviceTimesAreComparedInSixtyFourBitsAndASentenceFitsASignedTimer) {
    handOverEnemies(2, 5);
    ASSERT_NE(enterTimed(28), nullptr);
    tick(120);
    // A last clock near the top of 32 bits, far ahead of the device: the sentence is held.
    character().hti.set(0xFFFFFFF0u);
    resealCharacter();
    tick();
    EXPECT_EQ(character().map.get(), 146);
    // The sentence is the gap between the two clocks in seconds. Here it is larger than a signed
    // 32-bit timer can hold, so it stops at 2147483647. Read as a signed 32-bit number, 0xFFFFFFF0
    // would be -16 and the last clock would seem to lie in the past.
    EXPECT_EQ(player().battleTimer.get(), std::numeric_limits<std::int32_t>::max());
}

TEST_F(BattleEnd, ADeviceTimeBeyondThirtyTwoBitsLeavesWithNothingStoredWhileOneAboveTheSignedRangeIsKept) {
    struct Case {
        std::int64_t now;
        bool leaves;
    };
    constexpr Case kCases[] = {{3'000'000'000LL, false}, {(1LL << 32) + 5, true}};
    // 3000000000 is above the signed limit of 2147483647 but still fits 32 unsigned bits, so it is
    // stored. 2^32 + 5 would be cut to 5, so the battle is left and neither the clock nor the
    // minutes change.
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.now);
        handOverEnemies(2, 5);
        ASSERT_NE(enterTimed(28), nullptr);
        tick(120);
        // One second short of the case's time, because tick moves the clock on before the battle
        // reads it.
        engine::Clock::setDeviceSeconds(c.now - 1);
        // The jump lands on another date, so the window is opened again around it; otherwise the
        // date check of the same minute block could make the battle leave.
        openDateWindow(0, 0);
        // A minute in the past, so the clock runs forward in both cases. For the second it is 2^32
        // - 55, which still fits the 32-bit field.
        character().hti.set(static_cast<std::uint32_t>(c.now - 60));
        resealCharacter();
        const std::uint32_t lastClock = character().hti.get();
        const int minutes = character().hig.get();
        tick();
        if (c.leaves) {
            EXPECT_TRUE(left());
            EXPECT_EQ(character().hti.get(), lastClock);
            EXPECT_EQ(character().hig.get(), minutes);
        } else {
            ASSERT_NE(shownBattle(), nullptr);
            EXPECT_FALSE(battle().isLeaving());
            EXPECT_EQ(character().hti.get(), static_cast<std::uint32_t>(c.now));
        }
        // In the leaving case the screen may already be gone, so it is removed only when still
        // shown.
        if (shownBattle()) root()->removeModel(3, true, true);
        runFrames(1);
        // Puts the device clock back to the fixture's time, so that the next case does not start
        // from the far date.
        engine::Clock::setDeviceSeconds(kNow);
    }
}

TEST_F(BattleEnd, AnEngineRunningFasterThanTheDeviceClockLeavesAtTheDriftCheckOfDoubleSpeed) {
    // Set before the entry, where the battle takes its speed from it; the assertion on the factor
    // confirms that double speed is on.
    player().t02.set(true);
    handOverEnemies(2, 5);
    ASSERT_NE(enterTimed(28), nullptr);
    ASSERT_EQ(battle().getSpeedFactor(), 2);
    tick(31);  // ticks as fast as scheduled, up to a check
    ASSERT_FALSE(battle().isLeaving());
    // Calls updateSecond directly, since tick would move the device clock along. Thirty such ticks
    // are tolerated, and the one after them reaches the check and finds that no device time has
    // passed.
    for (int k = 0; k < 30; ++k) battle().updateSecond(1.0f);  // the device clock stands still
    EXPECT_FALSE(battle().isLeaving()) << "the window is 30 ticks";
    battle().updateSecond(1.0f);
    EXPECT_TRUE(left());
}

TEST_F(BattleEnd, TheDateWindowIsCheckedAtTheMinuteBlockWithBothEndsAllowed) {
    struct Case {
        int lowerDays;
        int upperDays;
        bool leaves;
    };
    // Lower days come first, then upper days. {0, -1} ends the window yesterday and {-1, 0} starts
    // it tomorrow, so both leave today outside. {0, 0} is the window of one day, where today is
    // both ends at once.
    constexpr Case kCases[] = {{0, 0, false}, {0, -1, true}, {-1, 0, true}, {1, 1, false}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.lowerDays << " " << c.upperDays);
        openDateWindow(c.lowerDays, c.upperDays);
        handOverEnemies(2, 5);
        ASSERT_NE(enterTimed(28), nullptr);
        tick(120);
        // After 120 ticks even a character outside the window is still in battle; only the 121st
        // tick looks at the dates.
        EXPECT_FALSE(battle().isLeaving());
        tick();
        EXPECT_EQ(left(), c.leaves);
        if (shownBattle()) root()->removeModel(3, true, true);
        runFrames(1);
    }
}

TEST_F(BattleEnd, TimedItemsRunDownAndAnEditedTimerResetsAllFive) {
    handOverEnemies(2, 5);
    // After two ticks 3 has become 1, while 1 has stopped at 0 and not gone below it. The check
    // word is set after both timers, since it is computed from the character as it then stands.
    character().t609.set(3);
    character().t612.set(1);
    character().tck.set(game::CharacterChecks::tck(character()));
    ASSERT_NE(enterTimed(28), nullptr);
    tick(2);
    EXPECT_EQ(character().t609.get(), 1);
    EXPECT_EQ(character().t612.get(), 0);
    // The old tck no longer fits the new value. The next tick answers by clearing all five timers,
    // the untouched ones included, and by storing a check word that fits the zeros.
    character().t611.set(500);  // without a fresh tck
    tick();
    for (const int value : {character().t609.get(), character().t610.get(), character().t611.get(),
                            character().t612.get(), character().t613.get()})
        EXPECT_EQ(value, 0);
    EXPECT_EQ(character().tck.get(), game::CharacterChecks::tck(character()));
}

TEST_F(BattleEnd, TurnsRunOnTheClockAlsoOnMapsWithoutABattleTimer) {
    // Deliberate: a training map has no timer, and without turns nobody there would fight.
    struct Case {
        int map;
        bool timed;
    };
    constexpr Case kCases[] = {{20, false}, {28, true}};  // the training ground; a timed map
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.map);
        handOverEnemies(2, 5);
        ASSERT_NE(enterTimed(c.map, 600), nullptr);
        const int timer = player().battleTimer.get();
        // Both cases ask for 600 seconds, so this also shows that the entry to map 20 drops the
        // timer and the one to map 28 keeps it.
        EXPECT_EQ(timer >= 1, c.timed);
        battle().getTurnBar()->turnSeconds.set(5);
        tick(2);
        EXPECT_EQ(battle().getTurnBar()->turnSeconds.get(), 3);
        // Two ticks take the turn from 5 to 3 on both maps, while the battle timer loses 2 only
        // where there is one.
        EXPECT_EQ(player().battleTimer.get(), c.timed ? timer - 2 : timer);
        root()->removeModel(3, true, true);
        runFrames(1);
    }
}

TEST_F(BattleEnd, AnOpenQuickUsePanelShowsTheTimedItemsSecondsAsTheyRunDown) {
    handOverEnemies(2, 5);
    // 125 seconds are shown as 02:05, and two ticks later 123 as 02:03. The zero in front of the
    // seconds is part of what is checked.
    character().t609.set(125);
    character().tck.set(game::CharacterChecks::tck(character()));
    ASSERT_NE(enterTimed(28), nullptr);
    battle().menuItemEpandCallback(nullptr);
    auto* panel = dynamic_cast<game::UsingItem*>(battle().getChildByTag(10000));
    ASSERT_NE(panel, nullptr);
    const auto shown = [&] {
        for (game::ControlObject* button : panel->itemButtons())
            if (static_cast<int>(button->value1.get()) == 609)
                if (auto* label = dynamic_cast<engine::Label*>(button->getChildByTag(game::UsingItem::kSecondTag)))
                    return label->getString();
        return std::string("<none>");
    };
    EXPECT_EQ(shown(), "02:05");
    tick(2);
    EXPECT_EQ(shown(), "02:03");
}

TEST_F(BattleEnd, TheTrialTowersTimerRunningOutMovesToTheBattlefieldWithAnHour) {
    // Our tower is a scoring map (type 7); as a plain timed map its time runs out into map 36.
    game::WorldObject* tower = player().worldDefs.objectForKey(35);
    ASSERT_NE(tower, nullptr);
    // The definition carries a check over its own values, so it is computed again after the type
    // is changed and before the entry reads the map.
    tower->t.set(6);
    tower->staticCheck.set(game::getStaticCk(game::kStaticWorld, nullptr, nullptr, nullptr, nullptr, tower, nullptr));
    player().battleTimer.set(2);
    ASSERT_NE(enterBattle(35), nullptr);
    tick(2);
    EXPECT_EQ(character().map.get(), 36);
    EXPECT_EQ(player().battleTimer.get(), 3600);
}

// --- deaths and the end of a stage

TEST_F(BattleEnd, ClearingTheEnemySideEndsTheBattleOnceWithTheVictorySoundAndARacePoint) {
    handOverEnemies(2, 5);
    ASSERT_NE(enterTimed(28), nullptr);
    ASSERT_EQ(map().enemyUnits.size(), 2u);
    const int points = stat(CharacterRead::RacePoints);
    const int experience = stat(CharacterRead::Experience);
    // Opened after the entry, so the counts below hold only lines written from the first death on.
    engine::LogCapture log;
    EXPECT_FALSE(fell(firstEnemy(), firstSquadUnit()));
    EXPECT_EQ(battle().getBattleOverMark(), 0);
    EXPECT_GT(stat(CharacterRead::Experience), experience) << "the kill's experience";
    EXPECT_TRUE(fell(firstEnemy(), firstSquadUnit()));
    EXPECT_LT(battle().getBattleOverMark(), 0);
    // The two deaths log two marks: 0 while one enemy still stands, then the negative mark that
    // ends the battle.
    EXPECT_EQ(log.count("kt end = 0"), 1);
    EXPECT_EQ(log.count("kt end = " + std::to_string(battle().getBattleOverMark())), 1) << "the mark, negative";
    EXPECT_EQ(soundCount("sound/endwin.ogg"), 1);
    EXPECT_EQ(resultScreens(), 1);
    EXPECT_EQ(battle().getOpenViews().front(), game::tags::kTkRankEnd);
    EXPECT_EQ(stat(CharacterRead::RacePoints), points + 1);
    EXPECT_EQ(battle().getTurnBar()->turnSeconds.get(), 0);

    // Later ticks stop at the battle timer, and a second opening does nothing.
    const int seconds = player().battleTimer.get();
    // The timer must not run on under the result screen, or it could still run out after the
    // battle has been decided.
    tick(3);
    EXPECT_EQ(player().battleTimer.get(), seconds);
    battle().openEndgame();
    EXPECT_EQ(resultScreens(), 1);
    EXPECT_EQ(soundCount("sound/endwin.ogg"), 1);

    // Its close goes home through map 1, a city-type map.
    battle().actionDelegate(game::tags::kTkRankEnd, 0, 2078, 0);
    runFrames(2);
    const engine::Node* city = root()->getChildByTag(2);
    ASSERT_NE(city, nullptr);
    EXPECT_NE(city->getChildByTag(game::tags::kCardListHero), nullptr) << "the city reopens the view it was given";
}

TEST_F(BattleEnd, LosingTheLastSquadUnitIsADefeatWithItsOwnSound) {
    handOverEnemies(2, 5);
    ASSERT_NE(enterTimed(28), nullptr);
    engine::LogCapture log;
    // Kept to show that a defeat pays no race point, while a victory pays one.
    const int points = stat(CharacterRead::RacePoints);
    while (map().playerUnits.size() > 1) EXPECT_FALSE(fell(firstSquadUnit(), firstEnemy()));
    EXPECT_TRUE(fell(firstSquadUnit(), firstEnemy()));
    // The sign of the mark carries the outcome, positive here and negative for a victory, so a
    // test compares it with 0 and not with a fixed value.
    EXPECT_GT(battle().getBattleOverMark(), 0);
    EXPECT_EQ(log.count("kt end = " + std::to_string(battle().getBattleOverMark())), 1) << "the mark, positive";
    EXPECT_EQ(soundCount("sound/endlost.ogg"), 1);
    EXPECT_EQ(soundCount("sound/endwin.ogg"), 0);
    EXPECT_EQ(resultScreens(), 1);
    EXPECT_EQ(stat(CharacterRead::RacePoints), points);
}

TEST_F(BattleEnd, AKillWhoseChecksFailLeavesAndNothingOfTheDeathFollows) {
    handOverEnemies(1, 5);
    ASSERT_NE(enterTimed(28), nullptr);
    const int points = stat(CharacterRead::RacePoints);
    engine::LogCapture log;
    // One off is enough to break the character's check. The death entry still answers true, here
    // because the battle is being left and not because it was won: no end mark, no sound and no
    // race point follow.
    character().ck.set(character().ck.get() + 1);
    EXPECT_TRUE(fell(firstEnemy(), firstSquadUnit()));
    EXPECT_TRUE(log.contains("....Check data1...."));
    // rfind with position 0 can match only at the start of the line, so this asks that no line
    // begins with the end mark's text.
    for (const std::string& line : log.texts()) EXPECT_NE(line.rfind("kt end = ", 0), 0u) << line;
    EXPECT_EQ(soundCount("sound/endwin.ogg"), 0);
    EXPECT_EQ(stat(CharacterRead::RacePoints), points);
    runFrames(2);
    EXPECT_EQ(shownBattle(), nullptr) << "gone to character select";
}

TEST_F(BattleEnd, OnlyKillsByThePlayersSidePay) {
    handOverEnemies(3, 5);
    ASSERT_NE(enterTimed(28), nullptr);
    const int experience = stat(CharacterRead::Experience);
    // The second enemy is fetched before the first falls. It kills the first, becomes the front of
    // the list itself and then falls without a killer. The third keeps standing, so the battle
    // goes on and the mark stays 0.
    game::MonterObject* enemy = map().enemyUnits.at(1);
    fell(firstEnemy(), enemy);   // by an enemy unit
    fell(firstEnemy(), nullptr);  // without a killer
    EXPECT_EQ(stat(CharacterRead::Experience), experience);
    EXPECT_EQ(battle().getBattleOverMark(), 0);
}

TEST_F(BattleEnd, APoisonedEnemyKilledByPoisonCreditsItsPoisonerOrARandomSquadUnit) {
    handOverEnemies(2, 5);
    ASSERT_NE(enterTimed(28), nullptr);
    const int experience = stat(CharacterRead::Experience);
    game::MonterObject* enemy = firstEnemy();
    enemy->statusEffect.set(2);
    enemy->statusSeconds.set(5);
    // Ten more than the life left, so the first tick of poison kills whatever the enemy's life is.
    // Source 0 names no unit, which leaves the credit to a squad unit.
    enemy->statusDamage.set(enemy->life.get() + 10);
    enemy->statusSource.set(0);
    tick();
    EXPECT_EQ(map().enemyUnits.size(), 1u);
    EXPECT_GT(stat(CharacterRead::Experience), experience) << "a squad unit took the credit";
}

TEST_F(BattleEnd, AStunnedFigureMovesAgainWhenItsStatusRunsOut) {
    handOverEnemies(2, 5);
    ASSERT_NE(enterTimed(28), nullptr);
    game::MonterObject* enemy = firstEnemy();
    auto* figure = dynamic_cast<engine::SkeletonAnimation*>(enemy->skeletonAnimation);
    ASSERT_NE(figure, nullptr);
    // A scale other than 1 and a pause stand for the stun, so both the restored speed and the
    // resumed actions can be seen.
    figure->setTimeScale(0.25f);
    figure->pause();
    figure->runAction(engine::MoveBy::create(0.5f, {10.0f, 0.0f}));
    const engine::Vec2 before = figure->getPosition();
    enemy->statusEffect.set(3);
    // A status of one second is over after a single tick, and that tick also has to wake the
    // figure.
    enemy->statusSeconds.set(1);
    tick();
    EXPECT_EQ(enemy->statusEffect.get(), 0);
    EXPECT_FLOAT_EQ(figure->getTimeScale(), 1.0f);
    runFrames(40);
    EXPECT_NE(figure->getPosition(), before) << "its actions run again";
}

TEST_F(BattleEnd, AHeroWaitingInTheRevivalQueueComesBackOnItsOwnSide) {
    // No enemies are handed over, as this map brings its own line-up. At least two squad units are
    // needed, because the fall of the last one could end the battle before anybody is revived.
    ASSERT_NE(enterTimed(44), nullptr);
    const std::size_t squad = map().playerUnits.size();
    ASSERT_GE(squad, 2u);
    game::MonterObject* unit = firstSquadUnit();
    game::HeroObject* hero = unit->hero;
    EXPECT_FALSE(fell(unit, firstEnemy()));
    EXPECT_EQ(map().playerUnits.size(), squad - 1);
    ASSERT_EQ(map().reviveQueue.size(), 1u);
    tick(5);
    EXPECT_EQ(map().playerUnits.size(), squad);
    EXPECT_TRUE(map().reviveQueue.empty());
    // Compares the hero and not the unit, since the hero may come back under another unit object.
    bool back = false;
    for (const game::MonterObject* standing : map().playerUnits) back = back || standing->hero == hero;
    EXPECT_TRUE(back);
}

TEST_F(BattleEnd, TheScoreMapsTowerChangesSidesUnderANewKeyWithItsHero) {
    ASSERT_NE(enterTimed(42), nullptr);
    game::HeroObject* tower = game::makeHero(character(), {.type = 111, .serial = 77, .slot = 4, .level = 10});
    tower->battleRole.set(1);
    // The last argument chooses the side, true for the enemy, so the tower starts as one of the
    // squad's.
    game::MonterObject* unit = map().addMonter(nullptr, tower, false);
    ASSERT_NE(unit, nullptr);
    const int oldId = unit->unitId.get();
    EXPECT_FALSE(fell(unit, firstEnemy()));
    // The id's sign tells the side, so changing sides means a new id. The unit must then move to
    // the new key in unitsById, and both the unit and its hero must move to the enemy's lists.
    EXPECT_GT(unit->unitId.get(), 0);
    EXPECT_EQ(map().unitsById.objectForKey(oldId), nullptr) << "no stale key";
    EXPECT_EQ(map().unitsById.objectForKey(unit->unitId.get()), unit);
    EXPECT_TRUE(map().enemyUnits.contains(unit));
    EXPECT_FALSE(map().playerUnits.contains(unit));
    EXPECT_TRUE(map().enemyHeroes.contains(tower));
    EXPECT_FALSE(map().playerHeroes.contains(tower));
    // The tower was felled with life 0 and stands again with its full life on the new side.
    EXPECT_EQ(unit->life.get(), tower->stat(game::HeroStat::MaxLife).get());
}

TEST_F(BattleEnd, ClearedStagesOpenTheNextFloorOrEndTheBattleByMap) {
    struct Case {
        int map;
        int wave;
        bool ends;
        int waveAfter;
        const char* fed = "";  ///< the feed's line of the opened floor, the shown wave in it
    };
    // A row gives the map, the wave before, whether the battle ends and the wave after. Map 31
    // goes from wave 4 to 5 and ends at 5 without counting on, while map 33 ends at wave 4 and
    // still counts to 5. Map 37 neither ends nor counts.
    const Case kCases[] = {
        {31, 1, false, 2, " tầng 2"}, {31, 4, false, 5}, {31, 5, true, 5}, {33, 1, false, 2}, {33, 3, false, 4},
        {33, 4, true, 5}, {43, 1, false, 2}, {43, 2, true, 3}, {37, 1, false, 1},
        // The last-wave maps end on their wave and bring a mechanism before it.
        {29, 4, false, 5}, {29, 5, true, 5}, {38, 2, false, 3}, {38, 3, true, 3}, {55, 2, false, 3}, {55, 3, true, 3},
        // The floors shown one above the wave reached.
        {32, 11, false, 12, " cửa 13"}, {32, 12, true, 12}, {45, 4, false, 5, " khu 6"}, {45, 5, true, 5},
        // The tower's one floor, and the limit-9 maps.
        {50, 0, false, 1}, {50, 1, true, 2}, {52, 8, false, 9}, {52, 9, true, 10}, {53, 9, true, 10},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.map << " wave " << c.wave);
        ASSERT_NE(enterTimed(c.map), nullptr);
        // A copy of the list, because removeHeroEp takes units out of the map's own list while the
        // loop runs.
        const engine::RefVector<game::MonterObject> standing = map().enemyUnits;
        for (game::MonterObject* unit : standing) map().removeHeroEp(unit, true);
        // Set after the entry and right before the check, so the wave is the case's own and not
        // one the entry has set up.
        player().mapRound.set(static_cast<unsigned>(c.wave));
        EXPECT_EQ(battle().checkEndWin(), c.ends);
        EXPECT_EQ(static_cast<int>(player().mapRound.get()), c.waveAfter);
        if (*c.fed) {
            EXPECT_NE(feedText().find(c.fed), std::string::npos) << feedText();
        }
        root()->removeModel(3, true, true);
        runFrames(1);
    }
}

TEST_F(BattleEnd, TheDesertArenasLevelBonusComesFromTheConfigFileAndAVictoryStoresItRaised) {
    // The desert's line-up, on the same draws, with the bonus a config file held at the start.
    setStat(11, 150);  // AI heroes never stand above the character
    // Saves the bonus, sets it to 0 in memory and reads it back, so the levels can only come from
    // the file. The seed is set again for each call, so both line-ups use the same draws and
    // differ by the bonus alone.
    const auto desertLevels = [&](int storedBonus) {
        player().fix39.set(storedBonus);
        EXPECT_TRUE(game::ConfigStore::saveConfig(player()));
        player().fix39.set(0);
        game::ConfigStore::readConfig(player(), engine::Clock::deviceSeconds());  // the next session's loader
        engine::Random::seed(23);
        player().mapRound.set(1);
        std::vector<int> levels;
        // An entry that fails gives an empty list, which the assertions on the sizes catch.
        if (!enterTimed(39)) return levels;
        for (game::MonterObject* unit : map().enemyUnits)
            levels.push_back(game::GuardedReads(battle(), &character()).hero(game::HeroRead::Level, unit->hero));
        return levels;
    };
    const std::vector<int> plain = desertLevels(0);
    root()->removeModel(3, true, true);
    runFrames(1);
    const std::vector<int> raised = desertLevels(30);
    ASSERT_FALSE(plain.empty());
    ASSERT_EQ(raised.size(), plain.size());
    for (std::size_t k = 0; k < plain.size(); ++k) EXPECT_EQ(raised[k], plain[k] + 30) << "enemy " << k;

    // The last round cleared: the victory raises the bonus and saves the config file.
    const engine::RefVector<game::MonterObject> standing = map().enemyUnits;
    for (game::MonterObject* unit : standing) map().removeHeroEp(unit, true);
    // With round 5 cleared the victory adds 5 to the 30 loaded before, giving 35. The field is
    // then set to 0 and loaded again, to tell the saved value from the one in memory.
    player().mapRound.set(5);
    EXPECT_TRUE(battle().checkEndWin());
    EXPECT_EQ(player().fix39.get(), 35);
    player().fix39.set(0);
    game::ConfigStore::readConfig(player(), engine::Clock::deviceSeconds());
    EXPECT_EQ(player().fix39.get(), 35) << "the file holds the raised bonus";
}

TEST_F(BattleEnd, TwoVictoriesOnAPlainMapCountTwoAndLeaveTheConquestWhereItWas) {
    game::WorldObject& stream = *player().worldDefs.objectForKey(20);  // the training ground: type 3, order 0
    ASSERT_TRUE(stream.countsVictories());
    // Puts the conquest exactly at this map's order, the place from which a further victory here
    // could move it on.
    character().maps.set(stream.z.get());
    resealCharacter();
    for (int victory = 1; victory <= 2; ++victory) {
        SCOPED_TRACE(victory);
        ASSERT_NE(enterBattle(20), nullptr);  // its line-up runs at the entry
        game::HeroObject* hero = game::makeHero(character(), {.type = 1, .serial = 90, .slot = 1, .level = 5});
        hero->battleRole.set(1);
        EXPECT_TRUE(fell(map().addMonter(nullptr, hero, true), firstSquadUnit()));
        EXPECT_EQ(resultScreens(), 1);
        // The countdown field counts upwards here, 1 after the first victory and 2 after the
        // second, and keeps its value between the two battles.
        EXPECT_EQ(stream.countdown.get(), victory);
        root()->removeModel(3, true, true);
        runFrames(1);
    }
    EXPECT_EQ(character().maps.get(), stream.z.get()) << "the third victory moves the conquest on, not the second";
    EXPECT_TRUE(game::checkWordsHold(character()));
}

TEST_F(BattleEnd, AReflectionKillOnAScoringMapScoresForTheDefender) {
    handOverEnemies(2, 5);
    ASSERT_NE(enterTimed(31), nullptr);  // type 7
    game::MonterObject* defender = firstSquadUnit();
    game::MonterObject* attacker = firstEnemy();
    ASSERT_TRUE(defender && attacker);
    // With one point of life left, any reflected damage fells the attacker.
    attacker->life.set(1);
    const int score = defender->score.get();
    const int kills = defender->resultCounters[1].get();
    // Reflected (0.7 is above the odds), then the spread's draw.
    engine::Random::script({static_cast<int>(0.7f * 2147483648.0f), 0});
    EXPECT_TRUE(battle().checkPhandon(defender->unitId.get(), attacker->unitId.get(), 10000, 7, true));
    EXPECT_EQ(map().enemyUnits.size(), 1u) << "the attacker fell";
    EXPECT_EQ(defender->score.get(), score + 15);
    EXPECT_EQ(defender->resultCounters[1].get(), kills + 1);
}

TEST_F(BattleEnd, TheTournamentBracketIsLeftAloneWhenShorterThanItsHundredAndTwentyEntries) {
    ASSERT_NE(enterTimed(28), nullptr);
    player().mapRound.set(1);
    // One hundred entries are fewer than the bracket needs, so the update must not touch them.
    // With 120 entries, those from 80 to 84 turn from 1 to 2 and the round goes from 1 to 2.
    player().mapParams.assign(100, 1);
    battle().updateMap30(true);
    EXPECT_EQ(player().mapParams, std::vector<std::int32_t>(100, 1));
    player().mapParams.assign(120, 1);
    battle().updateMap30(true);
    for (int k = 80; k < 85; ++k) EXPECT_EQ(player().mapParams[static_cast<std::size_t>(k)], 2);
    EXPECT_EQ(player().mapRound.get(), 2u);
}

TEST_F(BattleEnd, OnTheTowerMapTheOwnTowersFallCostsScoreAndTheEnemysWinsWithoutAResultScreen) {
    struct Case {
        bool ownTower;
        int scoreBefore;
        int least;
        int most;
        bool won;
    };
    // Losing the own tower takes the score from 20 to 0 and not below. Felling the enemy's adds 25
    // to 35 to the same 20, hence the range from 45 to 55.
    constexpr Case kCases[] = {{true, 20, 0, 0, false}, {false, 20, 45, 55, true}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.ownTower);
        ASSERT_NE(enterTimed(54), nullptr);
        character().tlsc.set(c.scoreBefore);
        resealCharacter();
        game::HeroObject* tower = game::makeHero(character(), {.type = 111, .serial = 78, .slot = 6, .level = 10});
        tower->battleRole.set(1);
        game::MonterObject* unit = map().addMonter(nullptr, tower, !c.ownTower);
        ASSERT_NE(unit, nullptr);
        // True in both cases, so the tower's fall stops the battle whichever side it stood on; the
        // mark's sign then tells which side won.
        EXPECT_TRUE(fell(unit, nullptr));
        EXPECT_GE(character().tlsc.get(), c.least);
        EXPECT_LE(character().tlsc.get(), c.most);
        EXPECT_EQ(battle().getBattleOverMark() < 0, c.won);
        EXPECT_EQ(resultScreens(), 0);
        EXPECT_TRUE(game::checkWordsHold(character()));
        root()->removeModel(3, true, true);
        runFrames(1);
    }
}

TEST(DropTables, TheTimedBossOfALevelNinetyMapGivesByItsRoll) {
    struct Case {
        int level;
        float w;
        int item;
    };
    // The same roll means different things by level: 0.605 and 0.62 lie on either side of a border
    // in the level 90 table and give 552 and 615. The level 60 table is read with rolls of its
    // own.
    constexpr Case kCases[] = {{90, 0.605f, 552}, {90, 0.62f, 615}, {90, 0.03f, 673}, {60, 0.25f, 212}, {60, 0.9f, 615}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.w);
        EXPECT_EQ(game::DropTables::pick(game::DropTables::timedBoss(c.level), c.w), c.item);
    }
    // An item of 0 means that the roll gives nothing, so callers have to expect it as a normal
    // result.
    EXPECT_EQ(game::DropTables::pick(game::DropTables::elite(), 0.5f), 0) << "table A gives nothing above 0.31";
    EXPECT_TRUE(game::DropTables::boss(129, 60, 50, 3).empty()) << "type 129 drops only on map 43";
}

}  // namespace
