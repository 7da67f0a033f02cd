// The roster and the squad screen played through the built game as a new player meets
// them: browse, open a hero and come back to the roster, then take one of the two squad
// heroes off the grid and find it saved outside the squad.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameConstants.h"
#include "core/SaveEnvelope.h"
#include "core/SaveFileNames.h"
#include "host/GameProcess.h"
#include "host/HostTempFolder.h"
#include "screens/city/CityScripts.h"

namespace {

using hosttest::GameRun;
using hosttest::HostTempFolder;
using hosttest::occurrences;

/// The text of the label with that tag, from the first line naming it after `after`.
std::string labelText(const std::string& dump, const std::string& tag, const std::string& after) {
    const std::size_t from = dump.find(after);
    // The space after the tag keeps "tag=7" from matching "tag=71". If `after` is missing, the
    // search covers the whole dump.
    const std::size_t at = dump.find("Label " + tag + " ", from == std::string::npos ? 0 : from);
    if (at == std::string::npos) return "";
    // The 6 added below is the length of text=" so the result starts just past the opening quote
    // and stops before the next one.
    const std::size_t text = dump.find("text=\"", at);
    const std::size_t end = dump.find('"', text + 6);
    return dump.substr(text + 6, end - text - 6);
}

class HeroRosterRun : public ::testing::Test {
protected:
    // The fixed seed and clock make a run repeatable, and --dump adds one dump at the end to those
    // the script asks for.
    GameRun run(const std::string& script) {
        return hosttest::runGame({"--data", temp_.file("data"), "--seed", "7", "--clock",
                                  std::to_string(citytest::kScriptClock), "--script", temp_.write("run.txt", script),
                                  "--dump"},
                                 temp_.path());
    }
    /// The heroes of one hero file, as (serial, squad slot).
    std::vector<std::pair<int, int>> heroesIn(int kind) const {
        const game::EnvelopeRead read = game::SaveEnvelope::readFile(
            temp_.file("data") + "/" + game::SaveFileNames::heroFile(1, kind), game::constants::kSaveKey);
        std::vector<std::pair<int, int>> heroes;
        // An unreadable file gives an empty list, which the size checks in the test then report.
        if (!read) return heroes;
        for (const pugi::xml_node hero : read.document->child("at").children("a"))
            heroes.emplace_back(hero.attribute("b").as_int(), hero.attribute("i").as_int());
        return heroes;
    }
    // Each test gets its own folder and so starts without a save; the folder outlives the game
    // process, which lets heroesIn read what was saved.
    HostTempFolder temp_;
};

TEST_F(HeroRosterRun, BrowsesTheRosterAndTakesAHeroOffTheSquad) {
    // Gives the screen half a second to settle after a tap before it is dumped.
    const std::string wait = "wait 0.5\ndump\n";
    const GameRun result = run(std::string(citytest::kCreateAndEnter) + "dump\ntap 45 30\n" + wait + "tap 100 340\n" + wait +
                               "tap 30 450\n" + wait + "tap 30 450\nwait 0.5\ntap 145 30\n" + wait + "tap 170 80\n" + wait +
                               "tap 170 80\n" + wait + "tap 30 450\n" + wait + "back\nwait 2\n");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const std::vector<std::string> dumps = hosttest::dumpsOf(result.out);
    ASSERT_EQ(dumps.size(), 9u) << "eight asked for and the one --dump prints at the end";

    EXPECT_EQ(occurrences(dumps[0], "MonterObject"), 2) << "two squad heroes walk the city";
    const std::string& roster = dumps[1];
    ASSERT_NE(roster.find("CardListHero tag=2078 z=500 pos=(400,240)"), std::string::npos) << roster;
    // Two cards shown and enabled, the third hidden.
    EXPECT_NE(roster.find("ControlObject tag=0 z=0 pos=(100,340) scale=(1,1)\n"), std::string::npos) << roster;
    // The line break right after the scale matters: a hidden or disabled object has visible=0 or
    // enabled=0 there, so this matches only a card that is shown and enabled.
    EXPECT_NE(roster.find("ControlObject tag=1 z=0 pos=(235,340) scale=(1,1)\n"), std::string::npos);
    EXPECT_NE(roster.find("ControlObject tag=2 z=0 pos=(370,340) scale=(1,1) visible=0 enabled=0"), std::string::npos);

    EXPECT_NE(dumps[2].find("HeroView tag=2008 "), std::string::npos) << dumps[2];
    EXPECT_EQ(dumps[2].find("CardListHero"), std::string::npos);
    ASSERT_NE(dumps[3].find("CardListHero tag=2078 z=500 "), std::string::npos) << "the hero screen returns to the roster";
    EXPECT_EQ(dumps[3].find("HeroView tag=2008 "), std::string::npos);

    for (std::size_t squad = 4; squad <= 6; ++squad)
        ASSERT_NE(dumps[squad].find("TranphapView tag=2088 z=500 "), std::string::npos) << dumps[squad];
    // The size check comes first because labelText returns an empty string for a missing label,
    // and the unsigned subtraction would wrap around.
    const auto ends = [](const std::string& text, const std::string& tail) {
        return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
    };
    // Dump 4 is taken before the grid is touched. The first tap at (170, 80) moves the selected
    // hero there, so the count stays at 2; the second tap on the same spot takes it off, leaving
    // 1.
    EXPECT_TRUE(ends(labelText(dumps[4], "tag=71", "TranphapView"), "2/5")) << labelText(dumps[4], "tag=71", "TranphapView");
    EXPECT_TRUE(ends(labelText(dumps[5], "tag=71", "TranphapView"), "2/5")) << "the selected hero moved";
    EXPECT_TRUE(ends(labelText(dumps[6], "tag=71", "TranphapView"), "1/5")) << labelText(dumps[6], "tag=71", "TranphapView");
    EXPECT_EQ(occurrences(dumps[7], "MonterObject"), 1) << dumps[7];

    // File 0 holds the squad and file 1 the hero taken off. A slot of 0 means outside the squad,
    // so the first must be nonzero and the second zero.
    const auto squad = heroesIn(0);
    ASSERT_EQ(squad.size(), 1u);
    EXPECT_NE(squad[0].second, 0);
    const auto others = heroesIn(1);
    ASSERT_EQ(others.size(), 1u);
    EXPECT_EQ(others[0].second, 0);
}

TEST_F(HeroRosterRun, ATouchedListRowChoosesTheHeroThatMoves) {
    // The second row of the squad screen's list, then empty position 8 at (200, 195).
    const GameRun result = run(std::string(citytest::kCreateAndEnter) +
                               "tap 145 30\nwait 1\ntap 650 290\nwait 0.5\ntap 200 195\nwait 0.5\ndump\n");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const std::vector<std::string> dumps = hosttest::dumpsOf(result.out);
    // The run also prints the closing --dump, so only the first dump, the one the script asks for,
    // is read.
    ASSERT_FALSE(dumps.empty());
    const std::string& squad = dumps[0];
    const std::size_t rows = squad.find("ListApp tag=5 ");
    ASSERT_NE(rows, std::string::npos) << squad;
    // The closing quote keeps this from matching the selected frame's name. If no plain row is
    // found, the result is npos, the largest value, and the comparison below fails as it should.
    const std::size_t first = squad.find("frame=\"mvcardlist.png\"", rows);
    const std::size_t second = squad.find("frame=\"mvcardlist_select.png\"", rows);
    ASSERT_NE(second, std::string::npos) << squad;
    EXPECT_LT(first, second) << "the first row let go, the second chosen";
    const std::size_t eight = squad.find("ControlObject tag=8 z=813 pos=(200,195)");
    ASSERT_NE(eight, std::string::npos) << squad;
    // Cuts out the text from position 8 up to position 3, the next one looked for in the dump, so
    // that a hero or effect on another position can't satisfy the checks. Were position 3 absent,
    // substr would run to the end of the dump.
    const std::string spot = squad.substr(eight, squad.find("ControlObject tag=3 ", eight) - eight);
    EXPECT_NE(spot.find("SkeletonAnimation tag=49 "), std::string::npos) << spot;
    EXPECT_NE(spot.find("Sprite tag=48 z=50 pos=(70,40)"), std::string::npos) << "the selection effect";
    // Together with the hero found on position 8, this shows that the hero was moved and not
    // copied.
    EXPECT_EQ(occurrences(squad, "SkeletonAnimation tag=49 "), 2) << "still two heroes on the grid";
    EXPECT_NE(squad.find("text=\"" + std::string("Đội hình: 2/5") + "\""), std::string::npos);
}

}  // namespace
