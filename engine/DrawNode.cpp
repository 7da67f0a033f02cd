/*
 * Turns each draw call into one record appended to a list, in call order, until clear() empties
 * it. All shapes share one record layout, so the kind decides how the two points and the radius
 * are read.
 */
#include "engine/DrawNode.h"

#include <string>

namespace engine {

DrawNode* DrawNode::create() { return createAutoreleased<DrawNode>(); }

void DrawNode::drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color) {
    primitives_.push_back({Kind::Segment, from, to, radius, color});
}

void DrawNode::drawLine(const Vec2& from, const Vec2& to, const Color4F& color) {
    // The width is fixed at the time of the call: width 3 is stored as radius 1.5, and a later
    // setLineWidth() leaves it unchanged.
    primitives_.push_back({Kind::Line, from, to, lineWidth_ / 2, color});
}

void DrawNode::drawRect(const Vec2& origin, const Vec2& destination, const Color4F& color) {
    primitives_.push_back({Kind::Rect, origin, destination, lineWidth_ / 2, color});
}

void DrawNode::drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color) {
    primitives_.push_back({Kind::SolidRect, origin, destination, 0.0f, color});
}

void DrawNode::drawDot(const Vec2& position, float radius, const Color4F& color) {
    // A dot has one point, stored as both ends.
    primitives_.push_back({Kind::Dot, position, position, radius, color});
}

void DrawNode::appendDumpAttributes(std::string& line) const {
    line += " primitives=" + std::to_string(primitives_.size());
}

}  // namespace engine
