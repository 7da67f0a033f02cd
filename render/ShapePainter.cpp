/*
 * Turns recorded shapes and particle positions into canvas calls. Points go from node coordinates
 * to output pixels through the state's matrix, and colours go through its tint. Lines, segments
 * and rectangle outlines share one stroke routine, while solid rectangles and particles become
 * quads and dots become polygons. Primitives are drawn in recorded order, so later ones cover
 * earlier ones.
 */
#include "render/ShapePainter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/DrawNode.h"
#include "engine/ParticleSystem.h"

namespace render {
namespace {

constexpr int kDotSides = 24;

SDL_Color colorOf(const engine::Color4F& c, const DrawState& state) {
    const auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return state.tint(engine::Color3B{byte(c.r), byte(c.g), byte(c.b)}, c.a);
}

}  // namespace

void ShapePainter::stroke(engine::Vec2 from, engine::Vec2 to, float thickness, SDL_Color color,
                          const DrawState& state) {
    // The root of the determinant is the geometric mean of the two axis scales, so a 2 by 8
    // stretch widens strokes by 4. The absolute value is needed because a mirrored node has a
    // negative determinant.
    const float scale = std::sqrt(std::fabs(state.toPixels.a * state.toPixels.d - state.toPixels.b * state.toPixels.c));
    canvas_.drawLine(pixelOf(state.toPixels, from), pixelOf(state.toPixels, to), std::max(1.0f, thickness * scale),
                     color);
}

void ShapePainter::dot(engine::Vec2 centre, float radius, SDL_Color color, const DrawState& state) {
    std::array<SDL_FPoint, kDotSides> corners;
    for (int i = 0; i < kDotSides; ++i) {
        const double angle = 2.0 * std::numbers::pi * i / kDotSides;
        // Corners are transformed one by one, so a dot under an uneven scale comes out as an
        // ellipse.
        corners[i] = pixelOf(state.toPixels, {centre.x + radius * static_cast<float>(std::cos(angle)),
                                              centre.y + radius * static_cast<float>(std::sin(angle))});
    }
    canvas_.fillConvex(corners, color);
}

void ShapePainter::paint(const engine::DrawNode& node, const DrawState& state) {
    using Kind = engine::DrawNode::Kind;
    for (const engine::DrawNode::Primitive& p : node.getPrimitives()) {
        const SDL_Color color = colorOf(p.color, state);
        switch (p.kind) {
            case Kind::Segment:
                // The radius is half the stroke's width.
                stroke(p.from, p.to, 2 * p.radius, color, state);
                break;
            case Kind::Line:
                stroke(p.from, p.to, node.getLineWidth(), color, state);
                break;
            case Kind::Rect: {
                const engine::Vec2 corners[4] = {p.from, {p.to.x, p.from.y}, p.to, {p.from.x, p.to.y}};
                for (int i = 0; i < 4; ++i) stroke(corners[i], corners[(i + 1) % 4], node.getLineWidth(), color, state);
                break;
            }
            case Kind::SolidRect:
                // The two points may be any opposite corners: (5, 1) and (2, 3) give origin (2, 1)
                // and size 3 by 2.
                canvas_.fillQuad(quadOf(state.toPixels, engine::Rect(std::min(p.from.x, p.to.x),
                                                                     std::min(p.from.y, p.to.y),
                                                                     std::fabs(p.to.x - p.from.x),
                                                                     std::fabs(p.to.y - p.from.y))),
                                 color);
                break;
            case Kind::Dot:
                dot(p.from, p.radius, color, state);
                break;
        }
    }
}

void ShapePainter::paint(const engine::ParticleSystem& particles, const DrawState& state) {
    const float size = particles.getStartSize();
    if (size <= 0) return;
    const engine::Color4B c = particles.getStartColor();
    const SDL_Color color = state.tint(engine::Color3B{c.r, c.g, c.b}, c.a / 255.0f);
    // A position is the middle of its square.
    for (const engine::Vec2& at : particles.getParticlePositions())
        canvas_.fillQuad(quadOf(state.toPixels, engine::Rect(at.x - size / 2, at.y - size / 2, size, size)), color);
}

}  // namespace render
