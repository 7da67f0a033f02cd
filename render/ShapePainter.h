#pragma once

#include "render/Canvas.h"
#include "render/DrawState.h"

namespace engine {
class DrawNode;
class ParticleSystem;
}  // namespace engine

namespace render {

/// Draws what a DrawNode recorded (segments, lines, rectangles and dots) and the living
/// particles of a particle system (squares of its size and colour), in the node's own coordinates.
class ShapePainter {
public:
    explicit ShapePainter(Canvas& canvas) : canvas_(canvas) {}

    void paint(const engine::DrawNode& node, const DrawState& state);
    void paint(const engine::ParticleSystem& particles, const DrawState& state);

private:
    /// A stroke `thickness` node units wide, never thinner than one pixel.
    void stroke(engine::Vec2 from, engine::Vec2 to, float thickness, SDL_Color color, const DrawState& state);
    void dot(engine::Vec2 centre, float radius, SDL_Color color, const DrawState& state);

    Canvas& canvas_;
};

}  // namespace render
