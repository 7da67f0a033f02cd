#pragma once

#include <span>

#include <SDL.h>

namespace render {

/// Fills convex polygons straight onto a 32-bit surface. SDL's software renderer spends
/// microseconds of set-up on every triangle and fills small boxes slowly; a city screen
/// has hundreds of them each frame, so off-screen drawing fills them here instead.
class SurfaceRaster {
public:
    /// Most corners a polygon may have (a dot has 24).
    static constexpr std::size_t kMaxCorners = 32;

    /// The surface must be 32 bits a pixel and outlive this object.
    explicit SurfaceRaster(SDL_Surface* surface) : surface_(surface) {}

    /// Fills the pixels whose centres lie inside the polygon (corners in order, pixel
    /// coordinates) and inside `clip`, blending by the colour's alpha. Polygons of more
    /// than kMaxCorners corners are not drawn.
    void fillConvex(std::span<const SDL_FPoint> corners, SDL_Color color, const SDL_Rect& clip);
    /// The same for whole pixels of an upright rectangle.
    void fillRect(const SDL_Rect& rect, SDL_Color color, const SDL_Rect& clip);

private:
    void fillSpan(int y, int from, int to, SDL_Color color);

    SDL_Surface* surface_;
};

}  // namespace render
