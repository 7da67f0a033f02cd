// Screenshots of the running scene: the script command, --screenshot and the window's start.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <optional>
#include <set>
#include <sstream>
#include <string>

#include "GameProcess.h"
#include "app/AppDelegate.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "host/HeadlessDriver.h"
#include "host/ScriptRunner.h"
#include "render/PlaceholderColor.h"
#include "support/EngineTest.h"
#include "support/Picture.h"
#include "support/ScopedEnvironment.h"
#include "support/TempFolder.h"

namespace {

using hosttest::GameRun;
using testsupport::Picture;
using testsupport::ScopedEnvironment;
using testsupport::TempFolder;

// Plays scripts inside the test process on a scene with a single sprite at a known place, so the
// expected colour of a pixel can be worked out by hand.
class ScreenshotScript : public testsupport::EngineTest {
protected:
    // The frame cache is shared by the whole process, so it is emptied before the test's own
    // btn.png goes in and again in TearDown. The frame's image path leads to no picture, which
    // makes the renderer fill the sprite with the placeholder colour of its name.
    void SetUp() override {
        EngineTest::SetUp();
        engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
        engine::Scene* scene = engine::Scene::create();
        engine::SpriteFrameCache::getInstance()->addSpriteFrame(
            engine::SpriteFrame::create("nowhere/btn.png", engine::Rect(0, 0, 100, 50)), "btn.png");
        engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName("btn.png");
        // With the anchor at zero the position is the sprite's lower left corner. Scene y grows
        // upwards and picture rows grow downwards: the top edge at y 60 becomes row 360 - 60 =
        // 300.
        sprite->setAnchorPoint(engine::Vec2());
        sprite->setPosition(20, 10);  // x 20..120, y 10..60: rows 300..349 of a 360-high picture
        scene->addChild(sprite);
        director().runWithScene(scene);
    }
    void TearDown() override {
        engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
        EngineTest::TearDown();
    }
    /// Plays the script on a 640 x 360 window; returns whether every screenshot was written.
    bool play(const std::string& script) {
        const host::ScriptParseResult parsed = host::parseScript(script);
        EXPECT_TRUE(parsed.ok()) << parsed.error;
        // The runner is new for each call, while the driver is a member, so its frame count can
        // still be read after the script has ended.
        host::ScriptRunner runner(driver_, app_, engine::Size(640, 360), dumps_);
        runner.run(parsed.commands);
        return runner.allScreenshotsWritten();
    }

    TempFolder temp_;
    game::AppDelegate app_;
    host::HeadlessDriver driver_;
    std::ostringstream dumps_;
};

TEST_F(ScreenshotScript, WritesTheRunningSceneAsAPngOfTheWindowSize) {
    // The space in the name is deliberate: the command must take the rest of its line as the path.
    const std::string path = temp_.file("shot one.png");
    EXPECT_TRUE(play("wait 0.5\nscreenshot " + path + "\n"));
    const std::optional<Picture> picture = Picture::load(path);
    ASSERT_TRUE(picture.has_value());
    EXPECT_EQ(picture->width, 640);
    EXPECT_EQ(picture->height, 360);
    const engine::Color3B fill = render::placeholderColor("btn.png");
    // Column 25 and row 345 lie inside the sprite (columns 20 to 119, rows 300 to 349). Row 295 is
    // just above it and column 125 just to its right, so both show the black background. Together
    // the three points catch a picture that is upside down or shifted.
    EXPECT_EQ(picture->at(25, 345), (engine::Color4B{fill.r, fill.g, fill.b, 255}));
    EXPECT_EQ(picture->at(25, 295), (engine::Color4B{0, 0, 0, 255}));
    EXPECT_EQ(picture->at(125, 345), (engine::Color4B{0, 0, 0, 255}));
}

TEST_F(ScreenshotScript, AShotThatCannotBeWrittenIsLoggedAndTheScriptGoesOn) {
    const engine::LogCapture log;
    // One failed shot makes play() return false even though the later one succeeds.
    EXPECT_FALSE(play("screenshot /nonexistent/folder/shot.png\nwait 0.5\nscreenshot " + temp_.file("b.png")));
    int refusals = 0;
    for (const std::string& line : log.texts())
        refusals += line.starts_with("screenshot /nonexistent/folder/shot.png could not be written: ") ? 1 : 0;
    EXPECT_EQ(refusals, 1);
    // Half a second at 60 frames a second is 30 frames, so neither screenshot command used a frame
    // of its own.
    EXPECT_EQ(driver_.getFramesRun(), 30);
    EXPECT_TRUE(Picture::load(temp_.file("b.png")).has_value());
}

// Starts the built game as a process of its own, to check what only shows from outside: its exit
// status, its output and its log.
class ScreenshotBinary : public ::testing::Test {
protected:
    GameRun run(std::vector<std::string> args) {
        // Put in front of the test's own arguments, so each test names only what it is about. Runs
        // within one test share the data folder and the log.
        args.insert(args.begin(), {"--data", temp_.file("data"), "--log", temp_.file("game.log")});
        return hosttest::runGame(args, temp_.path());
    }
    std::string log() const { return TempFolder::read(temp_.file("game.log")); }

