// A new player's account, played on the built game against the stand-in server over
// loopback: register, save to the cloud, sign out, log in again on the emptied device,
// get the character back and play it. Each step is one run of the game; a run ends once
// its log shows the server's answer was handled.
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <map>
#include <string>

#include "core/CharObject.h"
#include "core/CharacterChecks.h"
#include "core/CharacterFile.h"
#include "core/ConfigStore.h"
#include "core/Checksums.h"
#include "core/FileKeys.h"
#include "core/SaveEnvelope.h"
#include "engine/UserDefault.h"
#include "host/GameProcess.h"
#include "host/HostTempFolder.h"
#include "online/CloudFiles.h"
#include "standin/ApiServerStandIn.h"

namespace {

using game::CloudFiles;
using hosttest::GameRun;
using testserver::ApiServerStandIn;

/// Local noon of a December 2026 day, inside the first run's date window.
std::string decemberNoon(int day) {
    // std::tm counts years from 1900 and months from 0, so 126 and 11 mean December 2026. A
    // tm_isdst of -1 lets mktime work out daylight saving itself, which keeps the hour at local
    // noon.
    std::tm parts{};
    parts.tm_year = 2026 - 1900;
    parts.tm_mon = 11;
    parts.tm_mday = day;
    parts.tm_hour = 12;
    parts.tm_isdst = -1;
    return std::to_string(static_cast<long long>(std::mktime(&parts)));
}

// Every script starts with this, because each step is a new process that begins at the title menu.
constexpr const char* kToSelect =
    "wait 6\n"
    "tap 600 180\n"  // title menu: Play
    "wait 0.5\n";
constexpr const char* kOpenAccount =
    "tap 330 85\n"  // character select: Account
    "wait 0.5\n";
/// Play with no character opens creation; a name and Create make one.
constexpr const char* kCreateCharacter =
    "tap 628 85\n"  // Play with no character: creation
    "wait 0.5\n"
    "tap 400 30\n"
    "type Tieu Dao Tu\n"
    "tap 550 30\n"  // Create
    "wait 0.5\n";
/// Runs on until the stop arrives; the server answers in wall time.
constexpr const char* kAwaitAnswer = "wait 100000\n";

// The temp folder and the server live as long as the test, while each step starts the game anew.
// What one run leaves in the data folder and on the server is therefore what the next run finds.
class AccountScript : public ::testing::Test {
protected:
    // Without a listening server no step can get an answer, so a failed start ends the test here.
    void SetUp() override { ASSERT_TRUE(server_.start()); }

    // Runs the game once on the shared data folder, with a script and a log file named after the
    // step. The clock moves on a day per step: step 1 plays on 15 December and step 5 on the 19th.
    // The run can be stopped as soon as the log contains the given text, which is how scripts that
    // end in kAwaitAnswer finish.
    GameRun play(int step, const std::string& script, const std::string& stopWhenLogHas) {
        const std::string name = "step" + std::to_string(step);
        const std::string log = temp_.file(name + ".log");
        // The game gets this address without its last character, hence the substr in the call
        // below.
        const std::string base = server_.baseUrl();
        const GameRun run = hosttest::runGame(
            {"--data", temp_.file("data"), "--log", log, "--clock", decemberNoon(14 + step), "--server",
             base.substr(0, base.size() - 1), "--dump", "--script", temp_.write(name + ".txt", script)},
            temp_.path(), stopWhenLogHas, log);
        // Kept per step so that a later failed check can print the log of the run it concerns.
        logs_[step] = hosttest::HostTempFolder::read(log);
        return run;
    }
    // Takes a snapshot of the data folder as file name to bytes. Subfolders are skipped, and the
    // copy stays valid when later runs change the files.
    std::map<std::string, std::string> files() const {
        std::map<std::string, std::string> found;
        for (const auto& entry : std::filesystem::directory_iterator(temp_.file("data")))
            if (entry.is_regular_file()) found[entry.path().filename().string()] = testsupport::readFile(entry.path());
        return found;
    }
    // Decodes a stored record into its attributes by name. Data that cannot be read gives an empty
    // map, so a caller that uses at() on it gets std::out_of_range and the test fails.
    static std::map<std::string, std::string> cellsOf(const std::string& stored) {
        std::map<std::string, std::string> cells;
        const game::EnvelopeRead read = game::SaveEnvelope::read(stored, *game::keyForName("save"));
        if (!read) return cells;
        for (const pugi::xml_attribute a : read.document->child("at").child("a").attributes()) cells[a.name()] = a.value();
        return cells;
    }

