// A damaged character's files go aside together under one number, or all stay where they
// were: a half-moved set would let a new character write over the rest.
#include "core/DamagedFile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "support/TempFolder.h"
#include "support/WritableFolderTest.h"

namespace {

using game::DamagedFile;

class DamagedFileTest : public testsupport::WritableFolderTest {
protected:
    void write(const std::string& name, const std::string& bytes) const {
        ASSERT_TRUE(files()->writeStringToFile(bytes, writable(name)));
    }
    // The map is keyed by name, so two states compare equal whatever order the folder lists its
    // entries in.
    std::map<std::string, std::string> contents() const {
        std::map<std::string, std::string> found;
        for (const std::string& name : entriesOf(root())) found[name] = testsupport::readFile(writable(name));
        return found;
    }
};

TEST_F(DamagedFileTest, TheSetTakesTheFirstNumberFreeForAllItsFilesAndSkipsMissingOnes) {
    // The repeated name counts once and the missing file is passed over, which is why two moves
    // are expected from four entries.
    const std::vector<std::string> set{"\\a.xml", "\\b.xml", "\\missing.xml", "\\a.xml"};
    write("\\a.xml", "a");
    write("\\b.xml", "b");
    write("\\b.xml.damaged1", "older b");  // a copy kept by an earlier set-aside
    ASSERT_EQ(DamagedFile::moveAsideTogether(set), 2);
    // Number 1 is free for a.xml but taken for b.xml, so both go to 2 and the older copy keeps its
    // bytes.
    const std::map<std::string, std::string> expected{
        {"\\a.xml.damaged2", "a"}, {"\\b.xml.damaged1", "older b"}, {"\\b.xml.damaged2", "b"}};
    EXPECT_EQ(contents(), expected);
    EXPECT_EQ(DamagedFile::moveAsideTogether(set), 0) << "nothing left to move";
}

TEST_F(DamagedFileTest, AMoveThatFailsPutsBackTheFilesAlreadyMoved) {
    const std::vector<std::string> set{"\\a.xml", "\\b.xml", "\\c.xml"};
    for (const std::string& name : set) write(name, name);
    const auto before = contents();
    // With 2, the first file has moved when the second rename fails, and the first must return.
    // With 3, two files must return. The hook fails a single call, so any later rename that puts a
    // file back goes through.
    for (const int failing : {1, 2, 3}) {
        SCOPED_TRACE(failing);
        int renames = 0;
        engine::FileUtils::setRenameHookForTests([&](const std::string& from, const std::string& to) {
            if (++renames == failing) return false;
            return std::rename(from.c_str(), to.c_str()) == 0;
        });
        EXPECT_EQ(DamagedFile::moveAsideTogether(set), 0);
        // The hook refers to this round's counter, so it must be removed before the round ends.
        engine::FileUtils::setRenameHookForTests({});
        EXPECT_EQ(contents(), before);
    }
}

}  // namespace
