// The built game binary with and without the API server, as a player would start it.
#include <gtest/gtest.h>

#include "host/GameProcess.h"
#include "host/HostTempFolder.h"
#include "standin/ApiServerStandIn.h"

namespace {

using hosttest::GameRun;
using hosttest::HostTempFolder;
using testserver::ApiServerStandIn;

/// Taps the title menu's fan-page button, then the dialog's OK ("Đồng ý"), then waits.
/// A script runs its frames as fast as it can while the reply comes in wall time, so the
/// last wait is long and the run is stopped once the awaited log line is there.
constexpr const char* kFanPageScript = "wait 6\ntap 70 450\nwait 1\ntap 335 180\nwait 100000\n";

class GameOnline : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(server_.start()); }

    /// Runs the game; with `stopWhenLogHas` it is stopped (SIGTERM) once its log holds that text.
    GameRun run(std::vector<std::string> args, const std::string& stopWhenLogHas = "") {
        args.insert(args.begin(), {"--data", temp_.file("data"), "--log", logPath()});
        return hosttest::runGame(args, temp_.path(), stopWhenLogHas, logPath());
    }
    std::string logPath() const { return temp_.file("game.log"); }
    std::string log() const { return HostTempFolder::read(logPath()); }
    /// The server's address without its final "/", as a player would type it.
    std::string serverArgument() const {
        const std::string base = server_.baseUrl();
        return base.substr(0, base.size() - 1);
    }

    HostTempFolder temp_;
    ApiServerStandIn server_;
};

TEST_F(GameOnline, StartsAndReachesTheTitleMenuWithAndWithoutAServer) {
    for (const bool withServer : {true, false}) {
        SCOPED_TRACE(withServer ? "with a server" : "offline");
        std::vector<std::string> args{"--seconds", "6", "--dump"};
        if (withServer) args.insert(args.end(), {"--server", serverArgument()});
        const GameRun result = run(args);
        ASSERT_EQ(result.exitCode, 0) << result.err;
        EXPECT_NE(result.out.find("\n    menu tag=1 "), std::string::npos) << result.out;
    }
    EXPECT_EQ(server_.requestCount(), 0u) << "the title menu asks the server nothing by itself";
}

TEST_F(GameOnline, TheFanPageRequestReachesTheServerAndItsAnswerTheActivity) {
    server_.setShareNumbers(9, 8, 7, 6, 5);
    const std::string script = temp_.write("fanpage.txt", kFanPageScript);
    const GameRun result =
        run({"--script", script, "--server", serverArgument(), "--log-level", "debug"},
            "activity: postMessageToFB(9, 8, 7, 6, 5)");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const auto requests = server_.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].path, "ZUVUDOZ/GetFb.aspx");
    EXPECT_EQ(requests[0].field("gamefbid"), "2");
    EXPECT_TRUE(requests[0].keyValid);
    EXPECT_NE(log().find("activity: postMessageToFB(9, 8, 7, 6, 5)"), std::string::npos) << log();
}

TEST_F(GameOnline, OfflineTheFanPageRequestFailsAndTheGamePlaysOn) {
    const std::string script =
        temp_.write("fanpage.txt", "wait 6\ntap 70 450\nwait 1\ntap 335 180\nwait 1\ndump\n");
    const GameRun result = run({"--script", script});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_NE(log().find("no server address: the request fails"), std::string::npos) << log();
    EXPECT_EQ(log().find("postMessageToFB"), std::string::npos);
    EXPECT_NE(result.out.find("text=\"Không kết nối được máy chủ\""), std::string::npos) << "text 301 as a toast";
    EXPECT_NE(result.out.find("\n    menu tag=1 "), std::string::npos) << result.out;
    EXPECT_EQ(server_.connectionCount(), 0);
}

}  // namespace
