// A new player's first two runs of the built game, driven by host scripts: from the title
// menu through creation into the city, and back into the same character.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "core/GameConstants.h"
#include "core/SaveEnvelope.h"
#include "host/GameProcess.h"
#include "host/HostTempFolder.h"
#include "screens/start/StartScripts.h"

namespace {

using hosttest::GameRun;
using hosttest::dumpsOf;
using hosttest::HostTempFolder;
using starttest::has;

// Runs the built game twice on one data folder, so that what the first run saves is what the
// second run starts from. A script taps, types and waits, and writes a dump of the screen at
// chosen moments; the test then checks the dumps by position. Between the runs it opens the save
// files directly and reads the first run's log.
class FreshStartScript : public ::testing::Test {
protected:
    // The script name differs per run while the folder "data" stays the same. The name also
    // decides where the log lands: the test reads "first.txt.log" for the script "first.txt".
    GameRun play(const std::string& name, const std::string& script) {
        return starttest::playScript(temp_, "data", name, script, true);
    }
    // The save names begin with a backslash, which on POSIX systems is an ordinary character, so
    // the path is a file directly inside the data folder.
    std::filesystem::path savePath(const std::string& fileName) const {
        return std::filesystem::path(temp_.file("data")) / fileName;
    }
    bool saved(const std::string& fileName) const { return std::filesystem::exists(savePath(fileName)); }
    /// How many records `a` a save file holds.
    int records(const std::string& fileName) const {
        // An unreadable file gives -1, which keeps it apart from a readable file with no records,
        // which gives 0. A missing "at" element also gives 0, since pugixml returns an empty node
        // whose child range is empty.
        const game::EnvelopeRead read = game::SaveEnvelope::readFile(savePath(fileName).string(), game::constants::kSaveKey);
        if (!read) return -1;
        const pugi::xml_node root = read.document->child("at");
        return static_cast<int>(std::distance(root.children("a").begin(), root.children("a").end()));
    }

    // GoogleTest builds a new fixture for each test, so the folder is shared by the runs inside
    // one test and not between tests.
    HostTempFolder temp_;
};

// Ends with a dump, so in both runs dump 0 shows character select as it looks before Play is
// pressed there.
constexpr const char* kLoadAndOpenSelect =
    "wait 6\n"
    "tap 600 180\n"  // title menu: Play
    "wait 0.5\n"
    "dump\n";

TEST_F(FreshStartScript, ANewPlayerCreatesACharacterEntersTheCityAndFindsItAgainNextTime) {
    // Produces four dumps: character select without a character, the creation screen, character
    // select with the new one, and the city. The tap at 628 85 occurs twice and means different
    // things, opening creation while there is no character and entering the city once there is
    // one. The order of the steps therefore matters, and another dump would shift the indexes
    // below.
    const GameRun first = play("first.txt", std::string(kLoadAndOpenSelect) +
                                                "tap 628 85\n"  // Play with no character: creation
                                                "wait 0.5\n"
                                                "dump\n"
                                                "tap 400 30\n"  // the name box
                                                "type Tieu Dao Tu\n"
                                                "tap 550 30\n"  // Create
                                                "wait 0.5\n"
                                                "dump\n"
                                                "tap 628 85\n"  // Play
                                                "wait 1\n"
                                                "dump\n");
    ASSERT_EQ(first.exitCode, 0) << first.err;
    const std::vector<std::string> dumps = dumpsOf(first.out);
    // Fatal, because the checks below index the vector and reading past its end is undefined
    // behaviour.
    ASSERT_EQ(dumps.size(), 4u) << first.out;
    // Tags alone do not identify a screen: 11 belongs to a label in dump 0 and to the creation
    // screen in dump 1. The searches therefore include the type name.
    EXPECT_TRUE(has(dumps[0], "mychar tag=10")) << dumps[0];
    EXPECT_TRUE(has(dumps[0], "Label tag=11")) << dumps[0];
    EXPECT_FALSE(has(dumps[0], "Tieu Dao Tu")) << dumps[0];
    EXPECT_TRUE(has(dumps[1], "createchar tag=11")) << dumps[1];
    EXPECT_TRUE(has(dumps[2], "mychar tag=10")) << dumps[2];
    EXPECT_TRUE(has(dumps[2], "text=\"Tieu Dao Tu\"")) << dumps[2];
    EXPECT_TRUE(has(dumps[2], "text=\"cấp 1\"")) << dumps[2];
    EXPECT_TRUE(has(dumps[3], "city tag=2")) << dumps[3];
    EXPECT_FALSE(has(dumps[3], "mychar tag=10")) << dumps[3];
    for (const char* name : {"\\dbb_lbbf553259data.xml", "\\dbb_lbbf553259item_1.xml", "\\amm_fdwa097272zpypzq_1_222.jcc",
                             "\\dbb_lbbf553259itemin_1_22222_2.xml", "\\dbb_lbbf553259itemin_1_22222_3.xml",
                             "\\dbb_lbbf553259archi4_1.xml", "\\dbb_lbbf553259quest_1.xml",
                             "\\amm_fdwa097272zpypzq_1_2.jcc", "\\amm_fdwa097272zpypzq_1_22.jcc",
                             "\\amm_fdwa097272zpypzq_1_22222.jcc"}) {
        EXPECT_TRUE(saved(name)) << name;
    }
    // Since records() gives -1 on failure, an exact count also proves that the file opens with the
    // save key.
    EXPECT_EQ(records("\\dbb_lbbf553259item_1.xml"), 13);
    EXPECT_EQ(records("\\amm_fdwa097272zpypzq_1_222.jcc"), 2) << "the two starter heroes";
    // The finished loading screen asks the activity for its interstitial, once, before the title menu.
    const std::string log = HostTempFolder::read(temp_.file("first.txt.log"));
    // The first search includes the line end, so the call has to be logged with nothing after it.
    // The second starts one character further on and leaves the line end out, so it catches a
    // repeat in whatever form it ends.
    const std::size_t ad = log.find("activity: addInterstitialAd()\n");
    ASSERT_NE(ad, std::string::npos) << log;
    EXPECT_EQ(log.find("activity: addInterstitialAd()", ad + 1), std::string::npos) << "only once";

    // The same press at 628 85 now leads straight to the city, so two dumps are enough and no
    // creation screen comes between them.
    const GameRun second = play("second.txt", std::string(kLoadAndOpenSelect) +
                                                  "tap 628 85\n"
                                                  "wait 1\n"
                                                  "dump\n");
    ASSERT_EQ(second.exitCode, 0) << second.err;
    const std::vector<std::string> again = dumpsOf(second.out);
    ASSERT_EQ(again.size(), 2u) << second.out;
    EXPECT_TRUE(has(again[0], "text=\"Tieu Dao Tu\"")) << again[0];
    EXPECT_TRUE(has(again[0], "text=\"cấp 1\"")) << again[0];
    EXPECT_TRUE(has(again[1], "city tag=2")) << again[1];
}

}  // namespace
