/*
 * Plays short scripts against the real game, launched inside the test process, and checks the
 * frames they use, the input that reaches the scene and the dumps they print. play() parses the
 * text and runs it with a new driver and runner, so the frame count it returns is for that call
 * alone. The director, the running scene and dumps_ carry over from one call to the next within a
 * test. Time is counted in frames, 60 to a second, which makes the expected numbers exact. The
 * last test needs no game and checks how script coordinates become window coordinates.
 */
#include "host/ScriptRunner.h"

#include <gtest/gtest.h>

#include <sstream>

#include "app/AppDelegate.h"
#include "engine/EditBox.h"
#include "engine/KeyboardListener.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Touch.h"
#include "engine/TouchDispatcher.h"
#include "engine/TouchOneByOneListener.h"
#include "host/HeadlessDriver.h"
#include "support/EngineTest.h"

namespace {

using host::HeadlessDriver;

/// The real game started as the host starts it, with a script ready to play.
class ScriptRunnerTest : public testsupport::EngineTest {
protected:
    // The context attributes are set before the launch, and the launch must succeed because it
    // provides the running scene the tests use.
    void SetUp() override {
        EngineTest::SetUp();
        app_.initGLContextAttrs();
        ASSERT_TRUE(app_.applicationDidFinishLaunching());
    }

    /// Plays `script` (which must parse) and returns the frames the driver ran.
    std::int64_t play(const char* script, std::optional<std::int64_t> frameCap = std::nullopt,
                      engine::Size window = engine::Size(800, 480)) {
        const host::ScriptParseResult parsed = host::parseScript(script);
        EXPECT_TRUE(parsed.ok()) << parsed.error;
        HeadlessDriver driver(frameCap);
        host::ScriptRunner(driver, app_, window, dumps_).run(parsed.commands);
        return driver.getFramesRun();
    }

    // Counts the places where "Scene " occurs in the text gathered since the test began, over as
    // many play() calls as were made.
    int sceneDumpCount() const {
        const std::string text = dumps_.str();
        int count = 0;
        for (std::size_t at = text.find("Scene "); at != std::string::npos; at = text.find("Scene ", at + 1)) ++count;
        return count;
    }

