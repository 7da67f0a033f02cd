/*
 * Hashes a name into a hue, saturation and brightness within limited ranges, then converts these
 * to RGB; the outline colour is half of each channel of the fill.
 */
#include "render/PlaceholderColor.h"

#include <cmath>
#include <cstdint>

namespace render {
namespace {

/// 32-bit FNV-1a: stable across runs and platforms, unlike std::hash.
std::uint32_t fnv1a(std::string_view text) {
    std::uint32_t hash = 2166136261u;
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return hash;
}

std::uint8_t channel(float value) { return static_cast<std::uint8_t>(std::lround(value * 255.0f)); }

/// Hue in degrees, saturation and value in [0, 1].
engine::Color3B fromHsv(float hue, float saturation, float value) {
    // Hue 90, saturation 0.5 and value 0.8 give chroma 0.4, sector 1.5 and x 0.2, so case 1
    // applies; adding m = 0.4 yields (0.6, 0.8, 0.4), or (153, 204, 102).
    const float chroma = value * saturation;
    const float sector = hue / 60.0f;
    const float x = chroma * (1.0f - std::fabs(std::fmod(sector, 2.0f) - 1.0f));
    float r = 0, g = 0, b = 0;
    switch (static_cast<int>(sector) % 6) {
        case 0: r = chroma; g = x; break;
        case 1: r = x; g = chroma; break;
        case 2: g = chroma; b = x; break;
        case 3: g = x; b = chroma; break;
        case 4: r = x; b = chroma; break;
        default: r = chroma; b = x; break;
    }
    const float m = value - chroma;
    return {channel(r + m), channel(g + m), channel(b + m)};
}

}  // namespace

engine::Color3B placeholderColor(std::string_view name) {
    const std::uint32_t hash = fnv1a(name);
    const float hue = static_cast<float>(hash % 360u);
    // Separate shifts take the three parts from different places in the hash. Saturation runs from
    // 0.40 to 0.69 and value from 0.55 to 0.84, so no fill is grey, black or fully bright.
    const float saturation = 0.40f + static_cast<float>((hash >> 9) % 30u) / 100.0f;
    const float value = 0.55f + static_cast<float>((hash >> 17) % 30u) / 100.0f;
    return fromHsv(hue, saturation, value);
}

engine::Color3B placeholderOutline(engine::Color3B fill) {
    return {static_cast<std::uint8_t>(fill.r / 2), static_cast<std::uint8_t>(fill.g / 2),
            static_cast<std::uint8_t>(fill.b / 2)};
}

}  // namespace render
