#pragma once

#include <cstdlib>
#include <string>
#include <vector>

#include <SDL.h>

#include "engine/Geometry.h"
#include "render/OffscreenCanvas.h"

namespace engine {
class Node;
}

namespace render {

/// One line of text as the player sees it.
struct TextReading {
    /// From this size (pixels of the font's em) a line is a large title.
    static constexpr int kLargePointSize = 24;

    std::string text;
    SDL_Rect ink{0, 0, 0, 0};    ///< output pixels around the glyphs
    SDL_Color color{255, 255, 255, 255};
    int pointSize = 0;
    int glyphPixels = 0;         ///< pixels the glyphs cover
    int shownPixels = 0;         ///< of those, the ones nothing was drawn over afterwards
    int clippedPixels = 0;       ///< of the ink box, those a clip hid
    /// The line's colour against what was drawn behind its glyphs: nine in ten of them
    /// stand out at least this much (1 to 21).
    double contrast = 0.0;
    /// The clip that cuts it is the edge of a scroll view whose content goes on past it, so
    /// scrolling brings the rest into view: the row a list shows in part at its end.
    bool scrolledOut = false;

    bool isLarge() const { return pointSize >= kLargePointSize; }
    /// What the line needs to be read: 3:1 for a large title, 4.5:1 for body text.
    double neededContrast() const { return isLarge() ? 3.0 : 4.5; }
    /// More than half of its glyphs are on top; the rest lies under a popup or veil.
    bool isSeen() const { return glyphPixels > 0 && 2 * shownPixels > glyphPixels; }
};

/// A button that takes a touch: shown, enabled, in an enabled menu.
struct ButtonReading {
    std::string name;  ///< its kind and tag, and the text of its first label
    SDL_Rect box{0, 0, 0, 0};  ///< output pixels, cut to the clips of its scroll views
    SDL_Rect wholeBox{0, 0, 0, 0};  ///< the same before the cut
    /// Output pixels of the picture it shows, drawn at the picture's own size from the
    /// box's lower left corner; empty for a button without one.
    SDL_Rect picture{0, 0, 0, 0};
    std::string pictureName;  ///< its frame or file name, when it is a sprite
    /// Its menu, only to tell buttons of one menu from those of another: of two menus the
    /// front one takes a touch, of two buttons in one menu either might.
    const engine::Node* menu = nullptr;

    /// The picture is larger or smaller than the box that takes the touch by more than a pixel.
    bool isPictureOffSize() const {
        return picture.w > 0 && (std::abs(picture.w - wholeBox.w) > 1 || std::abs(picture.h - wholeBox.h) > 1);
    }
};

/// A stand-in box drawn for a missing picture.
struct StandInReading {
    std::string name;
    SDL_Rect box{0, 0, 0, 0};
};

struct ScreenReading {
    std::vector<TextReading> texts;
    std::vector<ButtonReading> buttons;
    std::vector<StandInReading> standIns;
};

/// Draws a node tree off-screen and measures what a player reads in it: each line of
/// text against the pixels drawn behind it, the buttons' boxes and the stand-in boxes.
class ScreenReader {
public:
    ScreenReader(int width, int height);

    bool isValid() const { return canvas_.isValid(); }
    /// Draws the tree once; `viewSize` in window points, the image size when empty.
    ScreenReading read(const engine::Node* root, engine::Size viewSize = {});
    /// The picture of the last read, as a PNG.
    bool savePng(const std::string& path, std::string& error) const { return canvas_.savePng(path, error); }
    const OffscreenCanvas& canvas() const { return canvas_; }

private:
    OffscreenCanvas canvas_;
};

/// The contrast ratio of two colours, from 1 (the same) to 21 (black and white), by their
/// relative luminance in sRGB.
double contrastRatio(engine::Color3B a, engine::Color3B b);

}  // namespace render
