#pragma once

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <string>

#include "engine/Clock.h"
#include "support/LocalNoon.h"
#include "support/WritableFolderTest.h"

namespace testsupport {

/// The fresh writable folder plus an assets folder inside it (with "datastatic/"); the
/// device clock goes back to wall time afterwards.
class EnvelopeFolders : public WritableFolderTest {
protected:
    void SetUp() override {
        WritableFolderTest::SetUp();
        std::filesystem::create_directories(folder() / "assets" / "datastatic");
        files()->setAssetsPath((folder() / "assets").string());
    }
    void TearDown() override {
        files()->setAssetsPath("");
        engine::Clock::useWallTime();
        WritableFolderTest::TearDown();
    }

    std::filesystem::path folder() const { return root(); }
    std::string asset(const std::string& name) const { return files()->getAssetsPath() + name; }

    /// Sets the device clock to local noon of the given date and returns those seconds.
    static std::int64_t setLocalDate(int year, int month, int day) {
        const std::int64_t seconds = testsupport::localNoon(year, month, day);
        engine::Clock::setDeviceSeconds(seconds);
        return seconds;
    }
};

}  // namespace testsupport
