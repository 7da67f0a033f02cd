/*
 * Runs the headless frame loop against the engine's director and checks how many frames go by,
 * when a run is cut short and what it returns then. The driver's frame count and the director's
 * are checked separately, because only the first keeps rising while the director is stopped. Tests
 * that try two loops reset the director before each pass, since the fixture is made once per test,
 * not once per case.
 */
#include "host/HeadlessDriver.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/EngineTest.h"

namespace {

using host::HeadlessDriver;

class HeadlessDriverTest : public testsupport::EngineTest {};

TEST_F(HeadlessDriverTest, TurnsSecondsIntoWholeFrames) {
    struct Case {
        double seconds;
        std::int64_t frames;
    };
    // Seconds times 60, rounded to the nearest frame: 0.01 s is 0.6 and gives 1, 0.008 s is 0.48
    // and gives 0.
    constexpr Case cases[] = {{0.0, 0}, {2.0, 120}, {0.5, 30}, {1.0 / 60.0, 1}, {0.01, 1}, {0.008, 0}, {1.0e7, 600000000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(HeadlessDriver::framesFor(c.seconds), c.frames);
    }
}

TEST_F(HeadlessDriverTest, RunsFramesOfOneSixtiethUntilTheCap) {
    HeadlessDriver driver(90);
    EXPECT_TRUE(driver.runSeconds(1.0));
    EXPECT_EQ(director().getTotalFrames(), 60u);
    EXPECT_NEAR(director().getTotalTime(), 1.0, 1e-4);
    EXPECT_FALSE(driver.mustEnd());

    // The first second used 60 of the 90 frames, so only 30 of the 60 asked for here run and the
    // call returns false.
    EXPECT_FALSE(driver.runSeconds(1.0));
    EXPECT_EQ(driver.getFramesRun(), 90);
    EXPECT_EQ(director().getTotalFrames(), 90u);
    EXPECT_TRUE(driver.mustEnd());
    EXPECT_FALSE(driver.runFrames(1));
    EXPECT_EQ(director().getTotalFrames(), 90u);
}

TEST_F(HeadlessDriverTest, WithoutACapRunsEveryFrameAskedFor) {
    HeadlessDriver driver;
    EXPECT_TRUE(driver.runFrames(500));
    EXPECT_EQ(driver.getFramesRun(), 500);
    EXPECT_FALSE(driver.mustEnd());
}

TEST_F(HeadlessDriverTest, CountsFramesWhileTheDirectorIsStopped) {
    HeadlessDriver driver(60);
    director().stopAnimation();
    // This asks for 120 frames. The cap counts the driver's frames, so a stopped director cannot
    // keep the run from ending.
    EXPECT_FALSE(driver.runSeconds(2.0));
    EXPECT_EQ(driver.getFramesRun(), 60);
    EXPECT_EQ(director().getTotalFrames(), 0u);
}

TEST_F(HeadlessDriverTest, AStopRequestEndsBothLoops) {
    struct Case {
        const char* loop;
        bool realTime;
    };
    for (const Case c : {Case{"as fast as possible", false}, Case{"real time", true}}) {
        SCOPED_TRACE(c.loop);
        engine::Director::reset();
        // The stop check is built before the driver it asks about, so it goes through this pointer
        // and answers false while that is null.
        HeadlessDriver* self = nullptr;
        HeadlessDriver driver(std::nullopt, [&] { return self && self->getFramesRun() >= 3; });
        self = &driver;
        if (c.realTime)
            driver.runRealTime();
        else
            EXPECT_FALSE(driver.runSeconds(100.0));
        EXPECT_EQ(driver.getFramesRun(), 3);
        EXPECT_EQ(director().getTotalFrames(), 3u);
        EXPECT_TRUE(driver.mustEnd());
    }
}

TEST_F(HeadlessDriverTest, RunsTheAfterFrameHookOnceAFrameAfterTheFramesWork) {
    struct Case {
        const char* loop;
        bool paced;
    };
    for (const Case c : {Case{"as fast as possible", false}, Case{"paced to the wall clock", true}}) {
        SCOPED_TRACE(c.loop);
        engine::Director::reset();
        HeadlessDriver driver(4);
        driver.setPacedToWallClock(c.paced);
        std::vector<unsigned long> framesSeen;
        driver.setAfterFrame([&] { framesSeen.push_back(director().getTotalFrames()); });
        EXPECT_FALSE(driver.runFrames(10));
        // The first value is 1, not 0: the director has counted the frame before the hook runs.
        EXPECT_EQ(framesSeen, (std::vector<unsigned long>{1, 2, 3, 4}));
    }
}

}  // namespace
