// Damaged character and config files met on a real start of the built game: the bytes are
// kept aside, the player is told, and the game goes on instead of refusing for ever.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/ConfigStore.h"
#include "core/GameConstants.h"
#include "core/SaveEnvelope.h"
#include "core/SaveFileNames.h"
#include "host/GameProcess.h"
#include "host/HostTempFolder.h"
#include "screens/start/StartScripts.h"

namespace {

namespace fs = std::filesystem;
using hosttest::GameRun;
using hosttest::dumpsOf;
using starttest::has;

constexpr const char* kOpenSelectAndPlay =
    "wait 6\n"
    "tap 600 180\n"  // title menu: Play
    "wait 0.5\n"
    "tap 628 85\n"   // character select: Play
    "wait 0.5\n"
    "dump\n";
constexpr const char* kCreateAndPlay =
    "tap 400 30\n"  // the name box
    "type Tieu Dao Tu\n"
    "tap 550 30\n"  // Create
    "wait 0.5\n"
    "tap 628 85\n"  // Play
    "wait 1\n"
    "dump\n";

struct Damage {
    const char* what;
    std::function<std::string(const std::string&)> apply;  ///< good bytes -> damaged bytes
};

const std::vector<Damage>& damages() {
    static const std::vector<Damage> kDamages = {
        {"truncated", [](const std::string& bytes) { return bytes.substr(0, bytes.size() / 2); }},
        {"bit-flipped",
         [](const std::string& bytes) {
             std::string flipped = bytes;
             flipped[flipped.size() / 2] = flipped[flipped.size() / 2] == 'A' ? 'B' : 'A';
             return flipped;
         }},
        {"empty", [](const std::string&) { return std::string(); }},
        {"garbage", [](const std::string&) { return std::string("\x01\x02 not a save file \xff"); }},
        {"an envelope without a record",
         [](const std::string&) { return game::SaveEnvelope::seal("<at />\n", game::constants::kSaveKey); }},
    };
    return kDamages;
}

class DamagedSavesScript : public ::testing::Test {
protected:
    /// A folder where a character was created and played once, as a player leaves it.
    void SetUp() override {
        const GameRun first = play("played", std::string(kOpenSelectAndPlay) + kCreateAndPlay);
        ASSERT_EQ(first.exitCode, 0) << first.err;
        ASSERT_TRUE(has(dumpsOf(first.out).back(), "city tag=2")) << first.out;
    }

    GameRun play(const std::string& folder, const std::string& script) {
        return starttest::playScript(temp_, folder, folder + ".txt", script);
    }
    /// A copy of the played folder with one file damaged; the damaged bytes.
    std::string damagedCopy(const std::string& folder, const std::string& fileName, const Damage& damage) {
        fs::copy(temp_.file("played"), temp_.file(folder), fs::copy_options::recursive);
        const std::string path = (fs::path(temp_.file(folder)) / fileName).string();
        const std::string bytes = damage.apply(testsupport::readFile(path));
        temp_.write(folder + "/" + fileName, bytes);
        return bytes;
    }
    std::string fileIn(const std::string& folder, const std::string& fileName) const {
        return (fs::path(temp_.file(folder)) / fileName).string();
    }

    hosttest::HostTempFolder temp_;
};

TEST_F(DamagedSavesScript, ADamagedCharacterFileIsKeptAsideAndANewCharacterCanBeCreated) {
    const std::string name = game::SaveFileNames::characterFile();
    int row = 0;
    for (const Damage& damage : damages()) {
        SCOPED_TRACE(damage.what);
        const std::string folder = "character" + std::to_string(++row);
        const std::string bytes = damagedCopy(folder, name, damage);
        const GameRun run = play(folder, std::string(kOpenSelectAndPlay) + kCreateAndPlay);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const std::vector<std::string> dumps = dumpsOf(run.out);
        ASSERT_EQ(dumps.size(), 2u) << run.out;
        EXPECT_TRUE(has(dumps[0], "createchar tag=11")) << dumps[0];
        EXPECT_TRUE(has(dumps[0], "text=\"Dữ liệu nhân vật bị hỏng\"")) << dumps[0];
        EXPECT_TRUE(has(dumps[1], "city tag=2")) << dumps[1];
        EXPECT_EQ(testsupport::readFile(fileIn(folder, name + ".damaged1")), bytes);
        EXPECT_FALSE(fs::exists(fileIn(folder, name + ".damaged2")));
        EXPECT_TRUE(game::SaveEnvelope::readFile(fileIn(folder, name), game::constants::kSaveKey))
            << "the new character's file";
    }
}

TEST_F(DamagedSavesScript, ADamagedConfigFileIsKeptAsideAndPlayWorksWithAFirstRunConfig) {
    const std::string name = game::ConfigStore::kConfigFileName;
    int row = 0;
    for (const Damage& damage : damages()) {
        SCOPED_TRACE(damage.what);
        const std::string folder = "config" + std::to_string(++row);
        const std::string bytes = damagedCopy(folder, name, damage);
        const GameRun run = play(folder, kOpenSelectAndPlay);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const std::vector<std::string> dumps = dumpsOf(run.out);
        ASSERT_EQ(dumps.size(), 1u) << run.out;
        EXPECT_TRUE(has(dumps[0], "city tag=2")) << dumps[0];
        EXPECT_EQ(testsupport::readFile(fileIn(folder, name + ".damaged1")), bytes);
        const game::EnvelopeRead config = game::SaveEnvelope::readFile(fileIn(folder, name), game::constants::kSaveKey);
        ASSERT_TRUE(config);
        const pugi::xml_node a = config.document->child("at").child("a");
        EXPECT_NE(a.attribute("y").as_int(), 0) << "a fresh date window";
        EXPECT_EQ(a.attribute("accid").as_int(), 0) << "no account";
    }
}

TEST_F(DamagedSavesScript, AnOldFileCopiedBackAfterASaveIsStillRefusedAsTampering) {
    const std::string quest = game::SaveFileNames::questFile(1);
    fs::copy(temp_.file("played"), temp_.file("replay"), fs::copy_options::recursive);
    const std::string old = testsupport::readFile(fileIn("replay", quest));
    const GameRun cycle = play("replay", std::string(kOpenSelectAndPlay) + "wait 1\nback\nwait 1\ndump\n");
    ASSERT_EQ(cycle.exitCode, 0) << cycle.err;
    ASSERT_TRUE(has(dumpsOf(cycle.out).back(), "mychar tag=10")) << cycle.out;
    ASSERT_NE(testsupport::readFile(fileIn("replay", quest)), old) << "leaving the city saved every file";

    temp_.write("replay/" + quest, old);
    const GameRun run = play("replay", kOpenSelectAndPlay);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string dump = dumpsOf(run.out).back();
    EXPECT_FALSE(has(dump, "city tag=2")) << dump;
    EXPECT_TRUE(has(dump, "Dữ liệu không hợp lệ")) << dump;
}

}  // namespace
