#include "host/HostMain.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <vector>

#include "core/AppDelegate.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/JavaBridge.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "host/ActivityStandIn.h"
#include "host/HeadlessDriver.h"
#include "host/HostFolders.h"
#include "host/HostOptions.h"
#include "host/LogFile.h"
#include "host/Script.h"
#include "host/ScriptRunner.h"
#include "host/StopSignal.h"

namespace host {
namespace {

constexpr int kExitOk = 0;
constexpr int kExitStartFailed = 1;
constexpr int kExitUsage = 2;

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
    commands = std::move(parsed.commands);
    return true;
}

/// Everything the engine must know before the application builds its first scene.
void prepareEngine(const HostOptions& options, const HostFolders& folders) {
    engine::GLView::setDefaultFrameSize(engine::Size(static_cast<float>(options.windowWidth),
                                                     static_cast<float>(options.windowHeight)));
    if (options.seed) engine::Random::seed(*options.seed);
    if (options.clockSeconds) engine::Clock::setDeviceSeconds(*options.clockSeconds);
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setWritablePath(folders.data);
    files->setAssetsPath(folders.assets);
    engine::logTagged("host", "data folder %s, assets folder %s", folders.data.c_str(), folders.assets.c_str());
}

/// Runs the game until the script, the time or a stop signal says so.
void play(const HostOptions& options, const std::vector<ScriptCommand>& script, engine::Application& app,
          const StopSignal& stop) {
    std::optional<std::int64_t> frameCap;
    if (options.seconds) frameCap = HeadlessDriver::framesFor(*options.seconds);
    HeadlessDriver driver(frameCap, [&stop] { return stop.isRequested(); });
    if (!options.scriptFile.empty()) {
        const engine::Size window(static_cast<float>(options.windowWidth), static_cast<float>(options.windowHeight));
        ScriptRunner(driver, app, window, std::cout).run(script);
    } else if (frameCap) {
        driver.runFrames(*frameCap);
    } else {
        engine::logTagged("host", "running in real time at 60 frames a second; SIGINT or SIGTERM ends the run");
        driver.runRealTime();
    }
    engine::logTagged("host", "run ended after %lld frames", static_cast<long long>(driver.getFramesRun()));
}

/// Starts the game, runs it and ends the engine normally, whatever ended the run.
int launchAndPlay(const HostOptions& options, const std::vector<ScriptCommand>& script, const StopSignal& stop) {
    game::AppDelegate app;
    app.initGLContextAttrs();
    engine::Director* director = engine::Director::getInstance();
    if (!app.applicationDidFinishLaunching()) {
        engine::logTagged("host", "the game did not start");
        director->end();
        return kExitStartFailed;
    }
    play(options, script, app, stop);
    if (options.dump) writeRunningScene(std::cout);
    director->end();
    return kExitOk;
}

}  // namespace

int runHost(int argc, char** argv) {
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    const HostOptionsResult parsed = parseHostOptions(args);
    if (!parsed.ok()) return usageError(parsed.error);
    const HostOptions& options = parsed.options;
    if (options.help) {
        std::fputs(hostUsage(), stdout);
        return kExitOk;
    }

    std::vector<ScriptCommand> script;
    if (!options.scriptFile.empty() && !loadScript(options.scriptFile, script)) return kExitUsage;
    std::string folderError;
    const std::optional<HostFolders> folders = resolveHostFolders(options, folderError);
    if (!folders) return usageError(folderError);
    LogFile logFile;
    if (!options.logFile.empty() && !logFile.open(options.logFile))
        return usageError("cannot append to the log file '" + options.logFile + "'");

    const StopSignal stop;
    prepareEngine(options, *folders);
    ActivityStandIn activity;
    engine::JavaBridge::setHost(&activity);
    const int exitCode = launchAndPlay(options, script, stop);
    engine::JavaBridge::setHost(nullptr);
    return exitCode;
}

}  // namespace host
