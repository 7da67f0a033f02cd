/*
 * Keeps the drawable area as a list of rectangles that whole starts and intersect and subtract
 * rebuild. Both only ever shrink the area, and an empty list means that nothing may be drawn.
 */
#include "render/ClipRegion.h"

namespace render {
namespace {

bool hasArea(const SDL_Rect& r) { return r.w > 0 && r.h > 0; }

}  // namespace

ClipRegion ClipRegion::whole(int width, int height) {
    ClipRegion region;
    const SDL_Rect all{0, 0, width, height};
    // A zero or negative size gives an empty region, not a rectangle without area.
    if (hasArea(all)) region.rects_.push_back(all);
    return region;
}

void ClipRegion::intersect(const SDL_Rect& box) {
    std::vector<SDL_Rect> kept;
    for (const SDL_Rect& r : rects_) {
        SDL_Rect common;
        if (SDL_IntersectRect(&r, &box, &common) && hasArea(common)) kept.push_back(common);
    }
    rects_ = std::move(kept);
}

void ClipRegion::subtract(const SDL_Rect& box) {
    std::vector<SDL_Rect> kept;
    for (const SDL_Rect& r : rects_) {
        SDL_Rect cut;
        if (!SDL_IntersectRect(&r, &box, &cut) || !hasArea(cut)) {
            kept.push_back(r);
            continue;
        }
        // Up to four bands around the cut: full-width above and below, then left and right of it.
        const SDL_Rect bands[4] = {
            {r.x, r.y, r.w, cut.y - r.y},
            {r.x, cut.y + cut.h, r.w, r.y + r.h - (cut.y + cut.h)},
            {r.x, cut.y, cut.x - r.x, cut.h},
            {cut.x + cut.w, cut.y, r.x + r.w - (cut.x + cut.w), cut.h},
        };
        // Cutting {20, 30, 40, 50} from {0, 0, 100, 100} leaves {0, 0, 100, 30}, {0, 80, 100, 20},
        // {0, 30, 20, 50} and {60, 30, 40, 50}. A cut touching an edge yields a band without area,
        // dropped here.
        for (const SDL_Rect& band : bands)
            if (hasArea(band)) kept.push_back(band);
    }
    rects_ = std::move(kept);
}

}  // namespace render
