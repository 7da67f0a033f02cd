// The summon popup driven through the built game as a new player meets it: offline, no
// token, the coins of a new character.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/GameProcess.h"
#include "host/HostTempFolder.h"
#include "screens/city/CityScripts.h"

namespace {

TEST(SummonTimeRun, ANewOfflineCharacterIsSentToSaveAndShownTheTenFoldShortage) {
    hosttest::HostTempFolder temp;
    const std::string script = std::string(citytest::kCreateAndEnter) +
                               "tap 195 30\nwait 0.5\ndump\n"      // the popup
                               "tap 150 60\nwait 0.5\ndump\n"      // single summon
                               "tap 451 180\nwait 0.6\ndump\n"     // the dialog's cancel
                               "tap 400 60\nwait 0.5\ndump\n";     // ten-fold summon
    const std::string file = temp.write("run.txt", script);
    const hosttest::GameRun result = hosttest::runGame(
        {"--data", temp.file("data"), "--clock", std::to_string(citytest::kScriptClock), "--script", file, "--seed", "7"},
        temp.path());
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

    EXPECT_EQ(dumps[2].find("OpenDialog tag=30000"), std::string::npos) << dumps[2];
    EXPECT_NE(dumps[2].find("Menu tag=222 z=50 "), std::string::npos) << dumps[2];
    EXPECT_EQ(dumps[2].find("Menu tag=222 z=50 pos=(0,0) scale=(1,1) enabled=0"), std::string::npos)
        << "a cancel gives the buttons back";

    EXPECT_NE(dumps[3].find("Triệu hồi 10 lần (Thiếu 10 Lệnh triệu hồi. Dùng 1500 xu bổ xung không đủ)"), std::string::npos)
        << dumps[3];
}

}  // namespace
