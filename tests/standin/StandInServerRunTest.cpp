// The standin-server program as the README has a player try the online parts: the built
// server on a loopback port with a folder of its own, the built game against it for a
// summon and a ranking page, then both restarted, and the character's cloud copy still
// there for a fresh device to log in to.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/GameProcess.h"
#include "host/HostTempFolder.h"
#include "host/PreparedCharacter.h"
#include "host/StandInServerProcess.h"
#include "screens/city/CityScripts.h"
#include "standin/ApiServerStandIn.h"
#include "standin/StateFile.h"
#include "support/TempFolder.h"

namespace {

using hosttest::GameRun;
using hosttest::StandInServerProcess;

constexpr const char* kSummonTenFold =
    "tap 195 30\nwait 0.5\n"         // the summon popup
    "tap 400 60\nwait 0.5\n"         // ten-fold summon
    "tap 335 180\nwait 1.5\ndump\n"  // the dialog's OK; the cards after the upload
    "tap 400 30\nwait 0.5\n"         // open all
    "tap 400 30\nwait 0.5\n"         // close the cards
    "tap 30 450\nwait 0.5\n";        // close the popup
constexpr const char* kRankings = "tap 670 405\nwait 1.5\ndump\n";
constexpr const char* kLogIn =
    "wait 6\ntap 600 180\nwait 0.5\n"  // title menu: Play
    "tap 330 85\nwait 0.5\n"           // character select: Account
    "tap 400 275\ntype annlee\ntap 400 235\ntype secret1\n"
    "tap 400 55\nwait 2\n";  // "Đăng nhập"

/// The values of the state file's records of one kind, by their first word after it.
std::vector<std::vector<std::string>> records(const std::string& state, const std::string& kind) {
    std::vector<std::vector<std::string>> found;
    std::size_t start = 0;
    while (start < state.size()) {
        std::size_t end = state.find('\n', start);
        if (end == std::string::npos) end = state.size();
        const auto words = testserver::StateFile::words(std::string_view(state).substr(start, end - start));
        if (words && !words->empty() && words->front() == kind) found.emplace_back(words->begin() + 1, words->end());
        start = end + 1;
    }
    return found;
}

std::string uploaded(const std::string& state, const std::string& member) {
    for (const auto& upload : records(state, "upload"))
        if (upload.size() == 3 && upload[0] == "annlee" && upload[1] == member) return upload[2];
    return "";
}

TEST(StandInServerRun, ASummonAndARankingPageGoThroughItAndTheCloudCopyOutlivesARestartOfBoth) {
    hosttest::HostTempFolder temp;
    const std::string folder = temp.file("standin");
    const std::string stateFile = folder + "/" + testserver::ApiServerStandIn::kStateFileName;
    const hosttest::PreparedCharacter device(temp, "device");
    ASSERT_TRUE(device.make("--level 50 --heroes 2 --tokens 3 --coins 1050 --accid 4242 --user annlee --pass secret1"));

    std::string name;
    {
        StandInServerProcess server(folder, temp.file("server1.txt"));
        ASSERT_FALSE(server.address().empty()) << server.output();
        const GameRun played = device.run(std::string(citytest::kEnter) + kSummonTenFold + kRankings,
                                          {.more = {"--server", server.address()}});
        ASSERT_EQ(played.exitCode, 0) << played.err;
        const std::vector<std::string> dumps = hosttest::dumpsOf(played.out);
        ASSERT_EQ(dumps.size(), 2u) << played.out;
        EXPECT_NE(dumps[0].find("SummonTime tag=2098"), std::string::npos) << dumps[0];
        EXPECT_EQ(dumps[0].find("Thiếu"), std::string::npos) << "the tokens and coins paid";
        const std::string ranking = hosttest::dumpSubtree(dumps[1], "RankView tag=2029");
        ASSERT_FALSE(ranking.empty()) << dumps[1];
        EXPECT_EQ(server.stop(), 0) << server.output();

        const std::string state = testsupport::readFile(stateFile);
        const auto accounts = records(state, "account");
        ASSERT_EQ(accounts.size(), 1u) << "the unknown account was made on first use";
        EXPECT_EQ(accounts[0][0], "annlee");
        EXPECT_EQ(accounts[0][1], "4242") << "with the accid the character was made with";
        EXPECT_EQ(uploaded(state, "types"), "11") << "the summon's upload";
        EXPECT_FALSE(uploaded(state, "data").empty());
        name = uploaded(state, "name1");
        ASSERT_FALSE(name.empty());
        EXPECT_NE(ranking.find("text=\"" + name + "\""), std::string::npos) << "the uploaded character is ranked\n"
                                                                          << ranking;
    }

    // Both again: the server on its folder, the game on a device that never held the character.
    StandInServerProcess server(folder, temp.file("server2.txt"));
    ASSERT_FALSE(server.address().empty()) << server.output();
    const std::string state = testsupport::readFile(stateFile);
    const hosttest::PreparedCharacter fresh(temp, "fresh");
    const GameRun loggedIn = fresh.run(kLogIn, {.log = true, .more = {"--server", server.address()}});
    ASSERT_EQ(loggedIn.exitCode, 0) << loggedIn.err;
    EXPECT_NE(fresh.logText().find("the account's character is on the device"), std::string::npos)
        << fresh.logText();
    EXPECT_EQ(testsupport::readFile(fresh.data() + "/\\dbb_lbbf553259item_1.xml"), uploaded(state, "item1"))
        << "the bag came back byte for byte";
    const GameRun played = fresh.run("wait 6\ntap 600 180\nwait 0.5\ntap 628 85\nwait 2\n" + std::string(kRankings),
                                     {.more = {"--server", server.address()}});
    ASSERT_EQ(played.exitCode, 0) << played.err;
    const std::vector<std::string> dumps = hosttest::dumpsOf(played.out);
    ASSERT_EQ(dumps.size(), 1u) << played.out;
    const std::string ranking = hosttest::dumpSubtree(dumps[0], "RankView tag=2029");
    EXPECT_NE(ranking.find("text=\"" + name + "\""), std::string::npos) << "played in the city and ranked\n"
                                                                      << dumps[0];
    EXPECT_EQ(server.stop(), 0) << server.output();
}

}  // namespace
