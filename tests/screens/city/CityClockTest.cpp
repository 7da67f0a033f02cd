// The city's one-second clock, driven by the engine's scheduler on the injected device
// clock: one frame of one second is one tick.
#include <algorithm>
#include <ctime>
#include <deque>
#include <limits>
#include <string>
#include <vector>

#include "core/AppObject.h"
#include "core/CharacterChecks.h"
#include "core/ControlChatPlay.h"
#include "core/DateWindow.h"
#include "core/GameConstants.h"
#include "core/GuardedCalls.h"
#include "core/ListApp.h"
#include "core/WorldObject.h"
#include "engine/Label.h"
#include "engine/Random.h"
#include "screens/city/CityClockViews.h"
#include "screens/city/CityFixture.h"
#include "views/PlaceholderView.h"

namespace {

using citytest::CityFixture;

// Tick, counted from entering the city, on which the first minute block runs. Block n falls on
// tick 121 + (n - 1) * 61, so block 2 is on 182 and block 3 on 243. A tick also moves the device
// clock one second, so the tests use these numbers as seconds too.
constexpr int kFirstBlockTick = 121;
constexpr int kBlockTicks = 61;
constexpr std::int64_t kTolerance = game::constants::kDeviceClockTolerance;

/// Seconds since 1970 of a local date and time, as the device clock reads it.
std::int64_t localSeconds(int year, int month, int day, int hour, int minute = 0) {
    std::tm parts{};
    // std::tm counts years from 1900 and months from 0, so June 2026 goes in as 126 and 5.
    parts.tm_year = year - 1900;
    parts.tm_mon = month - 1;
    parts.tm_mday = day;
    parts.tm_hour = hour;
    parts.tm_min = minute;
    // With -1, mktime works out itself whether daylight saving applies. The 0 left by the
    // initialiser would claim standard time and shift summer dates by an hour in zones that have
    // it.
    parts.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&parts));
}

/// A draw of the random seam that gives this fraction of 2^31.
int draw(double fraction) { return static_cast<int>(fraction * 2147483648.0); }

// Shared steps of the clock tests: place the device clock, give a character, enter the city, run
// ticks, then look at what the clock changed or whether the city is still shown. The character,
// the date window and the maps carry check words. Code that changes a guarded value must recompute
// its word as well, or the clock reacts to the mismatch instead of the value under test.
class CityClockRun : public CityFixture {
protected:
    /// Ticks of the clock: frames of one second.
    void ticks(int count) { runFrames(count, 1.0f); }
    // A failed check takes the player out of the city, which the tests see as shownCity() turning
    // null.
    bool inCity() const { return shownCity() != nullptr; }

    /// The city entered at `start` by a character last seen then.
    game::city* enterAt(std::int64_t start, int level = 25) {
        // The clock is placed before the character and the city are made, so that both start from
        // the same second.
        engine::Clock::setDeviceSeconds(start);
        giveCharacter(level);
        return enterCity();
    }
    /// Back to a city-less root, so a table row can enter again.
    void leaveEverything() {
        // A table row may end in the city or at character select (tag 10), so both removals run
        // whichever of the two is up.
        root()->removeModel(2, true, true);
        root()->removeModel(10, true, true);
        runFrames(1);
    }

    // Stores both ends of the allowed dates with matching check words. The upper word depends on
    // the upper date alone, the lower word on both dates, so changing the upper date means
    // recomputing both words.
    void setWindow(game::CalendarDate lower, game::CalendarDate upper) {
        player().y.set(upper.year);
        player().m.set(upper.month);
        player().d.set(upper.day);
        player().cky.set(game::DateWindow::upperCheck(upper));
        player().y2.set(lower.year);
        player().m2.set(lower.month);
        player().d2.set(lower.day);
        player().cky2.set(game::DateWindow::lowerCheck(lower, upper));
    }
    /// A window around the local date of `seconds`, a month each way.
    void setWindowAround(std::int64_t seconds) {
        const engine::LocalDate date = engine::Clock::localDateOf(seconds);
        // For a date in 2026 this gives 1 January 2025 to 31 December 2027: at least a year on
        // either side, so no run in these tests can reach an end of the window by itself.
        setWindow({date.year - 1, 1, 1}, {date.year + 1, 12, 31});
    }