    game::AppDelegate app_;
    std::ostringstream dumps_;
};

TEST_F(ScriptRunnerTest, WaitsTapsAndStopsAtQuit) {
    // The first wait takes 60 frames, the tap 1 and the second wait 30, so 91 in total. Neither
    // the long wait nor the dump after quit may run.
    EXPECT_EQ(play("wait 1\ntap 10 10\nwait 0.5\nquit\nwait 100\ndump"), 60 + 1 + 30);
    EXPECT_EQ(director().getTotalFrames(), 91u);
    EXPECT_EQ(sceneDumpCount(), 0);
}

TEST_F(ScriptRunnerTest, TouchesKeysAndTypingReachTheSceneInWindowPoints) {
    struct Heard {
        char what;
        int id;
        engine::Vec2 at;
        unsigned long frame;
    };
    std::vector<Heard> heard;
    // Each event is stored with the director's frame number, which shows whether a command used up
    // time as well as the order of events.
    const auto frame = [this] { return director().getTotalFrames(); };
    engine::Node* screen = engine::Node::create();
    director().getRunningScene()->addChild(screen);
    engine::TouchOneByOneListener* touches = engine::TouchOneByOneListener::create();
    touches->setOnTouchBegan([&](engine::Touch* t) {
        // Returning true claims the touch; without that the listener would not be given its moves
        // and its end.
        heard.push_back({'b', t->getId(), t->getLocation(), frame()});
        return true;
    });
    touches->setOnTouchMoved([&](engine::Touch* t) { heard.push_back({'m', t->getId(), t->getLocation(), frame()}); });
    touches->setOnTouchEnded([&](engine::Touch* t) { heard.push_back({'e', t->getId(), t->getLocation(), frame()}); });
    director().getTouchDispatcher().addListener(touches, screen);
    engine::KeyboardListener* keys = engine::KeyboardListener::create();
    keys->setOnKeyReleased([&](int code) { heard.push_back({'k', code, {}, frame()}); });
    director().getTouchDispatcher().addListener(keys, screen);
    engine::EditBox* box = engine::EditBox::create(engine::Size(200, 40), nullptr);
    box->setPosition(engine::Vec2(400, 240));
    screen->addChild(box);
    // Gives the box the focus, so the type command at the end of the script has somewhere to put
    // its text.
    box->beginEditing();

    // The 1280 x 720 window is 1.6 times as wide and 1.5 times as high as the 800 x 480 design
    // space, so the tap at 100, 40 arrives at 160, 60.
    EXPECT_EQ(play("tap 100 40\ntouch down 400 240\ntouch down 10 10 3\ntouch move 800 480\ntouch up 800 480\n"
                   "back\ntype Tên nhân vật",
                   std::nullopt, engine::Size(1280, 720)),
              1);
    // The tap begins in frame 0 and ends in frame 1; the other commands take no time and stay in
    // frame 1. The script's finger 3 arrives with id 1: ids follow the touches that are down, not
    // the script's number. The move and the lift name no finger and so act on id 0.
    const Heard expected[] = {
        {'b', 0, {160, 60}, 0}, {'e', 0, {160, 60}, 1},   {'b', 0, {640, 360}, 1}, {'b', 1, {16, 15}, 1},
        {'m', 0, {1280, 720}, 1}, {'e', 0, {1280, 720}, 1}, {'k', engine::kKeyCodeBack, {}, 1},
    };
    // A fatal check, because the loop below uses the index of heard on expected as well.
    ASSERT_EQ(heard.size(), std::size(expected));
    for (std::size_t i = 0; i < heard.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(heard[i].what, expected[i].what);
        EXPECT_EQ(heard[i].id, expected[i].id);
        EXPECT_FLOAT_EQ(heard[i].at.x, expected[i].at.x);
        EXPECT_FLOAT_EQ(heard[i].at.y, expected[i].at.y);
        EXPECT_EQ(heard[i].frame, expected[i].frame);
    }
    EXPECT_EQ(box->getText(), "Tên nhân vật");
}

TEST_F(ScriptRunnerTest, CapEndsTheScriptMidWait) {
    // The cap of 30 falls halfway through the 60 frames of the wait, so the dump after it is not
    // reached.
    EXPECT_EQ(play("wait 1\ndump", 30), 30);
    EXPECT_EQ(sceneDumpCount(), 0);
}

TEST_F(ScriptRunnerTest, CommandsWithoutTimeStillRunWhenTheCapIsJustReached) {
    // The wait uses up the cap exactly. The first dump needs no frame and still prints, but the
    // tap needs one, so the script ends there and the second dump is missing.
    EXPECT_EQ(play("wait 1\ndump\ntap 5 5\ndump", 60), 60);
    EXPECT_EQ(sceneDumpCount(), 1);
}

TEST_F(ScriptRunnerTest, DumpPrintsTheRunningSceneWithTheRoot) {
    play("dump\nwait 0.1\ndump");
    EXPECT_EQ(sceneDumpCount(), 2);
    // The two spaces of indentation place this node directly under the scene's own line.
    EXPECT_NE(dumps_.str().find("\n  GameControl tag=0 "), std::string::npos) << dumps_.str();
}

TEST_F(ScriptRunnerTest, BackgroundStopsFramesUntilForeground) {
    // The driver still counts its 60 frames in the background while the director's total stays at
    // 0.
    EXPECT_EQ(play("background\nwait 1"), 60);
    EXPECT_FALSE(director().isAnimating());
    EXPECT_EQ(director().getTotalFrames(), 0u);
    // A second play() on the same game: the background state lasts until the foreground command,
    // and the director's 60 frames come from this call alone.
    EXPECT_EQ(play("foreground\nwait 1"), 60);
    EXPECT_TRUE(director().isAnimating());
    EXPECT_EQ(director().getTotalFrames(), 60u);
}

TEST_F(ScriptRunnerTest, TypingWithNothingFocusedLogsTheLine) {
    const engine::LogCapture log;
    play("wait 0\ntype hello");
    EXPECT_TRUE(log.contains("script line 2: no text box has focus; typed text dropped"));
}

TEST(DesignToWindow, ScalesEachAxisByTheWindowOverTheDesignSpace) {
    struct Case {
        engine::Vec2 design;
        engine::Size window;
        engine::Vec2 expected;
    };
    // The square window shows that the axes are scaled separately and no margin is added: 400 *
    // 600 / 800 = 300 and 240 * 600 / 480 = 300.
    const Case cases[] = {
        {{400, 240}, {800, 480}, {400, 240}},
        {{0, 0}, {1280, 720}, {0, 0}},
        {{800, 480}, {1280, 720}, {1280, 720}},
        {{100, 40}, {1280, 720}, {160, 60}},
        {{400, 240}, {600, 600}, {300, 300}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.design.x << "," << c.design.y << " in " << c.window.width);
        const engine::Vec2 window = host::designToWindow(c.design, c.window);
        EXPECT_FLOAT_EQ(window.x, c.expected.x);
        EXPECT_FLOAT_EQ(window.y, c.expected.y);
    }
}

}  // namespace
