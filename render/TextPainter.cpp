#include "render/TextPainter.h"

#include <algorithm>
#include <cmath>

#include "engine/EditBox.h"
#include "engine/Utf8.h"

namespace render {
namespace {

constexpr UvQuad kWholeTexture{{{0, 1}, {1, 1}, {1, 0}, {0, 0}}};
/// Space left and right of an edit box's text, in the box's units.
constexpr float kEditBoxMargin = 4.0f;
/// Line height of an edit box's text per point of its font size.
constexpr float kLineHeightPerPoint = 1.2f;
/// Smaller sizes tried for text too big for its box; each step aims at the fit at once.
constexpr int kMaxRefits = 4;
/// Coverage from which a pixel counts as part of a glyph for a watch.
constexpr std::uint8_t kGlyphCoverage = 128;

float alignedX(const engine::Rect& box, float width, engine::TextHAlignment alignment) {
    switch (alignment) {
        case engine::TextHAlignment::Left: return box.getMinX();
        case engine::TextHAlignment::Center: return box.getMinX() + (box.size.width - width) / 2;
        case engine::TextHAlignment::Right: return box.getMaxX() - width;
    }
    return box.getMinX();
}

}  // namespace

const TextImage* TextPainter::fittedImage(const std::string& utf8, float pixelHeight, float maxWidth, float maxHeight) {
    int pointSize = texts_.pointSizeFor(pixelHeight);
    const TextImage* image = texts_.findAtPointSize(utf8, pointSize);
    // Too big for the box: a smaller size of the font rather than the picture shrunk, since
    // shrinking drops whole rows and columns of thin strokes (a "+" keeps only its upright).
    for (int tries = 0; image && pointSize > 1 && tries < kMaxRefits; ++tries) {
        const float fit = std::min(maxWidth / static_cast<float>(image->width), maxHeight / static_cast<float>(image->height));
        if (fit >= 1.0f) break;
        pointSize = std::max(1, std::min(pointSize - 1, static_cast<int>(std::floor(static_cast<float>(pointSize) * fit))));
        image = texts_.findAtPointSize(utf8, pointSize);
    }
    return image;
}

bool TextPainter::paintLine(const std::string& utf8, const engine::Rect& box, float lineHeight,
                            engine::TextHAlignment alignment, SDL_Color color, const DrawState& state,
                            float minPixelHeight) {
    if (box.size.width <= 0 || box.size.height <= 0 || lineHeight <= 0) return false;
    const float pixelsX = state.pixelsPerUnitX();
    const float pixelsY = state.pixelsPerUnitY();
    if (pixelsX <= 0 || pixelsY <= 0) return false;
    const float boxWidth = box.size.width * pixelsX;
    const float boxHeight = box.size.height * pixelsY;
    const TextImage* image = fittedImage(utf8, std::min(lineHeight, box.size.height) * pixelsY, boxWidth, boxHeight);
    if (!image) return false;
    // Only text too big for the box at the font's smallest size is shrunk.
    const float fit = std::min({1.0f, boxWidth / static_cast<float>(image->width),
                                boxHeight / static_cast<float>(image->height)});
    const float width = static_cast<float>(image->width) * fit / pixelsX;
    const float height = static_cast<float>(image->height) * fit / pixelsY;
    if (height * pixelsY < minPixelHeight) return false;
    const engine::Rect drawn(alignedX(box, width, alignment), box.getMinY() + (box.size.height - height) / 2, width,
                             height);
    if (watch_) watch_->beforeText(drawnText(utf8, *image, drawn, color, state));
    canvas_.drawTexture(image->texture, quadOf(state.toPixels, drawn), kWholeTexture, color);
    if (watch_) watch_->afterText();
    return true;
}

DrawnText TextPainter::drawnText(const std::string& utf8, const TextImage& image, const engine::Rect& drawn,
                                 SDL_Color color, const DrawState& state) const {
    // The ink rectangle, from image pixels (y down) to node units (y up), then to output pixels.
    const float unitsX = drawn.size.width / static_cast<float>(image.width);
    const float unitsY = drawn.size.height / static_cast<float>(image.height);
    const engine::Rect inkUnits(drawn.getMinX() + static_cast<float>(image.ink.x) * unitsX,
                                drawn.getMaxY() - static_cast<float>(image.ink.y + image.ink.h) * unitsY,
                                static_cast<float>(image.ink.w) * unitsX, static_cast<float>(image.ink.h) * unitsY);
    const engine::Rect box = state.toPixels.applyToRect(inkUnits);
    const int left = static_cast<int>(std::floor(box.getMinX()));
    const int top = static_cast<int>(std::floor(box.getMinY()));
    const SDL_Rect ink{left, top, static_cast<int>(std::ceil(box.getMaxX())) - left,
                       static_cast<int>(std::ceil(box.getMaxY())) - top};
    // What lies beyond the output's edge is off the screen, not cut by a clip.
    const SDL_Point output = canvas_.outputSize();
    const SDL_Rect whole{0, 0, output.x, output.y};
    SDL_Rect onScreen{0, 0, 0, 0};
    SDL_IntersectRect(&ink, &whole, &onScreen);
    int shown = 0;
    for (const SDL_Rect& clip : canvas_.clip().rects()) {
        SDL_Rect inside;
        if (SDL_IntersectRect(&onScreen, &clip, &inside)) shown += inside.w * inside.h;
    }
    DrawnText line{utf8, ink, color, image.pointSize, onScreen.w * onScreen.h - shown, {}};
    for (int y = image.ink.y; y < image.ink.y + image.ink.h; ++y) {
        for (int x = image.ink.x; x < image.ink.x + image.ink.w; ++x) {
            if (image.alpha[static_cast<std::size_t>(y * image.width + x)] < kGlyphCoverage) continue;
            const engine::Vec2 centre(drawn.getMinX() + (static_cast<float>(x) + 0.5f) * unitsX,
                                      drawn.getMaxY() - (static_cast<float>(y) + 0.5f) * unitsY);
            const engine::Vec2 pixel = state.toPixels.apply(centre);
            line.glyphs.push_back({static_cast<int>(std::floor(pixel.x)), static_cast<int>(std::floor(pixel.y))});
        }
    }
    return line;
}

void TextPainter::paintLabel(const engine::Label& label, const DrawState& state) {
    const float lineHeight = label.getLineHeight();
    const float top = label.getContentSize().height;
    const std::vector<engine::TextLine>& lines = label.getLines();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const engine::Rect box(label.getLineOffsetX(i), top - lineHeight * static_cast<float>(i + 1),
                               lines[i].width, lineHeight);
        paintLine(engine::encodeUtf8(lines[i].codePoints), box, lineHeight, label.getHorizontalAlignment(),
                  state.tint(), state);
    }
}

void TextPainter::paintEditBoxText(const engine::EditBox& box, const DrawState& state) {
    const bool empty = box.getText().empty();
    const std::string text = empty ? box.getPlaceholder() : box.getDisplayedText();
    if (text.empty()) return;
    const engine::Size& size = box.getContentSize();
    const int fontSize = empty ? box.getPlaceholderFontSize() : box.getFontSize();
    const float lineHeight = fontSize > 0 ? fontSize * kLineHeightPerPoint : size.height * 0.7f;
    const engine::Rect inside(kEditBoxMargin, 0, size.width - 2 * kEditBoxMargin, size.height);
    const engine::Color3B color = empty ? box.getPlaceholderFontColor() : box.getFontColor();
    paintLine(text, inside, lineHeight, engine::TextHAlignment::Left, state.tint(color), state);
}

}  // namespace render
