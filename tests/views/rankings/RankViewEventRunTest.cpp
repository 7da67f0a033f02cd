// The weekly race driven through the built game by a prepared linked level-20 character:
// the list request against the stand-in server, its cache file, the week change saved with
// the character, and the notice when no race is open.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CharacterFile.h"
#include "core/PlayerClass.h"
#include "core/SaveFileNames.h"
#include "engine/FileUtils.h"
#include "host/GameProcess.h"
#include "host/HostTempFolder.h"
#include "host/PreparedCharacter.h"
#include "screens/city/CityScripts.h"
#include "standin/ApiServerStandIn.h"
#include "support/GuardedRecords.h"

namespace {

// The second before the dump gives the request time to go out and its answer time to reach the
// rows.
constexpr const char* kOpen = "tap 720 405\nwait 1\ndump\n";
// The race week the server announces; the first test passes 1041 as the week before it.
constexpr int kWeek = 1042;

class RaceRun : public ::testing::Test {
protected:
    // The server comes first because the account id it hands out goes into the character's
    // arguments.
    void SetUp() override {
        ASSERT_TRUE(server_.start());
        accid_ = server_.addAccount("annlee", "secret1");
        ASSERT_TRUE(character_.make("--level 20 --heroes 2 --accid " + std::to_string(accid_) +
                                    " --user annlee --pass secret1"));
    }
    // FileUtils is one instance for the whole process and savedRace points it at the character's
    // folder, so the path is cleared for the next test.
    void TearDown() override { engine::FileUtils::getInstance()->setWritablePath(""); }

    // Each call is a game process of its own on the same character folder, so only files carry
    // over from one run to the next. The clock argument sets the game's time, which lets a test
    // move on ten minutes without waiting. A bad exit code is reported but the dumps are still
    // returned.
    std::vector<std::string> run(const std::string& steps, std::int64_t clock) {
        const std::string base = server_.baseUrl();
        // The last character of the base URL is cut off before it is passed to --server.
        const hosttest::GameRun result =
            character_.run(std::string(citytest::kEnter) + steps,
                           {.clock = clock, .seed = std::nullopt, .more = {"--server", base.substr(0, base.size() - 1)}});
        EXPECT_EQ(result.exitCode, 0) << result.err;
        return hosttest::dumpsOf(result.out);
    }
    // The server keeps requests from all runs of a test, so the result adds up across calls of
    // run.
    std::vector<testserver::ReceivedRequest> raceRequests() const {
        std::vector<testserver::ReceivedRequest> found;
        for (const testserver::ReceivedRequest& r : server_.requests())
            if (r.path == "ZUVUDOZ/GetRankEvent.aspx") found.push_back(r);
        return found;
    }
    std::string cacheFile() const {
        return character_.data() + "/" + game::SaveFileNames::rankFolder() + game::SaveFileNames::rankEventFile();
    }
    /// The race week and points of the character file as the game saved it.
    std::pair<int, int> savedRace() {
        engine::FileUtils::getInstance()->setWritablePath(character_.data() + "/");
        game::PlayerClass saved;
        // A file that does not load, or holds no character, gives {-1, -1}, which cannot equal an
        // expected pair such as (1042, 0).
        if (!game::CharacterFile::load(saved) || !saved.character) return {-1, -1};
        return {testsupport::readStat(*saved.character, 215), testsupport::readStat(*saved.character, 214)};
    }

    testserver::ApiServerStandIn server_;
    // Must stay above character_, which takes it in its initializer: members are built in the
    // order they are declared.
    hosttest::HostTempFolder temp_;
    hosttest::PreparedCharacter character_{temp_};
    int accid_ = 0;
};

TEST_F(RaceRun, TheListIsAskedOnceAnHourAndANewWeekIsSavedWithTheCharacter) {
    // The first list is this week's and the second last week's. The account is 1st in one and 2nd
    // in the other, so the "2" in the status text below can only come from last week's.
    server_.setRace({kWeek, 1041, {{accid_, "Ann", 30, 1}}, {{accid_, "Ann", 400, 2}, {77, "Bob", 300, 3}}});
    const std::vector<std::string> dumps = run(std::string(kOpen) + "tap 30 450\nwait 0.5\nback\nwait 0.5\n", citytest::kScriptClock);
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_NE(dumps[0].find("RankViewEvent tag=2059"), std::string::npos) << dumps[0];
    EXPECT_NE(dumps[0].find("text=\"Ann\""), std::string::npos) << dumps[0];
    EXPECT_NE(dumps[0].find("text=\"Hạng tuần trước của bạn là: 2\""), std::string::npos);
    const std::vector<testserver::ReceivedRequest> asked = raceRequests();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].field("accid"), std::to_string(accid_));
    EXPECT_EQ(asked[0].field("ied"), "0") << "a new character has no race week yet";
    EXPECT_TRUE(engine::FileUtils::getInstance()->isFileExist(cacheFile()));
    // The week is taken over from the reply, while the saved points stay 0 although the served
    // list has 30 beside this account.
    EXPECT_EQ(savedRace(), std::make_pair(kWeek, 0));

    // 600 seconds later is still inside the hour. The first dump falls 0.5 s after the tap and the
    // second 1.2 s after it, one on each side of the one-second delay.
    const std::vector<std::string> again = run("tap 720 405\nwait 0.5\ndump\nwait 0.7\ndump\n", citytest::kScriptClock + 600);
    ASSERT_EQ(again.size(), 2u);
    EXPECT_EQ(raceRequests().size(), 1u) << "within the hour the list comes from the folder";
    EXPECT_EQ(again[0].find("text=\"Ann\""), std::string::npos) << "the rows come a second after opening";
    EXPECT_NE(again[1].find("text=\"Ann\""), std::string::npos) << again[1];
}

TEST_F(RaceRun, WithoutARaceTheNoticeShowsAndTheControlsReturnAfterTheWait) {
    // setRace is not called here, so the server has no race to offer. The second dump comes 8.5 s
    // after the tap, past the 8 s wait.
    const std::vector<std::string> dumps = run(std::string(kOpen) + "wait 7.5\ndump\n", citytest::kScriptClock);
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_NE(dumps[0].find("text=\"Đua top hiện tại chưa mở\""), std::string::npos) << dumps[0];
    for (const char* tab : {"Tuần này", "Tuần trước"}) {
        SCOPED_TRACE(tab);
        const std::size_t caption = dumps[0].find(std::string("text=\"") + tab + "\"");
        ASSERT_NE(caption, std::string::npos);
        // The search runs backwards from the caption because a button is dumped before its
        // caption; the nearest one above is the tab's own. The check below then stays within that
        // single line.
        const std::size_t button = dumps[0].rfind("MenuItemSprite", caption);
        ASSERT_NE(button, std::string::npos);
        EXPECT_NE(dumps[0].substr(button, dumps[0].find('\n', button) - button).find("visible=0"), std::string::npos);
    }
    const std::size_t view = dumps[1].find("RankViewEvent tag=2059");
    ASSERT_NE(view, std::string::npos);
    // The search starts at the popup, so a menu dumped earlier cannot match. The newline right
    // after the scale means a line with any further attribute does not match either.
    EXPECT_NE(dumps[1].find("Menu tag=222 z=50 pos=(0,0) scale=(1,1)\n", view), std::string::npos)
        << "the controls are back: " << dumps[1].substr(view);
}

}  // namespace
