// Play on a device whose clock has run past the date window of the first start, driven
// by host scripts on the built game: offline it ends in the invalid-time dialog, against
// a server the window it sends lets the same run go on into the city.
#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <utility>
#include <vector>

#include "host/GameProcess.h"
#include "host/HostTempFolder.h"
#include "host/PreparedCharacter.h"
#include "standin/ApiServerStandIn.h"

namespace date_window_script_test {
namespace {

using hosttest::GameRun;
using testserver::ApiServerStandIn;

constexpr std::int64_t kDay = 24 * 60 * 60;
constexpr std::int64_t kLater = 20 * kDay;

constexpr const char* kToSelect =
    "wait 6\n"
    "tap 600 180\n"  // title menu: Play
    "wait 0.5\n";
constexpr const char* kPressPlay =
    "tap 628 85\n"  // character select: Play
    "wait 0.5\n";

std::tm localDateOf(std::int64_t seconds) {
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm parts{};
    localtime_r(&t, &parts);
    return parts;
}

class DateWindowScript : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(character_.make("--level 10 --heroes 2"));
        // The first start stores a window around that day.
        ASSERT_TRUE(character_.start(options(start_, {})));
    }

    GameRun run(std::int64_t clock, std::vector<std::string> extra, const std::string& script) {
        return character_.run(script, options(clock, std::move(extra)));
    }
    static hosttest::GameOptions options(std::int64_t clock, std::vector<std::string> extra) {
        return {.clock = clock, .seed = std::nullopt, .log = true, .more = std::move(extra)};
    }

    hosttest::HostTempFolder temp_;
    hosttest::PreparedCharacter character_{temp_};
    const std::int64_t start_ = 1'798'200'000;  // a day in December 2026
};

TEST_F(DateWindowScript, OfflineTheSecondPressShowsTheInvalidTimeDialog) {
    const GameRun result = run(start_ + kLater, {}, std::string(kToSelect) + kPressPlay + "dump\n" + kPressPlay + "dump\n");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const std::vector<std::string> dumps = hosttest::dumpsOf(result.out);
    ASSERT_EQ(dumps.size(), 2u) << result.out;
    EXPECT_EQ(dumps[0].find("OpenDialog"), std::string::npos) << dumps[0];
    EXPECT_NE(dumps[1].find("text=\"Thời gian thiết bị không hợp lệ.\""), std::string::npos) << dumps[1];
    EXPECT_EQ(dumps[1].find("city tag=2"), std::string::npos) << dumps[1];
}

TEST_F(DateWindowScript, TheServersWindowLetsTheSameRunGoOnIntoTheCity) {
    ApiServerStandIn server;
    ASSERT_TRUE(server.start());
    const std::tm latest = localDateOf(start_ + kLater + 5 * kDay);
    const std::tm earliest = localDateOf(start_ + kLater - 5 * kDay);
    server.setDateWindow(latest.tm_year + 1900, latest.tm_mon + 1, latest.tm_mday, earliest.tm_year + 1900,
                         earliest.tm_mon + 1, earliest.tm_mday);
    const GameRun result = run(start_ + kLater, {"--server", server.baseUrl()}, std::string(kToSelect) + kPressPlay + "dump\n");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const std::vector<std::string> dumps = hosttest::dumpsOf(result.out);
    ASSERT_EQ(dumps.size(), 1u) << result.out;
    EXPECT_NE(dumps[0].find("city tag=2"), std::string::npos) << dumps[0];
    int dateRequests = 0;
    for (const auto& request : server.requests()) dateRequests += request.path == "ZUVUDOZ/checkGameVer.aspx" ? 1 : 0;
    EXPECT_EQ(dateRequests, 1);
}

}  // namespace
}  // namespace date_window_script_test
