/*
 * Decodes an image file through SDL_image into a flat, row-by-row vector of RGBA colours, so a
 * test can look up pixels or count colours after both SDL surfaces are freed.
 */
#pragma once

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/Geometry.h"

namespace testsupport {

/// A PNG read back: its size and the colour of every pixel.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<engine::Color4B> pixels;

    static std::optional<Picture> load(const std::string& path) {
        SDL_Surface* loaded = IMG_Load(path.c_str());
        if (!loaded) return std::nullopt;
        // Brings any source format to bytes in the order r, g, b, a, which the 4 * x indexing
        // below relies on.
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        if (!rgba) return std::nullopt;
        Picture picture{rgba->w, rgba->h, {}};
        for (int y = 0; y < rgba->h; ++y) {
            // Rows can be padded, so a row starts at y * pitch bytes rather than y * w * 4.
            const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
            for (int x = 0; x < rgba->w; ++x)
                picture.pixels.push_back({row[4 * x], row[4 * x + 1], row[4 * x + 2], row[4 * x + 3]});
        }
        SDL_FreeSurface(rgba);
        return picture;
    }
    /// Row 0 at the top.
    engine::Color4B at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
    std::size_t colourCount() const {
        std::set<std::uint32_t> seen;
        // Alpha counts too: {1, 2, 3, 4} packs to 0x01020304 and differs from {1, 2, 3, 5}. The
        // cast keeps a red of 128 or more from shifting into a sign bit.
        for (const engine::Color4B& c : pixels)
            seen.insert(static_cast<std::uint32_t>(c.r) << 24 | c.g << 16 | c.b << 8 | c.a);
        return seen.size();
    }
};

}  // namespace testsupport
