/*
 * Tests how running actions follow their nodes through leaving, returning, pausing and
 * destruction. Tracer actions append one letter per step to a shared string, so the string of one
 * frame shows both which actions ran and in what order. Each test changes the nodes between
 * frames, or from inside an action, and compares the next trace. The order expected throughout is
 * that of the runAction calls across all nodes, not node by node.
 */
#include <string>
#include <vector>

#include "engine/Actions.h"
#include "engine/Node.h"
#include "engine/RefPtr.h"
#include "engine/Scene.h"
#include "support/SceneTest.h"

// What the manager keeps per node: pause on leaving, resume on entering, removal on
// destroy, with every action still stepping in the order it was started.
namespace {

using engine::CallFunc;
using engine::Node;
using engine::RefPtr;
using engine::RepeatForever;

class ActionManagerTest : public testsupport::SceneTest {
protected:
    /// Appends `mark` to the frame's trace every frame it steps.
    engine::Action* tracer(char mark) {
        // Repeats without end, so a letter missing from a trace means that its action was paused,
        // stopped or dropped, not finished.
        return RepeatForever::create(CallFunc::create([this, mark] { trace_ += mark; }));
    }
    /// One frame's trace.
    std::string frameTrace() {
        // Cleared first, so letters of earlier frames do not leak into the result.
        trace_.clear();
        runFrames(1);
        return trace_;
    }

    std::string trace_;
};

TEST_F(ActionManagerTest, NodesLeavingAndReturningKeepTheStartOrderOfEveryAction) {
    Node* a = addNode();
    Node* b = addNode();
    // Held by a reference because c is taken out of the scene below; the scene's own reference
    // goes away with it.
    RefPtr<Node> c = addNode();
    a->runAction(tracer('a'));
    b->runAction(tracer('b'));
    c->runAction(tracer('c'));
    b->runAction(tracer('B'));
    a->runAction(tracer('A'));
    c->runAction(tracer('C'));
    EXPECT_EQ(frameTrace(), "abcBAC");

    struct Step {
        const char* name;
        void (*change)(Node* a, Node* b, Node* c, engine::Scene* scene);
        const char* trace;
    };
    // The steps build on each other and cannot be reordered. Removal without cleanup parks a
    // node's actions instead of stopping them, and on return they slot back into their old places:
    // b gives "abBA", not "aAbB". A child leaves and returns together with its parent, as c does
    // under b.
    const Step steps[] = {
        {"b leaves", [](Node*, Node* b, Node*, engine::Scene*) { b->removeFromParentAndCleanup(false); }, "acAC"},
        {"c leaves too", [](Node*, Node*, Node* c, engine::Scene*) { c->removeFromParentAndCleanup(false); }, "aA"},
        {"b returns", [](Node*, Node* b, Node*, engine::Scene* s) { s->addChild(b); }, "abBA"},
        {"c returns under b", [](Node*, Node* b, Node* c, engine::Scene*) { b->addChild(c); }, "abcBAC"},
        {"b leaves with c", [](Node*, Node* b, Node*, engine::Scene*) { b->removeFromParentAndCleanup(false); }, "aA"},
        {"a paused by hand", [](Node* a, Node*, Node*, engine::Scene*) { a->pause(); }, ""},
        {"both back", [](Node* a, Node* b, Node*, engine::Scene* s) { a->resume(); s->addChild(b); }, "abcBAC"},
    };
    // Keeps b alive while it is out of the scene, which the raw pointer would not.
    RefPtr<Node> keepB = b;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.change(a, b, c.get(), scene_);
        EXPECT_EQ(frameTrace(), step.trace);
        // Asked twice, so that an order which is right in the first frame after the change but not
        // later is caught.
        EXPECT_EQ(frameTrace(), step.trace);
    }
    EXPECT_EQ(a->getNumberOfRunningActions(), 2u);
    EXPECT_EQ(b->getNumberOfRunningActions(), 2u);
    EXPECT_EQ(c->getNumberOfRunningActions(), 2u);
}

TEST_F(ActionManagerTest, ActionStartedOnAPausedNodeWaitsWhileTheOthersOfARunningOneGoOn) {
    Node* node = addNode();
    node->runAction(tracer('x'));
    node->pause();
    // Started while the node is in the scene: it runs though the older one is parked.
    node->runAction(tracer('y'));
    EXPECT_EQ(frameTrace(), "y");
    node->resume();
    // x comes first again because it was started first; the time of the resume does not count.
    EXPECT_EQ(frameTrace(), "xy");

    RefPtr<Node> away = Node::create();
    // The node is not in a scene yet, so its action is accepted but does not step until the node
    // is added.
    away->runAction(tracer('z'));
    EXPECT_EQ(frameTrace(), "xy");
    scene_->addChild(away.get());
    EXPECT_EQ(frameTrace(), "xyz");
}

