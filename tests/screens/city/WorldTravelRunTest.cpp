// The campaign map and level training driven through the built game as a player would.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "host/GameProcess.h"
#include "host/HostTempFolder.h"
#include "host/PreparedCharacter.h"
#include "screens/city/CityScripts.h"

namespace world_travel_run_test {
namespace {

using hosttest::GameRun;
using hosttest::dumpSubtree;
using hosttest::dumpsOf;
using hosttest::HostTempFolder;
using hosttest::occurrences;

// Both tests and helpers share one temp folder per test. temp_ is declared before character_
// because character_ is built from it, and members are constructed in declaration order.
class WorldTravelRun : public ::testing::Test {
protected:
    GameRun run(const std::string& script) { return character_.run(script, {.more = {"--dump"}}); }
    HostTempFolder temp_;
    hosttest::PreparedCharacter character_{temp_};
};

// Walks three screens with one script and takes a dump on each: the map, the stage entry after a
// marker is tapped, and the battle after Enter. The dumps are read by position, so a dump added to
// the script shifts the indexes below.
TEST_F(WorldTravelRun, TheCampaignMapLeadsThroughAStageIntoBattle) {
    // A marker of an order-0 map (Rừng Trúc at (80, 80)), its stage 1, and Enter.
    const GameRun result = run(std::string(citytest::kCreateAndEnter) +
                               "tap 750 50\nwait 0.2\ndump\n"
                               "tap 80 80\nwait 0.5\ntap 179 355\nwait 0.2\ndump\n"
                               "tap 350 66\nwait 0.5\ndump\n");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const std::vector<std::string> dumps = dumpsOf(result.out);
    // A fatal check, because the code below indexes dumps[0] to dumps[2]. It accepts more dumps
    // than the script asks for.
    ASSERT_GE(dumps.size(), 3u) << result.out;

    const std::string& map = dumps[0];
    ASSERT_EQ(occurrences(map, "WorldView tag=1000 z=2101 "), 1) << map;
    // Counting inside the marker menu alone keeps controls elsewhere on the map out of the totals.
    const std::string nodes = dumpSubtree(map, "Menu tag=221 ");
    // At progress 0 only the two campaign maps of order 0 are drawn, each current: Rừng Trúc
    // (a type-0 marker at (80, 80)) and Làng Chài (type 1 at (140, 40)); the training grounds
    // wait for their own order.
    EXPECT_EQ(occurrences(nodes, "ControlObject tag="), 2) << nodes;
    for (const char* node : {"pos=(80,80)", "pos=(140,40)"}) EXPECT_EQ(occurrences(nodes, node), 1) << node << "\n" << nodes;
    // each node shows its marker (and keeps it, hidden, as its pressed image)
    for (const char* marker : {") frame=\"star_0.png\"", ") frame=\"star_1.png\""})
        EXPECT_EQ(occurrences(nodes, marker), 1) << marker << "\n" << nodes;
    EXPECT_EQ(occurrences(nodes, "star_3"), 0) << "no training ground";
    EXPECT_EQ(occurrences(nodes, "_dis.png"), 0) << "nothing is completed yet";
    // Counted over the whole map rather than the marker menu: two current maps, so two halos.
    EXPECT_EQ(occurrences(map, "armature=\"guangquan\""), 2) << "one halo per current map";

    const std::string& entry = dumps[1];
    EXPECT_EQ(occurrences(entry, "WorldViewGo tag=2000 z=500 "), 1) << entry;
    EXPECT_EQ(occurrences(entry, "armature=\"guangquan\""), 1) << "the stage face's own halo only";

    const std::string& battle = dumps[2];
    EXPECT_NE(battle.find(" play tag=3 "), std::string::npos) << battle;
    // The text is also the start of "WorldViewGo", so this one search proves that both the map and
    // the stage entry are gone.
    EXPECT_EQ(battle.find("WorldView"), std::string::npos);
}

TEST_F(WorldTravelRun, LevelTrainingShowsTheBandsOfANewCharacter) {
    const GameRun result = run(std::string(citytest::kCreateAndEnter) + "tap 570 50\nwait 0.5\ndump\n");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const std::vector<std::string> dumps = dumpsOf(result.out);
    ASSERT_GE(dumps.size(), 1u) << result.out;
    const std::string& shown = dumps[0];
    EXPECT_EQ(occurrences(shown, "TrainView tag=1001 z=500 "), 1) << shown;
    EXPECT_EQ(occurrences(shown, "frame=\"maptrainicon1.png\""), 1);
    EXPECT_EQ(occurrences(shown, "frame=\"maptrainicon2_dis.png\""), 1);
    EXPECT_EQ(occurrences(shown, "frame=\"maptrainicon3_dis.png\""), 1);
    // The position is part of the search, since tag 0 alone would not single out the ticket
    // control.
    const std::string ticket = dumpSubtree(shown, "ControlObject tag=0 z=0 pos=(750,30)");
    EXPECT_NE(ticket.find("text=\"2\""), std::string::npos) << "the starter tickets\n" << ticket;
}

// Pins the levels at which the second and third bands change picture. 34 still shows the second as
// disabled and 35 shows it open, while the third is disabled at 35 and open at 75.
TEST_F(WorldTravelRun, APreparedCharactersLevelOpensItsBands) {
    struct Case {
        int level;
        const char* second;
        const char* third;
    };
    const Case kCases[] = {{34, "maptrainicon2_dis.png", "maptrainicon3_dis.png"},
                           {35, "maptrainicon2.png", "maptrainicon3_dis.png"},
                           {75, "maptrainicon2.png", "maptrainicon3.png"}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.level);
        // The cases share one fixture, so the previous character's data has to go before the next
        // one is made.
        std::filesystem::remove_all(character_.data());
        ASSERT_TRUE(character_.make("--level " + std::to_string(c.level) + " --heroes 2"));
        // The character already exists here, so the script only enters the city instead of
        // creating one first.
        const GameRun result = run(std::string(citytest::kEnter) + "tap 570 50\nwait 0.5\ndump\n");
        ASSERT_EQ(result.exitCode, 0) << result.err;
        const std::vector<std::string> dumps = dumpsOf(result.out);
        ASSERT_GE(dumps.size(), 1u) << result.out;
        const std::string training = dumpSubtree(dumps[0], "TrainView tag=1001 z=500 ");
        EXPECT_EQ(occurrences(training, "frame=\"maptrainicon1.png\""), 1) << training;
        // The closing quote and full file name keep the open and the "_dis" picture apart:
        // "maptrainicon2.png" does not match "maptrainicon2_dis.png".
        EXPECT_EQ(occurrences(training, std::string("frame=\"") + c.second + "\""), 1) << training;
        EXPECT_EQ(occurrences(training, std::string("frame=\"") + c.third + "\""), 1) << training;
        // The name is left open at its end, so it matches whatever follows "heroimg". Two heroes
        // with two images each give 4.
        EXPECT_EQ(occurrences(training, "frame=\"heroimg"), 4) << "two squad heroes, each shown and pressed";
    }
}

}  // namespace
}  // namespace world_travel_run_test
