/*
 * Drives the director frame by frame and records the frame numbers on which timers, per-frame
 * updates and actions run. Nodes schedule callbacks under string keys; the director's scheduler
 * fires them as frames pass, and the tests compare the recorded frames with arithmetic on a step
 * of one sixtieth of a second. Other tests change the schedule from inside callbacks, where order
 * and object lifetime matter.
 */
#include <functional>
#include <string>
#include <vector>

#include "engine/Actions.h"
#include "engine/Layer.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "support/EngineTest.h"
#include "support/SceneTest.h"

namespace {

class SchedulerTest : public testsupport::EngineTest {
protected:
    engine::Scene* startScene() {
        engine::Scene* scene = engine::Scene::create();
        director().runWithScene(scene);
        return scene;
    }
};

TEST_F(SchedulerTest, SixtyFramesOfOneSixtiethFireOneSecondTimerExactlyOnce) {
    engine::Scene* scene = startScene();
    std::vector<unsigned long> firedOnFrames;
    scene->schedule([&](float) { firedOnFrames.push_back(director().getTotalFrames()); }, 1.0f, "tick");
    // After 59 frames the elapsed time is 59/60 of a second, just short of the interval. Rounding
    // in the summed float steps must not push the tick to frame 61.
    runFrames(59);
    EXPECT_TRUE(firedOnFrames.empty());
    runFrames(1);
    ASSERT_EQ(firedOnFrames.size(), 1u);
    EXPECT_EQ(firedOnFrames[0], 60u);
    runFrames(60);
    EXPECT_EQ(firedOnFrames.size(), 2u);
}

}  // namespace

