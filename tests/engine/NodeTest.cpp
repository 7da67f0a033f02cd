/*
 * Checks the scene tree's base node: child order and lookup, transforms and boxes, cascading
 * colour and opacity, and timers and actions as nodes enter and leave the running scene. The
 * fixture starts a scene before each test, and whatever must tick has to hang below it. Running
 * frames also drops the references held for newly created nodes, so a test that keeps a node
 * outside the tree across frames holds it in a RefPtr.
 */
#include <bit>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/Actions.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/RefPtr.h"
#include "engine/Scene.h"
#include "support/EngineTest.h"

namespace {

using engine::Node;
using engine::RefPtr;
using engine::Vec2;

class NodeTest : public testsupport::EngineTest {
protected:
    // GoogleTest calls just the overriding SetUp(), so the base one has to be called here, and
    // first, before the director is used.
    void SetUp() override {
        EngineTest::SetUp();
        scene_ = engine::Scene::create();
        director().runWithScene(scene_);
    }
    static Node* named(const std::string& name, int tag = Node::kInvalidTag) {
        Node* node = Node::create();
        node->setName(name);
        node->setTag(tag);
        return node;
    }
    // Joins the names in stored order, so with one-letter names a single string shows the whole
    // child order.
    static std::string childNames(const Node& parent) {
        std::string names;
        for (const Node* child : parent.getChildren()) names += child->getName();
        return names;
    }

    // A plain pointer that owns nothing: the scene lives as long as the director keeps it running.
    engine::Scene* scene_ = nullptr;
};

// Rotation and scaling round in float, so points are compared within a thousandth of a unit rather
// than exactly.
void expectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3);
    EXPECT_NEAR(actual.y, expected.y, 1e-3);
}

// Sorting by z gives b and e at -1, a and c at 0, d and f at 2, each pair in the order it was
// added, hence "beacdf". The order must be stable, as siblings with equal z would otherwise swap
// places.
TEST_F(NodeTest, ChildrenAreOrderedByZThenByInsertion) {
    Node* parent = Node::create();
    const std::pair<const char*, int> children[] = {{"a", 0}, {"b", -1}, {"c", 0}, {"d", 2}, {"e", -1}, {"f", 2}};
    for (const auto& [name, z] : children) parent->addChild(named(name), z);
    EXPECT_EQ(childNames(*parent), "beacdf");

    // A new z places the child after those already at that z.
    parent->getChildByName("d")->setLocalZOrder(0);
    // Moving d from 2 to 0 puts it behind a and c, which is where it already stood, so the string
    // is unchanged although the z is new.
    EXPECT_EQ(childNames(*parent), "beacdf");
    parent->getChildByName("a")->setLocalZOrder(0);
    // Setting the z a child already has must leave it in place; a plain remove and insert would
    // move a behind c and d.
    EXPECT_EQ(childNames(*parent), "beacdf");
    parent->getChildByName("b")->setLocalZOrder(0);
    // Here b leaves the group at -1 and goes behind a, c and d. Next f, moved to -1, goes behind
    // e.
    EXPECT_EQ(childNames(*parent), "eacdbf");
    parent->getChildByName("f")->setLocalZOrder(-1);
    EXPECT_EQ(childNames(*parent), "efacdb");
}