    TempFolder temp_;
};

TEST_F(ScreenshotBinary, AScriptAndTheRunsEndLeavePngsOfTheGameAtTheWindowSize) {
    // The script takes title.png in the middle of the run, and --screenshot takes end.png when the
    // run is over. The dump comes right before the first shot, with no wait between, so its text
    // describes the scene in that picture.
    const std::string script =
        temp_.write("shots.txt", "wait 10\ndump\nscreenshot " + temp_.file("title.png") + "\nwait 0.5\n");
    const GameRun result = run({"--size", "1024x600", "--script", script, "--screenshot", temp_.file("end.png")});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_NE(result.out.find("\n    menu tag=1 "), std::string::npos) << "the title menu is what was shot";
    for (const char* name : {"title.png", "end.png"}) {
        SCOPED_TRACE(name);
        const std::optional<Picture> picture = Picture::load(temp_.file(name));
        ASSERT_TRUE(picture.has_value());
        EXPECT_EQ(picture->width, 1024);
        EXPECT_EQ(picture->height, 600);
        EXPECT_GT(picture->colourCount(), 8u);  // a drawn screen, not a blank one
        // The tag and the whole path are looked for, so each of the two pictures needs its own
        // line in the log.
        EXPECT_NE(log().find("[host] screenshot " + temp_.file(name) + " written"), std::string::npos) << log();
    }
}

TEST_F(ScreenshotBinary, AScreenshotThatCannotBeWrittenEndsTheRunWithStatusThree) {
    // The run itself is sound and only the picture fails, so status 3 tells this case apart from
    // the status 1 of a window that cannot open.
    const GameRun result = run({"--seconds", "0.1", "--log-level", "debug", "--screenshot", "/nonexistent/folder/end.png"});
    EXPECT_EQ(result.exitCode, 3);
    EXPECT_NE(log().find("screenshot /nonexistent/folder/end.png could not be written"), std::string::npos) << log();
    EXPECT_NE(log().find("save a1"), std::string::npos);  // the engine still ended normally
}

TEST_F(ScreenshotBinary, AWindowNeedsADisplayUnlessSdlIsToldToDrawNowhere) {
    // The game inherits the test's environment. Both display variables are taken away so that the
    // result does not depend on whether the machine has a desktop.
    const ScopedEnvironment noX("DISPLAY", nullptr);
    const ScopedEnvironment noWayland("WAYLAND_DISPLAY", nullptr);
    {
        const ScopedEnvironment noDriver("SDL_VIDEODRIVER", nullptr);
        const GameRun result = run({"--window", "--seconds", "0.2"});
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_NE(result.err.find("game: cannot open a window: no display"), std::string::npos) << result.err;
        // Only the game's own word: SDL is not started to find that out.
        EXPECT_EQ(result.err.find("XDG_RUNTIME_DIR"), std::string::npos) << result.err;
    }
    {
        // A display that is named but cannot be opened is reported as such, once.
        const ScopedEnvironment noDriver("SDL_VIDEODRIVER", nullptr);
        // Takes the place of the missing DISPLAY for this block only.
        const ScopedEnvironment badX("DISPLAY", ":9753");
        // Calls runGame directly instead of run(), so this start gets no --log option.
        const GameRun result = hosttest::runGame({"--data", temp_.file("data"), "--window", "--seconds", "0.2"}, temp_.path());
        EXPECT_EQ(result.exitCode, 1);
        const std::size_t first = result.err.find("cannot open a window");
        ASSERT_NE(first, std::string::npos) << result.err;
        // The search goes on one character after the first match, so a second report of the same
        // failure would be found.
        EXPECT_EQ(result.err.find("cannot open a window", first + 1), std::string::npos) << result.err;
        EXPECT_EQ(result.err.find("are not set"), std::string::npos) << result.err;
    }
    // Both display variables are still unset here, so only SDL's dummy driver lets the window
    // open.
    const ScopedEnvironment dummy("SDL_VIDEODRIVER", "dummy");
    const GameRun result = run({"--window", "--size", "640x360", "--seconds", "0.2"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_NE(log().find("[host] window 640x360 open"), std::string::npos) << log();
    // 0.2 seconds at 60 frames a second make 12 frames.
    EXPECT_NE(log().find("[host] run ended after 12 frames"), std::string::npos) << log();
}

}  // namespace
