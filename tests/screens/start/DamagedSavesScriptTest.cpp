// Damaged save files met on a real start of the built game: the bytes are kept aside
// (a damaged character's files all together), the player is told which file and where,
// and the game goes on instead of refusing for ever.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/ConfigStore.h"
#include "core/DamagedCharacter.h"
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

// Runs the built game as a process on save folders with one bad file and judges it by its screen
// dumps and the files it leaves. SetUp plays one folder through character creation; each test
// copies that folder, spoils or replaces a file and runs the game on the copy. Scripts are joined
// from the fragments below in the order open, acknowledge, create. Their taps hit fixed positions,
// so moving a button on these screens means changing them here.
constexpr const char* kOpenSelectAndPlay =
    "wait 6\n"
    "tap 600 180\n"  // title menu: Play
    "wait 0.5\n"
    "tap 628 85\n"   // character select: Play
    "wait 0.5\n"
    "dump\n";
// Belongs between the other two fragments when a character was set aside: the message has to be
// closed before the name box can be used. A first run shows no such message, so SetUp leaves this
// out.
constexpr const char* kAcknowledge =
    "tap 335 180\n"  // the set-aside message: OK
    "wait 0.5\n";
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

// Built on the first call and shared afterwards, so references to its rows stay valid. Two tests
// take front() as the truncated file, so that row has to stay first.
const std::vector<Damage>& damages() {
    static const std::vector<Damage> kDamages = {
        {"truncated", [](const std::string& bytes) { return bytes.substr(0, bytes.size() / 2); }},
        {"bit-flipped",
         [](const std::string& bytes) {
             std::string flipped = bytes;
             // Puts an A in the middle, or a B if an A is there already, so the byte is certain to
             // change. Both letters belong to the Base64 alphabet and the length stays the same,
             // so the damage does not show in the outer form of the text.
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

// Tests run the game on copies and leave the folder "played" alone after SetUp, because
// expectSetAside compares the kept files with it.
class DamagedSavesScript : public ::testing::Test {
protected:
    /// A folder where a character was created and played once, as a player leaves it.
    void SetUp() override {
        // With no character yet, Play on the select screen leads to creation, which the second
        // fragment fills in. A failed assertion here keeps the test body from running.
        const GameRun first = play("played", std::string(kOpenSelectAndPlay) + kCreateAndPlay);
        ASSERT_EQ(first.exitCode, 0) << first.err;
        ASSERT_TRUE(has(dumpsOf(first.out).back(), "city tag=2")) << first.out;
    }

    GameRun play(const std::string& folder, const std::string& script) {
        // Playing a folder a second time goes on from the files the first run left; the quit and
        // replay tests depend on that.
        return starttest::playScript(temp_, folder, folder + ".txt", script);
    }
    /// A copy of the played folder with one file damaged; the damaged bytes.
    std::string damagedCopy(const std::string& folder, const std::string& fileName, const Damage& damage) {
        fs::copy(temp_.file("played"), temp_.file(folder), fs::copy_options::recursive);
        const std::string path = (fs::path(temp_.file(folder)) / fileName).string();
        const std::string bytes = damage.apply(testsupport::readFile(path));
        temp_.write(folder + "/" + fileName, bytes);
        // Returned so that the caller can later compare the kept copy with exactly what was on
        // disk.
        return bytes;
    }
    std::string fileIn(const std::string& folder, const std::string& fileName) const {
        return (fs::path(temp_.file(folder)) / fileName).string();
    }
    /// Creation opened only after the message named the damaged file and its copy, and every
    /// file the old character had is in `folder` as "<name>.damaged1", byte for byte.
    void expectSetAside(const std::string& folder, const std::string& damaged, const std::string& damagedBytes,
                        const GameRun& run) {
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const std::vector<std::string> dumps = dumpsOf(run.out);
        // One dump comes from the opening fragment and one from the creating fragment, so run must
        // come from a script with both, and with the acknowledgement between them.
        ASSERT_EQ(dumps.size(), 2u) << run.out;
        EXPECT_TRUE(has(dumps[0], "mychar tag=10")) << dumps[0];
        for (const std::string& shown :
             {"Dữ liệu nhân vật bị hỏng: " + damaged, " ở " + temp_.file(folder) + "/, đuôi .damaged1"})
            EXPECT_TRUE(has(dumps[0], dumped(shown))) << shown << "\n" << dumps[0];
        EXPECT_TRUE(has(dumps[1], "city tag=2")) << dumps[1];
        int kept = 0;
        for (const std::string& name : game::DamagedCharacter::filesOf(1)) {
            const std::string played = fileIn("played", name);
            // filesOf can name files this character never had; those are skipped, and the count
            // below makes sure that the loop did not skip too many.
            if (!fs::exists(played)) continue;
            SCOPED_TRACE(name);
            ++kept;
            const std::string aside = fileIn(folder, name + ".damaged1");
            ASSERT_TRUE(fs::exists(aside));
            EXPECT_EQ(testsupport::readFile(aside), name == damaged ? damagedBytes : testsupport::readFile(played));
            // A second copy would mean that a later step of the same run had set files aside
            // again.
            EXPECT_FALSE(fs::exists(fileIn(folder, name + ".damaged2")));
        }
        // The character file and the six that Play loads make seven, so at least three chests must
        // have been found as well.
        EXPECT_GE(kept, 10) << "the character file, the six Play loads and the chests";
        EXPECT_TRUE(game::SaveEnvelope::readFile(fileIn(folder, game::SaveFileNames::characterFile()),
                                                 game::constants::kSaveKey))
            << "the new character's file";
    }
    /// A text as the scene dump writes it.
    static std::string dumped(const std::string& text) {
        std::string escaped;
        for (const char c : text) {
            // Puts a backslash before each backslash and quote, so a"b becomes a\"b.
            if (c == '\\' || c == '"') escaped += '\\';
            escaped += c;
        }
        return escaped;
    }

    hosttest::HostTempFolder temp_;
};

TEST_F(DamagedSavesScript, ADamagedCharacterFileIsKeptAsideWithItsCharacterAndANewOneCanBeCreated) {
    const std::string name = game::SaveFileNames::characterFile();
    int row = 0;
    for (const Damage& damage : damages()) {
        SCOPED_TRACE(damage.what);
        // Each kind of damage gets a folder of its own, character1 to character5, so copies kept
        // by one run cannot be mistaken for another's.
        const std::string folder = "character" + std::to_string(++row);
        const std::string bytes = damagedCopy(folder, name, damage);
        const GameRun run = play(folder, std::string(kOpenSelectAndPlay) + kAcknowledge + kCreateAndPlay);
        expectSetAside(folder, name, bytes, run);
    }
}

TEST_F(DamagedSavesScript, ADamagedFileOfTheCharacterSetsItAsideWholeInsteadOfRefusingEveryStart) {
    // Each of these files is damaged in turn while the character file stays good, yet the whole
    // character has to be set aside.
    const std::string damaged[] = {game::SaveFileNames::heroFile(1, 1), game::SaveFileNames::itemFile(1),
                                   game::SaveFileNames::heroFile(1, 0), game::SaveFileNames::archiFile(1),
                                   game::SaveFileNames::questFile(1)};
    const Damage& truncated = damages().front();
    int row = 0;
    for (const std::string& name : damaged) {
        SCOPED_TRACE(name);
        const std::string folder = "file" + std::to_string(++row);
        const std::string bytes = damagedCopy(folder, name, truncated);
        const GameRun run = play(folder, std::string(kOpenSelectAndPlay) + kAcknowledge + kCreateAndPlay);
        expectSetAside(folder, name, bytes, run);
    }
}

TEST_F(DamagedSavesScript, ARunThatEndsBeforePlayStillLeavesTheWordForTheNextStart) {
    const std::string name = game::SaveFileNames::heroFile(1, 1);
    const std::string bytes = damagedCopy("quit", name, damages().front());
    // The start sets the character aside; the player leaves on the title menu.
    const GameRun quit = play("quit", "wait 6\n");
    ASSERT_EQ(quit.exitCode, 0) << quit.err;
    ASSERT_TRUE(fs::exists(fileIn("quit", name + ".damaged1")));
    const std::string notice = fileIn("quit", game::DamagedCharacter::kNoticeFileName);
    EXPECT_TRUE(fs::exists(notice));

    // This second run finds the damaged file already renamed, so the message it shows has to come
    // from the notice the first run left on disk.
    expectSetAside("quit", name, bytes, play("quit", std::string(kOpenSelectAndPlay) + kAcknowledge + kCreateAndPlay));
    EXPECT_FALSE(fs::exists(notice)) << "told once";
}

TEST_F(DamagedSavesScript, ADamagedConfigFileIsKeptAsideAndPlayWorksWithAFirstRunConfig) {
    const std::string name = game::ConfigStore::kConfigFileName;
    int row = 0;
    for (const Damage& damage : damages()) {
        SCOPED_TRACE(damage.what);
        const std::string folder = "config" + std::to_string(++row);
        const std::string bytes = damagedCopy(folder, name, damage);
        // Nothing is acknowledged or created here: the one dump must already show the city, which
        // means that the character survived the loss of the config.
        const GameRun run = play(folder, kOpenSelectAndPlay);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const std::vector<std::string> dumps = dumpsOf(run.out);
        ASSERT_EQ(dumps.size(), 1u) << run.out;
        EXPECT_TRUE(has(dumps[0], "city tag=2")) << dumps[0];
        EXPECT_EQ(testsupport::readFile(fileIn(folder, name + ".damaged1")), bytes);
        // The old name must hold a new file that opens with the save key, while the damaged bytes
        // sit beside it as .damaged1.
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
    // Read before the cycle, since leaving the city saves the quest file anew under the same name.
    const std::string old = testsupport::readFile(fileIn("replay", quest));
    const GameRun cycle = play("replay", std::string(kOpenSelectAndPlay) + "wait 1\nback\nwait 1\ndump\n");
    ASSERT_EQ(cycle.exitCode, 0) << cycle.err;
    ASSERT_TRUE(has(dumpsOf(cycle.out).back(), "mychar tag=10")) << cycle.out;
    // A precondition: if the save had produced the same bytes, copying the old file back would
    // change nothing and the test would prove nothing.
    ASSERT_NE(testsupport::readFile(fileIn("replay", quest)), old) << "leaving the city saved every file";

    // These bytes were a valid quest file one save earlier, so unlike the damaged files above they
    // open; what is wrong is that the other files have moved on.
    temp_.write("replay/" + quest, old);
    const GameRun run = play("replay", kOpenSelectAndPlay);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string dump = dumpsOf(run.out).back();
    // Play must stop with the message about invalid data instead of entering the city.
    EXPECT_FALSE(has(dump, "city tag=2")) << dump;
    EXPECT_TRUE(has(dump, "Dữ liệu không hợp lệ")) << dump;
}

}  // namespace