TEST_F(NodeTest, ChildrenAreFoundAndRemovedByTagAndName) {
    Node* parent = Node::create();
    scene_->addChild(parent);
    RefPtr<Node> first = named("x", 5);
    RefPtr<Node> second = named("x", 5);
    parent->addChild(first.get());
    // The tag passed to addChild() replaces the 5 set earlier, so the two children share a name
    // but not a tag.
    parent->addChild(second.get(), 0, 7);
    parent->addChild(named("y"));
    EXPECT_EQ(first->getReferenceCount(), 3);  // pool, handle, parent

    EXPECT_EQ(parent->getChildByTag(5), first.get());
    EXPECT_EQ(parent->getChildByTag(7), second.get());
    // Both children are named "x"; a lookup returns the first in child order, and a removal by
    // name takes out that one alone.
    EXPECT_EQ(parent->getChildByName("x"), first.get());
    EXPECT_EQ(parent->getChildByTag(99), nullptr);
    EXPECT_EQ(parent->getChildByName("none"), nullptr);

    parent->removeChildByName("x");
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(parent->getChildByName("x"), second.get());
    parent->removeChildByTag(7);
    // A tag that no child has is ignored, so callers need not look before they remove.
    parent->removeChildByTag(99);
    EXPECT_EQ(childNames(*parent), "y");
    // The parents have let go by now, but the pool still holds one reference to each node. A frame
    // drains it, and the count of 1 left over is the handle's own.
    runFrames(1);
    EXPECT_EQ(first->getReferenceCount(), 1);
    EXPECT_EQ(second->getReferenceCount(), 1);
}

// A node has one parent at most, and a second addChild() doesn't move it. Nor may a node become
// its own child, which would make every walk down the tree endless. Both calls leave the tree as
// it was, and together they leave one captured line.
TEST_F(NodeTest, AddingAChildThatHasAParentIsRefused) {
    Node* a = Node::create();
    Node* b = Node::create();
    Node* child = Node::create();
    a->addChild(child);
    engine::LogCapture log;
    b->addChild(child);
    a->addChild(a);
    EXPECT_EQ(child->getParent(), a);
    EXPECT_EQ(b->getChildrenCount(), 0u);
    EXPECT_EQ(a->getChildrenCount(), 1u);
    EXPECT_EQ(log.lines().size(), 1u);
}

// Two nested nodes mix uneven and negative scale, rotation, position and different anchors, one of
// them ignored for position. If the two conversions combined the steps in different orders, the
// round trip would miss the starting point. It is tried in both directions, from node to world and
// back and the other way round.
TEST_F(NodeTest, ConvertToNodeSpaceUndoesConvertToWorldSpace) {
    Node* outer = Node::create();
    outer->setPosition(120, -40);
    outer->setScale(1.5f, 0.5f);
    outer->setRotation(30);
    outer->setContentSize({200, 100});
    outer->setAnchorPoint({0.5f, 0.5f});
    Node* inner = Node::create();
    inner->setPosition(10, 20);
    inner->setScale(-2);
    inner->setRotation(-75);
    inner->setContentSize({30, 60});
    inner->setAnchorPoint({0.25f, 1});
    inner->setIgnoreAnchorPointForPosition(true);
    outer->addChild(inner);
    scene_->addChild(outer);

    for (const Vec2 point : {Vec2(0, 0), Vec2(15, 30), Vec2(-400, 250), Vec2(800, 480)}) {
        SCOPED_TRACE(testing::Message() << point.x << "," << point.y);
        expectNear(inner->convertToNodeSpace(inner->convertToWorldSpace(point)), point);
        expectNear(inner->convertToWorldSpace(inner->convertToNodeSpace(point)), point);
    }
}

// The y axis points up. The point (100, 50) lies 50 to the right of the anchor, and a clockwise
// quarter turn brings it 50 below, to (200, 150). The anchor itself must stay at the node's
// position.
TEST_F(NodeTest, RotationIsClockwiseAboutTheAnchor) {
    Node* node = Node::create();
    node->setContentSize({100, 100});
    node->setAnchorPoint({0.5f, 0.5f});
    node->setPosition(200, 200);
    node->setRotation(90);
    // The right-hand middle of the content turns to the bottom middle.
    expectNear(node->convertToWorldSpace({100, 50}), {200, 150});
    expectNear(node->convertToWorldSpace({50, 50}), {200, 200});
}

// One row of the bounding box table; the expected box is x, y, width, height in the parent's
// space.
struct BoxCase {
    const char* name;
    Vec2 anchor;
    float scaleX;
    float scaleY;
    bool ignoreAnchor;
    engine::Rect expected;
};