    // Text of the chat feed's rows in list order. A row without an engine::Label at the first
    // label tag is skipped, so sizes count text lines only. The city must be shown, since its
    // pointer is used unchecked.
    std::vector<std::string> feedLines() const {
        std::vector<std::string> lines;
        for (game::AppObject* row : shownCity()->getFeed()->getList()->getRows())
            if (const auto* label =
                    dynamic_cast<const engine::Label*>(row->getChildByTag(game::ControlChatPlay::kFirstLabelTag)))
                lines.push_back(label->getString());
        return lines;
    }
    /// Every timed map shut for a long while, so a test opens only the ones it means to.
    void shutTimedMaps() {
        for (const auto& [id, world] : player().worldDefs) {
            // 1000 minutes outlast every test that calls this; the longest of them runs eleven
            // blocks. The check word is recomputed after the countdown changes, because a map
            // whose word does not fit is passed over by the clock.
            world->countdown.set(1000);
            world->progressCheck.set(game::getWorldCk(world));
        }
    }
    game::WorldObject* world(int id) const { return player().worldDefs.objectForKey(id); }
    // Sets a map's minutes and reseals it, so the clock accepts the new value. A test that wants a
    // broken map writes the cells directly instead.
    void setCountdown(int id, int minutes) {
        world(id)->countdown.set(minutes);
        world(id)->progressCheck.set(game::getWorldCk(world(id)));
    }
};

// Turning the clock back has no effect until the next check. In the row {15, 2, 16} the clock has
// gained 16 - 2 = 14 s at tick 16, one short of 15, and the city is left. In {20, 2, 32} the check
// at 16 passes and the one at 32 again sees 14 s.
TEST_F(CityClockRun, ChecksTheWallClockEverySixteenthTick) {
    struct Case {
        int ticksBefore;  // ticks run before the device clock is turned back
        int stepBack;     // seconds
        int leavesAtTick;
    };
    // The clock must move 15 s over 16 ticks; after a check the count starts again.
    constexpr Case kCases[] = {{0, 5, 16}, {15, 2, 16}, {16, 5, 32}, {20, 2, 32}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.ticksBefore << " ticks, back " << c.stepBack << " s");
        enterAt(kNow);
        ticks(c.ticksBefore);
        engine::Clock::setDeviceSeconds(engine::Clock::deviceSeconds() - c.stepBack);
        // Stops one tick short of the check, to show that the step back alone does not end the
        // visit. For {20, 2, 32} this runs 11 ticks, up to tick 31.
        ticks(c.leavesAtTick - c.ticksBefore - 1);
        ASSERT_TRUE(inCity());
        ticks(1);
        EXPECT_FALSE(inCity());
        EXPECT_NE(root()->getChildByTag(10), nullptr) << "character select";
        leaveEverything();
    }
}

TEST_F(CityClockRun, AClockThatKeepsTimeStaysThroughTheWallClockChecks) {
    game::city* city = enterAt(kNow);
    ticks(16);
    EXPECT_EQ(city->getClock().getTickCounter(), 0);
    // A second lost still leaves 15 s over the next 16 ticks.
    engine::Clock::setDeviceSeconds(engine::Clock::deviceSeconds() - 1);
    // Covers three more checks, at ticks 32, 48 and 64. The first sees exactly 15 s, the least
    // that passes, and the other two see a full 16. Tick 64 is still well before the first minute
    // block.
    ticks(48);
    ASSERT_TRUE(inCity());
    EXPECT_EQ(city->getClock().getTickCounter(), 0);
}

