// A save-all is one unit on disk: interrupted anywhere, the next start finds one whole set.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/ArchiFile.h"
#include "core/CharacterFile.h"
#include "core/CharacterSaves.h"
#include "core/HeroFiles.h"
#include "core/ItemFile.h"
#include "core/QuestFile.h"
#include "core/SaveBatch.h"
#include "core/SaveFileNames.h"
#include "core/SaveFilesReader.h"
#include "core/SaveJournal.h"
#include "core/SaveTestSupport.h"

using namespace game;

namespace {

// The number of files one save-all writes for the player built in SetUp(), and so also the number
// of renames that can be interrupted.
constexpr int kFilesPerSaveAll = 7;

// Holds a player with one bag item and one hero, and can cut a save-all short at a chosen rename.
// Tests compare whole folder contents before and after, then load into a fresh PlayerClass as a
// start would.
class SaveBatchTest : public testsupport::SaveFolders {
protected:
    void SetUp() override {
        SaveFolders::SetUp();
        loadStaticData(player_);
        player_.character = testsupport::makeSavedCharacter(30, 200);
        CharObject& c = *player_.character;
        player_.bag.pushBack(testsupport::makeItem(c, {.definition = 601, .serial = 3, .level = 50}));
        // The same hero object goes into both the hero list and the squad.
        HeroObject* hero = testsupport::makeHero(c, {.type = 2, .serial = 40, .slot = 1});
        player_.heroes.pushBack(hero);
        player_.squad.pushBack(hero);
    }
    void TearDown() override {
        // The hook set by dieAfterRenames() captures this fixture, so it is taken out before the
        // fixture goes away.
        engine::FileUtils::setRenameHookForTests({});
        SaveFolders::TearDown();
    }

    /// Every file of the writable folder with its bytes.
    std::map<std::string, std::string> folderFiles() const {
        // Maps each name to the full contents, so comparing two of these maps finds a missing
        // file, an extra one and a changed byte alike. Temps and the journal are included.
        std::map<std::string, std::string> found;
        for (const std::string& name : files()->listFiles(files()->getWritablePath()))
            found[name] = testsupport::readFile(writable(name));
        return found;
    }
    /// The save files of the folder, without temps.
    std::set<std::string> savedNames() const {
        std::set<std::string> names;
        for (const auto& [name, bytes] : folderFiles())
            if (!engine::FileUtils::isTempFileName(name)) names.insert(name);
        return names;
    }
    /// Renames of save files past the first `allowed` fail, as if the process died there;
    /// the journal's own write goes through.
    void dieAfterRenames(int allowed) {
        // The name is tested first, so the journal's rename is not counted. With allowed = 2,
        // renames 1 and 2 go through, and the third and all later ones are refused. The count is
        // not reset here; the caller sets renames_ to 0 beforehand.
        engine::FileUtils::setRenameHookForTests([this, allowed](const std::string& from, const std::string& to) {
            if (!to.ends_with(SaveJournal::kFileName) && ++renames_ > allowed) return false;
            return std::rename(from.c_str(), to.c_str()) == 0;
        });
    }
    /// What Play needs of a start: the recovery, the character file, every per-character file.
    bool startAndLoad(PlayerClass& fresh) {
        // Recovery runs before the loaders, since it may still have to move staged files into
        // place. The && stops at a refused character file, before the per-character files are
        // read.
        SaveJournal::recover();
        loadStaticData(fresh);
        return CharacterFile::load(fresh) && SaveFilesReader::readAll(fresh);
    }

