#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/FileUtils.h"
#include "engine/UserDefault.h"
#include "support/TempFolder.h"

namespace testsupport {

/// Each test gets a fresh temporary folder as the writable folder (removed with the test)
/// and a settings store that has read nothing yet.
class WritableFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(root().empty());
        files()->setWritablePath(root());
        engine::UserDefault::destroyInstance();
    }
    void TearDown() override {
        engine::FileUtils::setRenameHookForTests({});
        engine::UserDefault::destroyInstance();
        files()->setWritablePath("");
    }

    static engine::FileUtils* files() { return engine::FileUtils::getInstance(); }
    /// The temporary folder, without a trailing separator.
    const std::string& root() const { return folder_.path(); }
    std::string writable(const std::string& name) const { return files()->getWritablePath() + name; }

    /// Names of the entries directly in `folder`, sorted.
    static std::vector<std::string> entriesOf(const std::string& folder) {
        std::vector<std::string> names;
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(folder, error))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    const TempFolder folder_{"writable"};
};

}  // namespace testsupport