// Each block adds one to the minutes played and to the clock's own minute counter. The steps stand
// on either side of each block, so a block that came a tick early or late would fail.
TEST_F(CityClockRun, RunsTheFirstMinuteBlockAtTick121AndThenEvery61) {
    struct Step {
        int tick;
        int blocks;
    };
    constexpr Step kSteps[] = {{120, 0}, {121, 1}, {181, 1}, {182, 2}, {242, 2}, {243, 3}};
    game::city* city = enterAt(kNow);
    const int playedBefore = character().hig.get();
    int tick = 0;
    for (const Step& step : kSteps) {
        SCOPED_TRACE(step.tick);
        // Step ticks count from entry, so only the difference from the last step is run: 120, 1,
        // 60, 1, 60, 1.
        ticks(step.tick - tick);
        tick = step.tick;
        ASSERT_TRUE(inCity());
        EXPECT_EQ(character().hig.get() - playedBefore, step.blocks);
        EXPECT_EQ(city->getClock().getMinuteCounter(), step.blocks);
    }
    EXPECT_EQ(character().hti.get(), static_cast<std::uint32_t>(kNow + 243)) << "last seen at the latest block";
    // The blocks changed guarded character values, so this passes only if they also brought the
    // check words up to date.
    EXPECT_TRUE(game::GuardedReads(*city, &character()).characterChecks());
}

// The rows outside the window include dates whose day or month alone would look acceptable. 31
// December 2025 has a later month and day than the lower end, and 1 January 2027 has an earlier
// month and day than the upper end, so the year has to be compared first.
TEST_F(CityClockRun, LeavesWhenTheLocalDateFallsOutsideTheStoredWindow) {
    struct Case {
        int year;
        int month;
        int day;
        bool stays;
    };
    // The window runs from 10 to 15 June 2026, both days included.
    constexpr Case kCases[] = {
        {2026, 6, 10, true},   {2026, 6, 15, true},  {2026, 6, 12, true},  {2026, 6, 9, false},
        {2026, 6, 16, false},  {2026, 7, 1, false},  {2026, 5, 31, false}, {2027, 1, 1, false},
        {2025, 12, 31, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.year << "-" << c.month << "-" << c.day);
        // Entering 121 s before noon makes the clock read 12:00 on the row's date when the first
        // block runs, far from midnight on either side.
        enterAt(localSeconds(c.year, c.month, c.day, 12) - kFirstBlockTick);
        // Set after entry, so the date is judged by the minute block. The city is therefore still
        // shown at tick 120 even for a date outside the window.
        setWindow({2026, 6, 10}, {2026, 6, 15});
        ticks(kFirstBlockTick - 1);
        ASSERT_TRUE(inCity());
        ticks(1);
        EXPECT_EQ(inCity(), c.stays);
        leaveEverything();
    }
}

TEST_F(CityClockRun, LeavesWhenAWindowCheckWordDisagrees) {
    for (const bool upper : {true, false}) {
        SCOPED_TRACE(upper ? "upper date" : "lower date");
        enterAt(kNow);
        setWindowAround(kNow);
        game::UIntCell& word = upper ? player().cky : player().cky2;
        // The dates themselves fit, so the word that is off by one can be the only reason for
        // leaving.
        word.set(word.get() + 1);
        ticks(kFirstBlockTick);
        EXPECT_FALSE(inCity());
        leaveEverything();
    }
}

