// Feeding item 958 played through the built game on a prepared character: the blacksmith's
// service 82, five items dragged beside the main one, the forge confirmed and the save read.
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

using hosttest::GameRun;
using hosttest::HostTempFolder;
using hosttest::dumpSubtree;

// Builds a character in a temporary folder, runs the game on a touch script and checks the text it
// dumps, then the save it leaves. The script dumps twice, before and after the forge is confirmed,
// so the first dump shows the preview and the second the result. The save is read last, to show
// that the result was also stored.
bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(ForgeFeedRun, FiveItems958FeedTheSixthAndTheSaveShowsItsFirstLines) {
    HostTempFolder temp;
    const hosttest::PreparedCharacter character(temp);
    ASSERT_TRUE(
        character.make("--level 10 --heroes 1 --silver 1000000 --buildings 1,1,9 --items 958,958,958,958,958,958"));
    // The six lie in the bag panel's first row, cell n at (455 + 30 n, 385).
    std::string moves;
    // The first target is the centre slot and the other five ring it, so the first cell's item
    // goes to the centre.
    const float slots[6][2] = {{207, 243}, {207, 328}, {287, 248}, {248, 158}, {165, 158}, {127, 248}};
    for (int n = 0; n < 6; ++n)
        moves += testsupport::scriptDrag(455.0f + 30.0f * static_cast<float>(n), 385.0f, slots[n][0], slots[n][1], 8) +
                 "wait 0.5\n";
    // Each wait lets the previous step finish before the next tap. The first dump must come before
    // the tap at (205,30), the button's own position, because confirming uses up the materials.
    const std::string script =
        std::string(citytest::kEnterOnOwnClock) +
        "touch down 400 400\ntouch move 400 300\nwait 0.016\ntouch move 400 150\nwait 0.016\ntouch up 400 150\n"
        "wait 0.5\ntap 665 300\nwait 1\ntap 430 390\nwait 1\n" + citytest::npcRowTap(7, 3) +
        moves + "dump\ntap 205 30\nwait 0.5\ntap 335 180\nwait 2.5\ndump\n";
    const GameRun run = character.run(script, hosttest::kOwnClockAndSeed);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<std::string> dumps = hosttest::dumpsOf(run.out);
    ASSERT_EQ(dumps.size(), 2u) << run.out;

    const std::string ready = dumpSubtree(dumps[0], "SmithyView0 tag=2035 ");
    ASSERT_FALSE(ready.empty()) << dumps[0];
    EXPECT_TRUE(has(ready, "text=\"Tỉ lệ: 100%\"")) << ready;
    EXPECT_TRUE(has(ready, "text=\"Linh ngọc 5/5\"")) << ready;
    // An enabled button prints no "enabled=" at all.
    EXPECT_TRUE(has(dumpSubtree(ready, "Menu tag=222 "), "MenuItemSprite tag=1 z=0 pos=(205,30) scale=(1,1)\n")) << ready;

    const std::string fed = dumpSubtree(dumps[1], "SmithyView0 tag=2035 ");
    EXPECT_TRUE(has(fed, "text=\"Linh ngọc 0/5\"")) << fed;
    EXPECT_TRUE(has(dumps[1], "text=\"Nâng cấp Linh ngọc: 1 điểm\"")) << dumps[1];
    EXPECT_TRUE(has(dumps[1], "Label tag=71 z=1201 pos=(432,460) scale=(0.6,0.6) text=\"0\"")) << "1,000,000 silver paid";

    const testsupport::SavedItems saved(character.data());
    ASSERT_TRUE(saved.isRead());
    const std::vector<pugi::xml_node> jades = saved.of(958);
    // Six went in and five were used, so exactly one may remain.
    ASSERT_EQ(jades.size(), 1u);
    EXPECT_EQ(jades[0].attribute("h5").as_int(), 354);
    EXPECT_EQ(jades[0].attribute("i5").as_int(), 1);
    EXPECT_EQ(jades[0].attribute("h6").as_int(), 41800);
    // The default of 0 lets an absent attribute pass.
    EXPECT_EQ(jades[0].attribute("i6").as_int(0), 0);
    // An absent attribute counts as 10 here, so only a different stored number fails.
    EXPECT_EQ(jades[0].attribute("c").as_int(10), 10);
}

}  // namespace
