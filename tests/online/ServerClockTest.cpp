/*
 * Checks how the server's clock is compared with the device's to notice a device clock that runs
 * too fast. The first check stores a pair of base times, and later ones compare the seconds
 * elapsed on both sides since that pair. A speed-up raises the character's cntd and clears the
 * player's trusted flag.
 */
#include "online/ServerClock.h"

#include <gtest/gtest.h>

#include "core/CharObject.h"
#include "core/PlayerClass.h"

namespace server_clock_test {
namespace {

using game::ServerClock;
using Outcome = ServerClock::Outcome;

constexpr std::int32_t kServerBase = 50'000;
constexpr std::int32_t kDeviceBase = 1'780'000'000;

// Elapsed values are seconds after the base pair; rebased tells whether that pair moves to the new
// times.
struct ClockCase {
    const char* name;
    std::int32_t deviceElapsed;
    std::int32_t serverElapsed;
    Outcome outcome;
    bool rebased;
};

// The device may lead by 5 s: 100 - 94 = 6 is a speed-up, 100 - 95 = 5 is not. Without one, 600 s
// on the server clock moves the base.
constexpr ClockCase kCases[] = {
    {"device 100 s against server 94 s is a speed-up", 100, 94, Outcome::SpeedUp, false},
    {"device 100 s against server 95 s is within the tolerance", 100, 95, Outcome::Unchanged, false},
    {"server 600 s re-bases", 600, 600, Outcome::Rebased, true},
    {"server 599 s keeps the base", 599, 599, Outcome::Unchanged, false},
    {"a slow device clock is no speed-up", 10, 700, Outcome::Rebased, true},
};

TEST(ServerClock, JudgesDriftAgainstTheBasePair) {
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        game::PlayerClass player;
        game::CharObject character;
        // Starts above zero, so that an increment to 4 differs from setting the count to 1.
        character.cntd.set(3);
        ServerClock clock;
        ASSERT_EQ(clock.check(kServerBase, kDeviceBase, &character, player), Outcome::BaseTaken);

        EXPECT_EQ(clock.check(kServerBase + c.serverElapsed, kDeviceBase + c.deviceElapsed, &character, player),
                  c.outcome);
        const bool speedUp = c.outcome == Outcome::SpeedUp;
        EXPECT_EQ(character.cntd.get(), speedUp ? 4 : 3);
        EXPECT_EQ(player.trustedClient.get(), !speedUp);
        EXPECT_EQ(clock.baseServer(), c.rebased ? kServerBase + c.serverElapsed : kServerBase);
        EXPECT_EQ(clock.baseDevice(), c.rebased ? kDeviceBase + c.deviceElapsed : kDeviceBase);
    }
}

TEST(ServerClock, FirstReplyOnlyTakesTheBase) {
    game::PlayerClass player;
    game::CharObject character;
    ServerClock clock;
    // A server time of 0 is still stored as the base.
    EXPECT_EQ(clock.check(0, kDeviceBase, &character, player), Outcome::BaseTaken);  // "tsv" missing
    EXPECT_EQ(clock.baseServer(), 0);
    EXPECT_EQ(clock.baseDevice(), kDeviceBase);
    EXPECT_EQ(character.cntd.get(), 0);
    EXPECT_TRUE(player.trustedClient.get());
}

TEST(ServerClock, PersistingDriftCountsOnEveryReplyAndTheFlagNeverReturns) {
    game::PlayerClass player;
    game::CharObject character;
    ServerClock clock;
    clock.check(kServerBase, kDeviceBase, &character, player);
    EXPECT_EQ(clock.check(kServerBase + 94, kDeviceBase + 100, &character, player), Outcome::SpeedUp);
    // Still 200 - 194 = 6 s ahead, because a speed-up leaves the base alone; the same lead is
    // therefore counted again.
    EXPECT_EQ(clock.check(kServerBase + 194, kDeviceBase + 200, &character, player), Outcome::SpeedUp);
    EXPECT_EQ(character.cntd.get(), 2);
    EXPECT_EQ(clock.baseServer(), kServerBase);
    // A later reply in step again does not make the client trusted again.
    EXPECT_EQ(clock.check(kServerBase + 300, kDeviceBase + 300, &character, player), Outcome::Unchanged);
    EXPECT_FALSE(player.trustedClient.get());
}

TEST(ServerClock, ResetForgetsTheBase) {
    game::PlayerClass player;
    ServerClock clock;
    clock.check(kServerBase, kDeviceBase, nullptr, player);
    clock.reset();
    // Against the old base this would be a lead of 990 s; after the reset it is just a new base.
    EXPECT_EQ(clock.check(kServerBase + 10, kDeviceBase + 1000, nullptr, player), Outcome::BaseTaken);
    EXPECT_TRUE(player.trustedClient.get());
}

}  // namespace
}  // namespace server_clock_test