TEST_F(CityClockRun, ADeviceClockBehindTheLastSeenTimeSendsTheCharacterToPrisonForTwiceTheStep) {
    struct Case {
        std::int64_t lastSeen;  // hti, against the entry time kNow
        bool prison;
        // Twice the seconds the clock is behind, read only in rows that end in prison. With hti
        // three hours after kNow the step at the first block is 10800 - 121 = 10679 s, which gives
        // 21358.
        std::int32_t battleTimer;
    };
    // By the first block the device clock has moved 121 s on from kNow; hti is set after
    // entry, so only the block judges it. 30 s or more behind is punished.
    static_assert(kTolerance == 30);
    const Case kCases[] = {
        {kNow + kFirstBlockTick + 29, false, 0},
        {kNow + kFirstBlockTick + 30, true, 60},
        {kNow + 3 * 3600, true, 2 * (3 * 3600 - kFirstBlockTick)},
        // A server support code gives 2,000,000 s of prison; a step that large still counts.
        {kNow + 1'000'000 + kFirstBlockTick, true, 2'000'000},
        // A damaged far-future value: the timer is held to what it can count.
        {4'000'000'000LL, true, std::numeric_limits<std::int32_t>::max() - 1},
        // A damaged tiny value no longer wraps below zero into a prison sentence.
        {5, false, 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.lastSeen);
        engine::Clock::setDeviceSeconds(kNow);
        giveCharacter(25);
        setWindowAround(kNow);
        game::city* city = enterCity();
        ASSERT_NE(city, nullptr);
        character().hti.set(static_cast<std::uint32_t>(c.lastSeen));
        // Without new check words the changed hti would fail the character check, and the block
        // would not get as far as judging the time.
        resealCharacter();
        ticks(kFirstBlockTick);
        // The block only prepares the journey: map and timer are already set while the city is
        // still shown, and the change of screen comes on the next tick.
        ASSERT_TRUE(inCity());
        EXPECT_EQ(city->isTravelPending(), c.prison);
        if (c.prison) {
            EXPECT_EQ(city->getWorld()->i.get(), 146);
            EXPECT_EQ(character().map.get(), 146);
            EXPECT_EQ(player().battleTimer.get(), c.battleTimer);
            EXPECT_EQ(character().hti.get(), static_cast<std::uint32_t>(c.lastSeen)) << "hti is kept";
            ticks(1);
            EXPECT_FALSE(inCity());
            EXPECT_NE(root()->getChildByTag(3), nullptr) << "the battle screen on the prison map";
        } else {
            EXPECT_EQ(character().hti.get(), static_cast<std::uint32_t>(kNow + kFirstBlockTick)) << "takes the clock";
            EXPECT_EQ(city->getWorld()->i.get(), 1);
        }
        // Prison rows end on the battle screen, tag 3, which leaveEverything does not remove.
        root()->removeModel(3, true, true);
        leaveEverything();
    }
}

TEST_F(CityClockRun, LeavesRatherThanStoreADeviceClockBeyondThirtyTwoBits) {
    // One more than an unsigned 32-bit cell can hold. The shift needs the 64-bit operand, as
    // shifting a 32-bit 1 by 32 is undefined.
    const std::int64_t late = std::int64_t{1} << 32;
    engine::Clock::setDeviceSeconds(late);
    giveCharacter(25);
    // The last seen time still fits in 32 bits and lies 1000 s before the clock, so the clock is
    // not behind and the prison rule does not apply. Cut to 32 bits, the clock would read 121 at
    // the first block.
    character().hti.set(static_cast<std::uint32_t>(late - 1000));
    resealCharacter();
    setWindowAround(late);
    enterCity();
    const int played = character().hig.get();
    ticks(kFirstBlockTick);
    EXPECT_FALSE(inCity());
    EXPECT_EQ(character().hig.get(), played) << "nothing changed before leaving";
    // The stored word still matches the character, so leaving did not disturb its seal either.
    EXPECT_EQ(character().ck.get(), static_cast<std::uint32_t>(game::getData2Ck(&character())));
}

// Minutes played stop at 2,000,000,000. The video timer runs only from level 90, as the rows for
// 89 and 90 show, and the mission timer runs at any of these levels. Both timers stay at 0 once
// there; the unsigned video timer would otherwise wrap to a huge number.
TEST_F(CityClockRun, CountsPlayMinutesVideoAndMissionTimersWithinTheirCaps) {
    struct Case {
        int level;
        int played;
        unsigned video;
        int mission;
        int playedAfter;
        unsigned videoAfter;
        int missionAfter;
    };
    constexpr Case kCases[] = {
        {25, 10, 5, 2, 11, 5, 1},
        {89, 10, 5, 0, 11, 5, 0},
        {90, 1'999'999'999, 5, 1, 2'000'000'000, 4, 0},
        {95, 2'000'000'000, 0, 0, 2'000'000'000, 0, 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.level);
        engine::Clock::setDeviceSeconds(kNow);
        giveCharacter(c.level);
        character().hig.set(c.played);
        character().timevideo.set(c.video);
        character().stc.set(c.mission);
        resealCharacter();
        setWindowAround(kNow);
        enterCity();
        ticks(kFirstBlockTick);
        ASSERT_TRUE(inCity());
        EXPECT_EQ(character().hig.get(), c.playedAfter);
        EXPECT_EQ(character().timevideo.get(), c.videoAfter);
        EXPECT_EQ(character().stc.get(), c.missionAfter);
        leaveEverything();
    }
}

TEST_F(CityClockRun, OpensTheGuideOnceAfter180Minutes) {
    game::city* city = enterAt(localSeconds(2026, 5, 28, 6));
    setWindowAround(engine::Clock::deviceSeconds());
    // Block 180 falls on tick 121 + 179 * 61 = 11040, which is 3 h 4 min after entry. Starting at
    // 6:00, the whole test ends shortly after 9:07 on the same day.
    const int guideTick = kFirstBlockTick + 179 * kBlockTicks;
    ticks(guideTick - 1);
    ASSERT_TRUE(inCity());
    EXPECT_EQ(city->getClock().getMinuteCounter(), 179);
    EXPECT_TRUE(city->getOpenViews().empty());
    ticks(1);
    EXPECT_EQ(city->getOpenViews().tags(), std::vector<int>{2028});
    ASSERT_NE(city->getChildByTag(2028), nullptr);
    EXPECT_EQ(city->getChildByTag(2028)->getDescription(), "GuideView");

    // Closes the guide the way its own answer would reach the city. The three blocks that follow
    // show that the minute count going past 180 does not bring it back.
    city->actionDelegate(2028, 0, 0, 0);
    ticks(3 * kBlockTicks);
    EXPECT_EQ(city->getClock().getMinuteCounter(), 183);
    EXPECT_TRUE(city->getOpenViews().empty()) << "the guide comes once a visit";
}

TEST_F(CityClockRun, TimedMapsCountDownAndAnOpenOneIsAnnouncedAtMostOncePerMinute) {
    // At level 25 the timed maps 29 and 33 may open; the others need more.
    game::city* city = enterAt(kNow, 25);
    setWindowAround(kNow);
    shutTimedMaps();
    setCountdown(29, 2);
    setCountdown(33, 0);
    const std::string first = "[HT]" + world(33)->name.str();
    const std::string second = "[HT]" + world(29)->name.str();

    // Block 1: map 29 counts down; map 33 is open and its draw succeeds.
    engine::Random::script({draw(0.1)});
    const long drawsBefore = engine::Random::drawCount();
    ticks(kFirstBlockTick);
    EXPECT_EQ(world(29)->countdown.get(), 1);
    EXPECT_EQ(world(29)->progressCheck.get(), game::getWorldCk(world(29)));
    // One draw for the whole block: map 29, still counting, and the shut maps do not use the
    // random source.
    EXPECT_EQ(engine::Random::drawCount() - drawsBefore, 1);
    std::vector<std::string> lines = feedLines();
    // The feed may already hold other lines, so only the last two are compared: the map's name,
    // then the word that it is open.
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2], first);
    EXPECT_EQ(lines.back(), "đã mở");

    // Blocks 2 and 3: map 29 reaches 0, then both are open; the first success ends the draws.
    engine::Random::script({draw(0.9), draw(0.1), draw(0.1)});
    // In block 2 map 33 draws 0.9 and stays silent while map 29 goes from 1 to 0. In block 3 map
    // 29 draws 0.1 and is announced. The last scripted 0.1 is left over: if map 33 also drew in
    // block 3 it would be announced again, and the count below would be 3.
    ticks(2 * kBlockTicks);
    EXPECT_EQ(world(29)->countdown.get(), 0);
    lines = feedLines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "đã mở"), 2) << "one in block 1, one in block 3";
    EXPECT_EQ(std::count(lines.begin(), lines.end(), second), 1) << "map 29 drew after map 33 failed";
    EXPECT_EQ(std::count(lines.begin(), lines.end(), first), 1);
    ASSERT_TRUE(inCity());
    EXPECT_EQ(city->getClock().getMinuteCounter(), 3);
}

