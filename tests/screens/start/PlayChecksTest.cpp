// Play's checks on character select: the refusal table, the date window, the save
// reminder and the lock state.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/GuardedAccess.h"
#include "core/SaveFileNames.h"
#include "screens/start/PlayChecks.h"
#include "screens/start/PlayCounter.h"
#include "screens/start/StartFixture.h"

namespace {

using game::CalendarDate;
using game::PlayChecks;
using game::PlayOutcome;
using Kind = PlayOutcome::Kind;

// Presses Play through PlayChecks on a character the fixture has made playable, mostly after
// changing one thing, and compares the outcome with what is left on the player, in the record and
// on disk. Tests that loop over a table call restart for each row. PlayChecks is built anew for a
// press, so what one press leaves for the next sits in the session, the player and the files. An
// edit to a record cell is normally followed by refreshWords, or the press could stop at the
// record's check words before it reaches the check under test.
constexpr CalendarDate kLatest{2026, 12, 20};
constexpr CalendarDate kEarliest{2026, 12, 13};

class PlayChecksTest : public starttest::StartFixture {
protected:
    // The base SetUp comes first because it starts the game that player() belongs to. The 15th
    // lies inside the window, and level 10 is below the 60 at which the save reminder starts, so
    // an untouched press gets through.
    void SetUp() override {
        StartFixture::SetUp();
        session_ = {};
        setLocalDate(2026, 12, 15);
        setWindow(kLatest, kEarliest);
        makePlayableCharacter(10);
    }
    // Works on the same test object, so session_ survives it and has to be cleared by SetUp. The
    // TearDown that the framework runs at the end then pairs with the last SetUp.
    void restart() {
        TearDown();
        SetUp();
    }

    game::CharObject& character() { return *player().character; }
    PlayOutcome press() { return PlayChecks(player(), services(), session_).run(); }
    int counter() {
        return game::PlayCounter::access(services(), character(), game::PlayCounter::kRead,
                                         game::PlayCounter::checkFor(game::PlayCounter::kRead));
    }
    void setCounter(int count) {
        game::CharacterChecks::storePlayCount(character(), count);
        refreshWords();
    }
    void setLevel(int level) {
        testsupport::writeStat(character(), 11, level);
        refreshWords();
    }

