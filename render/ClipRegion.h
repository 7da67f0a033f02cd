#pragma once

#include <vector>

#include <SDL.h>

namespace render {

/// Where drawing may land: a union of disjoint pixel rectangles. A clipping node narrows
/// it to its stencil's box, or, inverted, cuts that box out of it.
class ClipRegion {
public:
    ClipRegion() = default;
    /// The whole output.
    static ClipRegion whole(int width, int height);

    void intersect(const SDL_Rect& box);
    void subtract(const SDL_Rect& box);
    bool isEmpty() const { return rects_.empty(); }
    const std::vector<SDL_Rect>& rects() const { return rects_; }

private:
    std::vector<SDL_Rect> rects_;
};

}  // namespace render
