/*
 * Tests how touches and keys travel from the dispatcher to the nodes that listen. One-by-one
 * listeners are asked first, front to back, and each may claim a touch; a claim that swallows
 * keeps it from those behind and from the all-at-once listeners, which come afterwards. Probe
 * layers write what they hear into one shared journal, so a comparison checks the order between
 * listeners as well as the events. Further tests cover clipping, listeners that go away during
 * dispatch, finger ids and the reset. The number in a journal line is the touch id or, for keys,
 * the key code.
 */
#include <string>
#include <vector>

#include "engine/ClippingNode.h"
#include "engine/KeyboardListener.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/TouchDispatcher.h"
#include "engine/TouchOneByOneListener.h"
#include "support/EngineTest.h"
#include "support/ProbeLayer.h"
#include "support/TouchInput.h"

namespace {

using engine::TouchMode;
using engine::Vec2;
using testsupport::ProbeLayer;
using Journal = std::vector<std::string>;

class TouchDispatcherTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene_ = engine::Scene::create();
        director().runWithScene(scene_);
    }
    engine::Scene* scene() const { return scene_; }
    // Adds a layer that writes to the shared journal. With claims left false, a one-by-one probe
    // is asked about a touch and then hears no more of it.
    ProbeLayer* addProbe(engine::Node* parent, const std::string& name, TouchMode mode, bool claims = false,
                         int z = 0) {
        ProbeLayer* layer = ProbeLayer::create(name, &journal_, mode, claims);
        parent->addChild(layer, z);
        return layer;
    }

    // One journal for all probes of a test, which is what makes the order between them visible.
    Journal journal_;

private:
    engine::Scene* scene_ = nullptr;
};