// The anchor lands on the position and scaling spreads out from it. For the centre anchor scaled
// by 2 and 3, the left edge is 200 - 0.5 * 100 * 2 = 100 and the bottom 100 - 0.5 * 50 * 3 = 25.
// Negative scales must still give a positive width and height. With the anchor ignored, the
// unscaled corner sits at (200, 100), so the anchor is at (250, 125) and doubling about it gives
// (150, 75).
TEST_F(NodeTest, BoundingBoxFollowsAnchorAndScale) {
    // Content 100 x 50 at position (200, 100).
    const BoxCase cases[] = {
        {"lower-left anchor", {0, 0}, 1, 1, false, {200, 100, 100, 50}},
        {"centre anchor", {0.5f, 0.5f}, 1, 1, false, {150, 75, 100, 50}},
        {"centre anchor scaled", {0.5f, 0.5f}, 2, 3, false, {100, 25, 200, 150}},
        {"top-right anchor scaled", {1, 1}, 0.5f, 2, false, {150, 0, 50, 100}},
        {"mirrored about the centre", {0.5f, 0.5f}, -1, 1, false, {150, 75, 100, 50}},
        {"mirrored about the left edge", {0, 0}, -1, -1, false, {100, 50, 100, 50}},
        {"anchor ignored for position", {0.5f, 0.5f}, 2, 2, true, {150, 75, 200, 100}},
    };
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(c.name);
        RefPtr<Node> node = Node::create();
        node->setContentSize({100, 50});
        node->setPosition(200, 100);
        node->setAnchorPoint(c.anchor);
        node->setScale(c.scaleX, c.scaleY);
        node->setIgnoreAnchorPointForPosition(c.ignoreAnchor);
        const engine::Rect box = node->getBoundingBox();
        EXPECT_NEAR(box.origin.x, c.expected.origin.x, 1e-3);
        EXPECT_NEAR(box.origin.y, c.expected.origin.y, 1e-3);
        EXPECT_NEAR(box.size.width, c.expected.size.width, 1e-3);
        EXPECT_NEAR(box.size.height, c.expected.size.height, 1e-3);
    }
}

// Each setter that affects geometry has a row, because each has to make an earlier result invalid.
// One that forgot to would go on returning the box from before the change. A new geometry setter
// needs a row here too.
TEST_F(NodeTest, BoxAndTransformAreWorkedOutAgainAfterEveryGeometryChange) {
    using Change = void (*)(Node&);
    const std::pair<const char*, Change> changes[] = {
        {"position", [](Node& n) { n.setPosition(30, 40); }},
        {"position x", [](Node& n) { n.setPositionX(-5); }},
        {"position y", [](Node& n) { n.setPositionY(7); }},
        {"anchor", [](Node& n) { n.setAnchorPoint({1, 1}); }},
        {"anchor ignored", [](Node& n) { n.setIgnoreAnchorPointForPosition(true); }},
        {"content size", [](Node& n) { n.setContentSize({10, 70}); }},
        {"scale", [](Node& n) { n.setScale(2); }},
        {"scale x and y", [](Node& n) { n.setScale(2, 0.5f); }},
        {"scale x", [](Node& n) { n.setScaleX(3); }},
        {"scale y", [](Node& n) { n.setScaleY(2); }},
        {"rotation", [](Node& n) { n.setRotation(30); }},
    };
    const auto made = [](bool readFirst, Change change) {
        RefPtr<Node> node = Node::create();
        node->setContentSize({100, 50});
        node->setAnchorPoint({0.5f, 0.5f});
        node->setPosition(200, 100);
        // This read is the only difference between the two nodes: it lets the node work out its
        // box before the change, so a stale result would show.
        if (readFirst) (void)node->getBoundingBox();
        change(*node);
        return node;
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        // A node read before the change against one that never was.
        const RefPtr<Node> read = made(true, change);
        const RefPtr<Node> fresh = made(false, change);
        EXPECT_EQ(read->getBoundingBox(), fresh->getBoundingBox());
        expectNear(read->convertToWorldSpace({10, 20}), fresh->convertToWorldSpace({10, 20}));
        // Guards the table itself: a change that left the box as it was would pass the checks
        // above without proving anything.
        EXPECT_NE(read->getBoundingBox(), made(false, [](Node&) {})->getBoundingBox());
    }
}

