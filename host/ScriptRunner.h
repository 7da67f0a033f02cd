#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "host/Script.h"

namespace engine {
class Application;
}

namespace host {

class HeadlessDriver;

/// The window point (y up, origin lower left) under a point of the 800x480 design space.
engine::Vec2 designToWindow(engine::Vec2 designPoint, engine::Size windowSize);

/// Writes the running scene's tree, as the scene dump prints it.
void writeRunningScene(std::ostream& out);

/// Draws the running scene off-screen at the window size (no display needed) and writes it
/// as a PNG; false, with a log line naming the file and the reason, when that fails.
bool writeRunningSceneScreenshot(const std::string& path, engine::Size windowSize);

/// Plays a parsed script against the running game: input through the director's touch
/// dispatcher, time through the driver, background and foreground through the application.
class ScriptRunner {
public:
    ScriptRunner(HeadlessDriver& driver, engine::Application& application, engine::Size windowSize,
                 std::ostream& dumpOut);

    /// Runs the commands in order until the last one, a quit, the driver's cap, or a stop
    /// (which ends the script even between commands that take no time).
    void run(const std::vector<ScriptCommand>& commands);
    /// False once a screenshot could not be written (the script goes on regardless).
    bool allScreenshotsWritten() const { return screenshotFailures_ == 0; }

private:
    /// False when the run must end here.
    bool runCommand(const ScriptCommand& command);
    void touch(engine::TouchPhase phase, int touchId, engine::Vec2 designPoint);

    HeadlessDriver& driver_;
    engine::Application& application_;
    engine::Size windowSize_;
    std::ostream& dumpOut_;
    int screenshotFailures_ = 0;
};

}  // namespace host