namespace {

using engine::Node;

class TimerTest : public testsupport::SceneTest {
protected:
    unsigned long frame() { return director().getTotalFrames(); }
};

// One timer interval run at a fixed frame step; the expected fires follow from total time divided
// by interval, capped at one per frame.
struct RateCase {
    float interval;
    float dt;
    int frames;
    int expectedFires;
};

TEST_F(TimerTest, TimerFiresAtMostOncePerFrameAndKeepsItsRate) {
    constexpr float kSixtieth = 1.0f / 60.0f;
    // For example, 600 frames of 1/60 last 10 seconds, so 0.02 gives 500 fires. At 0.001 the same
    // time would hold 10000 intervals, but the cap gives 600. An interval of 0 means every frame.
    constexpr RateCase kCases[] = {
        {1.0f, kSixtieth, 600, 10},       {0.5f, kSixtieth, 600, 20},     {0.25f, kSixtieth, 600, 40},
        {0.02f, kSixtieth, 600, 500},     {kSixtieth, kSixtieth, 600, 600},
        {0.0165f, kSixtieth, 600, 600},   // the battle's frame step: shorter than a frame, once every frame
        {0.001f, kSixtieth, 600, 600},    {0.0f, kSixtieth, 600, 600},
        {0.03f, 0.1f, 10, 10},            // several intervals in one frame still fire once
        {1.0f, 1.0f / 50.0f, 500, 10},    {0.1f, 1.0f / 30.0f, 300, 100},
    };
    for (const RateCase& c : kCases) {
        SCOPED_TRACE(testing::Message() << "interval " << c.interval << " dt " << c.dt);
        Node* node = addNode();
        int fires = 0;
        node->schedule([&](float) { ++fires; }, c.interval, "rate");
        runFrames(c.frames, c.dt);
        EXPECT_EQ(fires, c.expectedFires);
        // The callback refers to the local fires, so the node has to leave the running scene
        // before that variable goes out of scope.
        node->removeFromParent();
    }
}

TEST_F(TimerTest, LongFrameGivesOneTickAndNoBurstAfterwards) {
    Node* node = addNode();
    std::vector<unsigned long> fired;
    node->schedule([&](float) { fired.push_back(frame()); }, 0.25f, "tick");
    runFrames(1, 1.0f);
    // The carry is capped below one interval: the next tick is due almost at once, then the rhythm resumes.
    runFrames(16);
    // The one-second frame fires once on frame 1 and carries just under 0.25 s. Frame 2 tops that
    // up and fires, and the next interval of 15 frames ends on frame 17.
    EXPECT_EQ(fired, (std::vector<unsigned long>{1, 2, 17}));
}

TEST_F(TimerTest, DelayThenIntervalThenStopsAfterItsRepeats) {
    Node* node = addNode();
    std::vector<unsigned long> fired;
    // The arguments after the callback are interval, repeats and delay. The delay of 0.5 s ends on
    // frame 30, and two repeats follow 15 frames apart, so a repeat count of 2 means three fires.
    node->schedule([&](float) { fired.push_back(frame()); }, 0.25f, 2, 0.5f, "repeat");
    runFrames(120);
    EXPECT_EQ(fired, (std::vector<unsigned long>{30, 45, 60}));
    EXPECT_FALSE(node->isScheduled("repeat"));

    fired.clear();
    node->scheduleOnce([&](float) { fired.push_back(frame()); }, 0.0f, "next frame");
    runFrames(5);
    // A delay of zero still waits for the next frame, which is 121 after the 120 already run.
    EXPECT_EQ(fired, (std::vector<unsigned long>{121}));
}

struct ReplaceCase {
    const char* name;
    bool firstIsOnce;
    bool secondIsOnce;
    std::vector<unsigned long> expected;  // frames the replacement fires on (the old one never fires)
};

TEST_F(TimerTest, SchedulingAKeyAgainReplacesTheOldTimerWithTheNewInterval) {
    // The first timer would be due on frame 30. It is replaced on frame 10 by one of 0.25 s, so
    // the new one starts counting there: 10 + 15 = 25, then 40 and 55 if it repeats. Time already
    // gathered by the old timer must not carry over.
    const ReplaceCase cases[] = {
        {"once by once", true, true, {25}},
        {"once by interval", true, false, {25, 40, 55}},
        {"interval by once", false, true, {25}},
        {"interval by interval", false, false, {25, 40, 55}},
    };
    for (const ReplaceCase& c : cases) {
        SCOPED_TRACE(c.name);
        Node* node = addNode();
        const unsigned long start = frame();
        std::vector<unsigned long> oldFired;
        std::vector<unsigned long> newFired;
        const auto schedule = [&](bool once, float seconds, std::vector<unsigned long>& into) {
            // Frames are stored relative to the start of the case, since the director's counter
            // keeps running from case to case.
            auto record = [&, start](float) { into.push_back(frame() - start); };
            if (once) node->scheduleOnce(record, seconds, "t");
            else node->schedule(record, seconds, "t");
        };
        schedule(c.firstIsOnce, 0.5f, oldFired);
        runFrames(10);
        schedule(c.secondIsOnce, 0.25f, newFired);
        runFrames(50);
        EXPECT_TRUE(oldFired.empty());
        EXPECT_EQ(newFired, c.expected);
        // The count is asked of the scheduler, not of one node, so timers left by an earlier case
        // would show up here. A one-shot must be gone after firing; an interval timer stays.
        EXPECT_EQ(director().getScheduler().timerCount(), c.secondIsOnce ? 0u : 1u);
        node->removeFromParent();
        runFrames(1);
    }
}

TEST_F(TimerTest, TimerRescheduledInItsOwnCallbackTakesTheNewInterval) {
    Node* node = addNode();
    std::vector<unsigned long> fired;
    // The function captures itself by reference so that it can schedule itself again, and must
    // therefore stay in scope while frames run.
    std::function<void(float)> tick = [&](float) {
        fired.push_back(frame());
        // Replaces the running timer from within its own call. The first tick is on frame 15; the
        // new interval of 30 frames gives 45 and 75.
        if (fired.size() == 1) node->schedule(tick, 0.5f, "t");
    };
    node->schedule(tick, 0.25f, "t");
    runFrames(80);
    EXPECT_EQ(fired, (std::vector<unsigned long>{15, 45, 75}));
}

TEST_F(TimerTest, FrameRunsActionsThenUpdatesThenTimersInSchedulingOrderThenDrains) {
    std::string order;
    Node* first = addNode();
    Node* second = addNode();
    // Scheduled second-node first: the order is by scheduling, not by node.
    second->schedule([&](float) { order += "T1 "; }, 0.0f, "a");
    first->schedule([&](float) { order += "T2 "; }, 0.0f, "b");
    Node* made = nullptr;
    second->schedule([&](float) {
        order += "T3 ";
        made = Node::create();
        // Without this extra reference the drain at the end of the frame would destroy the node,
        // and the count could not be read afterwards.
        made->retain();
        EXPECT_EQ(made->getReferenceCount(), 2);
    }, 0.0f, "c");
    // Registered after the timers and before the action, so the expected string shows that the
    // kind of callback sets the phase, not the order of registration.
    director().getScheduler().scheduleUpdate(first, [&](float) { order += "U "; }, 0, false);
    first->runAction(engine::RepeatForever::create(engine::CallFunc::create([&] { order += "A "; })));
    runFrames(1);
    EXPECT_EQ(order, "A U T1 T2 T3 ");
    // Made in the last timer, handed back by the pool before the frame ended.
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->getReferenceCount(), 1);
    made->release();
}

