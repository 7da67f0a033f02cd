// The battle arrays screen driven through the built game as a player would: from the squad
// screen's array button to a choice, the beast's guide and back; then a locked array
// answered with the Guest House.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/GameProcess.h"
#include "host/HostTempFolder.h"
#include "screens/city/CityScripts.h"

namespace {

using hosttest::GameRun;
using hosttest::HostTempFolder;

/// The squad screen from the city's character button, then its array button.
constexpr const char* kOpenArrays = "tap 145 30\nwait 1\ntap 30 390\nwait 1\n";

std::size_t count(const std::string& text, const std::string& part) {
    std::size_t found = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++found;
    return found;
}

class BattleArraysRun : public ::testing::Test {
protected:
    GameRun run(const std::string& script) {
        return hosttest::runGame({"--data", temp_.file("data"), "--clock", std::to_string(citytest::kScriptClock),
                                  "--script", temp_.write("run.txt", script), "--seed", "7"},
                                 temp_.path());
    }
    HostTempFolder temp_;
};

TEST_F(BattleArraysRun, ChoosesAnArrayReadsTheGuideAndAnswersTheGuestHouse) {
    const GameRun first = run(std::string(citytest::kCreateAndEnter) + kOpenArrays + "dump\n" +
                              "tap 235 392\nwait 0.5\ndump\ntap 33 280\nwait 0.5\ntap 175 342\nwait 0.5\ndump\n"
                              "tap 30 450\nwait 1\ndump\nback\nwait 2\n");
    ASSERT_EQ(first.exitCode, 0) << first.err;
    const std::vector<std::string> dumps = hosttest::dumpsOf(first.out);
    ASSERT_EQ(dumps.size(), 4u) << first.out;
    EXPECT_NE(dumps[0].find("TranphapBonusView tag=20881 z=500 pos=(400,240)"), std::string::npos) << dumps[0];
    EXPECT_NE(dumps[0].find("TranphapBonusTab1 tag=101 z=4 pos=(225,180)"), std::string::npos);
    EXPECT_NE(dumps[0].find("CardBagView tag=190 z=500"), std::string::npos);
    // Guest House level 0: arrays 2 to 7 are locked.
    EXPECT_EQ(count(dumps[0], "text=\"(Chưa mở)\""), 6u);

    EXPECT_NE(dumps[1].find("text=\"Chọn trận pháp Càn khôn trận\""), std::string::npos) << dumps[1];
    const std::size_t chosen = dumps[1].find("ControlObject tag=1 z=0 pos=(235,375) scale=(1,1) enabled=0");
    ASSERT_NE(chosen, std::string::npos) << dumps[1];
    // Disabled, it shows its disabled image "mvtranphap1.png" above its name.
    EXPECT_LT(dumps[1].find("scale=(1,1) frame=\"mvtranphap1.png\"", chosen), dumps[1].find("text=\"Càn khôn trận\"", chosen));
    EXPECT_NE(dumps[2].find("TranphapBonusTab3 tag=103"), std::string::npos);
    EXPECT_NE(dumps[2].find("[Thần thú Kỳ Lân]"), std::string::npos) << dumps[2];
    EXPECT_EQ(dumps[3].find("TranphapBonusView"), std::string::npos);
    EXPECT_NE(dumps[3].find("TranphapView tag=2088"), std::string::npos);
    // Array 1 marks positions 1, 2, 3, 7 and 9 (the hidden pressed images aside).
    EXPECT_EQ(count(dumps[3], "scale=(1,1) frame=\"mvherocardstand1.png\""), 5u) << dumps[3];

    const GameRun second = run(std::string(citytest::kEnter) + kOpenArrays + "tap 345 392\nwait 0.5\ntap 335 180\nwait 1\ndump\n");
    ASSERT_EQ(second.exitCode, 0) << second.err;
    const std::vector<std::string> again = hosttest::dumpsOf(second.out);
    ASSERT_EQ(again.size(), 1u) << second.out;
    EXPECT_EQ(again[0].find("TranphapBonusView"), std::string::npos);
    EXPECT_NE(again[0].find("BuildingView tag=2043"), std::string::npos) << again[0];
}

}  // namespace
