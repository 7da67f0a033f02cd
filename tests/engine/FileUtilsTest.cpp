/*
 * Checks file access: building paths in the writable folder, whole-file reads and writes, relative
 * lookup in the assets folder, and creating and removing folders. The fixture gives the tests a
 * writable folder, reached through root() and writable(), and they compare results with what is
 * really on disk. Writes go to a temporary file that is then renamed over the target, and a test
 * hook makes that rename fail to show that the old content survives. Refusals are reported by the
 * return value and, where checked, by a log line.
 */
#include "engine/FileUtils.h"

#include <filesystem>
#include <fstream>

#include "engine/Log.h"
#include "support/WritableFolderTest.h"

namespace {

namespace fs = std::filesystem;
using engine::FileUtils;

class FileUtilsTest : public testsupport::WritableFolderTest {
protected:
    // Writes without going through FileUtils, so a read test does not depend on the writing code.
    // Binary mode keeps the bytes as given.
    static void writeRaw(const std::string& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    }
};

TEST_F(FileUtilsTest, FolderPathsAlwaysEndWithOneSeparator) {
    struct Case { const char* given; const char* stored; };
    // An empty path stays empty; adding a separator would turn "not set" into the root folder.
    constexpr Case kCases[] = {{"/tmp/game", "/tmp/game/"}, {"/tmp/game/", "/tmp/game/"}, {"", ""}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.given);
        files()->setWritablePath(c.given);
        EXPECT_EQ(files()->getWritablePath(), c.stored);
        files()->setAssetsPath(c.given);
        EXPECT_EQ(files()->getAssetsPath(), c.stored);
    }
    files()->setAssetsPath("");
}

TEST_F(FileUtilsTest, WritablePathForKeepsEverySingleFileNameInsideTheFolder) {
    // A backslash is an ordinary character on Linux: save-file names start with one.
    constexpr const char* kAccepted[] = {"\\dbb_lbbf553259data.xml", "\\rankdata", "UserDefault.xml",
                                         "..\\up",   "...", ".hidden", "a..b", "\\..\\.."};
    // Dots are refused only when they are the whole name. With no slash in it, even "\..\.." is a
    // single file name here.
    for (const char* name : kAccepted) {
        SCOPED_TRACE(name);
        EXPECT_EQ(files()->writablePathFor(name), files()->getWritablePath() + name);
    }
    // The explicit length of 3 keeps the zero byte inside the string; a C string would end at it
    // and name the file "a" instead.
    const std::string kRefused[] = {"", ".", "..", "../x", "a/../../x", "a/b", "/etc/passwd",
                                    "\\rankdata/x", "x/", std::string("a\0b", 3)};
    for (const auto& name : kRefused) {
        SCOPED_TRACE(name);
        engine::LogCapture log;
        // The empty result is the refusal, so a caller has to check for it before using the path.
        EXPECT_EQ(files()->writablePathFor(name), "");
        EXPECT_EQ(log.lines().size(), 1u);
    }
}

