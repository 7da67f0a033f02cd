#pragma once

#include <vector>

#include "engine/Geometry.h"
#include "engine/Node.h"

namespace engine {

/// Records drawing primitives in its own coordinates; nothing is rasterised, so tests and
/// the scene dump read back what was drawn.
class DrawNode : public Node {
public:
    enum class Kind { Segment, Line, Rect, SolidRect, Dot };
    struct Primitive {
        Kind kind = Kind::Line;
        Vec2 from;         ///< start, lower-left corner or centre
        Vec2 to;           ///< end or opposite corner; unused for a dot
        float radius = 0;  ///< half the thickness of a segment, radius of a dot
        Color4F color;
    };

    static DrawNode* create();

    // --- drawing
    void drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color);
    /// Thickness is the node's line width.
    void drawLine(const Vec2& from, const Vec2& to, const Color4F& color);
    void drawRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
    void drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
    void drawDot(const Vec2& position, float radius, const Color4F& color);
    void clear() { primitives_.clear(); }

    float getLineWidth() const { return lineWidth_; }
    void setLineWidth(float width) { lineWidth_ = width; }

    // --- what was drawn
    const std::vector<Primitive>& getPrimitives() const { return primitives_; }
    std::size_t getPrimitiveCount() const { return primitives_.size(); }

    // --- scene dump
    std::string getDescription() const override { return "DrawNode"; }
    void appendDumpAttributes(std::string& line) const override;

    DrawNode() = default;

private:
    std::vector<Primitive> primitives_;
    float lineWidth_ = 1.0f;
};

}  // namespace engine
