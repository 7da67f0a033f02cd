// The storage chests through the built game as a player meets them: a sword put into
// chest 1 is there after a restart and comes back out; chest 2 asks for a key.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameConstants.h"
#include "core/SaveEnvelope.h"
#include "core/SaveFileNames.h"
#include "host/GameProcess.h"
#include "host/HostTempFolder.h"
#include "host/PreparedCharacter.h"
#include "screens/city/CityScripts.h"
#include "support/ScriptDrag.h"

namespace {

using hosttest::GameRun;
using hosttest::HostTempFolder;
using hosttest::dumpSubtree;

// Both positions lie 30 units below the centre of cell 0, at (30, 360) in the bag panel and (85,
// 370) in the chest, so each line places the sword at the top left of its grid.
constexpr const char* kSwordInBag = "BagItemObject tag=-1 z=100 pos=(30,330) scale=(1,1) frame=\"itemicon1.png\"";
constexpr const char* kSwordInChest = "BagItemObject tag=-1 z=100 pos=(85,340) scale=(1,1) frame=\"itemicon1.png\"";

std::string drag(float fromX, float fromY, float toX, float toY) {
    return testsupport::scriptDrag(fromX, fromY, toX, toY, 8) + "wait 0.5\n";
}

/// The chest's own children, without the embedded bag panel.
std::string chestSide(const std::string& dump) {
    const std::string cube = dumpSubtree(dump, "CubeView tag=2012 ");
    const std::string bag = dumpSubtree(cube, "CardBagView tag=190 ");
    std::string rest = cube;
    // The panel is a child of the chest view, so its lines are cut out, or a sword in the bag
    // would pass for one in the chest. An empty bag string is skipped because find would match it
    // at position 0.
    if (const std::size_t at = rest.find(bag); !bag.empty() && at != std::string::npos) rest.erase(at, bag.size());
    return rest;
}

// Runs within a test share one data folder, so a later start loads what an earlier one saved; a
// fixed clock and seed keep the runs repeatable. Each test gets a folder of its own along with its
// own fixture object.
class CubeViewRun : public ::testing::Test {
protected:
    GameRun run(const std::string& script) {
        const std::string file = temp_.write("run.txt", script);
        return hosttest::runGame({"--data", temp_.file("data"), "--clock", std::to_string(citytest::kScriptClock),
                                  "--script", file, "--seed", "7"},
                                 temp_.path());
    }
    // A file that cannot be read gives an empty document, whose attributes read as 0 or an empty
    // string.
    pugi::xml_document saved(const std::string& name) {
        pugi::xml_document document;
        const game::EnvelopeRead read =
            game::SaveEnvelope::readFile(temp_.file("data") + "/" + name, game::constants::kSaveKey);
        if (read) document.reset(*read.document);
        return document;
    }
    HostTempFolder temp_;
};

TEST_F(CubeViewRun, ASwordStoredInChestOneOutlivesARestartAndChestTwoAsksForAKey) {
    // One dump is taken before the drag and one after it, so the sword can be seen in the bag
    // first and in the chest second.
    const GameRun first = run(std::string(citytest::kCreateAndEnter) + citytest::kOpenChests + "dump\n" +
                              drag(455, 385, 85, 340) + "dump\ntap 30 450\nwait 0.5\nback\nwait 2\n");
    ASSERT_EQ(first.exitCode, 0) << first.err;
    const std::vector<std::string> dumps = hosttest::dumpsOf(first.out);
    ASSERT_EQ(dumps.size(), 2u) << first.out;
    const std::string cube = dumpSubtree(dumps[0], "CubeView tag=2012 ");
    ASSERT_NE(cube.find("CubeView tag=2012 z=500 pos=(400,240)"), std::string::npos) << dumps[0];
    EXPECT_NE(cube.find("CardBagView tag=190 z=500 "), std::string::npos);
    EXPECT_NE(dumpSubtree(cube, "CardBagView tag=190 ").find(kSwordInBag), std::string::npos);
    EXPECT_NE(chestSide(dumps[1]).find(kSwordInChest), std::string::npos) << dumps[1];
    EXPECT_EQ(dumpSubtree(dumps[1], "CardBagView tag=190 ").find("itemicon1.png"), std::string::npos);

    const pugi::xml_document chest = saved(game::SaveFileNames::chestFile(1, 22222));
    int records = 0;
    for (const pugi::xml_node record : chest.child("at").children("a")) {
        ++records;
        // The record carries the code of its chest in e and the cell in f, 0 being the top left
        // one.
        EXPECT_EQ(std::string(record.attribute("e").value()), "22222");
        EXPECT_EQ(std::string(record.attribute("f").value()), "0");
    }
    EXPECT_EQ(records, 1);
    const int stamp = chest.child("at").child("a2").attribute("vl4").as_int();
    // Two missing attributes would both read as 0 and compare equal below, so the stamp has to be
    // something else.
    EXPECT_NE(stamp, 0);
    const pugi::xml_document items = saved(game::SaveFileNames::itemFile(1));
    // Looks for the attribute on any element, as its name ends in the chest's code; the value
    // there must repeat the chest file's own stamp.
    const pugi::xpath_node summary = items.select_node("//*[@vl4_22222]");
    ASSERT_TRUE(summary);
    EXPECT_EQ(summary.node().attribute("vl4_22222").as_int(), stamp);

    // Enters with the saved character instead of creating one. The four dumps follow the opened
    // chest, the drag back to the bag, the tap that brings up the key request and the tap that
    // finds no key.
    const GameRun second = run(std::string(citytest::kEnter) + citytest::kOpenChests + "dump\n" + drag(85, 340, 455, 385) +
                               "dump\ntap 180 407\nwait 0.2\ndump\ntap 220 200\nwait 0.2\ndump\n");
    ASSERT_EQ(second.exitCode, 0) << second.err;
    const std::vector<std::string> again = hosttest::dumpsOf(second.out);
    ASSERT_EQ(again.size(), 4u) << second.out;
    EXPECT_NE(chestSide(again[0]).find(kSwordInChest), std::string::npos) << again[0];
    EXPECT_NE(dumpSubtree(again[1], "CardBagView tag=190 ").find(kSwordInBag), std::string::npos) << again[1];
    EXPECT_EQ(chestSide(again[1]).find("itemicon1.png"), std::string::npos);
    EXPECT_NE(again[2].find("name=\"opentip\" text=\"Cần 1 Chìa khóa vạn năng để mở\""), std::string::npos) << again[2];
    EXPECT_NE(again[3].find("text=\"Không có đủ 1 Chìa khóa vạn năng để mở\""), std::string::npos) << again[3];
}

TEST_F(CubeViewRun, AMadeCharactersChestOneTakesItsSwordKeepsItOverARestartAndIsTitledByItsNumber) {
    // Built on the fixture's folder, so saved() reads the files this character's runs write.
    const hosttest::PreparedCharacter character(temp_);
    ASSERT_TRUE(character.prepare("--level 10 --heroes 1 --items 1"));
    const GameRun first = character.run(std::string(citytest::kEnter) + citytest::kOpenChests + "dump\n" +
                                        drag(455, 385, 85, 340) + "tap 30 450\nwait 0.5\nback\nwait 2\n");
    ASSERT_EQ(first.exitCode, 0) << first.err;
    const std::vector<std::string> dumps = hosttest::dumpsOf(first.out);
    ASSERT_EQ(dumps.size(), 1u) << first.out;
    EXPECT_NE(chestSide(dumps[0]).find("tag=1 z=10 pos=(65,450) scale=(0.6,0.6) text=\"Rương đồ 1\""),
              std::string::npos)
        << dumps[0];
    EXPECT_NE(dumpSubtree(dumps[0], "CardBagView tag=190 ").find(kSwordInBag), std::string::npos) << dumps[0];
    const pugi::xml_document chest = saved(game::SaveFileNames::chestFile(1, 22222));
    EXPECT_EQ(std::distance(chest.child("at").children("a").begin(), chest.child("at").children("a").end()), 1)
        << "the chest file holds the sword";

    const GameRun second = character.run(std::string(citytest::kEnter) + citytest::kOpenChests + "dump\n");
    ASSERT_EQ(second.exitCode, 0) << second.err;
    const std::vector<std::string> again = hosttest::dumpsOf(second.out);
    ASSERT_EQ(again.size(), 1u) << second.out;
    EXPECT_NE(chestSide(again[0]).find(kSwordInChest), std::string::npos) << again[0];
    // Together with the line above this rules out a second copy: the sword is in the chest and no
    // longer in the bag.
    EXPECT_EQ(dumpSubtree(again[0], "CardBagView tag=190 ").find("itemicon1.png"), std::string::npos) << again[0];
}

}  // namespace
