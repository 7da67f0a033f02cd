// A save-all is one unit on disk: interrupted anywhere, the next start finds one whole set.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/CharacterFile.h"
#include "core/CharacterSaves.h"
#include "core/SaveBatch.h"
#include "core/SaveFilesReader.h"
#include "core/SaveJournal.h"
#include "core/SaveTestSupport.h"

using namespace game;

namespace {

constexpr int kFilesPerSaveAll = 7;

class SaveBatchTest : public testsupport::SaveFolders {
protected:
    void SetUp() override {
        SaveFolders::SetUp();
        loadStaticData(player_);
        player_.character = testsupport::makeSavedCharacter(30, 200);
        CharObject& c = *player_.character;
        player_.bag.pushBack(testsupport::makeItem(c, {.definition = 601, .serial = 3, .level = 50}));
        HeroObject* hero = testsupport::makeHero(c, {.type = 2, .serial = 40, .slot = 1});
        player_.heroes.pushBack(hero);
        player_.squad.pushBack(hero);
    }
    void TearDown() override {
        engine::FileUtils::setRenameHookForTests({});
        SaveFolders::TearDown();
    }

    /// Every file of the writable folder with its bytes.
    std::map<std::string, std::string> folderFiles() const {
        std::map<std::string, std::string> found;
        for (const std::string& name : files()->listFiles(files()->getWritablePath()))
            found[name] = testsupport::readFile(writable(name));
        return found;
    }
    /// Renames of save files past the first `allowed` fail, as if the process died there;
    /// the journal's own write goes through.
    void dieAfterRenames(int allowed) {
        engine::FileUtils::setRenameHookForTests([this, allowed](const std::string& from, const std::string& to) {
            if (!to.ends_with(SaveJournal::kFileName) && ++renames_ > allowed) return false;
            return std::rename(from.c_str(), to.c_str()) == 0;
        });
    }
    /// What Play needs of a start: the recovery, the character file, every per-character file.
    bool startAndLoad(PlayerClass& fresh) {
        SaveJournal::recover();
        loadStaticData(fresh);
        return CharacterFile::load(fresh) && SaveFilesReader::readAll(fresh);
    }

    PlayerClass player_;
    int renames_ = 0;
};

TEST_F(SaveBatchTest, AStartAfterASaveAllStoppedAfterAnyRenameFindsTheWholeNewSet) {
    for (int k = 0; k < kFilesPerSaveAll; ++k) {
        SCOPED_TRACE("stopped after rename " + std::to_string(k));
        ASSERT_TRUE(CharacterSaves::saveAll(player_));
        const std::map<std::string, std::string> oldSet = folderFiles();
        ASSERT_EQ(oldSet.size(), static_cast<std::size_t>(kFilesPerSaveAll));

        renames_ = 0;
        dieAfterRenames(k);
        EXPECT_FALSE(CharacterSaves::saveAll(player_));
        engine::FileUtils::setRenameHookForTests({});
        const int newCounter = player_.character->cet.get();
        EXPECT_TRUE(files()->isFileExist(writable(SaveJournal::kFileName)));

        PlayerClass fresh;
        ASSERT_TRUE(startAndLoad(fresh)) << "Play's loaders refuse the set";
        EXPECT_EQ(fresh.character->cet.get(), newCounter);
        const std::map<std::string, std::string> newSet = folderFiles();
        ASSERT_EQ(newSet.size(), oldSet.size()) << "no journal and no temp file is left";
        for (const auto& [name, bytes] : oldSet) {
            ASSERT_TRUE(newSet.contains(name)) << name;
            EXPECT_NE(newSet.at(name), bytes) << name << " kept its old bytes";
        }
    }
}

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
    const std::string temp = target + ".tmp.Ab12Cd";
    struct Case {
        const char* what;
        std::string journal;  ///< "" for none
    };
    const std::string entry = temp + "\t" + target + "\n";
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
        std::map<std::string, std::string> expected = oldSet;
        expected["notes.tmp"] = "notes";  // not a temp of ours
        EXPECT_EQ(folderFiles(), expected);
        files()->removeFile(writable("notes.tmp"));
    }
}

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
