/*
 * Checks which log lines reach a sink at each lowest level, and that a capture opens the log to
 * debug lines for its own scope. Level and sink are state shared by the whole process, so each
 * test sets them back to Info and the default sink once it has changed them.
 */
#include "engine/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Log;
using engine::LogLevel;

/// Lines of every kind, written at one level into a sink of our own.
std::vector<std::string> writtenAt(LogLevel lowest) {
    std::vector<std::string> written;
    // The sink holds a reference to a local vector, so resetSink() has to run before the return,
    // or a later log line would write into a dead object.
    Log::setSink([&written](const engine::LogLine& line) { written.push_back(line.text); });
    Log::setLevel(lowest);
    engine::log("rmpl%d", 2);
    engine::logDebug("GameClass", "kkkhang = %d", 1);
    engine::logTagged("host", "run ended");
    engine::logError("files", "cannot read %s", "x.plist");
    Log::setLevel(LogLevel::Info);
    Log::resetSink();
    return written;
}

TEST(Log, DropsEveryLineBelowTheLevel) {
    struct Case {
        LogLevel lowest;
        std::vector<std::string> written;
    };
    const Case cases[] = {
        {LogLevel::Debug, {"rmpl2", "kkkhang = 1", "run ended", "cannot read x.plist"}},
        {LogLevel::Info, {"run ended", "cannot read x.plist"}},
        {LogLevel::Error, {"cannot read x.plist"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.lowest));
        EXPECT_EQ(writtenAt(c.lowest), c.written);
    }
}

TEST(Log, ACaptureSeesDebugLinesAndPutsTheLevelBack) {
    Log::setLevel(LogLevel::Error);
    {
        const engine::LogCapture capture;
        engine::log("save a1");
        EXPECT_TRUE(capture.contains("save a1"));
    }
    EXPECT_EQ(Log::getLevel(), LogLevel::Error);
    Log::setLevel(LogLevel::Info);
}

}  // namespace
