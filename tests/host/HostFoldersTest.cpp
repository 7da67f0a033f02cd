/*
 * Checks which data and assets folders the game settles on. The path rules take the environment's
 * values as arguments, so they are tested with made-up paths; resolving the folders touches the
 * disk, so those tests work inside a temporary folder. A refusal comes back as an empty result
 * with the reason in the error text.
 */
#include "host/HostFolders.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/TempFolder.h"
#include "host/HostOptions.h"

namespace {

TEST(HostFolders, DefaultDataFolderFollowsTheBaseDirectoryRules) {
    struct Case {
        const char* xdg;
        const char* home;
        const char* expected;
    };
    // An absolute xdg path wins even without a home. An empty or relative one counts as unset and
    // gives way to .local/share under home; with neither usable, the result is empty.
    const Case cases[] = {
        {"/x/data", "/home/p", "/x/data/tolvarenquistade"},
        {nullptr, "/home/p", "/home/p/.local/share/tolvarenquistade"},
        {"", "/home/p", "/home/p/.local/share/tolvarenquistade"},
        {"relative/data", "/home/p", "/home/p/.local/share/tolvarenquistade"},
        {"/x/data", nullptr, "/x/data/tolvarenquistade"},
        {nullptr, nullptr, ""},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.xdg ? c.xdg : "(unset)") << " " << (c.home ? c.home : "(unset)"));
        EXPECT_EQ(host::defaultDataFolder(c.xdg, c.home), c.expected);
    }
}

TEST(HostFolders, AssetsLieBesideTheExecutable) {
    EXPECT_EQ(host::assetsFolderBeside("/opt/game/bin/game"), "/opt/game/bin/assets");
}

TEST(HostFolders, CreatesAMissingDataFolderAndMakesBothAbsolute) {
    const testsupport::TempFolder temp;
    std::filesystem::create_directory(temp.file("assets"));
    host::HostOptions options;
    // None of these three levels exists yet, so creating only the last one would fail.
    options.dataFolder = temp.file("deep/er/data");
    // The "/./" must be gone from the result, which is compared as text below.
    options.assetsFolder = temp.path() + "/./assets";
    std::string error;
    const std::optional<host::HostFolders> folders = host::resolveHostFolders(options, error);
    ASSERT_TRUE(folders) << error;
    EXPECT_TRUE(std::filesystem::is_directory(temp.file("deep/er/data")));
    EXPECT_EQ(folders->data, temp.file("deep/er/data"));
    EXPECT_EQ(folders->assets, temp.file("assets"));
}

TEST(HostFolders, RefusesFoldersThatCannotBeUsed) {
    const testsupport::TempFolder temp;
    std::filesystem::create_directory(temp.file("assets"));
    const std::string aFile = temp.write("plain", "x");
    struct Case {
        std::string data;
        std::string assets;
        const char* errorPart;
    };
    // A path below a plain file cannot be created, so it is refused like the file itself. The last
    // two rows give a data folder that can be made, which leaves the assets folder as the only
    // reason to refuse.
    const Case cases[] = {
        {aFile, temp.file("assets"), "as the data folder"},
        {aFile + "/below", temp.file("assets"), "as the data folder"},
        {temp.file("data"), temp.file("missing"), "no assets folder at"},
        {temp.file("data"), aFile, "no assets folder at"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.errorPart);
        host::HostOptions options;
        options.dataFolder = c.data;
        options.assetsFolder = c.assets;
        std::string error;
        EXPECT_FALSE(host::resolveHostFolders(options, error));
        EXPECT_NE(error.find(c.errorPart), std::string::npos) << error;
    }
}

}  // namespace
