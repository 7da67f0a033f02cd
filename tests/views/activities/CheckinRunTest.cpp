// The daily check-in played through the built game: NPC 38 of building 1 on a new
// character, its service 2112, at 10:00 UTC.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "host/GameProcess.h"
#include "host/HostTempFolder.h"
#include "screens/city/CityScripts.h"

namespace checkin_run_test {
namespace {

using hosttest::GameRun;
using hosttest::HostTempFolder;
using hosttest::dumpSubtree;

// NPC 38's first row of two services and the close row.
const std::string kToCheckin = citytest::checkin() + "dump\n";

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class CheckinRun : public ::testing::Test {
protected:
    // The old zone is copied before setenv runs, because the pointer from getenv may not survive
    // the change. hadZone_ keeps a zone that was not set apart from one set to an empty text.
    void SetUp() override {
        const char* zone = std::getenv("TZ");
        if (zone) savedZone_ = zone;
        hadZone_ = zone != nullptr;
        ::setenv("TZ", "UTC", 1);
    }
    // Puts back exactly what SetUp found: a zone that was not set is removed again, not left
    // behind as an empty text.
    void TearDown() override {
        if (hadZone_)
            ::setenv("TZ", savedZone_.c_str(), 1);
        else
            ::unsetenv("TZ");
    }
    /// Each run makes its own character in its own data folder.
    GameRun play(const std::string& steps, const std::string& folder) {
        // kToCheckin ends in a dump, so dumps[0] of a run is the open check-in popup and the dumps
        // asked for in `steps` follow it. Empty steps give one dump, the second run below gives
        // three.
        const std::string script = std::string(citytest::kCreateAndEnter) + kToCheckin + steps;
        // Both runs get the same clock and seed, so the place of the button read from the first
        // run still holds in the second. The data folder must differ, or the second run would
        // start on the first one's data.
        return hosttest::runGame({"--data", temp_.file(folder), "--clock", std::to_string(citytest::kScriptClock),
                                  "--server", "none", "--seed", "7", "--script", temp_.write("run.txt", script)},
                                 temp_.path());
    }

    HostTempFolder temp_;
    std::string savedZone_;
    bool hadZone_ = false;
};

TEST_F(CheckinRun, ANewCharacterSeesTheCountersAndIsAskedToSaveFirst) {
    const GameRun first = play("", "data");
    ASSERT_EQ(first.exitCode, 0) << first.err;
    std::vector<std::string> dumps = hosttest::dumpsOf(first.out);
    ASSERT_EQ(dumps.size(), 1u) << first.out;
    const std::string checkin = dumpSubtree(dumps[0], "AdsGifttime tag=2041 z=500");
    ASSERT_FALSE(checkin.empty()) << dumps[0];
    EXPECT_TRUE(has(checkin, "text=\"Đã điểm danh: 0\"")) << checkin;
    EXPECT_TRUE(has(checkin, "text=\"Có thể điểm danh nhận quà\"")) << checkin;
    const std::string cells = dumpSubtree(checkin, "Menu tag=21 ");
    EXPECT_EQ(hosttest::occurrences(cells, "frame=\"itemicon"), 15) << cells;
    EXPECT_TRUE(has(cells, "text=\"20%\"")) << cells;
    EXPECT_TRUE(has(cells, "text=\"1%\"")) << cells;

    // The check-in button is the menu's first; where it stands depends on the time and a draw.
    const std::string buttons = dumpSubtree(checkin, "Menu tag=222 ");
    const std::size_t at = buttons.find("MenuItemSprite tag=-1 z=0 pos=(");
    ASSERT_NE(at, std::string::npos) << buttons;
    // atoi stops at the comma, so a position of (300,30) gives 300.
    const int x = std::atoi(buttons.c_str() + at + std::string("MenuItemSprite tag=-1 z=0 pos=(").size());
    ASSERT_TRUE(x == 100 || x == 200 || x == 300 || x == 400) << buttons;

    // dumps[1] is taken with the question open after the check-in tap, dumps[2] after the tap at
    // 451, 180 has closed it.
    const GameRun second = play("tap " + std::to_string(x) + " 30\nwait 0.5\ndump\ntap 451 180\nwait 0.6\ndump\n", "again");
    ASSERT_EQ(second.exitCode, 0) << second.err;
    dumps = hosttest::dumpsOf(second.out);
    ASSERT_EQ(dumps.size(), 3u) << second.out;
    EXPECT_TRUE(has(dumps[1], "OpenDialog tag=30000")) << dumps[1];
    EXPECT_TRUE(has(dumps[1], "Bạn cần phải lưu nhân vật. Quay lại mục đăng nhập tài khoản?")) << dumps[1];
    // The button menu is disabled while the question is up. This same text must be gone from
    // dumps[2].
    EXPECT_TRUE(has(dumpSubtree(dumps[1], "AdsGifttime tag=2041 "), "Menu tag=222 z=50 pos=(0,0) scale=(1,1) enabled=0"));
    EXPECT_FALSE(has(dumps[2], "OpenDialog tag=30000")) << dumps[2];
    const std::string after = dumpSubtree(dumps[2], "AdsGifttime tag=2041 ");
    ASSERT_FALSE(after.empty()) << dumps[2];
    // Its close leaves the popup usable.
    EXPECT_FALSE(has(after, "Menu tag=222 z=50 pos=(0,0) scale=(1,1) enabled=0")) << after;
    EXPECT_FALSE(has(after, "Menu tag=21 z=100 pos=(0,0) scale=(1,1) enabled=0")) << after;
}

}  // namespace
}  // namespace checkin_run_test
