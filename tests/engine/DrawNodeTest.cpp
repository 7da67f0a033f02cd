/*
 * Checks that DrawNode stores what is drawn as a list of primitives, which can be read back,
 * counted in a scene dump and cleared. Nothing is rendered: the tests compare kinds, positions,
 * radii and colours in the order of the draw calls.
 */
#include <string>

#include "engine/DrawNode.h"
#include "engine/SceneDump.h"
#include "support/VisualsTest.h"

namespace {

using engine::Color4B;
using engine::Color4F;
using engine::DrawNode;
using engine::Vec2;

using DrawNodeTest = testsupport::VisualsTest;

TEST_F(DrawNodeTest, RecordsEachPrimitiveAsDrawn) {
    DrawNode* node = DrawNode::create();
    // Lines and outlined rectangles store half of this as their radius, so 2 becomes 1. Segments
    // and dots bring their own radius, and a solid rectangle has 0.
    node->setLineWidth(2);
    const Color4F red(1, 0, 0, 1);
    node->drawLine({0, 350}, {800, 350}, red);
    node->drawSegment({0, 250}, {800, 250}, 3, Color4B{255, 0, 0, 155});
    node->drawRect({10, 10}, {20, 30}, red);
    node->drawSolidRect({0, 0}, {5, 5}, red);
    node->drawDot({7, 8}, 4, red);

    const struct {
        DrawNode::Kind kind;
        Vec2 from;
        float radius;
    } expected[] = {
        {DrawNode::Kind::Line, {0, 350}, 1},  // a line is as thick as the node's line width
        {DrawNode::Kind::Segment, {0, 250}, 3},
        {DrawNode::Kind::Rect, {10, 10}, 1},
        {DrawNode::Kind::SolidRect, {0, 0}, 0},
        {DrawNode::Kind::Dot, {7, 8}, 4},
    };
    // Stops the test before the loop could index past the recorded primitives.
    ASSERT_EQ(node->getPrimitiveCount(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(node->getPrimitives()[i].kind, expected[i].kind);
        EXPECT_EQ(node->getPrimitives()[i].from, expected[i].from);
        EXPECT_EQ(node->getPrimitives()[i].radius, expected[i].radius);
    }
    // Byte colours are stored as fractions of 255, so an alpha of 155 becomes about 0.608.
    EXPECT_EQ(node->getPrimitives()[1].color, Color4F(1, 0, 0, 155 / 255.0f));
}

TEST_F(DrawNodeTest, DumpCountsPrimitivesAndClearEmptiesIt) {
    DrawNode* node = DrawNode::create();
    // x runs over 50, 150 and so on up to 750, which makes the 8 primitives expected in the dump.
    for (int x = 50; x <= 750; x += 100) node->drawLine({float(x), 95}, {float(x), 195}, Color4F(1, 0, 0, 1));
    node->setOpacity(155);
    scene()->addChild(node, 50, 22);
    EXPECT_NE(engine::dumpTree(scene()).find("DrawNode tag=22 z=50 pos=(0,0) scale=(1,1) opacity=155 primitives=8"),
              std::string::npos)
        << engine::dumpTree(scene());
    node->clear();
    EXPECT_EQ(node->getPrimitiveCount(), 0u);
}

}  // namespace
