/*
 * Fills shapes by writing pixels row by row into the surface's memory. Both public fills first cut
 * the shape to the clip and the surface, then hand horizontal runs to one span routine that copies
 * or blends the colour. That routine checks no bounds itself, so the cutting must come first.
 */
#include "render/SurfaceRaster.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace render {
namespace {

Uint8 channelOf(Uint32 pixel, Uint32 mask, Uint8 shift) { return static_cast<Uint8>((pixel & mask) >> shift); }

/// SDL's blend mode: colour over what is there by its alpha; alpha added the same way.
Uint8 over(Uint8 source, Uint8 destination, Uint8 alpha) {
    // Adding 127 rounds the division to the nearest value: 200 over 100 at alpha 64 gives 32027 /
    // 255, which is 125.
    return static_cast<Uint8>((source * alpha + destination * (255 - alpha) + 127) / 255);
}

}  // namespace

void SurfaceRaster::fillSpan(int y, int from, int to, SDL_Color color) {
    // The pitch counts bytes, so the row is found before the cast to 32-bit pixels. The run covers
    // `from` up to but not including `to`.
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface_->pixels) + y * surface_->pitch);
    const SDL_PixelFormat* f = surface_->format;
    if (color.a == 255) {
        std::fill(row + from, row + to, SDL_MapRGBA(f, color.r, color.g, color.b, 255));
        return;
    }
    for (int x = from; x < to; ++x) {
        const Uint32 old = row[x];
        const Uint8 r = over(color.r, channelOf(old, f->Rmask, f->Rshift), color.a);
        const Uint8 g = over(color.g, channelOf(old, f->Gmask, f->Gshift), color.a);
        const Uint8 b = over(color.b, channelOf(old, f->Bmask, f->Bshift), color.a);
        // A surface without an alpha channel counts as opaque.
        const Uint8 oldAlpha = f->Amask ? channelOf(old, f->Amask, f->Ashift) : 255;
        // Alpha 128 over 128 gives 128 + 64 = 192; over an opaque pixel the sum is exactly 255, so
        // the byte cannot overflow.
        const Uint8 a = static_cast<Uint8>(color.a + (oldAlpha * (255 - color.a) + 127) / 255);
        row[x] = (static_cast<Uint32>(r) << f->Rshift) | (static_cast<Uint32>(g) << f->Gshift) |
                 (static_cast<Uint32>(b) << f->Bshift) | (f->Amask ? static_cast<Uint32>(a) << f->Ashift : 0);
    }
}

void SurfaceRaster::fillRect(const SDL_Rect& rect, SDL_Color color, const SDL_Rect& clip) {
    const SDL_Rect bounds{0, 0, surface_->w, surface_->h};
    SDL_Rect inClip;
    SDL_Rect part;
    if (color.a == 0 || !SDL_IntersectRect(&rect, &clip, &inClip) || !SDL_IntersectRect(&inClip, &bounds, &part)) return;
    for (int y = part.y; y < part.y + part.h; ++y) fillSpan(y, part.x, part.x + part.w, color);
}

void SurfaceRaster::fillConvex(std::span<const SDL_FPoint> corners, SDL_Color color, const SDL_Rect& clip) {
    if (corners.size() < 3 || corners.size() > kMaxCorners || color.a == 0) return;
    struct Edge {
        float topY, bottomY, x, slope;  // x where the edge is at topY; slope: x per unit of y
    };
    std::array<Edge, kMaxCorners> edges;
    std::size_t edgeCount = 0;
    float minY = corners[0].y;
    float maxY = corners[0].y;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const SDL_FPoint& a = corners[i];
        const SDL_FPoint& b = corners[(i + 1) % corners.size()];
        minY = std::min(minY, a.y);
        maxY = std::max(maxY, a.y);
        // A level edge would divide by zero in the slope, and its neighbours already supply the
        // crossings at its ends.
        if (a.y == b.y) continue;
        const SDL_FPoint& upper = a.y < b.y ? a : b;
        const SDL_FPoint& lower = a.y < b.y ? b : a;
        edges[edgeCount++] = {upper.y, lower.y, upper.x, (lower.x - upper.x) / (lower.y - upper.y)};
    }
    // The first row is the one whose centre is at or below the top: 2.3 gives row 2 (centre 2.5),
    // 2.6 gives row 3. The bottom uses the same rounding as an exclusive end, so polygons sharing
    // an edge neither overlap nor leave a gap.
    const int top = std::max({clip.y, 0, static_cast<int>(std::ceil(minY - 0.5f))});
    const int bottom = std::min({clip.y + clip.h, surface_->h, static_cast<int>(std::ceil(maxY - 0.5f))});
    const int left = std::max(clip.x, 0);
    const int right = std::min(clip.x + clip.w, surface_->w);
    for (int y = top; y < bottom; ++y) {
        // Where the row of pixel centres crosses the outline: one interval, the polygon being convex.
        const float centreY = static_cast<float>(y) + 0.5f;
        float from = INFINITY;
        float to = -INFINITY;
        for (std::size_t i = 0; i < edgeCount; ++i) {
            const Edge& e = edges[i];
            // The top end counts and the bottom end does not, so a corner joining an upper and a
            // lower edge is taken once.
            if (centreY < e.topY || centreY >= e.bottomY) continue;
            const float x = e.x + (centreY - e.topY) * e.slope;
            from = std::min(from, x);
            to = std::max(to, x);
        }
        // Without a crossing the bounds are still infinite and inverted, and must not reach the
        // integer casts below.
        if (!(from < to)) continue;
        // Crossings at 1.2 and 4.5 fill pixels 1 to 3; pixel 4 has its centre on the right bound
        // and is left out.
        const int first = std::max(left, static_cast<int>(std::ceil(from - 0.5f)));
        const int last = std::min(right, static_cast<int>(std::ceil(to - 0.5f)));
        if (first < last) fillSpan(y, first, last, color);
    }
}

}  // namespace render