    PlayerClass player_;
    // Save-file renames seen by the hook since the test last set this to 0.
    int renames_ = 0;
};

TEST_F(SaveBatchTest, AStartAfterASaveAllStoppedAfterAnyRenameFindsTheWholeNewSet) {
    // Stops before the first rename (k = 0) up to before the seventh (k = 6), so each split
    // between new and old files occurs once.
    for (int k = 0; k < kFilesPerSaveAll; ++k) {
        SCOPED_TRACE("stopped after rename " + std::to_string(k));
        ASSERT_TRUE(CharacterSaves::saveAll(player_));
        const std::map<std::string, std::string> oldSet = folderFiles();
        ASSERT_EQ(oldSet.size(), static_cast<std::size_t>(kFilesPerSaveAll));

        renames_ = 0;
        dieAfterRenames(k);
        // The save-all reports failure, yet the journal is already on disk. From that moment the
        // unit counts as saved, and the next start completes it.
        EXPECT_FALSE(CharacterSaves::saveAll(player_));
        engine::FileUtils::setRenameHookForTests({});
        // Read after the interrupted call. The counter stays at its new value here, because
        // recovery will bring the files of that value into place.
        const int newCounter = player_.character->cet.get();
        EXPECT_TRUE(files()->isFileExist(writable(SaveJournal::kFileName)));

        PlayerClass fresh;
        ASSERT_TRUE(startAndLoad(fresh)) << "Play's loaders refuse the set";
        EXPECT_EQ(fresh.character->cet.get(), newCounter);
        const std::map<std::string, std::string> newSet = folderFiles();
        ASSERT_EQ(newSet.size(), oldSet.size()) << "no journal and no temp file is left";
        for (const auto& [name, bytes] : oldSet) {
            ASSERT_TRUE(newSet.contains(name)) << name;
            // Bytes differ in each file even though nothing but the saving happened in between, so
            // equal bytes would mean that a file was left out of recovery.
            EXPECT_NE(newSet.at(name), bytes) << name << " kept its old bytes";
        }
    }
}

// The journal is the dividing line: if it cannot be put in place, no save file has been replaced,
// and the old set with its old counter must load.
TEST_F(SaveBatchTest, ASaveAllStoppedBeforeItsJournalLeavesTheWholeOldSet) {
    ASSERT_TRUE(CharacterSaves::saveAll(player_));
    const std::map<std::string, std::string> oldSet = folderFiles();
    const int oldCounter = player_.character->cet.get();

    struct Case {
        const char* what;
        std::function<void()> interrupt;
    };
    const Case kCases[] = {
        {"the journal's rename fails", [] {
             engine::FileUtils::setRenameHookForTests([](const std::string&, const std::string&) { return false; });
         }},
        {"the journal's name is taken by a folder", [this] { files()->createDirectory(writable(SaveJournal::kFileName)); }},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        c.interrupt();
        EXPECT_FALSE(CharacterSaves::saveAll(player_));
        engine::FileUtils::setRenameHookForTests({});
        // Clears the folder that the second case puts in the journal's place, so the comparison
        // sees files of the save alone. The first case leaves nothing there.
        files()->removeDirectory(writable(SaveJournal::kFileName));
        EXPECT_EQ(folderFiles(), oldSet) << "temps are removed at once";
        PlayerClass fresh;
        ASSERT_TRUE(startAndLoad(fresh));
        EXPECT_EQ(fresh.character->cet.get(), oldCounter);
    }
}

TEST_F(SaveBatchTest, AtStartAnUntrustworthyJournalIsDroppedWithItsTempsAndStrayTempsGo) {
    ASSERT_TRUE(CharacterSaves::saveAll(player_));
    const std::map<std::string, std::string> oldSet = folderFiles();
    const std::string target = oldSet.begin()->first;
    // A temp is named after its target, followed by ".tmp." and six characters. Recovery uses this
    // shape to tell its own leftovers from other files.
    const std::string temp = target + ".tmp.Ab12Cd";
    struct Case {
        const char* what;
        std::string journal;  ///< "" for none
    };
    // One journal line: the temp, a tab, the target. A whole journal has "saveall 1" above such
    // lines and "end N" below them, N being the number of entries.
    const std::string entry = temp + "\t" + target + "\n";
    // Each journal breaks one condition: the end line must be there, its count must match (one
    // entry is not "end 2"), a temp must carry its target's name, and no name may lead out of the
    // folder. A journal that breaks one is dropped as a whole.
    const Case kCases[] = {
        {"cut short before its end line", "saveall 1\n" + entry},
        {"an end line that counts wrong", "saveall 1\n" + entry + "end 2\n"},
        {"a temp of another file", "saveall 1\n" + target + "x.tmp.Ab12Cd\t" + target + "\nend 1\n"},
        {"a target outside the folder", "saveall 1\n../x.tmp.Ab12Cd\t../x\nend 1\n"},
        {"garbage", "\x01\x02\x03"},
        {"no journal, only a stray temp", ""},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(files()->writeStringToFile("new bytes", writable(temp)));
        ASSERT_TRUE(files()->writeStringToFile("notes", writable("notes.tmp")));
        if (!c.journal.empty()) { ASSERT_TRUE(files()->writeStringToFile(c.journal, writable(SaveJournal::kFileName))); }
        SaveJournal::recover();
        // The target must still hold its old bytes. If recovery had followed the journal, it would
        // hold "new bytes" instead.
        std::map<std::string, std::string> expected = oldSet;
        expected["notes.tmp"] = "notes";  // not a temp of ours
        EXPECT_EQ(folderFiles(), expected);
        files()->removeFile(writable("notes.tmp"));
    }
}

// Files written one by one could leave a mixed set on disk, so the writers refuse to work unless a
// SaveBatch is open. Each writer is tried without a batch first and then with one.
TEST_F(SaveBatchTest, APerCharacterFileWrittenOutsideABatchIsRefusedAndNothingReachesTheDisk) {
    struct Case {
        const char* writer;
        std::function<bool()> write;
    };
    const Case kCases[] = {
        {"character", [this] { return CharacterFile::save(player_); }},
        {"items", [this] { return ItemFile::save(player_); }},
        {"squad heroes", [this] { return HeroFiles::save(player_, HeroFiles::kSquadFile, 0); }},
        {"achievements", [this] { return ArchiFile::save(player_); }},
        {"quests", [this] { return QuestFile::save(player_); }},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.writer);
        EXPECT_FALSE(c.write());
        // Checks the whole folder, temps included: the refusal comes before anything is staged.
        EXPECT_TRUE(folderFiles().empty());
        // Constructing the batch is enough to make it the active one; the writers find it without
        // being handed it.
        SaveBatch batch;
        EXPECT_TRUE(c.write()) << "the same write inside a batch";
        EXPECT_TRUE(savedNames().empty()) << "staged files stay temps until the commit";
        batch.commit();
        EXPECT_FALSE(savedNames().empty());
        // Empties the folder, so the next writer's check for an empty folder starts from nothing.
        for (const std::string& name : savedNames()) files()->removeFile(writable(name));
    }
}

