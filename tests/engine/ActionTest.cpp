/*
 * Tests the timing and lifetime of actions on nodes in a running scene. The fixture puts one node
 * into a scene, and the tests start actions on it, advance a set number of frames and read back
 * the node's properties, a call counter or the frame numbers at which callbacks ran. The first
 * part covers durations, property changes and the composites, including how time left over in a
 * frame is passed on. The second covers removal, stopping and step order, above all a node removed
 * by its own callback in the middle of a frame.
 */
#include <functional>
#include <string>
#include <vector>

#include "engine/Actions.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "support/EngineTest.h"

namespace {

using engine::CallFunc;
using engine::DelayTime;
using engine::FiniteTimeAction;
using engine::MoveBy;
using engine::Node;
using engine::Repeat;
using engine::RepeatForever;
using engine::Sequence;
using engine::Spawn;
using engine::Vec2;

/// A node that reports its own destruction.
class TrackedNode : public Node {
public:
    // The flag is written from the destructor, so it must outlive the node.
    explicit TrackedNode(bool* destroyed) : destroyed_(destroyed) {}
    ~TrackedNode() override { *destroyed_ = true; }
    static TrackedNode* create(bool* destroyed) { return engine::createAutoreleased<TrackedNode>(destroyed); }
    // Does nothing until a test sets onUpdate, and is called per frame only after
    // scheduleUpdate().
    void update(float dt) override { if (onUpdate) onUpdate(); }

    std::function<void()> onUpdate;

private:
    bool* destroyed_;
};

class ActionTest : public testsupport::EngineTest {
protected:
    // The scene has to run before frames are counted, and the node has to be in it, since actions
    // of a node outside the scene do not step.
    void SetUp() override {
        EngineTest::SetUp();
        scene_ = engine::Scene::create();
        director().runWithScene(scene_);
        node_ = Node::create();
        scene_->addChild(node_);
    }

    // The tests compare this with fixed numbers: the first frame they run reads as 1.
    unsigned long frame() { return director().getTotalFrames(); }
    /// An instant action that records the frame it runs in.
    CallFunc* recordFrame(std::vector<unsigned long>& frames) {
        // Keeps a reference to the vector, which therefore has to outlive the action.
        return CallFunc::create([this, &frames] { frames.push_back(frame()); });
    }