// Guards against drift and stale values when a node is turned again and again: the result must
// depend on the last angle alone, not on the angles before it.
TEST_F(NodeTest, ANodeTurnedTimeAfterTimeHasTheExactTransformOfOneTurnedOnce) {
    const auto placed = [] {
        RefPtr<Node> node = Node::create();
        node->setContentSize({100, 50});
        node->setAnchorPoint({0.5f, 0.5f});
        node->setPosition(200, 100);
        return node;
    };
    // Compares bit patterns because float equality treats 0.0f and -0.0f as equal, which would
    // hide a difference of sign in the transform.
    const auto bits = [](const engine::AffineTransform& t) {
        return std::vector<std::uint32_t>{std::bit_cast<std::uint32_t>(t.a), std::bit_cast<std::uint32_t>(t.b),
                                          std::bit_cast<std::uint32_t>(t.c), std::bit_cast<std::uint32_t>(t.d),
                                          std::bit_cast<std::uint32_t>(t.tx), std::bit_cast<std::uint32_t>(t.ty)};
    };
    const RefPtr<Node> turning = placed();
    // The same angle again, a zero of the other sign, and back to where it began.
    for (const float degrees : {30.0f, 30.0f, 0.0f, -0.0f, 0.0f, 90.0f, -45.5f, 30.0f}) {
        SCOPED_TRACE(degrees);
        turning->setRotation(degrees);
        const RefPtr<Node> once = placed();
        once->setRotation(degrees);
        EXPECT_EQ(bits(turning->getNodeToParentTransform()), bits(once->getNodeToParentTransform()));
        EXPECT_EQ(turning->getBoundingBox(), once->getBoundingBox());
    }
}

// The corner (0, 0) lies 50 left of the anchor and 25 below it. Mirrored in x it lands 50 to the
// right, at (250, 75). The later setScale(1, -1) sets both factors, so the x mirror is gone and
// the corner goes to (150, 125).
TEST_F(NodeTest, NegativeScaleMirrorsContent) {
    Node* node = Node::create();
    node->setContentSize({100, 50});
    node->setAnchorPoint({0.5f, 0.5f});
    node->setPosition(200, 100);
    node->setScaleX(-1);
    expectNear(node->convertToWorldSpace({0, 0}), {250, 75});
    expectNear(node->convertToWorldSpace({100, 50}), {150, 125});
    node->setScale(1, -1);
    expectNear(node->convertToWorldSpace({0, 0}), {150, 125});
}

// The switch sits on the parent and decides whether its displayed value is passed to its children;
// a child's own setting has no say. Opacities multiply in whole numbers, so 128 * 128 / 255 gives
// 64. A node's own value stays apart from the displayed one, which is why raising the parent to
// 255 brings the child back to exactly 128.
TEST_F(NodeTest, OpacityAndColourCascadeOnlyWhereEnabled) {
    Node* parent = Node::create();
    Node* child = Node::create();
    Node* grandchild = Node::create();
    parent->addChild(child);
    child->addChild(grandchild);
    parent->setOpacity(128);
    EXPECT_EQ(child->getDisplayedOpacity(), 255);

    parent->setCascadeOpacityEnabled(true);
    child->setOpacity(128);
    EXPECT_EQ(child->getDisplayedOpacity(), 128 * 128 / 255);
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 255);  // the child itself does not cascade
    child->setCascadeOpacityEnabled(true);
    // Switching the cascade on must update the nodes below at once, with no opacity being set
    // again.
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 128 * 128 / 255);

    parent->setOpacity(255);
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 128);

    Node* late = Node::create();
    child->addChild(late);
    // A node added later takes on the cascaded opacity when it joins, not at the parent's next
    // change.
    EXPECT_EQ(late->getDisplayedOpacity(), 128);
    child->removeChild(late);

    parent->setCascadeColorEnabled(true);
    parent->setColor({255, 0, 128});
    child->setColor({128, 255, 255});
    // Each channel is multiplied on its own: 255 * 128 / 255 is 128, 0 * 255 is 0, and 128 * 255 /
    // 255 is 128. The grandchild stays white because the child cascades opacity but not colour.
    EXPECT_EQ(child->getDisplayedColor(), (engine::Color3B{128, 0, 128}));
    EXPECT_EQ(grandchild->getDisplayedColor(), engine::Color3B::white());
    EXPECT_EQ(child->getColor(), (engine::Color3B{128, 255, 255}));
}