TEST_F(CityClockRun, AMapWhoseProgressCheckFailsIsNeitherCountedNorAnnounced) {
    enterAt(kNow, 25);
    setWindowAround(kNow);
    shutTimedMaps();
    setCountdown(29, 5);
    // Off by one after setCountdown sealed it, so a countdown that would otherwise go to 4 has to
    // stay at 5.
    world(29)->progressCheck.set(world(29)->progressCheck.get() + 1);
    world(33)->countdown.set(0);  // open, but its check word no longer fits
    const long drawsBefore = engine::Random::drawCount();
    ticks(kFirstBlockTick);
    EXPECT_EQ(world(29)->countdown.get(), 5);
    EXPECT_EQ(engine::Random::drawCount(), drawsBefore) << "nothing announced, nothing drawn";
}

TEST_F(CityClockRun, DropsTheHintLinesOnlyAtTheBossHours) {
    struct Case {
        int hour;
        int minute;
        bool hint;
    };
    constexpr Case kCases[] = {{14, 5, true}, {15, 0, false}, {10, 30, true}, {9, 59, false}};
    // The hint countdown starts at 10: the eleventh block checks the hour.
    const int hintTick = kFirstBlockTick + 10 * kBlockTicks;
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.hour << ":" << c.minute);
        const std::int64_t at = localSeconds(2026, 5, 28, c.hour, c.minute);
        // Entering 731 s early puts the eleventh block on the row's exact hour and minute.
        game::city* city = enterAt(at - hintTick);
        setWindowAround(at);
        // An open map could add its own announcement to the feed and upset the line counts below.
        shutTimedMaps();
        ticks(hintTick - 1);
        ASSERT_EQ(city->getClock().getHintCountdown(), 0);
        const std::size_t before = feedLines().size();
        ticks(1);
        const std::vector<std::string> lines = feedLines();
        if (c.hint) {
            // The feed keeps at most kMaxLines lines, so two new ones do not always make it two
            // longer.
            ASSERT_EQ(lines.size(), std::min<std::size_t>(before + 2, game::ControlChatPlay::kMaxLines));
            EXPECT_EQ(lines[lines.size() - 2], root()->getText(323));
            EXPECT_EQ(lines.back(), root()->getText(283));
        } else {
            EXPECT_EQ(lines.size(), before);
        }
        // The countdown starts again at 2 to 4 blocks whether or not the hint was shown.
        EXPECT_GE(city->getClock().getHintCountdown(), 2);
        EXPECT_LE(city->getClock().getHintCountdown(), 4);
        leaveEverything();
    }
}