    engine::Scene* scene_ = nullptr;
    Node* node_ = nullptr;
};

TEST_F(ActionTest, ActionOfNFramesFinishesOnFrameNForEveryFrameRate) {
    // Float frame times summed naively drift either way; N frames of 1/N s must make one second.
    for (const int framesPerSecond : {3, 7, 30, 50, 60, 120}) {
        SCOPED_TRACE(framesPerSecond);
        node_->setPosition(0, 0);
        // Most of these fractions have no exact float form, so N of them summed as floats may land
        // just under or over 1.
        const float dt = 1.0f / static_cast<float>(framesPerSecond);
        node_->runAction(MoveBy::create(1.0f, Vec2(100, 0)));
        runFrames(framesPerSecond - 1, dt);
        EXPECT_EQ(node_->getNumberOfRunningActions(), 1u);
        // One frame early the action must still be running and short of its goal; the next frame
        // must both finish it and land on exactly 100, with no tolerance.
        EXPECT_LT(node_->getPositionX(), 100.0f);
        runFrames(1, dt);
        EXPECT_EQ(node_->getNumberOfRunningActions(), 0u);
        EXPECT_EQ(node_->getPositionX(), 100.0f);
    }
}

// One action with the property it changes. The action is made by a function, so each one is
// created just before it runs, after the node has been reset.
struct PropertyCase {
    const char* name;
    std::function<FiniteTimeAction*()> make;
    std::function<float(const Node&)> read;
    // The value after half the duration, compared within 1; the end value is compared exactly.
    float halfway;
    float end;
};

TEST_F(ActionTest, PropertyActionsRunFromTheValueAtStartToTheirEnd) {
    const auto x = [](const Node& n) { return n.getPositionX(); };
    const auto y = [](const Node& n) { return n.getPositionY(); };
    const auto scaleX = [](const Node& n) { return n.getScaleX(); };
    const auto scaleY = [](const Node& n) { return n.getScaleY(); };
    // From 350, RotateTo 10 takes the short way of +20: it passes 360 halfway and ends at 10, not
    // 370. RotateTo 250 turns back by 100 and passes 300.
    const auto rotation = [](const Node& n) { return n.getRotation(); };
    const auto opacity = [](const Node& n) { return static_cast<float>(n.getOpacity()); };
    const auto red = [](const Node& n) { return static_cast<float>(n.getColor().r); };
    const auto blue = [](const Node& n) { return static_cast<float>(n.getColor().b); };
    // Every case starts from position (10, 20), scale 2, rotation 350, opacity 200, colour (100, 100, 100).
    const PropertyCase cases[] = {
        {"MoveTo", [] { return engine::MoveTo::create(1, Vec2(110, -20)); }, y, 0, -20},
        {"MoveBy", [] { return MoveBy::create(1, Vec2(100, 0)); }, x, 60, 110},
        {"ScaleTo", [] { return engine::ScaleTo::create(1, 4); }, scaleX, 3, 4},
        {"ScaleTo xy", [] { return engine::ScaleTo::create(1, 1, 0); }, scaleY, 1, 0},
        {"ScaleBy", [] { return engine::ScaleBy::create(1, 3); }, scaleY, 4, 6},
        {"RotateTo the short way", [] { return engine::RotateTo::create(1, 10); }, rotation, 360, 10},
        {"RotateTo backwards", [] { return engine::RotateTo::create(1, 250); }, rotation, 300, 250},
        {"RotateBy", [] { return engine::RotateBy::create(1, -100); }, rotation, 300, 250},
        {"FadeTo", [] { return engine::FadeTo::create(1, 100); }, opacity, 150, 100},
        {"FadeIn", [] { return engine::FadeIn::create(1); }, opacity, 228, 255},
        {"FadeOut", [] { return engine::FadeOut::create(1); }, opacity, 100, 0},
        {"TintTo", [] { return engine::TintTo::create(1, 200, 0, 100); }, red, 150, 200},
        {"TintTo colour", [] { return engine::TintTo::create(1, engine::Color3B{0, 0, 0}); }, blue, 50, 0},
        {"DelayTime", [] { return DelayTime::create(1); }, x, 10, 10},
    };
    for (const PropertyCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case leaves the node changed, so all the start values are set again.
        node_->setPosition(10, 20);
        node_->setScale(2);
        node_->setRotation(350);
        node_->setOpacity(200);
        node_->setColor({100, 100, 100});
        node_->runAction(c.make());
        // Half of the one-second duration at 60 frames a second.
        runFrames(30);
        // The tolerance covers whole-number properties: FadeIn from 200 is at 227.5 halfway, which
        // an opacity cannot hold.
        EXPECT_NEAR(c.read(*node_), c.halfway, 1.0);
        runFrames(30);
        EXPECT_EQ(c.read(*node_), c.end);
        EXPECT_EQ(node_->getNumberOfRunningActions(), 0u);
    }
}

TEST_F(ActionTest, MoveByStacksWithOtherMovesMadeMeanwhile) {
    // Two moves share the node at the same time. Each adds its own part, so neither overwrites the
    // other's axis.
    node_->runAction(Spawn::create(MoveBy::create(1, Vec2(100, 0)), MoveBy::create(1, Vec2(0, 50))));
    runFrames(60);
    EXPECT_NEAR(node_->getPositionX(), 100, 1e-3);
    EXPECT_NEAR(node_->getPositionY(), 50, 1e-3);

    node_->setPosition(0, 0);
    node_->runAction(MoveBy::create(1, Vec2(60, 0)));
    runFrames(30);
    // Changes made from outside during the move are kept: x is 30 at half time, becomes 35, and
    // the remaining 30 bring it to 65. A move that wrote start plus progress would end at 60 and
    // put y back to 0.
    node_->setPositionY(7);
    node_->setPositionX(node_->getPositionX() + 5);
    runFrames(30);
    EXPECT_NEAR(node_->getPositionX(), 65, 1e-3);
    EXPECT_EQ(node_->getPositionY(), 7);
}

TEST_F(ActionTest, SequenceRunsEachStepWhenThePreviousEnds) {
    std::vector<unsigned long> frames;
    node_->runAction(Sequence::create(DelayTime::create(0.5f), recordFrame(frames), DelayTime::create(0.25f),
                                      recordFrame(frames), recordFrame(frames), DelayTime::create(1.0f / 60),
                                      recordFrame(frames)));
    runFrames(100);
    // 0.5 s ends on frame 30 and 0.25 s more on frame 45, where both callbacks run together. The
    // last wait is one frame long, hence 46.
    EXPECT_EQ(frames, (std::vector<unsigned long>{30, 45, 45, 46}));
}

TEST_F(ActionTest, LeadingInstantActionsRunOnTheFirstFrame) {
    std::vector<unsigned long> frames;
    node_->runAction(Sequence::create(recordFrame(frames), recordFrame(frames), DelayTime::create(0.5f)));
    runFrames(1);
    // Both run in the first frame after runAction, not inside the call and not one per frame.
    EXPECT_EQ(frames, (std::vector<unsigned long>{1, 1}));
}

TEST_F(ActionTest, LeftoverTimeOfAFinishedStepGoesToTheNextInTheSameFrame) {
    // At 5 frames a second the 0.3 s wait ends 0.1 s into frame 2; the move gets that 0.1 s at once.
    const std::vector<std::pair<const char*, std::function<FiniteTimeAction*()>>> firsts = {
        {"DelayTime", [] { return DelayTime::create(0.3f); }},
        {"Spawn", [] { return Spawn::create(DelayTime::create(0.1f), DelayTime::create(0.3f)); }},
        {"Sequence", [] { return Sequence::create(DelayTime::create(0.1f), DelayTime::create(0.2f)); }},
        {"Repeat", [] { return Repeat::create(DelayTime::create(0.1f), 3); }},
    };
    // Each first action lasts 0.3 s but is put together differently, so each kind must report its
    // unused time by itself.
    for (const auto& [name, first] : firsts) {
        SCOPED_TRACE(name);
        node_->setPosition(0, 0);
        node_->runAction(Sequence::create(first(), MoveBy::create(0.3f, Vec2(30, 0))));
        runFrames(1, 0.2f);
        // 0.2 s have passed, so the wait is not over and the move has not begun.
        EXPECT_EQ(node_->getPositionX(), 0);
        runFrames(1, 0.2f);
        // 0.1 s of a 0.3 s move over 30 units gives 10. If the leftover were lost, x would still
        // be 0.
        EXPECT_NEAR(node_->getPositionX(), 10, 1e-3);
        runFrames(1, 0.2f);
        // At 0.6 s the wait and the move are both complete, so the total is not stretched by the
        // frame borders.
        EXPECT_EQ(node_->getPositionX(), 30);
        EXPECT_EQ(node_->getNumberOfRunningActions(), 0u);
    }
}

TEST_F(ActionTest, CompositeDurationsAreSumLongestAndMultiple) {
    auto* sequence = Sequence::create(DelayTime::create(0.5f), MoveBy::create(0.25f, Vec2()), CallFunc::create([] {}));
    auto* spawn = Spawn::create(DelayTime::create(0.5f), DelayTime::create(1.5f), DelayTime::create(0.25f));
    auto* repeat = Repeat::create(DelayTime::create(0.25f), 3);
    // Callbacks count as zero: 0.5 + 0.25 + 0. A spawn takes its longest member, 1.5, and a repeat
    // multiplies, 3 * 0.25.
    EXPECT_FLOAT_EQ(sequence->getDuration(), 0.75f);
    EXPECT_FLOAT_EQ(spawn->getDuration(), 1.5f);
    EXPECT_FLOAT_EQ(repeat->getDuration(), 0.75f);
    // An empty list still yields an action, one with no duration, rather than null.
    EXPECT_FLOAT_EQ(Sequence::create(std::vector<FiniteTimeAction*>{})->getDuration(), 0.0f);
}

TEST_F(ActionTest, SpawnEndsWithItsLongestActionAndRunsAllTogether) {
    std::vector<unsigned long> frames;
    node_->runAction(Sequence::create(
        Spawn::create(Sequence::create(DelayTime::create(0.25f), recordFrame(frames)), DelayTime::create(1.0f),
                      MoveBy::create(0.5f, Vec2(30, 0))),
        recordFrame(frames)));
    runFrames(30);
    EXPECT_EQ(node_->getPositionX(), 30);
    runFrames(40);
    // The inner callback fires after 0.25 s, frame 15. The outer one waits for the one-second
    // delay, frame 60, although the move was done at frame 30.
    EXPECT_EQ(frames, (std::vector<unsigned long>{15, 60}));
}

TEST_F(ActionTest, SequenceFromAVectorSkipsNullEntries) {
    std::vector<unsigned long> frames;
    // A null neither ends the list nor shifts the timing: the callback still fires right after the
    // 0.5 s wait.
    node_->runAction(Sequence::create(std::vector<FiniteTimeAction*>{nullptr, DelayTime::create(0.5f), nullptr,
                                                                     recordFrame(frames)}));
    runFrames(30);
    EXPECT_EQ(frames, (std::vector<unsigned long>{30}));
}

TEST_F(ActionTest, RepeatRunsItsActionNTimesFromWhereEachRunEnded) {
    node_->setPosition(0, 0);
    node_->runAction(Repeat::create(MoveBy::create(0.3f, Vec2(10, 0)), 3));
    // Runs end 0.3, 0.6 and 0.9 s in; at 5 frames a second the leftover carries into the next run.
    const float expected[] = {6.667f, 13.333f, 20.0f, 26.667f, 30.0f};
    // The speed is 10 units per 0.3 s, so a 0.2 s frame adds 6.667. The last frame reaches 1.0 s
    // but the runs end at 0.9 s, so x stops at 30.
    for (const float x : expected) {
        runFrames(1, 0.2f);
        EXPECT_NEAR(node_->getPositionX(), x, 1e-3);
    }
    EXPECT_EQ(node_->getNumberOfRunningActions(), 0u);

    std::vector<unsigned long> frames;
    node_->runAction(Repeat::create(Sequence::create(DelayTime::create(0.25f), recordFrame(frames)), 4));
    runFrames(120);
    // Five frames have already gone by above, so the first run ends on frame 5 + 15 = 20 and the
    // others follow 15 apart. No fifth entry appears although 120 frames were run.
    EXPECT_EQ(frames, (std::vector<unsigned long>{20, 35, 50, 65}));
}

TEST_F(ActionTest, RepeatOfAnInstantActionRunsAllTimesInOneFrame) {
    int calls = 0;
    // The runs take no time, so nothing holds the second and third back to a later frame.
    node_->runAction(Repeat::create(CallFunc::create([&] { ++calls; }), 3));
    runFrames(1);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(node_->getNumberOfRunningActions(), 0u);
    // A count of 0 is valid: the action ends without calling its inner one.
    node_->runAction(Repeat::create(CallFunc::create([&] { ++calls; }), 0));
    runFrames(1);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(node_->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, RepeatForeverNeverEndsAndKeepsItsRhythm) {
    node_->setPosition(0, 0);
    node_->runAction(RepeatForever::create(
        Sequence::create(MoveBy::create(0.5f, Vec2(10, 0)), MoveBy::create(0.5f, Vec2(-10, 0)))));
    std::vector<unsigned long> frames;
    node_->runAction(RepeatForever::create(Sequence::create(DelayTime::create(0.25f), recordFrame(frames))));
    runFrames(30);
    EXPECT_NEAR(node_->getPositionX(), 10, 1e-3);
    // 600 frames in all, 10 s. The node has gone back and forth ten times and the 0.25 s loop has
    // run 40 times.
    runFrames(570);
    EXPECT_NEAR(node_->getPositionX(), 0, 1e-3);
    EXPECT_EQ(node_->getNumberOfRunningActions(), 2u);
    ASSERT_EQ(frames.size(), 40u);
    // Every callback must hit its exact frame; a small error per run would add up and move the
    // later ones off their multiple of 15.
    for (std::size_t i = 0; i < frames.size(); ++i) EXPECT_EQ(frames[i], 15 * (i + 1));
}

TEST_F(ActionTest, RepeatForeverCarriesLeftoverThroughSeveralRunsInALongFrame) {
    int calls = 0;
    node_->runAction(RepeatForever::create(Sequence::create(DelayTime::create(0.25f), CallFunc::create([&] { ++calls; }))));
    // One frame of 1.0 s holds four whole runs of 0.25 s, and all four callbacks are due in it.
    runFrames(1, 1.0f);
    EXPECT_EQ(calls, 4);
    // 0.3 s completes one run and leaves 0.05 s. The 0.2 s of the next frame fill that up to 0.25
    // s and complete another.
    runFrames(1, 0.3f);
    EXPECT_EQ(calls, 5);
    runFrames(1, 0.2f);
    EXPECT_EQ(calls, 6);
}

TEST_F(ActionTest, RepeatForeverOfActionsThatTakeNoTimeRunsThemOncePerFrame) {
    int calls = 0;
    const auto count = [&] { return CallFunc::create([&] { ++calls; }); };
    // None of these uses up any time, so carrying the leftover into another run would never end.
    // One run per frame is the rule that stops the loop.
    const std::vector<std::pair<const char*, std::function<FiniteTimeAction*()>>> inners = {
        {"CallFunc", [&] { return count(); }},
        {"Sequence of instants", [&] { return Sequence::create(count(), engine::Show::create()); }},
        {"Spawn of instants", [&] { return Spawn::create(count(), engine::Hide::create()); }},
        {"Sequence with zero delay", [&] { return Sequence::create(DelayTime::create(0), count()); }},
    };
    for (const auto& [name, make] : inners) {
        SCOPED_TRACE(name);
        calls = 0;
        node_->runAction(RepeatForever::create(make()));
        runFrames(10);
        EXPECT_EQ(calls, 10);
        // Otherwise the endless action would go on counting in the next case.
        node_->stopAllActions();
    }
}

TEST_F(ActionTest, RepeatOfNullIsRefused) {
    EXPECT_EQ(Repeat::create(nullptr, 3), nullptr);
    EXPECT_EQ(RepeatForever::create(nullptr), nullptr);
    // A null action is passed back as null, and the frame after it shows that nothing was left to
    // step.
    EXPECT_EQ(node_->runAction(nullptr), nullptr);
    runFrames(1);
}

TEST_F(ActionTest, InstantActionsShowHideAndPassTheirNode) {
    Node* seen = nullptr;
    node_->runAction(Sequence::create(engine::Hide::create(),
                                      engine::CallFuncN::create([&](Node* n) { seen = n; EXPECT_FALSE(n->isVisible()); }),
                                      DelayTime::create(0.1f), engine::Show::create()));
    // Hide and the callback run in the first frame; the callback gets the node and already finds
    // it hidden.
    runFrames(1);
    EXPECT_EQ(seen, node_);
    EXPECT_FALSE(node_->isVisible());
    // The 0.1 s wait lasts six frames, so seven frames in total are enough for Show.
    runFrames(6);
    EXPECT_TRUE(node_->isVisible());
}

// One way in which a node can be removed or stopped from within its own callbacks.
struct RemovalCase {
    const char* name;
    /// Arms `victim` (a child of `parent`) to be removed at frame 10 by one of its own
    /// callbacks, which sets `removed` at that moment.
    std::function<void(Node* victim, Node* parent, bool* removed, bool* destroyed)> arm;
    // False where the victim is stopped but stays in its parent, so that nothing releases it.
    bool destroyedWhenFrameEnds;
};

TEST_F(ActionTest, NodeRemovedByItsOwnCallbackLivesOutTheCallbackAndNeverRunsAgain) {
    // The frames here are 1/60 s long, so anything given this delay is due in frame 10.
    const float tenFrames = 10.0f / 60.0f;
    const auto removeNow = [](Node* victim, bool* removed, bool* destroyed) {
        *removed = true;
        // The parent's reference goes away here, yet the callback that is running belongs to the
        // victim. Something has to keep the node alive until the frame is over.
        victim->removeFromParent();
        // Still alive and usable until the frame ends.
        EXPECT_FALSE(*destroyed);
        EXPECT_EQ(victim->getParent(), nullptr);
        // Writes to the node after its removal, which would touch freed memory if it had been
        // destroyed at once.
        victim->setPosition(1, 1);
    };
    const RemovalCase cases[] = {
        {"CallFunc",
         [&](Node* v, Node*, bool* r, bool* d) {
             // The callbacks copy the pointers: v, r and d are parameters of arm and are gone by
             // the time frame 10 comes.
             v->runAction(Sequence::create(DelayTime::create(tenFrames), CallFunc::create([=] { removeNow(v, r, d); }),
                                           CallFunc::create([=] { ADD_FAILURE() << "ran after removal"; })));
         },
         true},
        {"CallFuncN",
         [&](Node* v, Node*, bool* r, bool* d) {
             v->runAction(Sequence::create(DelayTime::create(tenFrames),
                                           engine::CallFuncN::create([=](Node* n) { removeNow(n, r, d); })));
         },
         true},
        {"RemoveSelf",
         [&](Node* v, Node*, bool* r, bool*) {
             // RemoveSelf has no callback of its own, so the flag is set by the step just before
             // it, in the same frame.
             v->runAction(Sequence::create(DelayTime::create(tenFrames), CallFunc::create([=] { *r = true; }),
                                           engine::RemoveSelf::create(),
                                           CallFunc::create([=] { ADD_FAILURE() << "ran after removal"; })));
         },
         true},
        {"parent removed from a CallFunc inside a Spawn",
         [&](Node* v, Node* parent, bool* r, bool* d) {
             // The node goes because its parent does. The second branch of the spawn is due in the
             // same frame and must not run, although its spawn is already being stepped.
             v->runAction(Spawn::create(Sequence::create(DelayTime::create(tenFrames), CallFunc::create([=] {
                                            *r = true;
                                            parent->removeFromParent();
                                            EXPECT_FALSE(*d);
                                            v->setPosition(1, 1);
                                        })),
                                        Sequence::create(DelayTime::create(tenFrames), CallFunc::create([=] {
                                            ADD_FAILURE() << "ran after removal";
                                        }))));
         },
         true},
        {"stopAllActions from a CallFunc inside a Repeat",
         [&](Node* v, Node*, bool* r, bool*) {
             v->runAction(Repeat::create(Sequence::create(DelayTime::create(tenFrames), CallFunc::create([=] {
                                             *r = true;
                                             // Stops the Repeat that is running this very
                                             // callback.
                                             v->stopAllActions();
                                             // Stopping actions leaves timers alone, so they are
                                             // cleared separately; otherwise the victim's timers
                                             // would be counted as late calls.
                                             v->unscheduleAllCallbacks();
                                         })),
                                         2));
         },
         false},
        {"own timer",
         [&](Node* v, Node*, bool* r, bool* d) {
             v->scheduleOnce([=](float) { removeNow(v, r, d); }, tenFrames, "remove");
         },
         true},
        {"own repeating timer",
         [&](Node* v, Node*, bool* r, bool* d) {
             // Would be due again ten frames later, which falls within the 30 frames run after the
             // removal.
             v->schedule([=](float) { removeNow(v, r, d); }, tenFrames, "remove");
         },
         true},
    };
    for (const RemovalCase& c : cases) {
        SCOPED_TRACE(c.name);
        bool destroyed = false;
        bool removed = false;
        Node* parent = Node::create();
        scene_->addChild(parent);
        TrackedNode* victim = TrackedNode::create(&destroyed);
        parent->addChild(victim);
        // Armed before the other actions are started. Actions step in start order, so the removal
        // comes first in frame 10 and the others follow it.
        c.arm(victim, parent, &removed, &destroyed);

        // Everything else the victim runs; what comes after the removal in frame order must never run.
        int firedAfterRemoval = 0;
        // Counts calls made once the flag is set. Calls earlier in the same frame are allowed,
        // which matters for the timer cases, where actions have stepped before the removal.
        const auto late = [&] { if (removed) ++firedAfterRemoval; };
        // The callbacks below cover every route by which the node can be called: a timed action,
        // an endless action, a repeating timer, a one-time timer and update().
        victim->runAction(Sequence::create(DelayTime::create(tenFrames), CallFunc::create(late)));
        victim->runAction(RepeatForever::create(CallFunc::create(late)));
        victim->schedule([&](float) { late(); }, 0.0f, "every frame");
        victim->scheduleOnce([&](float) { late(); }, tenFrames, "once");
        victim->onUpdate = late;
        victim->scheduleUpdate();

        runFrames(9);
        // Nine frames must not be enough, which pins the removal to frame 10.
        EXPECT_FALSE(removed);
        runFrames(1);
        EXPECT_TRUE(removed);
        // Long enough for anything that survived to show itself.
        runFrames(30);
        EXPECT_EQ(firedAfterRemoval, 0);
        EXPECT_EQ(destroyed, c.destroyedWhenFrameEnds);
        // The victim pointer may be used only in this branch; in the other cases the node is gone.
        if (!destroyed) {
            EXPECT_EQ(victim->getNumberOfRunningActions(), 0u);
            // Destroys the surviving victim as well, so its destructor does not write later to a
            // flag that has left scope.
            parent->removeFromParent();
            runFrames(1);
            EXPECT_TRUE(destroyed);
        }
    }
}

TEST_F(ActionTest, RemoveSelfWithoutCleanupKeepsTimersForWhenTheNodeReturns) {
    // RemoveSelf drops the scene's reference, and the node is used again afterwards. The release
    // at the end balances this.
    node_->retain();
    int ticks = 0;
    node_->schedule([&](float) { ++ticks; }, 0.0f, "tick");
    // 0.05 s is three frames. Passing false keeps the node's timers registered but paused while it
    // is outside the scene.
    node_->runAction(Sequence::create(DelayTime::create(0.05f), engine::RemoveSelf::create(false)));
    runFrames(10);
    // Removed in frame 3 before the timers ran.
    EXPECT_EQ(node_->getParent(), nullptr);
    // Frames 1 and 2 ticked. The frames spent outside the scene add nothing, also not later as a
    // catch-up.
    EXPECT_EQ(ticks, 2);
    EXPECT_TRUE(node_->isScheduled("tick"));
    scene_->addChild(node_);
    runFrames(2);
    // Two frames back in the scene give two more ticks, without scheduling the timer again.
    EXPECT_EQ(ticks, 4);
    node_->release();
}

TEST_F(ActionTest, StoppedActionsNeverStepAgain) {
    int calls = 0;
    auto* counting = RepeatForever::create(CallFunc::create([&] { ++calls; }));
    counting->setTag(7);
    node_->runAction(counting);
    EXPECT_EQ(node_->getActionByTag(7), counting);
    runFrames(2);
    // Stops by tag here and by pointer further down; both must take effect before the next frame.
    node_->stopActionByTag(7);
    EXPECT_EQ(node_->getActionByTag(7), nullptr);
    runFrames(2);
    EXPECT_EQ(calls, 2);

    auto* other = RepeatForever::create(CallFunc::create([&] { ++calls; }));
    node_->runAction(other);
    runFrames(1);
    node_->stopAction(other);
    runFrames(2);
    // Two calls from the first action and one from the second, so neither ran after its stop.
    EXPECT_EQ(calls, 3);
}

TEST_F(ActionTest, ActionsStepInTheOrderTheyWereStarted) {
    std::string order;
    Node* other = Node::create();
    scene_->addChild(other);
    node_->runAction(RepeatForever::create(CallFunc::create([&] { order += 'a'; })));
    other->runAction(RepeatForever::create(CallFunc::create([&] { order += 'b'; })));
    node_->runAction(RepeatForever::create(CallFunc::create([&] {
        // The text is three long after this only in the first frame, so d is started once.
        order += 'c';
        // Started mid-frame: first step next frame, after the others.
        if (order.size() == 3) other->runAction(CallFunc::create([&] { order += 'd'; }));
    })));
    runFrames(2);
    // d is missing from the first frame, in which it was started, and comes last in the second.
    EXPECT_EQ(order, "abcabcd");
}

}  // namespace

namespace {

/// Counts the stops it receives.
class StopProbe : public engine::FiniteTimeAction {
public:
    // Ten seconds is far longer than the test runs, so a counted stop cannot come from the action
    // ending by itself.
    explicit StopProbe(int* stops) : FiniteTimeAction(10.0f), stops_(stops) {}
    void stop() override {
        ++*stops_;
        // The base class still has to do its own part of the stop.
        FiniteTimeAction::stop();
    }

private:
    // Belongs to the test, which must keep it alive as long as the action.
    int* stops_;
};

TEST_F(ActionTest, RemovedNodeStopsItsActionsButADestroyedOneOnlyDropsThem) {
    int stops = 0;
    node_->runAction(engine::createAutoreleased<StopProbe>(&stops));
    runFrames(1);
    // Cleanup is on by default, so the node stops its actions while it is still whole.
    node_->removeFromParent();
    EXPECT_EQ(stops, 1);

    // A stop may touch its node; a node being destroyed must not be touched.
    stops = 0;
    Node* doomed = Node::create();
    // The node has no parent and is not retained, so it goes away as the frames run, with its
    // action still registered.
    doomed->runAction(engine::createAutoreleased<StopProbe>(&stops));
    runFrames(2);
    // Compare the count of 1 above: here the action is dropped without stop() being called.
    EXPECT_EQ(stops, 0);
}

}  // namespace
