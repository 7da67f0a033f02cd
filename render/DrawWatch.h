#pragma once

#include <string>
#include <vector>

#include <SDL.h>

namespace render {

/// One line of text as it is about to be drawn.
struct DrawnText {
    std::string text;
    SDL_Rect ink{0, 0, 0, 0};  ///< output pixels around the glyphs
    SDL_Color color{255, 255, 255, 255};
    int pointSize = 0;         ///< the font size the line was drawn at, in pixels
    int clippedPixels = 0;     ///< of the ink box on the output, those the clip region hides
    std::vector<SDL_Point> glyphs;  ///< output pixels the glyphs cover at least half, clipped or not
};

/// Told what a frame draws that a reader of the screen cares about, while it is drawn, so
/// the pixels just before and after a line of text can be looked at. Drawing is the same
/// with or without a watch.
class DrawWatch {
public:
    virtual ~DrawWatch() = default;
    virtual void beforeText(const DrawnText& line) = 0;
    virtual void afterText() = 0;
    /// A stand-in box drawn where the picture `name` is missing, or a tile layer's cells drawn
    /// flat for want of it; `box` in output pixels.
    virtual void standIn(const std::string& name, const SDL_Rect& box) = 0;
    /// Around a particle system's drawing: rain and sparks pass in front of what they fall
    /// over, which stays readable between them.
    virtual void beforeParticles() = 0;
    virtual void afterParticles() = 0;
};

}  // namespace render
