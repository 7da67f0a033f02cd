/*
 * Checks the log sink against a real file in a temporary folder: lines logged while a LogFile is
 * open are added after the earlier content, and a path that cannot be opened leaves the object
 * closed.
 */
#include "host/LogFile.h"

#include <gtest/gtest.h>

#include "support/TempFolder.h"

namespace {

TEST(LogFile, AppendsEveryLineAfterWhatTheFileHeld) {
    const testsupport::TempFolder temp;
    const std::string path = temp.write("game.log", "earlier run\n");
    {
        host::LogFile file;
        ASSERT_TRUE(file.open(path));
        engine::Log::setLevel(engine::LogLevel::Debug);
        engine::log("vl facebook = %d", 3);
        engine::Log::setLevel(engine::LogLevel::Info);
        engine::logTagged("host", "run ended after %d frames", 120);
        engine::logError("files", "cannot read %s", "x.plist");
        // Read while the LogFile is still in scope, so the lines must reach the disk without
        // waiting for the file to be closed.
        EXPECT_EQ(testsupport::TempFolder::read(path),
                  "earlier run\nvl facebook = 3\n[host] run ended after 120 frames\n[files] cannot read x.plist\n");
    }
    engine::log("after close");
    EXPECT_EQ(testsupport::TempFolder::read(path).find("after close"), std::string::npos);
}

TEST(LogFile, RefusesAPathItCannotOpen) {
    const testsupport::TempFolder temp;
    host::LogFile file;
    // The new temporary folder holds none of these parent folders, and open() must not create
    // them.
    EXPECT_FALSE(file.open(temp.file("no/such/folder/game.log")));
    EXPECT_FALSE(file.isOpen());
}

}  // namespace