TEST_F(TouchDispatcherTest, FrontClaimDecidesWhoBehindHearsTheTouch) {
    // The three flags decide how far a touch gets; heard is the complete journal for one press,
    // one move and one lift.
    struct Case {
        const char* name;
        bool frontClaims;
        bool frontSwallows;
        bool backClaims;  // and swallows
        Journal heard;
    };
    // In the second case the front layer claims without swallowing, so the back layer is still
    // asked; it claims and swallows, and the screen behind hears nothing. In the fourth the front
    // layer would swallow but declines, so its setting has no effect and it hears only the begin.
    const Case cases[] = {
        {"front swallows", true, true, true, {"front began 0", "front moved 0", "front ended 0"}},
        {"both claim, back swallows",
         true,
         false,
         true,
         {"front began 0", "back began 0", "front moved 0", "back moved 0", "front ended 0", "back ended 0"}},
        {"front claims without swallowing, back declines",
         true,
         false,
         false,
         {"front began 0", "back began 0", "screen touches began 0", "front moved 0", "screen touches moved 0",
          "front ended 0", "screen touches ended 0"}},
        {"front declines", false, true, true, {"front began 0", "back began 0", "back moved 0", "back ended 0"}},
        {"nobody claims",
         false,
         true,
         false,
         {"front began 0", "back began 0", "screen touches began 0", "screen touches moved 0",
          "screen touches ended 0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the probes of the previous case, which would otherwise answer too.
        scene()->removeAllChildren();
        journal_.clear();
        addProbe(scene(), "screen", TouchMode::AllAtOnce, false, 0);
        addProbe(scene(), "back", TouchMode::OneByOne, c.backClaims, 1);
        ProbeLayer* front = addProbe(scene(), "front", TouchMode::OneByOne, c.frontClaims, 2);
        front->setSwallowsTouches(c.frontSwallows);

        // One step, so exactly one move lies between begin and end.
        testsupport::drag(Vec2(100, 100), Vec2(100, 140), 1);
        EXPECT_EQ(journal_, c.heard);
    }
}

TEST_F(TouchDispatcherTest, ListenersAreAskedFrontMostFirstInReverseDrawOrder) {
    // Draw order: parent's negative child, parent, parent's positive child, later sibling,
    // and of two equal z siblings the one added later.
    ProbeLayer* parent = addProbe(scene(), "parent", TouchMode::OneByOne);
    // Children with a negative z are drawn before their parent, so this one is asked after it.
    addProbe(parent, "behindParent", TouchMode::OneByOne, false, -1);
    addProbe(parent, "aboveParent", TouchMode::OneByOne, false, 1);
    addProbe(scene(), "sibling", TouchMode::OneByOne, false, 0);
    addProbe(scene(), "top", TouchMode::OneByOne, false, 5);

    // No probe claims the touch, so the dispatcher walks the whole list and each leaves a single
    // begin.
    testsupport::tap(Vec2(10, 10));
    EXPECT_EQ(journal_, (Journal{"top began 0", "sibling began 0", "aboveParent began 0", "parent began 0",
                                 "behindParent began 0"}));
}

// The order of z does not matter between the two kinds of listener: the screen at z 10 lies in
// front of the button at z 0, yet the button is asked first and swallows the touch.
TEST_F(TouchDispatcherTest, ScreenInFrontOfASwallowingListenerStillHearsNothingOfItsTouch) {
    addProbe(scene(), "button", TouchMode::OneByOne, true, 0);
    addProbe(scene(), "screen", TouchMode::AllAtOnce, false, 10);

    testsupport::tap(Vec2(10, 10));
    EXPECT_EQ(journal_, (Journal{"button began 0", "button ended 0"}));
}

TEST_F(TouchDispatcherTest, OnlyRunningVisibleEnabledListenersHear) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing. Each spoils one
        // condition for hearing, on the probe or on the node that holds it.
        void (*spoil)(engine::Node& holder, ProbeLayer& probe);
    };
    const Case cases[] = {
        {"hidden ancestor", [](engine::Node& holder, ProbeLayer&) { holder.setVisible(false); }},
        {"hidden itself", [](engine::Node&, ProbeLayer& probe) { probe.setVisible(false); }},
        {"out of the scene", [](engine::Node& holder, ProbeLayer&) { holder.removeFromParentAndCleanup(false); }},
        {"touch switched off", [](engine::Node&, ProbeLayer& probe) { probe.setTouchEnabled(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scene()->removeAllChildren();
        journal_.clear();
        // The reference keeps the holder, and through it the probe, alive when a case takes it out
        // of the scene. The silence then comes from not running, not from being destroyed.
        engine::RefPtr<engine::Node> holder(engine::Node::create());
        scene()->addChild(holder.get());
        ProbeLayer* probe = addProbe(holder.get(), "probe", TouchMode::AllAtOnce);
        c.spoil(*holder, *probe);

        testsupport::tap(Vec2(10, 10));
        EXPECT_TRUE(journal_.empty());
    }
}

TEST_F(TouchDispatcherTest, DisabledListenerHearsNothingUntilEnabledAgain) {
    Journal heard;
    auto* listener = engine::TouchOneByOneListener::create();
    // Returning true claims the touch; the text is noted only for the begin, so one tap gives one
    // entry.
    listener->setOnTouchBegan([&](engine::Touch*) {
        heard.push_back("began");
        return true;
    });
    scene()->addChild(engine::Node::create());
    testsupport::touchDispatcher().addListener(listener, scene()->getChildren().front());

    listener->setEnabled(false);
    testsupport::tap(Vec2(1, 1));
    EXPECT_TRUE(heard.empty());
    listener->setEnabled(true);
    testsupport::tap(Vec2(1, 1));
    // One entry for two taps: the first one came while the listener was disabled.
    EXPECT_EQ(heard, Journal{"began"});
}

// Host finger 5 gets id 0 and finger 9 gets id 1. Lifting 5 frees 0, which finger 3 then takes,
// while 9 keeps 1 to the end although a lower id was free for a while.
TEST_F(TouchDispatcherTest, FingersGetTheLowestFreeIdAndKeepItUntilLifted) {
    addProbe(scene(), "screen", TouchMode::AllAtOnce);
    // Host ids only tell fingers apart.
    testsupport::touchDown(Vec2(10, 10), 5);
    testsupport::touchDown(Vec2(20, 20), 9);
    testsupport::touchMove(Vec2(25, 25), 9);
    testsupport::touchUp(Vec2(10, 10), 5);
    testsupport::touchDown(Vec2(30, 30), 3);
    testsupport::touchMove(Vec2(26, 26), 9);
    testsupport::touchUp(Vec2(30, 30), 3);
    testsupport::touchUp(Vec2(26, 26), 9);

    EXPECT_EQ(journal_, (Journal{"screen touches began 0", "screen touches began 1", "screen touches moved 1",
                                 "screen touches ended 0", "screen touches began 0", "screen touches moved 1",
                                 "screen touches ended 0", "screen touches ended 1"}));
    // Each finger put down was lifted, so no touch may be left over.
    EXPECT_EQ(testsupport::touchDispatcher().getTouchCount(), 0u);
}

TEST_F(TouchDispatcherTest, TouchKeepsItsStartPreviousAndCurrentLocation) {
    std::vector<std::vector<Vec2>> seen;
    auto* listener = engine::TouchOneByOneListener::create();
    // Used for begin, move and end alike, so each row of the result holds start, previous and
    // current location at one event.
    const auto record = [&](engine::Touch* touch) {
        seen.push_back({touch->getStartLocation(), touch->getPreviousLocation(), touch->getLocation()});
    };
    listener->setOnTouchBegan([&](engine::Touch* touch) {
        record(touch);
        // Without the claim the listener would hear neither the moves nor the end.
        return true;
    });
    listener->setOnTouchMoved(record);
    listener->setOnTouchEnded(record);
    testsupport::touchDispatcher().addListener(listener, scene());

    testsupport::drag(Vec2(10, 20), Vec2(30, 60), 2);
    // Two steps lead through (20, 40). The start stays at (10, 20) throughout, and previous trails
    // current by one event. The lift happens where the last move ended, so both read (30, 60)
    // there.
    const std::vector<std::vector<Vec2>> expected{
        {{10, 20}, {10, 20}, {10, 20}},
        {{10, 20}, {10, 20}, {20, 40}},
        {{10, 20}, {20, 40}, {30, 60}},
        {{10, 20}, {30, 60}, {30, 60}},
    };
    EXPECT_EQ(seen, expected);
}

TEST_F(TouchDispatcherTest, TouchLocationConvertsIntoANodesSpace) {
    engine::Node* node = engine::Node::create();
    node->setPosition(100, 50);
    node->setScale(2.0f);
    scene()->addChild(node);
    // Made by hand, since the conversion needs only a location and the node, not the dispatcher.
    const engine::RefPtr<engine::Touch> touch(engine::Touch::create(0, Vec2(120, 90)));
    // Subtract the position, then divide by the scale: (120 - 100) / 2 = 10 and (90 - 50) / 2 =
    // 20.
    EXPECT_EQ(touch->getLocationInNode(*node), Vec2(10, 20));
}

TEST_F(TouchDispatcherTest, BackKeyReachesKeyboardEnabledLayersOnly) {
    ProbeLayer* screen = addProbe(scene(), "screen", TouchMode::AllAtOnce);
    ProbeLayer* popup = addProbe(scene(), "popup", TouchMode::AllAtOnce, false, 10);

    testsupport::pressBack();
    // Layers do not hear keys until they ask for them.
    EXPECT_TRUE(journal_.empty());

    screen->setKeyboardEnabled(true);
    popup->setKeyboardEnabled(true);
    testsupport::pressBack();
    // A second key code, sent directly, shows that the code reaches the layers unchanged. Both
    // layers hear both keys, the popup first because its z is higher: a key is not swallowed.
    testsupport::touchDispatcher().dispatchKeyReleased(82);
    EXPECT_EQ(journal_, (Journal{"popup key 6", "screen key 6", "popup key 82", "screen key 82"}));

    journal_.clear();
    // Two ways of going silent: one layer switches its keyboard off, the other leaves the scene.
    screen->setKeyboardEnabled(false);
    popup->removeFromParent();
    testsupport::pressBack();
    EXPECT_TRUE(journal_.empty());
}

TEST_F(TouchDispatcherTest, NodesUnderAClippingNodeHearOnlyPointsInsideItsStencil) {
    // With the clipping node at (200, 200), its 100 x 100 stencil covers 200 to 300 on both axes.
    // The first tap at (250, 250) is inside; the second, at x 150, is left of it.
    engine::Node* stencil = engine::Node::create();
    stencil->setContentSize(engine::Size(100, 100));
    engine::ClippingNode* clip = engine::ClippingNode::create(stencil);
    clip->setPosition(200, 200);
    scene()->addChild(clip);
    addProbe(clip, "clippedButton", TouchMode::OneByOne, true);
    addProbe(clip, "clippedScreen", TouchMode::AllAtOnce);
    addProbe(scene(), "screen", TouchMode::AllAtOnce, false, -1);

    testsupport::tap(Vec2(250, 250));
    // The button swallows the touch, so neither screen layer hears it.
    EXPECT_EQ(journal_, (Journal{"clippedButton began 0", "clippedButton ended 0"}));

    journal_.clear();
    testsupport::tap(Vec2(150, 250));
    // The clipped button is not even asked, so the touch falls through to the layer outside the
    // clipping node.
    EXPECT_EQ(journal_, (Journal{"screen touches began 0", "screen touches ended 0"}));
}

// Whether a touch belongs to a clipped node is settled when it begins and holds until the lift.
// The stencil here covers 0 to 100, as the clipping node stays at the origin.
TEST_F(TouchDispatcherTest, ClippedOutStartKeepsTheWholeTouchFromTheNode) {
    engine::Node* stencil = engine::Node::create();
    stencil->setContentSize(engine::Size(100, 100));
    engine::ClippingNode* clip = engine::ClippingNode::create(stencil);
    scene()->addChild(clip);
    addProbe(clip, "clippedScreen", TouchMode::AllAtOnce);

    // Starts outside, moves inside: nothing; starts inside, leaves: the whole touch.
    testsupport::drag(Vec2(300, 300), Vec2(50, 50), 2);
    EXPECT_TRUE(journal_.empty());
    testsupport::drag(Vec2(50, 50), Vec2(300, 300), 1);
    EXPECT_EQ(journal_, (Journal{"clippedScreen touches began 0", "clippedScreen touches moved 0",
                                 "clippedScreen touches ended 0"}));
}

// The front listener removes the node behind it in the middle of the dispatch, just before that
// node would be asked. The skip must work whether the node lives on elsewhere or is destroyed at
// once.
TEST_F(TouchDispatcherTest, NodesRemovedOrDestroyedDuringDispatchAreSkipped) {
    struct Case {
        const char* name;
        bool keepBackAlive;
    };
    for (const Case& c : {Case{"removed, still referenced", true}, Case{"removed and destroyed", false}}) {
        SCOPED_TRACE(c.name);
        scene()->removeAllChildren();
        journal_.clear();
        ProbeLayer* back = addProbe(scene(), "back", TouchMode::OneByOne, true, 0);
        // Either holds the back layer for the rest of the round or is null and holds nothing.
        const engine::RefPtr<ProbeLayer> kept(c.keepBackAlive ? back : nullptr);
        auto* front = engine::TouchOneByOneListener::create();
        front->setOnTouchBegan([&](engine::Touch*) {
            journal_.push_back("front began");
            back->removeFromParent();
            // Declining lets the dispatch go on to the back layer, so its silence can only come
            // from the removal.
            return false;
        });
        engine::Node* frontNode = engine::Node::create();
        scene()->addChild(frontNode, 5);
        testsupport::touchDispatcher().addListener(front, frontNode);
        runFrames(1);  // nodes now live by their parents alone
        // Taken after both listeners are registered and before the tap that may destroy one.
        const std::size_t listenersBefore = testsupport::touchDispatcher().getListenerCount();

        testsupport::tap(Vec2(10, 10));
        EXPECT_EQ(journal_, Journal{"front began"});
        // A layer that is only removed keeps its listener registered; a destroyed one takes its
        // listener with it, so the count drops by one.
        EXPECT_EQ(testsupport::touchDispatcher().getListenerCount(), listenersBefore - (c.keepBackAlive ? 0 : 1));
    }
}

TEST_F(TouchDispatcherTest, ListenerServesOneNode) {
    auto* listener = engine::TouchOneByOneListener::create();
    engine::Node* first = engine::Node::create();
    scene()->addChild(first);
    testsupport::touchDispatcher().addListener(listener, first);
    // Opened after the first registration, so the single line comes from the refused second one.
    engine::LogCapture log;
    testsupport::touchDispatcher().addListener(listener, scene());
    // The second addListener leaves the listener with its first node.
    EXPECT_EQ(listener->getNode(), first);
    EXPECT_EQ(log.lines().size(), 1u);
    testsupport::touchDispatcher().removeListener(listener);
    EXPECT_FALSE(listener->isRegistered());
}

// A layer that leaves the scene from its own touch callback and then looks whether it still
// exists.
class SelfRemovingLayer : public engine::Layer {
public:
    // The flag lives outside the layer, so the test can read it after the destructor has run.
    explicit SelfRemovingLayer(bool* destroyed) : destroyed_(destroyed) {}
    ~SelfRemovingLayer() override { *destroyed_ = true; }
    void onTouchesBegan(const std::vector<engine::Touch*>&) override {
        removeFromParent();
        aliveAfterRemoval_ = !*destroyed_ && getReferenceCount() > 0;
    }
    // Starts false, so the test also fails if the callback is never reached.
    bool aliveAfterRemoval_ = false;

private:
    bool* destroyed_;
};

TEST_F(TouchDispatcherTest, LayerRemovingItselfStaysAliveUntilTheFrameEnds) {
    bool destroyed = false;
    // Autoreleased, so the creation reference goes when the frame ends, which is why a frame is
    // run after the layer has its parent.
    auto* layer = engine::createAutoreleased<SelfRemovingLayer>(&destroyed);
    layer->setTouchEnabled(true);
    scene()->addChild(layer);
    runFrames(1);  // the layer now lives by its parent alone

    testsupport::touchDown(Vec2(10, 10));
    EXPECT_TRUE(layer->aliveAfterRemoval_);
    // The parent has let go by now, so something else must still hold the layer until the frame is
    // over.
    EXPECT_FALSE(destroyed);
    testsupport::touchUp(Vec2(10, 10));
    runFrames(1);
    EXPECT_TRUE(destroyed);
}

TEST_F(TouchDispatcherTest, EventsForFingersThatAreNotDownAreLoggedAndIgnored) {
    addProbe(scene(), "screen", TouchMode::AllAtOnce);
    engine::LogCapture log;
    testsupport::touchMove(Vec2(10, 10), 4);
    testsupport::touchUp(Vec2(10, 10), 4);
    EXPECT_TRUE(journal_.empty());
    // One line for the move and one for the lift, with nothing passed to the screen layer.
    EXPECT_EQ(log.lines().size(), 2u);

    // A finger reported down twice: its first touch is cancelled before the new one starts.
    testsupport::touchDown(Vec2(10, 10), 1);
    testsupport::touchDown(Vec2(20, 20), 1);
    // The id is 0 both times, because cancelling the first touch frees it for the second.
    EXPECT_EQ(journal_, (Journal{"screen touches began 0", "screen touches cancelled 0", "screen touches began 0"}));
}

TEST_F(TouchDispatcherTest, ResetForgetsListenersAndFingers) {
    addProbe(scene(), "screen", TouchMode::AllAtOnce);
    testsupport::touchDown(Vec2(10, 10));
    // Called while a finger is down, so there is a live touch to forget as well as a listener.
    testsupport::touchDispatcher().reset();
    EXPECT_EQ(testsupport::touchDispatcher().getListenerCount(), 0u);
    EXPECT_EQ(testsupport::touchDispatcher().getTouchCount(), 0u);
    // Drops what was heard before; the layer is still in the scene, so the empty journal after the
    // tap shows that its listener is gone.
    journal_.clear();
    testsupport::tap(Vec2(10, 10));
    EXPECT_TRUE(journal_.empty());
}

}  // namespace