TEST_F(CityClockRun, BuffTimersCountDownOnlyWhileTheirCheckWordFits) {
    for (const bool fits : {true, false}) {
        SCOPED_TRACE(fits ? "check word fits" : "check word off");
        enterAt(kNow);
        game::CharObject& c = character();
        c.t609.set(3);
        c.t610.set(0);
        c.t611.set(1);
        c.t613.set(10);
        // Computed after the four timers are written, because the word covers them. Adding 1 makes
        // the second round's word wrong.
        c.tck.set(game::CharacterChecks::tck(c) + (fits ? 0u : 1u));
        ticks(2);
        EXPECT_EQ(c.t609.get(), fits ? 1 : 3);
        EXPECT_EQ(c.t610.get(), 0);
        EXPECT_EQ(c.t611.get(), fits ? 0 : 1);
        EXPECT_EQ(c.t613.get(), fits ? 8 : 10);
        // The clock reseals the timers it lowers, but it does not repair a word that was already
        // wrong.
        EXPECT_EQ(c.tck.get() == game::CharacterChecks::tck(c), fits);
        leaveEverything();
    }
}

/// A stand-in for the popups the clock drives, counting what it is asked.
class ClockedPopup : public game::PlaceholderView,
                     public game::SummonClockView,
                     public game::QuickUseClockView,
                     public game::ProgressClockView {
public:
    // The popup is autoreleased, so it has to be added to a parent soon, as standIn does, to stay
    // alive.
    static ClockedPopup* create(int tag, int ticksLeft) {
        auto* popup = engine::createAutoreleased<ClockedPopup>();
        popup->setTag(tag);
        popup->ticks_ = ticksLeft;
        return popup;
    }
    void updateTime() override { ++timeUpdates; }
    void updateSecond() override { ++secondUpdates; }
    int getTickCount() const override { return ticks_; }
    void setTickCount(int ticks) override { ticks_ = ticks; }
    void endProgress() override { ++ends; }

    int timeUpdates = 0;
    int secondUpdates = 0;
    int ends = 0;

private:
    int ticks_ = 0;
};