TEST_F(ActionManagerTest, NodeDestroyedMidFrameByAnotherNodesActionNeverStepsAgain) {
    struct Case {
        const char* name;
        bool cleanup;  ///< false: the node dies holding its actions, inside the step
    };
    for (const Case& c : {Case{"removed with cleanup", true}, Case{"destroyed without cleanup", false}}) {
        SCOPED_TRACE(c.name);
        Node* victim = addNode();
        Node* killer = addNode();
        Node* bystander = addNode();
        // Without this frame the victim could outlive its removal, and the destruction inside the
        // step would not be tested.
        runFrames(1);  // the scene now holds the only reference
        victim->runAction(tracer('v'));
        // The case is captured by value and the nodes by reference; the callback runs in the next
        // frame, while those locals still exist.
        killer->runAction(CallFunc::create([&, c] {
            trace_ += 'k';
            victim->removeFromParentAndCleanup(c.cleanup);
        }));
        victim->runAction(tracer('V'));
        bystander->runAction(tracer('b'));
        // The victim's first action ran before the killer. Its second was started after the
        // killer, so it is due later in this same frame and must be skipped without disturbing the
        // bystander.
        EXPECT_EQ(frameTrace(), "vkb");
        EXPECT_EQ(frameTrace(), "b");
        // Takes the bystander and its endless tracer away, so the next case starts with a clear
        // trace.
        scene_->removeAllChildren();
    }
}

TEST_F(ActionManagerTest, NodeDestroyedOutsideAFrameLeavesNothingForTheNextNode) {
    Node* bystander = addNode();
    bystander->runAction(tracer('b'));
    // Several rounds give the allocator more chances to hand out the dead node's address again.
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        Node* doomed = addNode();
        doomed->runAction(tracer('d'));
        doomed->runAction(tracer('D'));
        EXPECT_EQ(frameTrace(), "bdD");
        // Without cleanup, the actions are still registered when the node dies, so its destruction
        // has to drop them.
        doomed->removeFromParentAndCleanup(false);
        // The new node may be given the dead one's address.
        Node* fresh = addNode();
        // A record left behind under the same address would show here as a count of 2, and as d or
        // D in the next trace.
        EXPECT_EQ(fresh->getNumberOfRunningActions(), 0u);
        EXPECT_EQ(frameTrace(), "b");
        fresh->runAction(tracer('f'));
        EXPECT_EQ(frameTrace(), "bf");
        fresh->removeFromParent();
    }
}

TEST_F(ActionManagerTest, TaggedLookupsFindTheEarliestStartedOfTheirNodeOnly) {
    Node* node = addNode();
    Node* other = addNode();
    engine::Action* otherFirst = other->runAction(tracer('o'));
    otherFirst->setTag(5);
    engine::Action* first = node->runAction(tracer('1'));
    first->setTag(5);
    engine::Action* second = node->runAction(tracer('2'));
    second->setTag(5);
    EXPECT_EQ(node->getActionByTag(5), first);
    EXPECT_EQ(other->getActionByTag(5), otherFirst);

    // Removes one action, the earliest with that tag on this node. The second one moves up, and
    // the other node's action with the same tag 5 stays.
    node->stopActionByTag(5);
    EXPECT_EQ(node->getActionByTag(5), second);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(frameTrace(), "o2");

    node->stopAllActions();
    EXPECT_EQ(node->getActionByTag(5), nullptr);
    EXPECT_EQ(other->getActionByTag(5), otherFirst);
    EXPECT_EQ(frameTrace(), "o");
}

TEST_F(ActionManagerTest, StopAllFromAnActionsOwnStepSkipsTheRestOfItsNodeThisFrame) {
    Node* node = addNode();
    Node* other = addNode();
    // This action is removed while it is being stepped, so the manager has to cope with its list
    // changing under it.
    node->runAction(RepeatForever::create(CallFunc::create([&] {
        trace_ += 's';
        node->stopAllActions();
        // Started by the stop's caller: it belongs to the next frame.
        node->runAction(tracer('n'));
    })));
    other->runAction(tracer('o'));
    node->runAction(tracer('x'));
    // x was due after o in this frame but belongs to the stopped node. In the next frame n follows
    // o because it was started later.
    EXPECT_EQ(frameTrace(), "so");
    EXPECT_EQ(frameTrace(), "on");
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

}  // namespace