TEST_F(SaveBatchTest, ASaveAllInsideAnOpenBatchJoinsItAndOnlyTheOutermostCommitWrites) {
    {
        SaveBatch outer;
        // Inside an open batch the result says that the files were staged, not that they are on
        // disk. The outer commit() decides that.
        EXPECT_TRUE(CharacterSaves::saveAll(player_)) << "a joined save-all reports its stages";
        EXPECT_EQ(SaveBatch::active(), &outer);
        EXPECT_TRUE(savedNames().empty()) << "nothing replaced yet";
        // All seven files are there already, but under temp names, since savedNames() is still
        // empty.
        EXPECT_EQ(folderFiles().size(), static_cast<std::size_t>(kFilesPerSaveAll));
        EXPECT_TRUE(outer.commit());
    }
    EXPECT_EQ(SaveBatch::active(), nullptr);
    PlayerClass fresh;
    ASSERT_TRUE(startAndLoad(fresh));
    EXPECT_EQ(fresh.character->cet.get(), player_.character->cet.get());

    // A joined batch closed without its commit drops the whole unit.
    const std::map<std::string, std::string> before = folderFiles();
    {
        SaveBatch outer;
        CharacterSaves::saveData(player_);
        { SaveBatch dropped; }
        EXPECT_FALSE(outer.commit());
    }
    EXPECT_EQ(folderFiles(), before);
}

TEST_F(SaveBatchTest, AUnitThatKeepsTheOldFilesPutsTheSaveCounterBackSoTheNextSaveStillPairs) {
    ASSERT_TRUE(CharacterSaves::saveAll(player_));
    const int counter = player_.character->cet.get();
    const std::uint32_t ck = player_.character->ck.get();
    // A folder under the journal's name keeps the journal from being written, so the save-all
    // stops with the old files in place.
    files()->createDirectory(writable(SaveJournal::kFileName));
    EXPECT_FALSE(CharacterSaves::saveAll(player_));
    files()->removeDirectory(writable(SaveJournal::kFileName));
    // Files of one set are matched through these values. If the counter had stayed raised, the
    // next file saved alone would carry a number that the files on disk do not have.
    EXPECT_EQ(player_.character->cet.get(), counter);
    EXPECT_EQ(player_.character->ck.get(), ck);

    // One file on its own after the failed save-all still pairs with the rest on disk.
    ASSERT_TRUE(CharacterSaves::saveArchiOpen(player_));
    PlayerClass fresh;
    EXPECT_TRUE(startAndLoad(fresh));
}

// saveData() does not stage the item file, so the first commit() finds a required name missing,
// writes nothing and leads to the onAbandon callback. The second batch requires the same file,
// stages it through saveItemOpen() and goes through.
TEST_F(SaveBatchTest, AUnitWithoutAFileItRequiresIsNotWritten) {
    const std::string items = SaveFileNames::itemFile(player_.character->id.get());
    bool undone = false;
    {
        SaveBatch batch;
        batch.require(items);
        batch.onAbandon([&undone] { undone = true; });
        ASSERT_TRUE(CharacterSaves::saveData(player_));
        EXPECT_FALSE(batch.commit());
    }
    EXPECT_TRUE(undone);
    EXPECT_TRUE(folderFiles().empty());
    {
        SaveBatch batch;
        batch.require(items);
        ASSERT_TRUE(CharacterSaves::saveItemOpen(player_));
        EXPECT_TRUE(batch.commit());
    }
    EXPECT_TRUE(files()->isFileExist(writable(items)));
}

// The order of entries has to survive as well, since they are compared by index. Sizes are
// asserted first, so neither list is read past its end.
TEST_F(SaveBatchTest, TheJournalReadsBackWhatItWrote) {
    const std::vector<SaveJournal::Entry> entries = {{"\\a.xml.tmp.q1W2e3", "\\a.xml"}, {"\\b.jcc.tmp.ZZZZZZ", "\\b.jcc"}};
    std::vector<SaveJournal::Entry> read;
    ASSERT_TRUE(SaveJournal::parse(SaveJournal::format(entries), read));
    ASSERT_EQ(read.size(), entries.size());
    for (std::size_t i = 0; i < read.size(); ++i) {
        EXPECT_EQ(read[i].temp, entries[i].temp);
        EXPECT_EQ(read[i].target, entries[i].target);
    }
}

}  // namespace
