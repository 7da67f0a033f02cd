// Restoring the account's character from a cloud copy: every file lands where the upload
// read it from, the record takes the device's own cells, and a copy that lacks a file or
// does not check out changes nothing on the device.
#include "screens/start/CharacterRestore.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/CharacterChecks.h"
#include "core/CharacterFile.h"
#include "core/ChestFile.h"
#include "core/ChestStamps.h"
#include "core/CrossSums.h"
#include "core/SaveEnvelope.h"
#include "core/SaveFileNames.h"
#include "core/SaveJournal.h"
#include "online/CloudFiles.h"
#include "online/CloudSaveUpload.h"
#include "screens/start/CharacterReset.h"
#include "screens/start/StartFixture.h"
#include "support/RecordingHost.h"

namespace {

using game::CharacterRestore;
using game::CloudCopy;
using game::CloudFiles;

// Takes a cloud copy of a character, puts the device into another state, restores the copy and
// compares both the folder and the record in memory with what they should be. uploadedCharacter
// makes a good copy; tests then blank some of its texts or spoil them, partly through editedRecord
// and editedFile. The helpers share the fixture's one player, so the device's state has to be set
// after the copy is taken, with resetDevice or keepAnotherCharacterOnTheDevice. A refused copy
// must leave files and record alone, and an interrupted one must end as wholly old or wholly new.
class CharacterRestoreTest : public starttest::StartFixture {
protected:
    void TearDown() override {
        // The hook of the interruption test captures locals by reference. Dropping it here covers
        // a test that ends early, and lets the base class tidy up with real renames.
        engine::FileUtils::setRenameHookForTests({});
        StartFixture::TearDown();
    }

    /// After a copy was taken: the device plays another character of its own, saved, which
    /// every refused copy must leave as it is.
    void keepAnotherCharacterOnTheDevice() {
        // The words are refreshed after the change and before the save, so that the device's own
        // files are consistent. The device now differs from the copy, and anything a refused
        // restore wrote would show.
        testsupport::writeStat(*player().character, 11, 12);
        refreshWords();
        saveCharacterFiles();
    }