/// Puts the stand-in where the city's own least popup of that tag stands.
ClockedPopup* standIn(game::city* city, int tag, int ticksLeft = 0) {
    const int z = city->getChildByTag(tag)->getLocalZOrder();
    city->removeChildByTag(tag, true);
    ClockedPopup* popup = ClockedPopup::create(tag, ticksLeft);
    city->addChild(popup, z, tag);
    return popup;
}

TEST_F(CityClockRun, TheSummonPopupsClockTicksOnlyWhileItIsTheOnlyOpenView) {
    game::city* city = enterAt(kNow);
    city->menuSummondCallback(nullptr);
    ClockedPopup* summon = standIn(city, 2098);
    ticks(3);
    EXPECT_EQ(summon->timeUpdates, 3);
    city->viewUsingItem(1, 200);  // beside it, not listed
    ticks(1);
    EXPECT_EQ(summon->timeUpdates, 4);
}

TEST_F(CityClockRun, TheQuickUsePanelIsRefreshedOnlyWhenABuffTimerWentDown) {
    game::city* city = enterAt(kNow);
    city->viewUsingItem(1, 200);
    ClockedPopup* panel = standIn(city, 10000);
    ticks(2);
    EXPECT_EQ(panel->secondUpdates, 0) << "every timer at 0";
    character().t612.set(2);
    // Buff timers run only while this word fits, so the new value needs a new word.
    character().tck.set(game::CharacterChecks::tck(character()));
    // The timer goes 2, 1, 0 in the first two ticks, each refreshing the panel; the last two ticks
    // find nothing to lower.
    ticks(4);
    EXPECT_EQ(panel->secondUpdates, 2);
}

TEST_F(CityClockRun, TheProgressBarEndsOnItsFifthTick) {
    game::city* city = enterAt(kNow);
    city->viewProgressOpen(1, 0, 0);
    ClockedPopup* bar = standIn(city, 10000, 5);
    ticks(4);
    EXPECT_EQ(bar->getTickCount(), 1);
    EXPECT_EQ(bar->ends, 0);
    ticks(3);
    EXPECT_EQ(bar->getTickCount(), 0);
    EXPECT_EQ(bar->ends, 1);
}

TEST_F(CityClockRun, TheGiftCodeCooldownRunsDownToZero) {
    enterAt(kNow);
    player().giftCodeCooldown.set(3);
    ticks(2);
    EXPECT_EQ(player().giftCodeCooldown.get(), 1u);
    // Four ticks more than the cooldown needs: the cell is unsigned and must stop at 0 rather than
    // wrap.
    ticks(5);
    EXPECT_EQ(player().giftCodeCooldown.get(), 0u);
}

TEST_F(CityClockRun, AFailedLevelCheckEndsTheMinutesTickSilently) {
    game::city* city = enterAt(kNow);
    setWindowAround(kNow);
    character().lv.set(character().lv.get() + 1);  // the level no longer unscrambles
    // The rest of the character is sealed again, so the level is the only check left to fail.
    resealCharacter();
    player().giftCodeCooldown.set(500);
    ticks(kFirstBlockTick);
    ASSERT_TRUE(inCity());
    EXPECT_EQ(city->getClock().getMinuteCounter(), 1);
    // The 120 ticks before the block lower the cooldown to 380. The block's tick counts its
    // minute, then stops at the level check before reaching the cooldown.
    EXPECT_EQ(player().giftCodeCooldown.get(), 500u - (kFirstBlockTick - 1)) << "the block's own tick counts nothing";
}

}  // namespace
