#include "render/Canvas.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <vector>

namespace {

/// One 200 x 200 picture drawn through a canvas, either by SDL's software renderer alone
/// (as in a window) or with plain shapes filled straight onto the surface (off-screen).
class Picture {
public:
    explicit Picture(bool fillOnSurface)
        : surface_(SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_RGBA32)),
          renderer_(SDL_CreateSoftwareRenderer(surface_)),
          canvas_(renderer_, fillOnSurface ? surface_ : nullptr) {}
    ~Picture() {
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    render::Canvas& canvas() { return canvas_; }
    void finish() { SDL_RenderPresent(renderer_); }
    Uint32 at(int x, int y) const {
        return static_cast<const Uint32*>(surface_->pixels)[y * surface_->pitch / 4 + x];
    }

    static constexpr int kSide = 200;

private:
    SDL_Surface* surface_;
    SDL_Renderer* renderer_;
    render::Canvas canvas_;
};

/// Whether two pixels differ by more than blending's rounding.
bool differs(Uint32 a, Uint32 b) {
    for (int shift = 0; shift < 32; shift += 8) {
        const int ca = static_cast<int>((a >> shift) & 0xffu);
        const int cb = static_cast<int>((b >> shift) & 0xffu);
        if (std::abs(ca - cb) > 2) return true;
    }
    return false;
}

void drawShapes(render::Canvas& canvas) {
    canvas.clear({0, 0, 0, 255});
    canvas.fillQuad({{{10, 60}, {90, 60}, {90, 10}, {10, 10}}}, {200, 40, 40, 255});
    canvas.fillQuad({{{20, 50}, {70, 50}, {70, 20}, {20, 20}}}, {40, 200, 40, 128});  // over the first, half seen
    // A square turned 30 degrees about (140, 50).
    render::Quad turned;
    for (int i = 0; i < 4; ++i) {
        const double angle = std::numbers::pi / 6 + i * std::numbers::pi / 2;
        turned.corners[i] = {140 + 35 * static_cast<float>(std::cos(angle)), 50 + 35 * static_cast<float>(std::sin(angle))};
    }
    canvas.fillQuad(turned, {40, 40, 200, 255});
    canvas.drawLine({10, 120}, {190, 180}, 3, {220, 220, 0, 255});
    std::vector<SDL_FPoint> dot;
    for (int i = 0; i < 24; ++i) {
        const double angle = 2 * std::numbers::pi * i / 24;
        dot.push_back({50 + 20 * static_cast<float>(std::cos(angle)), 150 + 20 * static_cast<float>(std::sin(angle))});
    }
    render::ClipRegion clip = canvas.clip();
    clip.intersect({0, 0, 60, 200});  // only the dot's left part
    canvas.setClip(clip);
    canvas.fillConvex(dot, {0, 200, 200, 255});
}

TEST(Canvas, TheWindowsRendererAndTheOffscreenSurfaceFillTheSameShapes) {
    Picture window(false);
    Picture offscreen(true);
    drawShapes(window.canvas());
    drawShapes(offscreen.canvas());
    window.finish();
    offscreen.finish();
    int lit = 0;
    int differing = 0;
    for (int y = 0; y < Picture::kSide; ++y) {
        for (int x = 0; x < Picture::kSide; ++x) {
            lit += (offscreen.at(x, y) & 0x00ffffffu) != 0 ? 1 : 0;
            differing += differs(window.at(x, y), offscreen.at(x, y)) ? 1 : 0;
        }
    }
    // The two fill rules may part at an edge pixel here and there, never over a shape.
    EXPECT_GT(lit, 7000);
    EXPECT_LT(differing, lit / 20);
    EXPECT_EQ(window.at(15, 15), offscreen.at(15, 15));
    EXPECT_FALSE(differs(window.at(40, 40), offscreen.at(40, 40)));  // the blended square
    EXPECT_EQ(offscreen.at(65, 150), 0xff000000u);      // clipped off the dot
    EXPECT_EQ(window.at(65, 150), 0xff000000u);
}

}  // namespace