TEST_F(FileUtilsTest, WritablePathForRefusesEverythingWhileNoFolderIsSet) {
    // Joined to an empty folder, the name would become a relative path, so the call refuses even a
    // name that is otherwise accepted.
    files()->setWritablePath("");
    engine::LogCapture log;
    EXPECT_EQ(files()->writablePathFor("\\dbb_lbbf553259data.xml"), "");
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(FileUtilsTest, SaveFileNameWithLeadingBackslashIsOneFileOfTheWritableFolder) {
    const std::string path = files()->writablePathFor("\\dbb_lbbf553259data.xml");
    ASSERT_TRUE(files()->writeStringToFile("abc", path));
    // Exactly one entry means that the backslash neither made a subfolder nor was dropped from the
    // name.
    EXPECT_EQ(entriesOf(root()), std::vector<std::string>{"\\dbb_lbbf553259data.xml"});
    EXPECT_EQ(files()->getStringFromFile(path), "abc");
}

TEST_F(FileUtilsTest, WrittenBytesReadBackExactly) {
    std::string allBytes;
    for (int i = 0; i < 256; ++i) allBytes += static_cast<char>(i);
    // Covers no bytes at all, zero bytes at both ends, all 256 byte values, and a size just past 3
    // MiB that does not end on a round block.
    const std::string kContents[] = {"", "one line\n", std::string("\0zero\0", 6), allBytes,
                                     std::string(3 * 1024 * 1024 + 7, 'x')};
    for (const auto& content : kContents) {
        SCOPED_TRACE(content.size());
        const std::string path = writable("data.bin");
        ASSERT_TRUE(files()->writeDataToFile(content, path));
        const auto read = files()->getDataFromFile(path);
        // An empty file must still give a value, since no value stands for a failed read.
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(*read, content);
    }
}

TEST_F(FileUtilsTest, WriteReplacesTheWholeOldFileAndLeavesNoTempFile) {
    const std::string path = writable("\\wyqe170423cf3.xml");
    ASSERT_TRUE(files()->writeStringToFile("a much longer first version", path));
    ASSERT_TRUE(files()->writeStringToFile("short", path));
    // The new text is shorter than the old, so writing over the old bytes without replacing the
    // file would leave a tail behind.
    EXPECT_EQ(files()->getStringFromFile(path), "short");
    EXPECT_EQ(entriesOf(root()), std::vector<std::string>{"\\wyqe170423cf3.xml"});
}

TEST_F(FileUtilsTest, InterruptedReplaceKeepsTheOldFileAndLeavesNoTempFile) {
    const std::string path = writable("\\dbb_lbbf553259data.xml");
    ASSERT_TRUE(files()->writeStringToFile("old save", path));
    std::string tempSeen;
    // Takes the place of the rename and reports failure, as if the write broke off after the
    // temporary file was complete. The source path it is given is that temporary file.
    FileUtils::setRenameHookForTests([&](const std::string& from, const std::string&) {
        tempSeen = from;
        return false;
    });
    engine::LogCapture log;
    EXPECT_FALSE(files()->writeStringToFile("new save, never complete", path));
    // An empty function removes the hook, which holds a reference to the local tempSeen and must
    // not be called after this test.
    FileUtils::setRenameHookForTests({});

    EXPECT_EQ(files()->getStringFromFile(path), "old save");
    EXPECT_EQ(fs::path(tempSeen).parent_path(), fs::path(path).parent_path());  // same folder: rename is atomic
    EXPECT_FALSE(fs::exists(tempSeen));
    EXPECT_EQ(entriesOf(root()), std::vector<std::string>{"\\dbb_lbbf553259data.xml"});
    EXPECT_FALSE(log.lines().empty());
}

TEST_F(FileUtilsTest, InterruptedFirstWriteCreatesNothing) {
    FileUtils::setRenameHookForTests([](const std::string&, const std::string&) { return false; });
    EXPECT_FALSE(files()->writeStringToFile("x", writable("new.xml")));
    // With no earlier file to keep, a failed rename leaves the folder empty, the temporary file
    // included.
    EXPECT_TRUE(entriesOf(root()).empty());
}

TEST_F(FileUtilsTest, WriteIntoMissingFolderFailsWithoutCreatingIt) {
    engine::LogCapture log;
    EXPECT_FALSE(files()->writeStringToFile("x", writable("missing/file.xml")));
    EXPECT_FALSE(fs::exists(writable("missing")));
    // An empty name gives the path of the writable folder itself.
    EXPECT_FALSE(files()->writeStringToFile("x", writable("")));  // a folder, not a file
}

TEST_F(FileUtilsTest, ReadingMissingFileOrFolderGivesNothing) {
    ASSERT_TRUE(files()->createDirectory(writable("folder")));
    // A missing file, a folder and an empty path are treated alike.
    for (const std::string& path : {writable("absent.xml"), writable("folder"), std::string()}) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(files()->getDataFromFile(path).has_value());
        // The string version gives "" here and for an empty file as well; getDataFromFile is the
        // one that tells them apart.
        EXPECT_EQ(files()->getStringFromFile(path), "");
        EXPECT_FALSE(files()->isFileExist(path));
    }
}