    // play() writes scripts and logs here beside the "data" folder, so files() does not pick them
    // up.
    hosttest::HostTempFolder temp_;
    ApiServerStandIn server_;
    std::map<int, std::string> logs_;
};

// Five runs on one device and one server, each relying on the state the previous one left. The
// steps cannot be reordered or run alone.
TEST_F(AccountScript, ANewPlayerRegistersSavesSignsOutLogsInAgainAndPlaysTheRestoredCharacter) {
    // 1. A character, then an account for it.
    const GameRun registered = play(1,
                                    std::string(kToSelect) + kCreateCharacter + kOpenAccount +
                                        "tap 305 160\n"  // "Bạn chưa có tải khoản?": registration
                                        "tap 400 275\n"
                                        "type annlee\n"
                                        "tap 400 235\n"
                                        "type secret1\n"
                                        "tap 400 195\n"
                                        "type secret1\n"
                                        "tap 400 55\n" +  // "Tạo tk"
                                        kAwaitAnswer,
                                    "Receive =100   0");
    ASSERT_EQ(registered.exitCode, 0) << registered.err;
    // Fatal, because the later steps all use this account.
    ASSERT_TRUE(server_.findAccount("annlee").has_value()) << logs_[1];
    EXPECT_NE(registered.out.find("text=\"annlee\""), std::string::npos) << "the popup shows the signed-in account";
    // The password was typed three steps above into two boxes, so both the log and the printed
    // screen are searched for it.
    EXPECT_EQ(logs_[1].find("secret1"), std::string::npos) << "the password is never logged";
    EXPECT_EQ(registered.out.find("secret1"), std::string::npos) << "nor shown";

    // 2. Save to the cloud.
    const GameRun saved = play(2, std::string(kToSelect) + kOpenAccount +
                                      "tap 400 55\n"   // Save
                                      "wait 0.5\n"
                                      "tap 335 180\n" +  // the question's OK
                                      kAwaitAnswer,
                               "types = 0");
    ASSERT_EQ(saved.exitCode, 0) << saved.err;
    // The total counts from the start of the server: the registration was the first request and
    // this save is the second.
    ASSERT_EQ(server_.requestCount(), 2u) << logs_[2];
    // Taken before the sign-out empties the device; step 4 compares the account's copy with these
    // bytes.
    const auto beforeSignOut = files();

    // 3. Save and sign out: the device is emptied.
    const GameRun signedOut = play(3, std::string(kToSelect) + kOpenAccount +
                                          "tap 400 195\n"  // "Thoát"
                                          "wait 0.5\n"
                                          "tap 335 180\n" +
                                          kAwaitAnswer,
                                   "types = 1");
    ASSERT_EQ(signedOut.exitCode, 0) << signedOut.err;
    const auto emptied = files();
    // Starts at 1 because the file at index 0 is the character record, which stays on the device
    // with "ver" set to 0 instead of being removed.
    for (std::size_t i = 1; i < CloudFiles::kCount; ++i)
        EXPECT_FALSE(emptied.count(CloudFiles::fileName(i))) << CloudFiles::fileName(i);
    EXPECT_EQ(cellsOf(emptied.at(CloudFiles::fileName(0))).at("ver"), "0");
    // A copy of the account as the sign-out upload left it, so the comparisons after the login do
    // not depend on what the server holds by then. Its "types" of 1 shows that this upload asked
    // for the sign-out.
    const ApiServerStandIn::Account cloud = *server_.findAccount("annlee");
    EXPECT_EQ(cloud.upload.at("types"), "1");

    // 4. Log in again: the account's character comes back.
    const GameRun loggedIn = play(4, std::string(kToSelect) + kOpenAccount +
                                         "tap 400 275\n"
                                         "type annlee\n"
                                         "tap 400 235\n"
                                         "type secret1\n"
                                         "tap 400 55\n" +  // "Đăng nhập"
                                         kAwaitAnswer,
                                  "the account's character is on the device");
    ASSERT_EQ(loggedIn.exitCode, 0) << loggedIn.err;
    const auto restored = files();
    // Checks each file but the record twice: the upload must equal the bytes from before the
    // sign-out, and the restored file must equal the upload.
    for (std::size_t i = 1; i < CloudFiles::kCount; ++i) {
        const std::string name = CloudFiles::fileName(i);
        const std::string member(CloudFiles::kMembers[i]);
        SCOPED_TRACE(member);
        // A file that was not on the device is uploaded as an empty member.
        EXPECT_EQ(cloud.upload.at(member), beforeSignOut.count(name) ? beforeSignOut.at(name) : "");
        if (cloud.upload.at(member).empty()) {
            // An empty member must leave no file behind, not even one of zero bytes.
            EXPECT_FALSE(restored.count(name));
        } else {
            ASSERT_TRUE(restored.count(name));
            EXPECT_EQ(restored.at(name), cloud.upload.at(member)) << "byte for byte";
        }
    }
    EXPECT_TRUE(restored.count("\\amm_fdwa097272zpypzq_1_222.jcc")) << "the squad file";
    // The record is compared cell by cell, because the restored one is written anew and need not
    // match byte for byte.
    const auto uploadedRecord = cellsOf(cloud.upload.at("data"));
    const auto restoredRecord = cellsOf(restored.at(CloudFiles::fileName(0)));
    // Guards against a record that could not be decoded, which cellsOf reports as an empty map.
    ASSERT_FALSE(restoredRecord.empty());
    for (const auto& [name, value] : uploadedRecord) {
        // These cells may differ after the restore. ck and ck4 are checked further down by
        // computing them again from the restored record.
        if (name == "clo" || name == "ck" || name == "ck4") continue;
        EXPECT_EQ(restoredRecord.at(name), value) << name;
    }
    // id and tism must equal those of the record that the sign-out left on the device.
    EXPECT_EQ(restoredRecord.at("id"), cellsOf(emptied.at(CloudFiles::fileName(0))).at("id"));
    EXPECT_EQ(restoredRecord.at("tism"), cellsOf(emptied.at(CloudFiles::fileName(0))).at("tism"));
    {
        // Loads the file as a real character record, so the play count and the two check words can
        // be computed from its data instead of being compared as text.
        const game::EnvelopeRead read = game::SaveEnvelope::read(restored.at(CloudFiles::fileName(0)),
                                                                 *game::keyForName("save"));
        ASSERT_TRUE(read);
        game::CharObject record;
        game::CharacterFile::readRecord(read.document->child("at").child("a"), record);
        EXPECT_EQ(game::CharacterChecks::playCount(record), 1);
        EXPECT_EQ(record.ck.get(), static_cast<std::uint32_t>(game::getData2Ck(&record)));
        EXPECT_EQ(record.ck4.get(), static_cast<std::uint32_t>(game::getData4Ck(&record)));
    }

    // 5. Play enters the city with the restored character.
    const GameRun played = play(5, std::string(kToSelect) +
                                       "dump\n"
                                       "tap 628 85\n"  // Play
                                       "wait 1\n",
                                "");
    // The script's own dump is taken before the tap on Play.
    ASSERT_EQ(played.exitCode, 0) << played.err;
    EXPECT_NE(played.out.find("text=\"Tieu Dao Tu\""), std::string::npos) << played.out;
    // No dump command follows that tap, so the city node has to come from what the run prints
    // afterwards.
    EXPECT_NE(played.out.find("city tag=2"), std::string::npos) << logs_[5];
}

// Covers a copy that looks right at first: its record is sound, but the other files are absent.
// The player agrees to the replacement, and the restore must still stop before it touches any
// file.
TEST_F(AccountScript, ALoginWhoseCopyHoldsOnlyTheRecordIsRefusedAndTheDeviceKeepsItsCharacter) {
    const GameRun created = play(1,
                                 std::string(kToSelect) + kCreateCharacter, "");
    ASSERT_EQ(created.exitCode, 0) << created.err;
    // Taken after creation and before the login, as the state the device has to keep.
    const auto before = files();
    // The account's copy fills `data` (a sound record: the device's own) and nothing else.
    const std::string record = before.at(CloudFiles::fileName(CloudFiles::kCharacterIndex));
    // Replaces the server's own login answer. The handler captures the record by value because it
    // runs later, when the request arrives, and it echoes the user and password that were sent.
    server_.setAnswer("ZUVUDOZ/CreateAccount.aspx", [record](const testserver::ReceivedRequest& request,
                                                             ApiServerStandIn&) {
        return ApiServerStandIn::Reply{
            100, 0, "",
            "[" + ApiServerStandIn::object({{"user", request.field("user")}, {"pass", request.field("pass")}, {"data", record}},
                                           {{"types", 1}, {"svid", 1}, {"accid", ApiServerStandIn::kFirstAccountId}}) +
                "]"};
    });

    const GameRun loggedIn = play(2, std::string(kToSelect) + kOpenAccount +
                                         "tap 400 275\n"
                                         "type annlee\n"
                                         "tap 400 235\n"
                                         "type secret1\n"
                                         "tap 400 55\n"  // "Đăng nhập"
                                         "wait 0.5\n"
                                         "dump\n"
                                         "tap 335 180\n"  // "replace the character on this device?": OK
                                         "wait 0.5\n"
                                         "dump\n",
                                  "");
    ASSERT_EQ(loggedIn.exitCode, 0) << loggedIn.err;
    const std::vector<std::string> dumps = hosttest::dumpsOf(loggedIn.out);
    // The first dump shows the question and the second shows the result of its OK, so both must
    // exist before they are indexed.
    ASSERT_GE(dumps.size(), 2u) << loggedIn.out;
    EXPECT_NE(dumps[0].find("Thay nhân vật trên máy này"), std::string::npos) << dumps[0];
    EXPECT_NE(dumps[1].find("[DATASV001]"), std::string::npos) << dumps[1];
    // Ties the refusal to its cause: the check stopped at the absent item1, not at the record.
    EXPECT_NE(logs_[2].find("the copy has no item1"), std::string::npos) << logs_[2];

    const auto after = files();
    // This loop finds files that were lost or changed; the one after it finds files that were
    // added.
    for (const auto& [name, bytes] : before) {
        // The login itself stands: the config and the settings hold the account.
        if (name == game::ConfigStore::kConfigFileName || name == engine::UserDefault::kFileName) continue;
        SCOPED_TRACE(name);
        ASSERT_TRUE(after.count(name));
        EXPECT_EQ(after.at(name), bytes) << "byte for byte";
    }
    // Nothing new may appear except the settings file, which the first run need not have written.
    for (const auto& [name, bytes] : after) EXPECT_TRUE(before.count(name) || name == engine::UserDefault::kFileName) << name;
}

}  // namespace
