// The summon popup driven through the built game as a new player meets it: offline, no
// token, the coins of a new character.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "host/GameProcess.h"
#include "host/HostTempFolder.h"
#include "host/PreparedCharacter.h"
#include "screens/city/CityScripts.h"
#include "standin/ApiServerStandIn.h"

namespace {

// No character is prepared: the script itself creates one, so the popup meets the state a first
// start leaves. Both refusals are reached in one run, the missing account by the single summon and
// the missing coins by the ten-fold one.
TEST(SummonTimeRun, ANewOfflineCharacterIsSentToSaveAndShownTheTenFoldShortage) {
    hosttest::HostTempFolder temp;
    // One dump follows each step, so dumps[0] to dumps[3] match the four taps in order.
    const std::string script = std::string(citytest::kCreateAndEnter) +
                               "tap 195 30\nwait 0.5\ndump\n"      // the popup
                               "tap 150 60\nwait 0.5\ndump\n"      // single summon
                               "tap 451 180\nwait 0.6\ndump\n"     // the dialog's cancel
                               "tap 400 60\nwait 0.5\ndump\n";     // ten-fold summon
    const hosttest::GameRun result = hosttest::PreparedCharacter(temp).run(script);
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const std::vector<std::string> dumps = hosttest::dumpsOf(result.out);
    ASSERT_EQ(dumps.size(), 4u) << result.out;

    EXPECT_NE(dumps[0].find("SummonTime tag=2098 z=500 pos=(400,240)"), std::string::npos) << dumps[0];
    EXPECT_NE(dumps[0].find("tag=81 z=0"), std::string::npos);
    EXPECT_NE(dumps[0].find("text=\"đang có: 0 Lệnh triệu hồi\""), std::string::npos) << dumps[0];
    EXPECT_NE(dumps[0].find("text=\"Triệu hồi x10\""), std::string::npos);

    EXPECT_NE(dumps[1].find("OpenDialog tag=30000"), std::string::npos) << dumps[1];
    EXPECT_NE(dumps[1].find("Bạn cần phải lưu nhân vật. Quay lại mục đăng nhập tài khoản?"), std::string::npos);
    EXPECT_NE(dumps[1].find("Menu tag=222 z=50 pos=(0,0) scale=(1,1) enabled=0"), std::string::npos)
        << "the popup waits for the answer";

    // The answer must remove the dialog and unlock the menu; the ten-fold tap after it would
    // otherwise not reach its button.
    EXPECT_EQ(dumps[2].find("OpenDialog tag=30000"), std::string::npos) << dumps[2];
    // Checked before the negative test below, which would also pass if the menu were gone
    // altogether.
    EXPECT_NE(dumps[2].find("Menu tag=222 z=50 "), std::string::npos) << dumps[2];
    EXPECT_EQ(dumps[2].find("Menu tag=222 z=50 pos=(0,0) scale=(1,1) enabled=0"), std::string::npos)
        << "a cancel gives the buttons back";

    // With no token all ten are missing, and 10 x 150 gives the 1500 coins in the text.
    EXPECT_NE(dumps[3].find("Triệu hồi 10 lần (Thiếu 10 Lệnh triệu hồi. Dùng 1500 xu bổ xung không đủ)"), std::string::npos)
        << dumps[3];
}

// The three tokens cover three summons and the other seven cost 7 x 150 = 1050 coins, exactly what
// the character owns. Both balances must therefore end at 0, which the first dump shows.
TEST(SummonTimeRun, ALinkedPlayerSummonsTenPaysTokensAndCoinsAndTurnsTheCards) {
    testserver::ApiServerStandIn server;
    ASSERT_TRUE(server.start());
    const int accid = server.addAccount("annlee", "secret1");
    hosttest::HostTempFolder temp;
    const hosttest::PreparedCharacter character(temp);
    ASSERT_TRUE(character.make("--level 30 --heroes 2 --tokens 3 --coins 1050 --accid " + std::to_string(accid) +
                               " --user annlee --pass secret1"));
    // The wait after the OK is longer because the request for the results and the upload both
    // happen before the cards appear. The dumps show closed cards, opened cards and the popup
    // after closing.
    const std::string script = std::string(citytest::kEnter) +
                               "tap 195 30\nwait 0.5\n"    // the popup
                               "tap 400 60\nwait 0.5\n"    // ten-fold summon
                               "tap 335 180\nwait 1.5\ndump\n"  // the dialog's OK; the cards after the upload
                               "tap 400 30\nwait 0.5\ndump\n"   // open all
                               "tap 400 30\nwait 0.5\ndump\n";  // close
    const std::string base = server.baseUrl();
    const hosttest::GameRun result = character.run(script, {.more = {"--server", base.substr(0, base.size() - 1)}});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const std::vector<std::string> dumps = hosttest::dumpsOf(result.out);
    ASSERT_EQ(dumps.size(), 3u) << result.out;

    std::vector<std::string> paths;
    // Paths keep the order of the requests, so an offset found here is also the index of the
    // request itself.
    for (const testserver::ReceivedRequest& request : server.requests()) paths.push_back(request.path);
    const auto list = std::find(paths.begin(), paths.end(), "ZUVUDOZ/getSummonList.aspx");
    ASSERT_NE(list, paths.end());
    // The search begins at the list request, so a save sent before it, such as one on entering the
    // city, cannot satisfy the check.
    const auto upload = std::find(list, paths.end(), "ZUVUDOZ/SaveData.aspx");
    ASSERT_NE(upload, paths.end()) << "the batch is uploaded after the list";
    EXPECT_EQ(server.requests()[static_cast<std::size_t>(upload - paths.begin())].field("types"), "11");

    const std::string& cards = dumps[0];
    const std::size_t coins = cards.find("Label tag=70 ");
    ASSERT_NE(coins, std::string::npos);
    // Cuts out the one line of the label with tag 70, from its start to the line break, so that a
    // "0" shown by some other label does not count.
    EXPECT_NE(cards.substr(coins, cards.find('\n', coins) - coins).find("text=\"0\""), std::string::npos)
        << "the top bar shows the coins spent";
    EXPECT_NE(cards.find("text=\"đang có: 0 Lệnh triệu hồi\""), std::string::npos) << cards;
    EXPECT_EQ(cards.find("itemicon926.png\" "), std::string::npos);
    // Two cards far apart in both directions are sampled, which is enough to notice a layout that
    // has shifted or shrunk.
    EXPECT_NE(cards.find("ControlObject tag=0 z=0 pos=(90,345)"), std::string::npos) << cards;
    EXPECT_NE(cards.find("ControlObject tag=0 z=0 pos=(710,155)"), std::string::npos);
    EXPECT_NE(cards.find("text=\"Mở hết\""), std::string::npos);
    // The summon buttons stay locked while the cards are showing, and the checks on the last dump
    // expect them back after the close.
    EXPECT_NE(cards.find("Menu tag=222 z=50 pos=(0,0) scale=(1,1) enabled=0"), std::string::npos);
    // The button tapped at (400,30) changes its caption from open all to close once the cards are
    // turned, which is why the script taps that spot twice.
    EXPECT_NE(dumps[1].find("text=\"Đóng\""), std::string::npos) << dumps[1];
    EXPECT_EQ(dumps[2].find("text=\"Mở hết\""), std::string::npos) << dumps[2];
    EXPECT_EQ(dumps[2].find("ControlObject"), std::string::npos);
    EXPECT_EQ(dumps[2].find("Menu tag=222 z=50 pos=(0,0) scale=(1,1) enabled=0"), std::string::npos) << dumps[2];
}

}  // namespace
