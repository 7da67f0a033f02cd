// The exchange screen as a player meets it: event 811 opened from the counsellor's dialog
// on a new character, a starter item that no box asks for sent back to its bag cell; and
// on a prepared character the festival clerk's events 450 and 240 filled and confirmed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/GameProcess.h"
#include "host/HostTempFolder.h"
#include "host/PreparedCharacter.h"
#include "screens/city/CityScripts.h"
#include "support/SavedItems.h"
#include "support/ScriptDrag.h"

namespace {

TEST(EventRun, TheCounsellorsGiftScreenRefusesAnItemOfNoBox) {
    hosttest::HostTempFolder temp;
    // Building 1, NPC 13, then the fourth of its five rows: function 811.
    const std::string toScreen = "tap 205 455\nwait 1\ntap 580 390\nwait 1\n" + citytest::npcRowTap(5, 3);
    // The starter 650 sits on the panel's cell at (300, 360), the grid's first cell at (155, 285).
    const std::string script = std::string(citytest::kCreateAndEnter) + toScreen + "dump\n" +
                               testsupport::scriptDrag(725, 385, 155, 285, 20) + "wait 0.5\ndump\n";
    const hosttest::GameRun result = hosttest::PreparedCharacter(temp).run(script);
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const std::vector<std::string> dumps = hosttest::dumpsOf(result.out);
    ASSERT_EQ(dumps.size(), 2u) << result.out;

    const std::string screen = hosttest::dumpSubtree(dumps[0], "EventView tag=2025 z=500");
    ASSERT_FALSE(screen.empty()) << dumps[0];
    EXPECT_NE(screen.find("Label tag=74 z=100 pos=(134.9,450) scale=(0.6,0.6) text=\"Trao quà duyên kỳ ngộ\""),
              std::string::npos)
        << screen;
    EXPECT_EQ(hosttest::occurrences(screen, "text=\"0/1\""), 1);
    EXPECT_NE(screen.find("Label tag=80 z=5 pos=(130,70) scale=(0.6,0.6) text=\"Cần: 0 vạn bạc 5000\""), std::string::npos);
    const std::string starter = "BagItemObject tag=-1 z=100 pos=(300,360) scale=(1,1) frame=\"itemicon650.png\"";
    EXPECT_NE(screen.find(starter), std::string::npos);

    const std::string after = hosttest::dumpSubtree(dumps[1], "EventView tag=2025 z=500");
    EXPECT_NE(after.find(starter), std::string::npos) << "back on its bag cell";
    EXPECT_NE(dumps[1].find("text=\"Vật phẩm không phù hợp\""), std::string::npos) << "text 287";
}

/// A drag from bag-panel cell (x, y) of the screen's panel onto grid cell `cell`.
std::string panelToGrid(float x, float y, int cell) {
    return testsupport::scriptDrag(425.0f + x, 25.0f + y, 155.0f + 30.0f * static_cast<float>(cell % 5),
                                   285.0f - 30.0f * static_cast<float>(cell / 5), 8) +
           "wait 0.5\n";
}

TEST(EventRun, TheFestivalClerkTradesTokensForAStoneAndRelicsForAFang) {
    hosttest::HostTempFolder temp;
    const hosttest::PreparedCharacter character(temp);
    ASSERT_TRUE(character.make("--level 70 --heroes 1 --silver 1100000 --buildings 1,1,1,1,9 "
                               "--items 901,902,903,238,239,650,651"));

    // Building 5, then its fourth NPC, the festival clerk (open from building level 9),
    // whose dialog shows three services and the close row.
    const std::string toClerk = "tap 665 250\nwait 1\ntap 730 390\nwait 1\n";
    const std::string confirm = "tap 205 30\nwait 0.5\ntap 335 180\nwait 1\ndump\n";
    // The bag panel holds the items in the order made, from its top-left cell (30, 360) on.
    const std::string script = std::string(citytest::kEnter) + toClerk + citytest::npcRowTap(4, 0) +
                               panelToGrid(30, 360, 0) + panelToGrid(60, 360, 1) + panelToGrid(90, 360, 2) + confirm +
                               "tap 30 450\nwait 0.5\n" + toClerk + citytest::npcRowTap(4, 2) +
                               panelToGrid(120, 360, 0) + panelToGrid(150, 360, 1) + panelToGrid(180, 360, 2) +
                               panelToGrid(210, 360, 3) + confirm;
    const hosttest::GameRun result = character.run(script, hosttest::kOwnClockAndSeed);
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const std::vector<std::string> dumps = hosttest::dumpsOf(result.out);
    ASSERT_EQ(dumps.size(), 2u) << result.out;

    // Event 450's first exchange always gives the luck stone, and counts.
    const std::string tokens = hosttest::dumpSubtree(dumps[0], "EventView tag=2025 z=500");
    ASSERT_FALSE(tokens.empty()) << dumps[0];
    EXPECT_NE(tokens.find("text=\"Sự kiện đổi thưởng: 1/50\""), std::string::npos) << tokens;
    EXPECT_EQ(hosttest::occurrences(tokens, "text=\"0/1\""), 3) << tokens;
    EXPECT_NE(tokens.find("frame=\"itemicon907.png\""), std::string::npos) << "the stone in the bag panel";
    EXPECT_NE(dumps[0].find("text=\"Nhận được [Đá may mắn]\""), std::string::npos) << dumps[0];
    EXPECT_NE(dumps[0].find("Label tag=71 z=1201 pos=(432,460) scale=(0.6,0.6) text=\"109.5000\""), std::string::npos)
        << "5,000 silver paid";

    const std::string relics = hosttest::dumpSubtree(dumps[1], "EventView tag=2025 z=500");
    ASSERT_FALSE(relics.empty()) << dumps[1];
    EXPECT_EQ(hosttest::occurrences(relics, "text=\"0/1\""), 4) << relics;
    EXPECT_NE(dumps[1].find("text=\"Nhận được 1 [Bạch Hổ linh nha]\""), std::string::npos) << dumps[1];
    EXPECT_NE(dumps[1].find("text=\"9.5000\""), std::string::npos) << "1,000,000 more paid";

    // Saved: the two results with their source marks, nothing of what was handed in.
    const testsupport::SavedItems saved(character.data());
    ASSERT_TRUE(saved.isRead());
    const std::vector<pugi::xml_node> stones = saved.of(907);
    const std::vector<pugi::xml_node> fangs = saved.of(240);
    ASSERT_EQ(stones.size(), 1u);
    ASSERT_EQ(fangs.size(), 1u);
    EXPECT_EQ(stones[0].attribute("m").as_int(), 43);
    EXPECT_EQ(fangs[0].attribute("m").as_int(), 49);
    for (const int handedIn : {901, 902, 903, 238, 239, 650, 651}) EXPECT_TRUE(saved.of(handedIn).empty()) << handedIn;
}

}  // namespace
