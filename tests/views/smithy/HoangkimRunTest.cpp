// The gold-set catalogue played through the built game: reached from NPC 13 of building 1
// on a new character.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/GameProcess.h"
#include "host/HostTempFolder.h"
#include "screens/city/CityScripts.h"

namespace {

using hosttest::GameRun;
using hosttest::HostTempFolder;
using hosttest::dumpSubtree;

constexpr const char* kToGoldSets = "touch down 400 400\ntouch move 400 300\nwait 0.016\ntouch move 400 150\nwait 0.016\n"
                                    "touch up 400 150\nwait 0.5\ntap 205 300\nwait 1\ntap 580 390\nwait 1\n"
                                    "tap 450 355\nwait 1\n";

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

/// The dump line of a child with this description and tag, "" when none.
std::string lineOf(const std::string& dump, const std::string& start) {
    const std::size_t at = dump.find(start);
    if (at == std::string::npos) return "";
    return dump.substr(at, dump.find('\n', at) - at);
}

class HoangkimRun : public ::testing::Test {
protected:
    HostTempFolder temp_;
};

TEST_F(HoangkimRun, NpcServiceOpensTheCommonSetsOfElementOne) {
    const std::string script = std::string(citytest::kCreateAndEnter) + kToGoldSets + "dump\n";
    const GameRun run = hosttest::runGame({"--data", temp_.file("data"), "--clock", std::to_string(citytest::kScriptClock),
                                           "--server", "none", "--script", temp_.write("run.txt", script)},
                                          temp_.path());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<std::string> dumps = hosttest::dumpsOf(run.out);
    ASSERT_EQ(dumps.size(), 1u) << run.out;
    const std::string sets = dumpSubtree(dumps[0], "HoangkimView tag=2039 ");
    ASSERT_FALSE(sets.empty()) << dumps[0];

    EXPECT_TRUE(has(lineOf(dumpSubtree(sets, "Menu tag=110 "), "ControlObject tag=1 "), "enabled=0")) << sets;
    EXPECT_TRUE(has(lineOf(dumpSubtree(sets, "Menu tag=112 "), "ControlObject tag=0 "), "enabled=0")) << sets;
    const std::string list = dumpSubtree(sets, "ListApp ");
    for (const char* header : {"Bộ An bang", "Cặp nhẫn Vô danh", "Bộ Động sát (May mắn)", "Bộ Hồng ảnh (EXP)"})
        EXPECT_TRUE(has(list, std::string("text=\"") + header + "\"")) << header;
    for (const char* piece : {"Thanh Phong kiếm", "Thanh Phong giáp", "Thanh Phong giới", "Thanh Phong khôi"})
        EXPECT_TRUE(has(list, std::string("text=\"") + piece + "\"")) << piece;
    EXPECT_TRUE(has(lineOf(sets, "Label tag=12 "), "text=\"Bộ An bang\"")) << sets;
    const std::string slots = dumpSubtree(sets, "Menu tag=111 ");
    for (const int slot : {0, 1, 2, 4}) {
        const std::string line = lineOf(slots, "ControlObject tag=" + std::to_string(slot) + " ");
        EXPECT_FALSE(line.empty() || has(line, "enabled=0")) << slot << ": " << line;
    }
    EXPECT_TRUE(has(lineOf(slots, "ControlObject tag=3 "), "enabled=0")) << slots;
    EXPECT_TRUE(has(lineOf(sets, "Label tag=13 "), "text=\"Vinh dự bạc: 0\"")) << sets;
}

}  // namespace
