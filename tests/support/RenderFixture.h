#pragma once

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <functional>
#include <string>

#include "engine/Geometry.h"
#include "engine/Node.h"
#include "render/OffscreenCanvas.h"
#include "support/VisualsTest.h"

namespace rendertest {

/// A running 800 x 480 scene drawn off-screen, with helpers to look at the pixels.
class RenderFixture : public testsupport::VisualsTest {
protected:
    static constexpr int kWidth = 800;
    static constexpr int kHeight = 480;

    void draw() { canvas_.render(scene()); }
    /// The pixel under a window point (y up from the lower left).
    engine::Color4B at(float x, float y) const {
        return canvas_.pixelAt(static_cast<int>(x), static_cast<int>(kHeight - y));
    }
    static bool isBlack(engine::Color4B c) { return c.r == 0 && c.g == 0 && c.b == 0; }
    static engine::Color4B opaque(engine::Color3B c) { return {c.r, c.g, c.b, 255}; }

    /// Pixels that are not black, counted inside and outside a window-point rectangle; a
    /// pixel is inside when its centre is.
    struct LitCount {
        int inside = 0;
        int outside = 0;
    };
    LitCount countLit(const engine::Rect& windowRect) const {
        LitCount count;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                if (isBlack(canvas_.pixelAt(x, y))) continue;
                const engine::Vec2 centre(x + 0.5f, kHeight - (y + 0.5f));
                (windowRect.containsPoint(centre) ? count.inside : count.outside)++;
            }
        }
        return count;
    }
    bool allBlack() const {
        const LitCount count = countLit(engine::Rect());
        return count.inside + count.outside == 0;
    }

    /// Writes a PNG of the given size into the scratch folder, coloured pixel by pixel.
    std::string writePng(const std::string& name, int width, int height,
                         const std::function<engine::Color4B(int x, int y)>& colorAt) const {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const engine::Color4B c = colorAt(x, y);
                const Uint32 value = SDL_MapRGBA(surface->format, c.r, c.g, c.b, c.a);
                SDL_memcpy(static_cast<Uint8*>(surface->pixels) + y * surface->pitch + x * 4, &value, 4);
            }
        }
        const std::string path = writeScratch(name, "");
        EXPECT_EQ(IMG_SavePNG(surface, path.c_str()), 0) << IMG_GetError();
        SDL_FreeSurface(surface);
        return path;
    }

    render::OffscreenCanvas canvas_{kWidth, kHeight};
};

}  // namespace rendertest