    /// A character with all twelve files on disk, taken as the server would keep it.
    CloudCopy uploadedCharacter() {
        makePlayableCharacter(10);
        game::CharObject& c = *player().character;
        c.aid.set(1001);
        c.hti.set(1800000000u);
        refreshWords();
        game::CharacterSaves::saveData(player());
        // Chest stamps whose check holds, as every created character has them.
        game::ChestStamps::storeCheck(player());
        game::CharacterSaves::saveItemOpen(player());
        // These five files are written by hand: the skill file (2) and four chests (5, 6, 8, 9).
        // Each holds its own index in n, so two files swapped by a restore would not compare
        // equal.
        for (const std::size_t i : {2u, 5u, 6u, 8u, 9u}) {
            pugi::xml_document chest;
            chest.append_child("at").append_child("a").append_attribute("n").set_value(static_cast<int>(i));
            EXPECT_TRUE(game::SaveEnvelope::write(chest, CloudFiles::fileName(i), player().saveKey));
        }
        CloudCopy copy;
        // Reading through the upload's own code gives the copy the texts and the order that an
        // upload would send.
        const std::vector<std::string> texts = game::CloudSaveUpload::readFiles(player());
        for (std::size_t i = 0; i < CloudFiles::kCount; ++i) {
            copy.files[i] = texts[i];
            // An empty text stands for a file the copy lacks, so one slipping in here would change
            // what the tests below prove.
            EXPECT_FALSE(copy.files[i].empty()) << CloudFiles::kMembers[i];
        }
        return copy;
    }
    /// The record's saved cells, as the character file holds them.
    static std::map<std::string, std::string> cellsOf(const game::CharObject& c) {
        std::map<std::string, std::string> cells;
        const pugi::xml_document document = game::CharacterFile::build(c);
        for (const pugi::xml_attribute a : document.child("at").child("a").attributes()) cells[a.name()] = a.value();
        return cells;
    }
    std::map<std::string, std::string> savedCells() const {
        const game::EnvelopeRead read = game::SaveEnvelope::readFile(writable(game::SaveFileNames::characterFile()),
                                                                     player().saveKey);
        std::map<std::string, std::string> cells;
        // A file that does not open gives an empty map, so the caller's comparison fails instead
        // of reading through a null document.
        if (!read) return cells;
        for (const pugi::xml_attribute a : read.document->child("at").child("a").attributes()) cells[a.name()] = a.value();
        return cells;
    }
    /// The device after the account left it: an empty record of the same number.
    void resetDevice(std::uint32_t tism) {
        game::CharObject& c = *player().character;
        // Set before the reset, which has to carry it over: the first restore test expects this
        // value in the record in the end, not the uploaded one.
        c.tism.set(tism);
        game::CharacterReset::onDelete(player(), services(), c);
    }
    CharacterRestore::Result restore(const CloudCopy& copy) { return CharacterRestore(player(), services()).restore(copy); }
    /// A record's stored text with `edit` applied to its element, sealed as a save file.
    std::string editedRecord(const std::string& stored, const std::function<void(pugi::xml_node)>& edit) const {
        // Goes one level deeper than editedFile, to the element a. If there is none, pugixml hands
        // over a null node and edits to it do nothing.
        return editedFile(stored, [&](pugi::xml_node root) { edit(root.child("a")); });
    }
    /// A stored file's text with `edit` applied to its root element `at`, sealed again.
    std::string editedFile(const std::string& stored, const std::function<void(pugi::xml_node)>& edit) const {
        game::EnvelopeRead read = game::SaveEnvelope::read(stored, player().saveKey);
        EXPECT_TRUE(read);
        edit(read.document->child("at"));
        // Sealing again with the right key keeps the envelope valid, so a refusal must come from a
        // check on the content behind it.
        return game::SaveEnvelope::seal(game::SaveEnvelope::print(*read.document), player().saveKey);
    }
};

TEST_F(CharacterRestoreTest, EveryFileLandsWhereTheUploadReadItFromAndTheRecordTakesTheDevicesCells) {
    const CloudCopy copy = uploadedCharacter();
    // Has to be read before resetDevice, which empties the same record in memory.
    const std::map<std::string, std::string> uploaded = cellsOf(*player().character);
    resetDevice(123456u);
    ASSERT_EQ(player().character->ver.get(), 0);
    const auto emptied = snapshot();

    ASSERT_EQ(restore(copy), CharacterRestore::Result::Restored);
    const auto after = snapshot();
    // Starts at 1 because file 0 is the record: it is written anew with the device's cells and
    // cannot match the copy byte for byte.
    for (std::size_t i = 1; i < CloudFiles::kCount; ++i) {
        SCOPED_TRACE(CloudFiles::kMembers[i]);
        ASSERT_TRUE(after.count(CloudFiles::fileName(i)));
        EXPECT_EQ(after.at(CloudFiles::fileName(i)), copy.files[i]) << "byte for byte";
    }
    // The emptied device already has a character file, so with twelve files in a copy exactly
    // eleven are new. A leftover journal or temporary file would break the sum.
    EXPECT_EQ(after.size(), emptied.size() + CloudFiles::kCount - 1) << "no file under any other name";

    game::CharObject& c = *player().character;
    const std::map<std::string, std::string> saved = savedCells();
    EXPECT_EQ(saved, cellsOf(c)) << "the character file holds the record in memory";
    for (const auto& [name, value] : uploaded) {
        // These cells may differ from the upload. tism must be the device's, and ck and ck4 are
        // checked below by computing them again from the restored record.
        if (name == "tism" || name == "clo" || name == "ck" || name == "ck4") continue;
        EXPECT_EQ(saved.at(name), value) << name;
    }
    EXPECT_EQ(c.tism.get(), 123456u) << "the device's next free summon";
    EXPECT_EQ(c.id.get(), 1);
    EXPECT_EQ(game::CharacterChecks::playCount(c), 1);
    EXPECT_EQ(c.ck.get(), static_cast<std::uint32_t>(game::getData2Ck(&c)));
    EXPECT_EQ(c.ck4.get(), static_cast<std::uint32_t>(game::getData4Ck(&c)));
}

TEST_F(CharacterRestoreTest, ACopyThatDoesNotCheckOutLeavesTheDeviceExactlyAsItWas) {
    const CloudCopy good = uploadedCharacter();
    keepAnotherCharacterOnTheDevice();
    const auto before = snapshot();
    const auto recordBefore = cellsOf(*player().character);

    const auto half = [](const std::string& text) { return text.substr(0, text.size() / 2); };
    const struct {
        const char* label;
        // Index into copy.files of the one text to spoil; damage turns the good text into the bad
        // one.
        std::size_t member;
        std::function<std::string(const std::string&)> damage;
    } cases[] = {
        {"record cut in half", 0, half},
        {"record that is no Base64", 0, [](const std::string&) { return std::string("not base64 at all!"); }},
        {"record of another key", 0,
         [](const std::string&) { return game::SaveEnvelope::seal("<at><a ver=\"1\"/></at>", "another key"); }},
        {"record without an element", 0, [&](const std::string&) {
             return game::SaveEnvelope::seal("<at></at>", player().saveKey);
         }},
        {"record whose check words disagree", 0,
         [&](const std::string& text) {
             // cas changes but the stored check words stay, so the record opens and parses and yet
             // contradicts itself.
             return editedRecord(text, [](pugi::xml_node a) { a.attribute("cas").set_value(999); });
         }},
        {"item file cut in half", 1, half},
        {"last hero file of garbage", 11, [](const std::string&) { return std::string("\x01\x02\x03garbage"); }},
        {"chest file with bytes added", 9, [](const std::string& text) { return text + "!?"; }},
        {"record of no character, whatever its words", 0,
         [&](const std::string& text) {
             // A record with ver 0 is what a reset leaves behind, so restoring it would replace
             // the device's character with none.
             return editedRecord(text, [](pugi::xml_node a) {
                 a.attribute("ver").set_value(0);
                 a.attribute("ck").set_value(1);
             });
         }},
        // Files that open but that the loader Play uses refuses.
        {"item file whose sum disagrees", 1,
         [&](const std::string& text) {
             return editedFile(text, [](pugi::xml_node at) {
                 // Moves the stored sum by one while the items stay as they were, so the sum can
                 // no longer match them.
                 at.child("a2").attribute("vl").set_value(at.child("a2").attribute("vl").as_uint() + 1);
             });
         }},
        {"quest file of no quests", 4,
         [&](const std::string&) { return game::SaveEnvelope::seal("<at />", player().saveKey); }},
        {"squad file whose hero names no type", 7,
         [&](const std::string& text) {
             return editedFile(text, [](pugi::xml_node at) { at.child("a").attribute("a").set_value(999999); });
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        CloudCopy bad = good;
        // One text is spoiled per case and the others stay good, so a refusal can be laid to that
        // file alone. The device is not rebuilt between cases, since each refusal must leave it as
        // it was.
        bad.files[c.member] = c.damage(bad.files[c.member]);
        EXPECT_EQ(restore(bad), CharacterRestore::Result::Refused);
        EXPECT_EQ(snapshot(), before);
        // The record is checked besides the files: a restore that loaded the copy into memory
        // before refusing it would pass the comparison of the folder.
        EXPECT_EQ(cellsOf(*player().character), recordBefore);
    }
}

TEST_F(CharacterRestoreTest, ACopyWithoutAFileEveryCharacterHasIsRefusedAndTheDeviceKeepsItsOwn) {
    const CloudCopy good = uploadedCharacter();
    keepAnotherCharacterOnTheDevice();
    const auto before = snapshot();
    const auto recordBefore = cellsOf(*player().character);

    // The other texts stay empty, so this copy has a record and nothing else.
    CloudCopy onlyRecord;
    onlyRecord.files[CloudFiles::kCharacterIndex] = good.characterText();
    std::vector<std::pair<std::string, CloudCopy>> copies{{"only the record", onlyRecord}};
    for (std::size_t i = 0; i < CloudFiles::kCount; ++i) {
        // Taking the rows from kRows makes a file newly marked Needed part of this test without an
        // edit here. Files of other roles are left out; the chest test below shows a restore
        // without the skill file and four chests succeeding.
        if (CloudFiles::kRows[i].role != CloudFiles::Role::Needed) continue;
        CloudCopy lacking = good;
        lacking.files[i].clear();
        copies.emplace_back(std::string("no ") + std::string(CloudFiles::kMembers[i]), lacking);
    }
    for (const auto& [label, copy] : copies) {
        SCOPED_TRACE(label);
        EXPECT_EQ(restore(copy), CharacterRestore::Result::Refused);
        EXPECT_EQ(snapshot(), before) << "byte for byte";
        EXPECT_EQ(cellsOf(*player().character), recordBefore);
    }
}

TEST_F(CharacterRestoreTest, ARestoreCutShortLeavesTheOldFilesOrTheNewOnesAfterTheNextStart) {
    const CloudCopy copy = uploadedCharacter();
    resetDevice(5u);
    const auto before = snapshot();
    ASSERT_EQ(restore(copy), CharacterRestore::Result::Restored);
    // The result of an undisturbed restore, used as the second permitted end state. This relies on
    // the same copy giving the same bytes again.
    const auto whole = snapshot();
    // Rename 1 is the journal's own; the others put the twelve files in place.
    for (const int failing : {1, 2, 7, 13}) {
        SCOPED_TRACE(failing);
        // Each round needs the device as it was before the restore: files that only the finished
        // restore has are removed, then the earlier ones get their old bytes back.
        for (const auto& [name, bytes] : whole)
            if (!before.count(name)) files()->removeFile(writable(name));
        for (const auto& [name, bytes] : before) writeFile(writable(name), bytes);
        // Putting the files back does not undo the restore in memory, so the record is emptied as
        // well before its cells are noted.
        game::CharacterReset::resetRecord(*player().character, services());
        const auto record = cellsOf(*player().character);
        int renames = 0;
        // Fails one rename and carries out the others for real. With failing at 7, the journal's
        // rename and five of the twelve files go through before the sixth file's rename fails; 13
        // hits the last file.
        engine::FileUtils::setRenameHookForTests([&](const std::string& from, const std::string& to) {
            if (++renames == failing) return false;
            return std::rename(from.c_str(), to.c_str()) == 0;
        });
        EXPECT_EQ(restore(copy), CharacterRestore::Result::Refused);
        // Removed before recovery, which must run with real renames, and before renames and
        // failing, both captured by reference, go out of scope.
        engine::FileUtils::setRenameHookForTests({});
        EXPECT_EQ(cellsOf(*player().character), record) << "the device's record in memory";
        game::SaveJournal::recover();  // the next start
        const auto after = snapshot();
        // Which of the two states results depends on the rename that failed, so either is
        // accepted, but nothing in between.
        EXPECT_TRUE(after == before || after == whole) << "never a mix";
    }
}

TEST_F(CharacterRestoreTest, ChestsTheCopyLeavesEmptyOpenEmptyAndTheUnreadSkillFileGoes) {
    const CloudCopy full = uploadedCharacter();
    CloudCopy copy = full;
    constexpr std::size_t kSkill = 2;
    constexpr std::size_t kChests[] = {5, 6, 8, 9};
    copy.files[kSkill].clear();
    for (const std::size_t i : kChests) copy.files[i].clear();
    // The device holds another character's chests under the same names.
    resetDevice(0u);
    for (const std::size_t i : kChests) writeFile(writable(CloudFiles::fileName(i)), full.files[i]);
    writeFile(writable(CloudFiles::fileName(kSkill)), full.files[kSkill]);

    testsupport::RecordingHost* host = testsupport::RecordingHost::create(root(), &player());
    // ChestFile gets the host as a plain reference, so this pointer keeps it alive until the test
    // ends.
    const engine::RefPtr<testsupport::RecordingHost> held(host);
    // The reset at the end of the first round removes the chests, which is what gives the second
    // round a device without any.
    for (const bool chestsOnDevice : {true, false}) {
        SCOPED_TRACE(chestsOnDevice ? "stale chests on the device" : "no chests on the device");
        ASSERT_EQ(restore(copy), CharacterRestore::Result::Restored);
        const auto after = snapshot();
        // In the first round the device did hold a skill file. The copy has none, so the old one
        // must go rather than stay beside a character it does not belong to.
        EXPECT_FALSE(after.count(CloudFiles::fileName(kSkill)));
        for (const std::size_t i : kChests) {
            SCOPED_TRACE(CloudFiles::kMembers[i]);
            // A stale chest is replaced by an empty one under the same name, giving 1, while a
            // chest that was not there is not created, giving 0. The reader must accept both and
            // find no items.
            EXPECT_EQ(after.count(CloudFiles::fileName(i)), chestsOnDevice ? 1u : 0u);
            const game::ChestRead read = game::ChestFile(player(), *host).read(CloudFiles::kRows[i].chestCode);
            EXPECT_TRUE(read.accepted()) << game::ChestFile::messageOf(read.fault);
            EXPECT_TRUE(read.items.empty());
        }
        resetDevice(0u);
    }
}

TEST_F(CharacterRestoreTest, ACopyWithoutAnAccountIsBoundToTheSignedInOneWithItsSumsMoved) {
    CloudCopy copy = uploadedCharacter();
    game::CharObject& uploaded = *player().character;
    uploaded.aid.set(0);
    refreshWords();  // a consistent record that never was bound
    game::CharacterSaves::saveData(player());
    // Only the record's text is replaced; the other files still come from the first copy. The
    // record had to be saved first, because readFiles takes it from disk.
    copy.files[0] = game::CloudSaveUpload::readFiles(player())[0];
    resetDevice(0u);
    player().accid.set(4242);

    ASSERT_EQ(restore(copy), CharacterRestore::Result::Restored);
    game::CharObject& c = *player().character;
    EXPECT_EQ(c.aid.get(), 4242);
    // Both sums are computed again from the record with its new aid, so a restore that set the
    // account but left the old sums would fail here.
    EXPECT_EQ(c.lmr.get(), game::computeLmr(c));
    EXPECT_EQ(c.trd.get(), game::CharacterChecks::trd(c));
    EXPECT_EQ(c.ck.get(), static_cast<std::uint32_t>(game::getData2Ck(&c)));
    EXPECT_EQ(game::CharacterChecks::playCount(c), 1);
}

}  // namespace