    game::PlaySession session_;
};

TEST_F(PlayChecksTest, APlayableCharacterEntersTheCity) {
    const PlayOutcome outcome = press();
    EXPECT_EQ(outcome.kind, Kind::EnterCity) << outcome.text;
    EXPECT_TRUE(player().inPlay.get());
    EXPECT_EQ(player().heroes.size(), 2u);
    EXPECT_NE(player().recalcStamp.get(), 0);
    EXPECT_EQ(character().tnti.get(), 5);
    EXPECT_EQ(character().timevideo.get(), 20u);
}

TEST_F(PlayChecksTest, EachRefusalShowsItsTextAndWritesNothing) {
    struct Case {
        const char* what;
        std::function<void()> change;
        Kind kind;
        std::string text;  ///< "" for no dialog
    };
    const std::string dataError = text(322);
    const std::vector<Case> cases = {
        {"upper date check word", [this] { player().cky.set(player().cky.get() + 1); }, Kind::Dialog, "--" + dataError},
        {"lower date check word", [this] { player().cky2.set(player().cky2.get() + 1); }, Kind::Dialog, "--" + dataError},
        {"newer version asked for after the date reply",
         [this] {
             // setWindow stores matching check words even for a zero date, so the press gets past
             // them and stops at the date itself.
             setWindow({0, 0, 0}, kEarliest);
             session_.dateAsked = true;
         },
         Kind::Dialog, "Cần cập nhật phiên bản mới nhất"},
        {"device date outside after the date reply",
         [this] {
             setLocalDate(2026, 12, 21);
             session_.dateAsked = true;
         },
         Kind::Dialog, "Thời gian thiết bị không hợp lệ."},
        {"device date outside before the date reply", [] { setLocalDate(2026, 12, 12); }, Kind::AskDate, ""},
        {"no lower date before the date reply", [this] { setWindow(kLatest, {0, 0, 0}); }, Kind::AskDate, ""},
        {"record check word", [this] { character().ck.set(character().ck.get() + 1); }, Kind::Dialog, "[1235] " + dataError},
        {"second record check word", [this] { character().ck4.set(character().ck4.get() ^ 1u); }, Kind::Dialog,
         "[1235] " + dataError},
        {"level above 150", [this] { setLevel(151); }, Kind::Dialog, dataError},
        {"seven rebirths",
         [this] {
             testsupport::writeStat(character(), 10, 7);
             refreshWords();
         },
         Kind::Dialog, dataError},
        {"level cell that does not verify",
         [this] {
             // refreshWords computes the words over the altered cell, so they match; what fails is
             // the level cell's own check, which ends the press without a dialog.
             character().lv.set(character().lv.get() + 1);
             refreshWords();
         },
         Kind::Silent, ""},
        {"play counter cell of zero",
         [this] {
             character().clo.set(0);
             refreshWords();
         },
         Kind::Dialog, "[] " + dataError},
        {"trd",
         [this] {
             // refreshWords would put the right trd back and undo the change, so ck alone is
             // redone over the altered value.
             character().trd.set(character().trd.get() + 1);
             character().ck.set(static_cast<std::uint32_t>(game::getData2Ck(&character())));
         },
         Kind::Dialog, dataError},
        {"lmr",
         [this] {
             // Words first, then the change: refreshWords writes lmr as well and would overwrite
             // it.
             refreshWords();
             character().lmr.set(character().lmr.get() + 1);
         },
         Kind::Dialog, dataError},
        {"cll",
         [this] {
             refreshWords();
             character().cll.set(character().cll.get() + 1);
         },
         Kind::Dialog, dataError},
        {"version 22013",
         [this] {
             character().ver.set(22013);
             refreshWords();
         },
         Kind::Dialog, text(160)},
        {"missing item file",
         [this] { std::filesystem::remove(writable(game::SaveFileNames::itemFile(1))); },
         Kind::Dialog, "[DATAIT013] " + dataError},
        {"locked at 1",
         [this] {
             character().cin.set(1);
             refreshWords();
         },
         Kind::Dialog, dataError},
        {"locked at 2",
         [this] {
             character().cin.set(2);
             refreshWords();
         },
         Kind::Dialog, dataError},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        c.change();
        // Taken after the change, because the missing item file row removes a file itself; the
        // comparison covers what the press does.
        const auto files = snapshot();
        const int window[] = {player().y.get(), player().m.get(), player().d.get(), player().y2.get()};
        const PlayOutcome outcome = press();
        EXPECT_EQ(outcome.kind, c.kind) << outcome.text;
        EXPECT_EQ(outcome.text, c.text);
        if (c.kind == Kind::Dialog) {
            EXPECT_EQ(outcome.code, PlayChecks::kRefusalDialog);
            EXPECT_FALSE(outcome.okShown);
        }
        EXPECT_FALSE(player().inPlay.get());
        EXPECT_EQ(snapshot(), files);
        EXPECT_EQ(window[0], player().y.get());
        EXPECT_EQ(window[3], player().y2.get());
    }
}

// The window's check word is broken too, which alone would give the "--" dialog, so OpenCreation
// shows that a ver of 0 is decided first.
TEST_F(PlayChecksTest, NoCharacterGoesToCreationWhateverTheWindow) {
    character().ver.set(0);
    player().cky.set(player().cky.get() + 1);
    EXPECT_EQ(press().kind, Kind::OpenCreation);
}

TEST_F(PlayChecksTest, BothEndsOfTheDateWindowAreAllowedDays) {
    struct Case {
        CalendarDate today;
        bool inside;
    };
    // The last two rows are inside by part of the date: 14 January 2027 has a day between 13 and
    // 20, and 15 December 2025 fits in both month and day, so a comparison without the year would
    // let it through.
    constexpr Case kCases[] = {
        {{2026, 12, 13}, true}, {{2026, 12, 20}, true}, {{2026, 12, 12}, false},
        {{2026, 12, 21}, false}, {{2027, 1, 14}, false}, {{2025, 12, 15}, false},
    };
    for (const bool asked : {false, true}) {
        for (const Case& c : kCases) {
            SCOPED_TRACE(testing::Message() << c.today.year << "-" << c.today.month << "-" << c.today.day
                                            << (asked ? " after the reply" : ""));
            restart();
            setLocalDate(c.today.year, c.today.month, c.today.day);
            session_.dateAsked = asked;
            const PlayOutcome outcome = press();
            const Kind outside = asked ? Kind::Dialog : Kind::AskDate;
            EXPECT_EQ(outcome.kind, c.inside ? Kind::EnterCity : outside) << outcome.text;
        }
    }
}

TEST_F(PlayChecksTest, TheDateReplyStoresItsWindowAndSaysWhetherToPlayAgain) {
    setLocalDate(2027, 1, 3);
    ASSERT_EQ(press().kind, Kind::AskDate);
    PlayChecks checks(player(), services(), session_);
    // The latest date is the first argument, as in setWindow, so the stored day becomes 8 and not
    // 1, and 3 January falls inside 1 to 8 January.
    EXPECT_TRUE(checks.takeDateReply({2027, 1, 8}, {2027, 1, 1}));
    EXPECT_TRUE(session_.dateAsked);
    EXPECT_TRUE(checks.windowChecksHold());
    EXPECT_EQ(player().d.get(), 8);
    EXPECT_EQ(press().kind, Kind::EnterCity);

    // A window that still leaves today out: the next press reports the date.
    restart();
    setLocalDate(2027, 1, 3);
    // 3 January 2027 is after 31 December 2026, so the answer is false, yet the session still
    // counts as asked: the press gives the refusal text and not AskDate.
    EXPECT_FALSE(PlayChecks(player(), services(), session_).takeDateReply({2026, 12, 31}, {2026, 12, 1}));
    EXPECT_EQ(press().text, "Thời gian thiết bị không hợp lệ.");

    // A stored window that was tampered with takes nothing from the reply.
    restart();
    player().cky.set(player().cky.get() + 1);
    EXPECT_FALSE(PlayChecks(player(), services(), session_).takeDateReply({2027, 1, 8}, {2027, 1, 1}));
    EXPECT_EQ(player().d.get(), kLatest.day);
}

// Each press that gets through lowers cin by one: 10 becomes 9 after the first and 2 after the
// eighth, and 2 is refused. The words are refreshed once, before the loop, so a press also has to
// leave a record that the next one accepts.
TEST_F(PlayChecksTest, ALockStateOfTenLetsPlayThroughEightTimes) {
    character().cin.set(10);
    refreshWords();
    for (int pass = 1; pass <= 8; ++pass) {
        SCOPED_TRACE(pass);
        const PlayOutcome outcome = press();
        ASSERT_EQ(outcome.kind, Kind::EnterCity) << outcome.text;
        EXPECT_EQ(character().cin.get(), 10 - pass);
    }
    // The second refusal shows that a refused press does not count down further: cin stays at 2
    // instead of reaching 1.
    for (int refused = 0; refused < 2; ++refused) {
        const PlayOutcome outcome = press();
        EXPECT_EQ(outcome.kind, Kind::Dialog);
        EXPECT_EQ(outcome.text, text(322));
        EXPECT_EQ(character().cin.get(), 2);
    }
}

// Zero and negative values let play through like 10 does, but a press does not count them down.
TEST_F(PlayChecksTest, AFreeLockStateNeverChanges) {
    for (const int lock : {0, -4}) {
        SCOPED_TRACE(lock);
        restart();
        character().cin.set(lock);
        refreshWords();
        EXPECT_EQ(press().kind, Kind::EnterCity);
        EXPECT_EQ(character().cin.get(), lock);
    }
}

// From level 60 a press moves the counter up by one, also when it is negative: 20 becomes 21 and
// -20 becomes -19. At 21 the reminder shows unless the session holds the token, and the count
// still becomes 22. At 36 and -36 the reminder shows and the count stays where it is.
TEST_F(PlayChecksTest, TheSaveReminderWatchesThePlayCounterFromLevelSixty) {
    struct Case {
        int level;
        int counter;
        bool token;
        Kind kind;
        int counterAfter;
    };
    constexpr Case kCases[] = {
        {59, 30, false, Kind::EnterCity, 30},  // below 60 the counter never moves
        {60, 1, false, Kind::EnterCity, 2},
        {60, 20, false, Kind::EnterCity, 21},
        {60, -20, false, Kind::EnterCity, -19},
        {60, 21, false, Kind::Dialog, 22},
        {60, 21, true, Kind::EnterCity, 22},
        {80, -21, true, Kind::EnterCity, -20},
        {60, 35, true, Kind::EnterCity, 36},
        {60, 36, true, Kind::Dialog, 36},  // beyond 35 no token helps
        {60, -36, false, Kind::Dialog, -36},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " counter " << c.counter << (c.token ? " token" : ""));
        restart();
        setLevel(c.level);
        setCounter(c.counter);
        // Computed from the character once its level and count are in place; restart has emptied
        // the session, so no token is left from an earlier row.
        if (c.token) session_.saveReminderToken = game::CharacterChecks::saveReminderToken(character());
        const PlayOutcome outcome = press();
        EXPECT_EQ(outcome.kind, c.kind) << outcome.text;
        if (c.kind == Kind::Dialog) {
            EXPECT_EQ(outcome.code, PlayChecks::kReminderDialog);
            EXPECT_TRUE(outcome.okShown);
            EXPECT_EQ(outcome.text, "-Bạn cần vào Tài khoản->Lưu n.vật");
        }
        EXPECT_EQ(counter(), c.counterAfter);
    }
}

TEST_F(PlayChecksTest, ThePlayCounterAccessorChangesOnlyWithItsCheckArgument) {
    using game::PlayCounter;
    EXPECT_EQ(counter(), 1);
    EXPECT_EQ(PlayCounter::access(services(), character(), PlayCounter::kAdvance, PlayCounter::checkFor(31)),
              game::kGuardSentinel);
    EXPECT_EQ(counter(), 1);
    // An accepted advance returns the sentinel just as the rejected one above does, so the effect
    // has to be read back: the count stays 1 after the wrong check and becomes 2 after the right
    // one.
    EXPECT_EQ(PlayCounter::access(services(), character(), PlayCounter::kAdvance, PlayCounter::checkFor(11)),
              game::kGuardSentinel);
    EXPECT_EQ(counter(), 2);
    EXPECT_EQ(character().ck.get(), static_cast<std::uint32_t>(game::getData2Ck(&character())));
    EXPECT_EQ(PlayCounter::access(services(), character(), 12, PlayCounter::checkFor(12)), game::kGuardSentinel);
    character().ck.set(character().ck.get() + 1);
    EXPECT_EQ(counter(), game::kGuardSentinel);
}

}  // namespace
