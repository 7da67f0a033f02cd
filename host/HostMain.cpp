#include "host/HostMain.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <vector>

#include "app/AppDelegate.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/JavaBridge.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "host/ActivityStandIn.h"
#include "host/GameWindow.h"
#include "host/HeadlessDriver.h"
#include "host/HostFolders.h"
#include "host/HostOptions.h"
#include "host/LogFile.h"
#include "host/Script.h"
#include "host/ScriptRunner.h"
#include "host/StopSignal.h"
#include "online/ServerAddress.h"
#include "render/ImagePainter.h"

namespace host {
namespace {

// The exit statuses are listed in the --help text too, so the two must change together.
constexpr int kExitOk = 0;
constexpr int kExitStartFailed = 1;
constexpr int kExitUsage = 2;
constexpr int kExitScreenshotFailed = 3;

int usageError(const std::string& message) {
    std::fprintf(stderr, "game: %s\nTry 'game --help'.\n", message.c_str());
    return kExitUsage;
}

/// Reads and parses the whole script before anything starts; false after reporting a fault.
bool loadScript(const std::string& fileName, std::vector<ScriptCommand>& commands) {
    std::ifstream in(fileName, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "script %s: cannot be read\n", fileName.c_str());
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    ScriptParseResult parsed = parseScript(text.str());
    if (!parsed.ok()) {
        std::fprintf(stderr, "%s\n", formatScriptError(fileName, parsed.errorLine, parsed.error).c_str());
        return false;
    }
    // Assigned only after a clean parse, so the caller's list is left alone on failure.
    commands = std::move(parsed.commands);
    return true;
}

engine::Size windowSizeOf(const HostOptions& options) {
    return {static_cast<float>(options.windowWidth), static_cast<float>(options.windowHeight)};
}

/// Everything the engine must know before the application builds its first scene.
void prepareEngine(const HostOptions& options, const HostFolders& folders) {
    engine::GLView::setDefaultFrameSize(windowSizeOf(options));
    // Tests whether a seed was given, not its value, so --seed 0 seeds too.
    if (options.seed) engine::Random::seed(*options.seed);
    engine::Log::setLevel(options.logLevel);
    // Fast frames would leave a wall-time device clock behind game time: the city's
    // speed-up guard would see a cheat. So such runs move the clock with game time.
    if (options.clockSeconds) engine::Clock::setDeviceSeconds(*options.clockSeconds);
    else if (options.runsFasterThanRealTime()) engine::Clock::setDeviceSeconds(engine::Clock::wallSeconds());
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setWritablePath(folders.data);
    files->setAssetsPath(folders.assets);
    engine::logTagged("host", "data folder %s, assets folder %s", folders.data.c_str(), folders.assets.c_str());
    // With neither --offline set through the options nor a URL given, the address is left
    // untouched.
    if (options.offline) game::ServerAddress::set("");
    else if (!options.serverUrl.empty()) game::ServerAddress::set(options.serverUrl);
}

/// Runs the game until the script, the time, a stop signal or the window says so; false
/// when a screenshot of the script could not be written.
bool play(const HostOptions& options, const std::vector<ScriptCommand>& script, engine::Application& app,
          const StopSignal& stop, const ActivityStandIn& activity, GameWindow* window) {
    // Counted in frames: --seconds 2 gives a cap of 120. It bounds a script as well, since the
    // driver applies it to every frame.
    std::optional<std::int64_t> frameCap;
    if (options.seconds) frameCap = HeadlessDriver::framesFor(*options.seconds);
    // The callback keeps references to stop and activity and the bare window pointer, so all three
    // must outlive the driver; they do, as launchAndPlay holds or receives them for the whole
    // call.
    HeadlessDriver driver(frameCap, [&stop, &activity, window] {
        return stop.isRequested() || activity.isExitRequested() || (window && window->isCloseRequested());
    });
    if (window) {
        driver.setPacedToWallClock(true);
        driver.setAfterFrame([window] { window->showFrameAndTakeInput(); });
    }
    // True in just the runs whose device clock follows game time. With a window it is false, and
    // the driver is paced instead.
    driver.setWaitsForReplies(options.runsFasterThanRealTime());
    bool screenshotsWritten = true;
    // The script comes first, so --seconds beside it does not choose the run, only caps it. The
    // next branch tests that a cap exists, not its size: --seconds 0 runs no frame instead of
    // running in real time.
    if (!options.scriptFile.empty()) {
        ScriptRunner runner(driver, app, windowSizeOf(options), std::cout);
        runner.run(script);
        screenshotsWritten = runner.allScreenshotsWritten();
    } else if (frameCap) {
        driver.runFrames(*frameCap);
    } else if (window) {
        engine::logTagged("host", "running in real time at 60 frames a second; closing the window, SIGINT or SIGTERM "
                                  "ends the run");
        driver.runRealTime();
    } else {
        engine::logTagged("host", "running in real time at 60 frames a second; SIGINT or SIGTERM ends the run");
        driver.runRealTime();
    }
    if (activity.isExitRequested()) engine::logTagged("host", "the game asked to exit");
    engine::logTagged("host", "run ended after %lld frames", static_cast<long long>(driver.getFramesRun()));
    return screenshotsWritten;
}

/// Opens the window the options ask for, named after the game's view; null when none is
/// asked for or it cannot be opened (then `failed` is set).
std::unique_ptr<GameWindow> openWindow(const HostOptions& options, engine::Application& app, bool& failed) {
    failed = false;
    if (!options.window) return nullptr;
    // Read after the launch, since the title comes from the view; without a view the window opens
    // with an empty title.
    const engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
    std::string error;
    std::unique_ptr<GameWindow> window =
        GameWindow::open(view ? view->getWindowName() : "", options.windowWidth, options.windowHeight, app, error);
    if (!window) {
        failed = true;
        std::fprintf(stderr, "game: cannot open a window: %s\n", error.c_str());
    }
    return window;
}

/// Starts the game, runs it and ends the engine normally, whatever ended the run.
int launchAndPlay(const HostOptions& options, const std::vector<ScriptCommand>& script, const StopSignal& stop,
                  const ActivityStandIn& activity) {
    render::ImagePainter::showFrameNames(options.frameNames);
    game::AppDelegate app;
    app.initGLContextAttrs();
    engine::Director* director = engine::Director::getInstance();
    // From here on, each way out of the function calls director->end(), also when the launch or
    // the window fails.
    if (!app.applicationDidFinishLaunching()) {
        engine::logTagged("host", "the game did not start");
        director->end();
        return kExitStartFailed;
    }
    bool windowFailed = false;
    std::unique_ptr<GameWindow> window = openWindow(options, app, windowFailed);
    if (windowFailed) {
        director->end();
        return kExitStartFailed;
    }
    bool screenshotsWritten = play(options, script, app, stop, activity, window.get());
    // The window holds a reference to app and draws the running scene, so it is closed while both
    // still exist.
    window.reset();
    if (options.dump) writeRunningScene(std::cout);
    // The write stands to the left of &&, so the final picture is attempted even when one from the
    // script has failed; either failure gives exit status 3.
    if (!options.screenshotFile.empty())
        screenshotsWritten = writeRunningSceneScreenshot(options.screenshotFile, windowSizeOf(options)) && screenshotsWritten;
    director->end();
    return screenshotsWritten ? kExitOk : kExitScreenshotFailed;
}

}  // namespace

int runHost(int argc, char** argv) {
    // Skips the program name. With argc 0 both ends of the range are equal and the list is empty.
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    const HostOptionsResult parsed = parseHostOptions(args);
    if (!parsed.ok()) return usageError(parsed.error);
    const HostOptions& options = parsed.options;
    // Comes after the whole line has parsed, so a bad option beside --help is still an error, and
    // before the folders, so asking for help creates nothing.
    if (options.help) {
        std::fputs(hostUsage(), stdout);
        return kExitOk;
    }

    std::vector<ScriptCommand> script;
    // loadScript has already reported the fault, so only the exit status is left to return.
    if (!options.scriptFile.empty() && !loadScript(options.scriptFile, script)) return kExitUsage;
    std::string folderError;
    const std::optional<HostFolders> folders = resolveHostFolders(options, folderError);
    if (!folders) return usageError(folderError);
    // Declared ahead of the engine set-up so that it lives until runHost returns and covers the
    // lines logged while the game ends.
    LogFile logFile;
    if (!options.logFile.empty() && !logFile.open(options.logFile))
        return usageError("cannot append to the log file '" + options.logFile + "'");

    const StopSignal stop;
    prepareEngine(options, *folders);
    ActivityStandIn activity;
    // Registered before the launch, so the application can reach it from its first call on.
    engine::JavaBridge::setHost(&activity);
    const int exitCode = launchAndPlay(options, script, stop, activity);
    // Taken back before activity goes out of scope, or the bridge would keep a pointer to a
    // destroyed object.
    engine::JavaBridge::setHost(nullptr);
    return exitCode;
}

}  // namespace host
