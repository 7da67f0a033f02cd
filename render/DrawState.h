#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <SDL.h>

#include "engine/Geometry.h"

namespace render {

/// How one node is drawn: where its coordinates land in output pixels and the colour
/// and opacity it shows with (a disabled button's subtree is greyed).
struct DrawState {
    engine::AffineTransform toPixels;
    engine::Color3B color;
    std::uint8_t opacity = 255;

    SDL_Color tint() const { return {color.r, color.g, color.b, opacity}; }
    /// `c` under this node's colour and opacity.
    SDL_Color tint(engine::Color3B c, float alpha = 1.0f) const {
        const auto mix = [](std::uint8_t a, std::uint8_t b) { return static_cast<std::uint8_t>(a * b / 255); };
        const float a = std::clamp(alpha, 0.0f, 1.0f) * static_cast<float>(opacity);
        return {mix(c.r, color.r), mix(c.g, color.g), mix(c.b, color.b), static_cast<std::uint8_t>(std::lround(a))};
    }
    /// Output pixels per node unit along the node's own x and y axes.
    float pixelsPerUnitX() const { return std::hypot(toPixels.a, toPixels.b); }
    float pixelsPerUnitY() const { return std::hypot(toPixels.c, toPixels.d); }
};

}  // namespace render
