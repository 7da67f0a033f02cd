#pragma once

#include "render/Canvas.h"
#include "render/DrawState.h"

namespace engine {
class DrawNode;
}

namespace render {

/// Draws what a DrawNode recorded: segments, lines, rectangles and dots, in its own coordinates.
class ShapePainter {
public:
    explicit ShapePainter(Canvas& canvas) : canvas_(canvas) {}

    void paint(const engine::DrawNode& node, const DrawState& state);

private:
    /// A stroke `thickness` node units wide, never thinner than one pixel.
    void stroke(engine::Vec2 from, engine::Vec2 to, float thickness, SDL_Color color, const DrawState& state);
    void dot(engine::Vec2 centre, float radius, SDL_Color color, const DrawState& state);

    Canvas& canvas_;
};

}  // namespace render
