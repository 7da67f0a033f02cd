// The lucky wheel, the blessing game and the hatchery as a new offline player meets them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/GameProcess.h"
#include "host/HostTempFolder.h"
#include "screens/city/CityScripts.h"
#include "support/ScriptDrag.h"

namespace {

/// The lines of `dump` from the one starting with `head` up to the next line as shallow.
std::string blockOf(const std::string& dump, const std::string& head) {
    const std::size_t start = dump.find(head);
    if (start == std::string::npos) return "";
    // On the first line rfind finds no line break and returns npos, and npos + 1 wraps to 0, the
    // start of the dump. The depth is then the number of characters before head, so head should be
    // the first text after the indentation.
    const std::size_t lineStart = dump.rfind('\n', start) + 1;
    const std::size_t depth = start - lineStart;
    std::size_t end = dump.find('\n', start);
    while (end != std::string::npos && end + 1 < dump.size()) {
        const std::size_t next = dump.find_first_not_of(' ', end + 1);
        // The block ends at the first line indented no deeper than its head. With a head at depth
        // 2, a line at depth 4 belongs to it and the next one at depth 2 closes it. An empty line
        // counts as depth 0 and closes it too.
        if (next == std::string::npos || next - (end + 1) <= depth) break;
        end = dump.find('\n', end + 1);
    }
    // When the block runs to the end of a dump without a final line break, end is npos and the
    // rest of the text is taken.
    return dump.substr(lineStart, end == std::string::npos ? std::string::npos : end - lineStart);
}

int count(const std::string& text, const std::string& what) {
    int n = 0;
    // The search moves on by one character, so overlapping matches count as well: "aa" occurs
    // twice in "aaa".
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

TEST(LuckyDrawsRun, ANewPlayerFindsTheWheelTheBlessingGameAndTheHatchery) {
    hosttest::HostTempFolder temp;
    const std::string toNpc = "tap 205 300\nwait 1\ntap 580 390\nwait 1\n";
    // The script dumps the screen four times, after the wheel, the blessing game, the hatchery and
    // the placed card. The checks below address the dumps by that order, so a new dump command in
    // between shifts their indexes.
    const std::string script = std::string(citytest::kCreateAndEnter) + testsupport::scriptDrag(400, 400, 400, 150, 20) +
                               "wait 0.5\n" + toNpc + citytest::npcRowTap(5, 1) + "dump\n" +      // the wheel
                               "tap 30 450\nwait 1\n" + toNpc + citytest::npcRowTap(5, 2) + "dump\n" +  // the blessing game
                               "tap 30 450\nwait 1\ntap 195 30\nwait 1\ntap 650 60\nwait 1\ndump\n" +  // the hatchery
                               testsupport::scriptDrag(485, 385, 80, 100, 20) + "wait 1\ndump\n";    // the starter card
    // The fresh data folder makes this a new player, and the fixed clock and seed keep the run
    // repeatable.
    const hosttest::GameRun result = hosttest::runGame(
        {"--data", temp.file("data"), "--clock", std::to_string(citytest::kScriptClock), "--seed", "7", "--script",
         temp.write("run.txt", script)},
        temp.path());
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const std::vector<std::string> dumps = hosttest::dumpsOf(result.out);
    ASSERT_EQ(dumps.size(), 4u) << result.out;

    // The space after the tag number ends it, so a longer number that merely begins with 2032 does
    // not match.
    const std::string wheel = blockOf(dumps[0], "BatbaoView tag=2032 ");
    ASSERT_FALSE(wheel.empty()) << dumps[0];
    // Left-aligned labels stand at their left edge, so the dump's position is that edge.
    struct LeftEdge {
        const char* popup;
        const char* label;
    };
    // An entry with a closing quote pins the whole text of its label. One without it, such as
    // "-Thoát bảo điện", pins the beginning and leaves the rest open.
    const LeftEdge kLeftEdges[] = {
        {"wheel", "Label tag=-1 z=10 pos=(65,450) scale=(0.6,0.6) text=\"Đổi thưởng\""},
        {"wheel", "Label tag=-1 z=10 pos=(495,385) scale=(0.6,0.6) text=\"-Thoát bảo điện"},
        {"wheel", "Label tag=-1 z=10 pos=(495,335) scale=(0.6,0.6) text=\"-Chiễn lũy càng cao"},
        {"wheel", "Label tag=71 z=10 pos=(495,175) scale=(0.6,0.6) text=\"Chiến Trường điểm tích lũy: 0 điểm\""},
        {"wheel", "Label tag=-1 z=10 pos=(495,145) scale=(0.6,0.6) text=\"Cần: 20 điểm\""},
        {"blessing", "pos=(65,450) scale=(0.6,0.6) text=\"Chúc phúc\""},
        {"blessing", "Label tag=70 z=10 pos=(250,375) scale=(0.6,0.6) text=\"Chúc phúc: 0 điểm"},
        {"blessing", "Label tag=71 z=10 pos=(250,110) scale=(0.6,0.6) text=\"điểm tích lũy: 0 điểm\""},
        {"blessing", "Label tag=81 z=10 pos=(250,135) scale=(0.6,0.6) text=\"Cần: 100 điểm\""},
    };
    const std::string blessingBlock = blockOf(dumps[1], "ChucphucView tag=2038 ");
    for (const LeftEdge& edge : kLeftEdges) {
        const std::string& block = std::string(edge.popup) == "wheel" ? wheel : blessingBlock;
        EXPECT_NE(block.find(edge.label), std::string::npos) << edge.popup << ": " << edge.label << "\n" << block;
    }
    EXPECT_NE(blessingBlock.find("Label tag=10 z=20 pos=(60,28) scale=(0.6,0.6) text=\"Chúc phúc\""), std::string::npos)
        << "the roll caption names the game, not the exchange question";
    EXPECT_NE(wheel.find("MenuItemSprite tag=-1 z=0 pos=(680,45) scale=(1,1) enabled=0"), std::string::npos) << "claim off";
    EXPECT_NE(wheel.find("MenuItemSprite tag=-1 z=0 pos=(560,45) scale=(1,1) enabled=0"), std::string::npos) << "spin off";
    // blockOf() is applied again inside the wheel's block, so controls of other menus do not enter
    // the count.
    EXPECT_EQ(count(blockOf(wheel, "Menu tag=111 "), "ControlObject tag="), 22);

    const std::string blessing = blockOf(dumps[1], "ChucphucView tag=2038 ");
    ASSERT_FALSE(blessing.empty()) << dumps[1];
    EXPECT_NE(blessing.find("MenuItemSprite tag=-1 z=0 pos=(350,30) scale=(1,1) enabled=0"), std::string::npos)
        << "roll off without kind-42 points";
    EXPECT_NE(blessing.find("text=\"điểm tích lũy: 0 điểm\""), std::string::npos) << blessing;

    const std::string hatchery = blockOf(dumps[2], "SummonView tag=2068 ");
    ASSERT_FALSE(hatchery.empty()) << dumps[2];
    EXPECT_NE(hatchery.find("CardBagView tag=190 z=500 pos=(605,220)"), std::string::npos);

    const std::string placed = blockOf(dumps[3], "SummonView tag=2068 ");
    // A missing block comes back as an empty string, in which none of the searches below succeeds,
    // so each of them reports the failure with its own message.
    const std::string stand0 = blockOf(placed, "ControlObject tag=0 z=0 pos=(80,200)");
    EXPECT_NE(stand0.find("text=\"Cấp 1\""), std::string::npos) << placed;
    EXPECT_NE(stand0.find("SkeletonAnimation tag=49 "), std::string::npos) << "the incubation figure";
    EXPECT_NE(placed.find("BagItemObject tag=-1 z=100 pos=(80,100) scale=(1,1) frame=\"itemicon672.png\""),
              std::string::npos);
    EXPECT_NE(placed.find("MenuItemSprite tag=-1 z=0 pos=(80,55) scale=(1,1) enabled=0"), std::string::npos)
        << "no hatch below level 30";
}

}  // namespace
