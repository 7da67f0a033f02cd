/*
 * Carries out parsed script commands against the running game. run() walks the list until the
 * driver reports a stop request or runCommand returns false. Wait and tap let the driver run game
 * time, while the other verbs act at once on the touch dispatcher, the running scene or the
 * application. Points are scaled from design space to the window before they are dispatched. A
 * failed screenshot is counted but does not end the script.
 */
#include "host/ScriptRunner.h"

#include "app/GameControl.h"
#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneDump.h"
#include "engine/TouchDispatcher.h"
#include "host/HeadlessDriver.h"
#include "render/OffscreenCanvas.h"

namespace host {

// Each axis scales by itself: in a 1600x960 window the design point (400, 240) becomes (800, 480).
// Both spaces have y pointing up, so nothing is flipped.
engine::Vec2 designToWindow(engine::Vec2 designPoint, engine::Size windowSize) {
    return {designPoint.x * windowSize.width / game::GameControl::kDesignWidth,
            designPoint.y * windowSize.height / game::GameControl::kDesignHeight};
}

void writeRunningScene(std::ostream& out) {
    out << engine::dumpTree(engine::Director::getInstance()->getRunningScene());
    // Without the flush the dump could wait in the stream's buffer while the script goes on.
    out.flush();
}

bool writeRunningSceneScreenshot(const std::string& path, engine::Size windowSize) {
    std::string error;
    const bool written = render::writeScreenshot(engine::Director::getInstance()->getRunningScene(),
                                                 static_cast<int>(windowSize.width),
                                                 static_cast<int>(windowSize.height), path, error);
    if (written) engine::logTagged("host", "screenshot %s written", path.c_str());
    else engine::logError("host", "screenshot %s could not be written: %s", path.c_str(), error.c_str());
    return written;
}

// The driver, the application and the stream are held by reference, so all three must outlive the
// runner.
ScriptRunner::ScriptRunner(HeadlessDriver& driver, engine::Application& application, engine::Size windowSize,
                           std::ostream& dumpOut)
    : driver_(driver), application_(application), windowSize_(windowSize), dumpOut_(dumpOut) {}

void ScriptRunner::run(const std::vector<ScriptCommand>& commands) {
    for (const ScriptCommand& command : commands)
        if (driver_.isStopRequested() || !runCommand(command)) return;
}

void ScriptRunner::touch(engine::TouchPhase phase, int touchId, engine::Vec2 designPoint) {
    engine::Director::getInstance()->getTouchDispatcher().dispatchTouch(phase, touchId,
                                                                        designToWindow(designPoint, windowSize_));
}

bool ScriptRunner::runCommand(const ScriptCommand& command) {
    engine::TouchDispatcher& input = engine::Director::getInstance()->getTouchDispatcher();
    switch (command.verb) {
        case ScriptVerb::Wait:
            // A false answer from the driver ends the script here.
            return driver_.runSeconds(command.seconds);
        case ScriptVerb::Tap: {
            // A tap needs its frame between down and up; with no time left it never starts.
            if (driver_.mustEnd()) return false;
            // Finger 0 is also what "touch" uses without an ID, so a tap placed between such a
            // down and up acts on the same finger.
            touch(engine::TouchPhase::Began, 0, command.designPoint);
            const bool more = driver_.runFrames(1);
            // Sent even when the driver says the run must end, so the game is not left with a
            // finger held down.
            touch(engine::TouchPhase::Ended, 0, command.designPoint);
            return more;
        }
        case ScriptVerb::Touch:
            // Runs no frame: a down and an up on neighbouring lines are dispatched back to back
            // unless a wait stands between them.
            touch(command.phase, command.touchId, command.designPoint);
            return true;
        case ScriptVerb::Back:
            input.dispatchKeyReleased(engine::kKeyCodeBack);
            return true;
        case ScriptVerb::Type:
            if (!input.typeText(command.text))
                engine::logTagged("host", "script line %d: no text box has focus; typed text dropped", command.line);
            return true;
        case ScriptVerb::Dump:
            writeRunningScene(dumpOut_);
            return true;
        case ScriptVerb::Screenshot:
            if (!writeRunningSceneScreenshot(command.text, windowSize_)) ++screenshotFailures_;
            return true;
        case ScriptVerb::Background:
            application_.applicationDidEnterBackground();
            return true;
        case ScriptVerb::Foreground:
            application_.applicationWillEnterForeground();
            return true;
        case ScriptVerb::Quit:
            return false;
    }
    // Each case above returns, so only a verb without a case gets here, and the script goes on.
    return true;
}

}  // namespace host