TEST_F(NodeTest, LeavingTheSceneParksTimersAndActionsAndReturningResumesThem) {
    // The handle keeps the subtree alive while it is out of the scene; frames are run then, which
    // would otherwise free it.
    RefPtr<Node> parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    int ticks = 0;
    int steps = 0;
    // An interval of 0 fires once a frame, so the tick count equals the number of frames in which
    // the node was running. The repeated action counts the same way.
    child->schedule([&](float) { ++ticks; }, 0.0f, "tick");
    child->runAction(engine::RepeatForever::create(engine::CallFunc::create([&] { ++steps; })));
    runFrames(2);
    EXPECT_EQ(ticks + steps, 0);
    EXPECT_FALSE(child->isRunning());

    scene_->addChild(parent.get());
    EXPECT_TRUE(child->isRunning());
    runFrames(2);
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(steps, 2);

    // Without cleanup the timer and action are kept but stand still, and they go on from their old
    // counts when the node returns. The removal goes through the parent, so the child shows that
    // the whole subtree is parked.
    parent->removeFromParentAndCleanup(false);
    EXPECT_FALSE(child->isRunning());
    runFrames(2);
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(steps, 2);

    scene_->addChild(parent.get());
    runFrames(1);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(steps, 3);

    // With cleanup, the whole subtree's timers and actions end for good.
    parent->removeFromParent();
    EXPECT_FALSE(child->isScheduled("tick"));
    EXPECT_EQ(child->getNumberOfRunningActions(), 0u);
    scene_->addChild(parent.get());
    runFrames(2);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(steps, 3);
}

// The child ticks on while its parent is paused, so code that wants to freeze a whole branch has
// to pause every node in it.
TEST_F(NodeTest, PauseAndResumeAffectOnlyTheNodeItself) {
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    scene_->addChild(parent);
    int parentTicks = 0;
    int childTicks = 0;
    parent->schedule([&](float) { ++parentTicks; }, 0.0f, "tick");
    child->schedule([&](float) { ++childTicks; }, 0.0f, "tick");
    parent->pause();
    runFrames(2);
    EXPECT_EQ(parentTicks, 0);
    EXPECT_EQ(childTicks, 2);
    parent->resume();
    runFrames(1);
    EXPECT_EQ(parentTicks, 1);
}

// The first child's timer empties the parent while the scheduler is still going through its
// timers. The other two were scheduled after it, so their timers must be skipped within that same
// frame, which is why no tick at all is allowed.
TEST_F(NodeTest, RemovingAllChildrenFromAChildsCallbackIsSafe) {
    Node* parent = Node::create();
    scene_->addChild(parent);
    int otherTicks = 0;
    for (int i = 0; i < 3; ++i) {
        Node* child = Node::create();
        parent->addChild(child);
        // The copies made by [=] are needed because child is local to the loop body. The callback
        // uses its node after removing it, so both the node and these copies have to last until it
        // returns.
        if (i == 0) child->scheduleOnce([=](float) { parent->removeAllChildren(); child->setVisible(false); }, 0.0f, "clear");
        else child->schedule([&](float) { ++otherTicks; }, 0.0f, "tick");
    }
    runFrames(3);
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    EXPECT_EQ(otherTicks, 0);
}

}  // namespace
