#pragma once

#include <string>

#include "engine/Geometry.h"
#include "engine/Label.h"
#include "render/Canvas.h"
#include "render/DrawState.h"
#include "render/DrawWatch.h"
#include "render/TextCache.h"

namespace engine {
class EditBox;
}

namespace render {

/// Draws text with the TrueType font, always inside the box the engine's metrics gave:
/// text that would be wider or taller is drawn at a smaller size, never spilled, and text
/// is drawn pixel for pixel as the font made it.
class TextPainter {
public:
    TextPainter(Canvas& canvas, TextCache& texts) : canvas_(canvas), texts_(texts) {}

    /// Each line in its own metric box: the line's advance width by the line height.
    void paintLabel(const engine::Label& label, const DrawState& state);
    /// The box's text (or its placeholder) on one line, left-aligned, over its background.
    void paintEditBoxText(const engine::EditBox& box, const DrawState& state);

    /// One line in `box` (node units), `lineHeight` units tall at most, shrunk to fit,
    /// centred vertically. Nothing is drawn (false) when it would end up under `minPixelHeight`.
    bool paintLine(const std::string& utf8, const engine::Rect& box, float lineHeight,
                   engine::TextHAlignment alignment, SDL_Color color, const DrawState& state,
                   float minPixelHeight = 0.0f);

    /// Told of every line drawn; null for none. Not owned.
    void setWatch(DrawWatch* watch) { watch_ = watch; }

private:
    /// The line at the largest point size up to `pixelHeight` whose picture fits max x max pixels.
    const TextImage* fittedImage(const std::string& utf8, float pixelHeight, float maxWidth, float maxHeight);
    DrawnText drawnText(const std::string& utf8, const TextImage& image, const engine::Rect& drawn, SDL_Color color,
                        const DrawState& state) const;

    Canvas& canvas_;
    TextCache& texts_;
    DrawWatch* watch_ = nullptr;
};

}  // namespace render