TEST_F(FileUtilsTest, RelativeNamesResolveAgainstTheAssetsFolderAndAbsoluteOnesStay) {
    ASSERT_TRUE(files()->createDirectory(writable("assets/datastatic")));
    writeRaw(writable("assets/datastatic/x.bin"), "asset bytes");
    // Given without a trailing separator, which is added when the path is stored, so the joined
    // names below come out right.
    files()->setAssetsPath(writable("assets"));

    EXPECT_EQ(files()->fullPathForFilename("datastatic/x.bin"), writable("assets/datastatic/x.bin"));
    // Absolute names are returned as they are, and the file need not exist.
    EXPECT_EQ(files()->fullPathForFilename("/abs/y.bin"), "/abs/y.bin");
    EXPECT_TRUE(files()->isFileExist("datastatic/x.bin"));
    EXPECT_EQ(files()->getStringFromFile("datastatic/x.bin"), "asset bytes");
    EXPECT_EQ(files()->getStringFromFile(writable("assets/datastatic/x.bin")), "asset bytes");
    // Unset again so that later relative names do not resolve against this test's folder.
    files()->setAssetsPath("");
}

TEST_F(FileUtilsTest, CreateDirectoryMakesMissingParentsAndAcceptsAnExistingFolder) {
    const std::string deep = writable("\\rankdata/a/b");
    EXPECT_TRUE(files()->createDirectory(deep));
    EXPECT_TRUE(files()->isDirectoryExist(deep));
    // Creating a folder that is already there counts as success, so callers need not check first.
    EXPECT_TRUE(files()->createDirectory(deep));

    writeRaw(writable("plain"), "file");
    engine::LogCapture log;
    // A plain file of that name is in the way, which is a failure and not an existing folder.
    EXPECT_FALSE(files()->createDirectory(writable("plain")));
    EXPECT_FALSE(files()->isDirectoryExist(writable("plain")));
}

TEST_F(FileUtilsTest, RemoveDirectoryTakesEverythingInsideAndIsDoneWhenAlreadyGone) {
    const std::string folder = writable("\\rankdata");
    ASSERT_TRUE(files()->createDirectory(folder + "/inner"));
    ASSERT_TRUE(files()->writeStringToFile("1", folder + "/\\dbb_lbbf553259rank_0_1.bin"));
    ASSERT_TRUE(files()->writeStringToFile("2", folder + "/inner/deep.bin"));

    EXPECT_TRUE(files()->removeDirectory(folder));
    EXPECT_FALSE(fs::exists(folder));
    // Nothing left to remove is success, unlike removeFile, which returns false for a file that is
    // already gone.
    EXPECT_TRUE(files()->removeDirectory(folder));
    EXPECT_TRUE(files()->createDirectory(folder));  // the hourly wipe: remove, then create again
    EXPECT_TRUE(entriesOf(folder).empty());
}

TEST_F(FileUtilsTest, RemoveDirectoryRemovesLinksWithoutTouchingWhatTheyPointAt) {
    const std::string outside = writable("outside");
    ASSERT_TRUE(files()->createDirectory(outside));
    ASSERT_TRUE(files()->writeStringToFile("keep", outside + "/keep.txt"));
    ASSERT_TRUE(files()->createDirectory(writable("cache")));
    // Following this link while emptying the cache folder would delete keep.txt, which lies
    // outside it.
    fs::create_directory_symlink(outside, writable("cache/link"));

    EXPECT_TRUE(files()->removeDirectory(writable("cache")));
    EXPECT_FALSE(fs::exists(writable("cache")));
    EXPECT_EQ(files()->getStringFromFile(outside + "/keep.txt"), "keep");
}

TEST_F(FileUtilsTest, RemoveDirectoryRefusesEmptyPathAndRoot) {
    engine::LogCapture log;
    EXPECT_FALSE(files()->removeDirectory(""));
    EXPECT_FALSE(files()->removeDirectory("/"));
    // One line for each refused path.
    EXPECT_EQ(log.lines().size(), 2u);
}

TEST_F(FileUtilsTest, RemoveFileReportsWhetherAFileWasRemoved) {
    const std::string path = writable("\\dbb_lbbf553259quest_1.xml");
    ASSERT_TRUE(files()->writeStringToFile("q", path));
    EXPECT_TRUE(files()->removeFile(path));
    EXPECT_FALSE(files()->isFileExist(path));
    // The second call finds no file, so the result tells a real removal from one with nothing to
    // do.
    EXPECT_FALSE(files()->removeFile(path));
}

}  // namespace
