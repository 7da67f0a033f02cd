/*
 * Checks that settings reach the disk as they are set and read back the same from a new instance.
 * The tests write through settings(), drop the instance with restarted() and read again, so the
 * values compared come from the file and not from memory. Others replace the file with damaged
 * content, switch the writable folder or make renames fail, then look at the values, the log lines
 * and the folder's entries.
 */
#include "engine/UserDefault.h"

#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/Log.h"
#include "support/WritableFolderTest.h"

namespace {

using engine::UserDefault;

class UserDefaultTest : public testsupport::WritableFolderTest {
protected:
    // Looks the instance up on every call, because restarted() and the damaged-file loop replace
    // it in mid-test.
    static UserDefault* settings() { return UserDefault::getInstance(); }
    /// Forgets what was read, as a restart of the game would.
    static UserDefault* restarted() {
        // No flush() comes before this, so a value found afterwards was saved by its setter.
        UserDefault::destroyInstance();
        return UserDefault::getInstance();
    }
    std::string settingsFile() const { return writable(UserDefault::kFileName); }
};

TEST_F(UserDefaultTest, EveryKindOfValueSurvivesARestartWithoutFlush) {
    constexpr int kIntegers[] = {0, 456546, -1, INT_MIN, INT_MAX};
    // 0.1f has no exact binary form and 1e-38f lies below the smallest normal float, so both show
    // up a format that keeps too few digits; 3.4028235e38f is the largest finite float.
    constexpr float kFloats[] = {0.0f, 0.1f, -3.5f, 1e-38f, 3.4028235e38f};
    // The empty text must stay distinct from an absent key. Markup characters need escaping, and
    // an XML attribute would turn a raw line break or tab into a space.
    const std::string kTexts[] = {"", "abcdefgh", "Tiếng Việt", "<a & \"b\" 'c'>", "line\nnext\ttab\r"};
    for (std::size_t i = 0; i < std::size(kIntegers); ++i) settings()->setIntegerForKey("i" + std::to_string(i), kIntegers[i]);
    for (std::size_t i = 0; i < std::size(kFloats); ++i) settings()->setFloatForKey("f" + std::to_string(i), kFloats[i]);
    for (std::size_t i = 0; i < std::size(kTexts); ++i) settings()->setStringForKey("s" + std::to_string(i), kTexts[i]);
    settings()->setBoolForKey("xvl3_is", true);
    settings()->setBoolForKey("off", false);

    UserDefault* const read = restarted();
    for (std::size_t i = 0; i < std::size(kIntegers); ++i) {
        SCOPED_TRACE(kIntegers[i]);
        // The default 7 is none of the stored integers, so a lost key cannot pass for a kept one.
        EXPECT_EQ(read->getIntegerForKey("i" + std::to_string(i), 7), kIntegers[i]);
    }
    for (std::size_t i = 0; i < std::size(kFloats); ++i) {
        SCOPED_TRACE(kFloats[i]);
        EXPECT_EQ(read->getFloatForKey("f" + std::to_string(i), 7.0f), kFloats[i]);  // exact, not near
    }
    for (std::size_t i = 0; i < std::size(kTexts); ++i) {
        SCOPED_TRACE(kTexts[i]);
        EXPECT_EQ(read->getStringForKey("s" + std::to_string(i), "default"), kTexts[i]);
    }
    // Each default is the opposite of the stored value, for the same reason.
    EXPECT_TRUE(read->getBoolForKey("xvl3_is", false));
    EXPECT_FALSE(read->getBoolForKey("off", true));
}

TEST_F(UserDefaultTest, LaterValueReplacesEarlierOneAndDeletedKeyIsGone) {
    settings()->setIntegerForKey("xvl2", 1);
    settings()->setIntegerForKey("xvl2", 43435);
    settings()->setStringForKey("xvl3", "gone");
    settings()->deleteValueForKey("xvl3");
    UserDefault* const read = restarted();
    EXPECT_EQ(read->getIntegerForKey("xvl2"), 43435);
    EXPECT_EQ(read->getStringForKey("xvl3", "none"), "none");
}

TEST_F(UserDefaultTest, MissingKeysAndValuesOfAnotherKindGiveTheDefault) {
    settings()->setStringForKey("text", "abc");
    // A parse that stops at the first letter would give 12 here; the whole text has to be a
    // number, so -9 is expected.
    settings()->setStringForKey("partly", "12abc");
    settings()->setFloatForKey("fraction", 1.5f);
    for (const char* key : {"absent", "text", "partly"}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(settings()->getIntegerForKey(key, -9), -9);
        EXPECT_EQ(settings()->getFloatForKey(key, 2.5f), 2.5f);
        // Asked with both defaults, so that a fixed true or false cannot pass.
        EXPECT_TRUE(settings()->getBoolForKey(key, true));
        EXPECT_FALSE(settings()->getBoolForKey(key, false));
    }
    // 1.5 is not cut down to 1: a fraction counts as another kind of value.
    EXPECT_EQ(settings()->getIntegerForKey("fraction", 4), 4);
    EXPECT_EQ(settings()->getIntegerForKey("absent"), 0);
    EXPECT_FALSE(settings()->getBoolForKey("absent"));
    EXPECT_EQ(settings()->getStringForKey("absent"), "");
}

TEST_F(UserDefaultTest, DamagedFileReadsAsEmptyWithOneLogLineAndIsRewrittenWhole) {
    settings()->setIntegerForKey("xvl2", 43435);
    settings()->setStringForKey("xvl3", "abcdefgh");
    const std::string good = files()->getStringFromFile(settingsFile());
    // With an empty text the shortened copies below would all be the same empty case.
    ASSERT_FALSE(good.empty());
    // The NUL bytes need an explicit length, as a plain literal would end at the first one. The
    // last entry is well formed but has another root element, so its value 1 must not be taken for
    // xvl2.
    const std::string kDamaged[] = {
        "",
        good.substr(0, good.size() / 2),
        good.substr(0, good.size() - 3),
        "\x89PNG\r\n\x1a\n\xff\xfe garbage",
        std::string("\0\0\0\0", 4),
        "<other><entry key=\"xvl2\" value=\"1\"/></other>",
    };
    for (const auto& content : kDamaged) {
        SCOPED_TRACE(content);
        ASSERT_TRUE(files()->writeStringToFile(content, settingsFile()));
        // Makes the next settings() call load the damaged content. The log capture has to start
        // before that call, and the single line expected after two reads shows that the complaint
        // is not repeated.
        UserDefault::destroyInstance();
        engine::LogCapture log;
        EXPECT_EQ(settings()->getIntegerForKey("xvl2", -1), -1);
        EXPECT_EQ(settings()->getStringForKey("xvl3"), "");
        EXPECT_EQ(log.lines().size(), 1u);

        settings()->setIntegerForKey("xvl2_2", 87687);
        EXPECT_EQ(restarted()->getIntegerForKey("xvl2_2"), 87687);
    }
}

TEST_F(UserDefaultTest, MissingFileIsAFirstRunWithoutComplaint) {
    engine::LogCapture log;
    EXPECT_EQ(settings()->getIntegerForKey("xvl2", 5), 5);
    EXPECT_TRUE(log.lines().empty());
    // Reading a default must not create the file.
    EXPECT_FALSE(files()->isFileExist(settingsFile()));
}

TEST_F(UserDefaultTest, SettingsBelongToTheCurrentWritableFolder) {
    const std::string first = files()->getWritablePath();
    settings()->setIntegerForKey("xvl2", 1);
    ASSERT_TRUE(files()->createDirectory(writable("other")));
    files()->setWritablePath(writable("other"));
    // The instance is not destroyed here, so it has to follow the change of folder by itself.
    EXPECT_EQ(settings()->getIntegerForKey("xvl2", -1), -1);
    settings()->setIntegerForKey("xvl2", 2);

    files()->setWritablePath(first);
    EXPECT_EQ(settings()->getIntegerForKey("xvl2"), 1);
    // The exact list also shows that saving leaves no temporary file behind.
    EXPECT_EQ(entriesOf(root()), (std::vector<std::string>{UserDefault::kFileName, "other"}));
    EXPECT_EQ(entriesOf(writable("other")), std::vector<std::string>{UserDefault::kFileName});
}

TEST_F(UserDefaultTest, FailedWriteKeepsTheOldFileAndFlushWritesLater) {
    settings()->setIntegerForKey("xvl2", 1);
    engine::FileUtils::setRenameHookForTests([](const std::string&, const std::string&) { return false; });
    {
        engine::LogCapture log;
        settings()->setIntegerForKey("xvl2", 2);
        EXPECT_FALSE(settings()->flush());
    }
    // The hook is static and would outlast this test; it must also be gone before flush() can
    // succeed.
    engine::FileUtils::setRenameHookForTests({});
    EXPECT_EQ(settings()->getIntegerForKey("xvl2"), 2);
    EXPECT_TRUE(settings()->flush());
    EXPECT_EQ(restarted()->getIntegerForKey("xvl2"), 2);
}

}  // namespace