TEST_F(TimerTest, UpdatesAddedDuringAFrameWaitForTheNextFrame) {
    // Updates are kept by priority; one inserted ahead mid-frame must not make others run twice or not at all.
    engine::Scheduler& scheduler = director().getScheduler();
    Node* a = addNode();
    Node* b = addNode();
    Node* c = addNode();
    std::string order;
    scheduler.scheduleUpdate(a, [&](float) {
        order += 'a';
        // The size is 1 only on the very first call, so c is added once. Its priority of -5 puts
        // it ahead of a: the first frame gives "ab" and the second "cab".
        if (order.size() == 1) scheduler.scheduleUpdate(c, [&](float) { order += 'c'; }, -5, false);
    }, 0, false);
    scheduler.scheduleUpdate(b, [&](float) { order += 'b'; }, 0, false);
    runFrames(2);
    EXPECT_EQ(order, "abcab");
}

TEST_F(TimerTest, TimerUnscheduledEarlierInTheFrameDoesNotFire) {
    Node* node = addNode();
    Node* other = addNode();
    int otherFires = 0;
    // "early" was scheduled first and so runs first in the frame, taking "late" away when that is
    // already due in the same frame.
    node->schedule([&](float) { other->unschedule("late"); }, 0.0f, "early");
    other->schedule([&](float) { ++otherFires; }, 0.0f, "late");
    runFrames(3);
    EXPECT_EQ(otherFires, 0);
    EXPECT_FALSE(other->isScheduled("late"));
}

TEST_F(TimerTest, TimersOfANodeOutsideTheRunningSceneWaitUntilItEnters) {
    // The RefPtr keeps the node alive through three frames without a parent; the pool's reference
    // goes at the first drain.
    engine::RefPtr<Node> node = Node::create();
    int fires = 0;
    node->schedule([&](float) { ++fires; }, 0.0f, "tick");
    runFrames(3);
    EXPECT_EQ(fires, 0);
    scene_->addChild(node.get());
    runFrames(3);
    EXPECT_EQ(fires, 3);
}

}  // namespace

namespace {

TEST_F(TimerTest, NodeKeptOnlyByAFinishedTimerIsReleasedSafely) {
    // Dropping the finished timer drops the last reference to a node that has timers of its own.
    Node* holder = addNode();
    {
        engine::RefPtr<Node> only = Node::create();
        only->schedule([](float) {}, 0.0f, "own");
        only->scheduleUpdate();
        runFrames(1);  // the pool lets go of it
        // The lambda's copy of the RefPtr becomes the node's last owner once the block ends. When
        // this one-shot finishes and is dropped, the node dies and takes its own timer and update
        // out of the scheduler while timers are being processed.
        holder->scheduleOnce([only](float) { only->setVisible(false); }, 0.0f, "hold");
        holder->schedule([](float) {}, 0.0f, "after");
    }
    runFrames(3);
    // Just "after" remains: "hold" has finished and "own" went with its node.
    EXPECT_EQ(director().getScheduler().timerCount(), 1u);
}

}  // namespace
