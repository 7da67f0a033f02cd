// The gold-set catalogue played through the built game: reached from NPC 13 of building 1
// on a new character.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/GameProcess.h"
#include "host/HostTempFolder.h"
#include "host/PreparedCharacter.h"
#include "screens/city/CityScripts.h"
#include "support/SavedItems.h"

namespace hoangkim_run_test {
namespace {

using hosttest::GameRun;
using hosttest::HostTempFolder;
using hosttest::dumpSubtree;

// NPC 13's first service of four.
const std::string kToGoldSets = std::string("touch down 400 400\ntouch move 400 300\nwait 0.016\ntouch move 400 150\nwait 0.016\n"
                                            "touch up 400 150\nwait 0.5\ntap 205 300\nwait 1\ntap 580 390\nwait 1\n") +
                                citytest::npcRowTap(5, 0);
/// The extension menu, then its "Hoàng kim" button.
constexpr const char* kMenuToGoldSets = "tap 770 405\nwait 0.2\ntap 560 280\nwait 1\n";
/// The button of the list's n-th row (0 on top), a header's, as the list first shows it.
std::string tapHeader(int row) { return "tap 232 " + std::to_string(400 - 30 * row) + "\nwait 0.5\n"; }

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

/// The dump line of a child with this description and tag, "" when none.
std::string lineOf(const std::string& dump, const std::string& start) {
    const std::size_t at = dump.find(start);
    if (at == std::string::npos) return "";
    return dump.substr(at, dump.find('\n', at) - at);
}

class HoangkimRun : public ::testing::Test {
protected:
    /// A run offline: with the script clock, or on the device's own.
    GameRun play(const std::string& script, bool clock) {
        hosttest::GameOptions options{.seed = std::nullopt, .more = {"--server", "none"}};
        if (!clock) options.clock = std::nullopt;
        return character_.run(script, options);
    }
    /// Which of the figure's slots are enabled, by the slot menu's dump.
    static std::vector<int> enabledSlots(const std::string& sets) {
        const std::string slots = dumpSubtree(sets, "Menu tag=111 ");
        std::vector<int> enabled;
        for (int slot = 0; slot < 15; ++slot) {
            const std::string line = lineOf(slots, "ControlObject tag=" + std::to_string(slot) + " ");
            if (!line.empty() && !has(line, "enabled=0")) enabled.push_back(slot);
        }
        return enabled;
    }

    HostTempFolder temp_;
    hosttest::PreparedCharacter character_{temp_};
};

TEST_F(HoangkimRun, NpcServiceOpensTheCommonSetsOfElementOne) {
    const std::string script = std::string(citytest::kCreateAndEnter) + kToGoldSets + "dump\n";
    const GameRun run = play(script, true);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<std::string> dumps = hosttest::dumpsOf(run.out);
    ASSERT_EQ(dumps.size(), 1u) << run.out;
    const std::string sets = dumpSubtree(dumps[0], "HoangkimView tag=2039 ");
    ASSERT_FALSE(sets.empty()) << dumps[0];
    // The gold rings of every size are in the sample art, so the catalogue logs nothing missing.
    EXPECT_FALSE(has(run.err, "missing")) << run.err;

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
    // The honour balances start at x 305, their icons to the right of them.
    EXPECT_TRUE(has(lineOf(sets, "Label tag=13 "), "pos=(305,395)")) << sets;
    EXPECT_TRUE(has(lineOf(sets, "Label tag=14 "), "pos=(305,420)")) << sets;
}

TEST_F(HoangkimRun, TheExtensionMenuOpensItAndAHeaderButtonShowsItsSet) {
    // Rows 0 "Bộ An bang" and its four pieces, then 5 "Cặp nhẫn Vô danh" and its belt.
    const std::string script =
        std::string(citytest::kCreateAndEnter) + kMenuToGoldSets + "dump\n" + tapHeader(5) + "dump\n";
    const GameRun run = play(script, true);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<std::string> dumps = hosttest::dumpsOf(run.out);
    ASSERT_EQ(dumps.size(), 2u) << run.out;
    const std::string opened = dumpSubtree(dumps[0], "HoangkimView tag=2039 ");
    ASSERT_FALSE(opened.empty()) << dumps[0];
    EXPECT_EQ(dumps[0].find("ButtonView"), std::string::npos) << "the menu closed behind it";
    EXPECT_TRUE(has(lineOf(opened, "Label tag=12 "), "text=\"Bộ An bang\"")) << opened;

    const std::string shown = dumpSubtree(dumps[1], "HoangkimView tag=2039 ");
    EXPECT_TRUE(has(lineOf(shown, "Label tag=12 "), "text=\"Cặp nhẫn Vô danh\"")) << shown;
    EXPECT_EQ(enabledSlots(shown), (std::vector<int>{7})) << "its one piece, a belt: " << shown;
}

TEST_F(HoangkimRun, SixThousandLeaderHonourBuyTheRecipeOfPiece950) {
    ASSERT_TRUE(character_.make("--level 10 --heroes 1 --honour 6000"));
    // Row 7 is the header of set 4; piece 950 (type 5) lies in slot 5 at (390, 313); the
    // piece popup's buy button sits below its rows.
    const std::string script = std::string(citytest::kEnter) + kMenuToGoldSets + "dump\n" + tapHeader(7) +
                               "tap 390 313\nwait 0.5\ndump\ntap 500 95\nwait 1\ndump\n";
    const GameRun run = play(script, false);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<std::string> dumps = hosttest::dumpsOf(run.out);
    ASSERT_EQ(dumps.size(), 3u) << run.out;
    EXPECT_TRUE(has(lineOf(dumps[0], "Label tag=73 z=1201 "), "text=\"6000\"")) << dumps[0];
    const std::string offered = dumpSubtree(dumps[1], "ItemOpenView ");
    ASSERT_FALSE(offered.empty()) << dumps[1];
    EXPECT_TRUE(has(offered, "text=\"Huyền Vũ liên [cấp 10]\"")) << offered;
    EXPECT_TRUE(has(offered, "text=\"MUA\"")) << offered;

    EXPECT_TRUE(has(lineOf(dumps[2], "Label tag=73 z=1201 "), "text=\"0\"")) << dumps[2];
    const testsupport::SavedItems saved(character_.data());
    ASSERT_TRUE(saved.isRead());
    const std::vector<pugi::xml_node> recipes = saved.of(851);
    ASSERT_EQ(recipes.size(), 1u);
    EXPECT_EQ(recipes[0].attribute("i1").as_int(), 950);
    EXPECT_EQ(recipes[0].attribute("m").as_int(), 93);
}

}  // namespace
}  // namespace hoangkim_run_test
