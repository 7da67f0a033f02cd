#include "render/TextPainter.h"

#include <algorithm>

#include "engine/EditBox.h"
#include "engine/Utf8.h"

namespace render {
namespace {

constexpr UvQuad kWholeTexture{{{0, 1}, {1, 1}, {1, 0}, {0, 0}}};
/// Space left and right of an edit box's text, in the box's units.
constexpr float kEditBoxMargin = 4.0f;
/// Line height of an edit box's text per point of its font size.
constexpr float kLineHeightPerPoint = 1.2f;

float alignedX(const engine::Rect& box, float width, engine::TextHAlignment alignment) {
    switch (alignment) {
        case engine::TextHAlignment::Left: return box.getMinX();
        case engine::TextHAlignment::Center: return box.getMinX() + (box.size.width - width) / 2;
        case engine::TextHAlignment::Right: return box.getMaxX() - width;
    }
    return box.getMinX();
}

}  // namespace

bool TextPainter::paintLine(const std::string& utf8, const engine::Rect& box, float lineHeight,
                            engine::TextHAlignment alignment, SDL_Color color, const DrawState& state,
                            float minPixelHeight) {
    if (box.size.width <= 0 || box.size.height <= 0 || lineHeight <= 0) return false;
    const float unitsToPixels = state.pixelsPerUnitY();
    if (unitsToPixels <= 0) return false;
    const TextImage* image = texts_.find(utf8, std::min(lineHeight, box.size.height) * unitsToPixels);
    if (!image) return false;
    const float naturalWidth = static_cast<float>(image->width) / unitsToPixels;
    const float naturalHeight = static_cast<float>(image->height) / unitsToPixels;
    const float fit = std::min({1.0f, box.size.width / naturalWidth, box.size.height / naturalHeight});
    const float width = naturalWidth * fit;
    const float height = naturalHeight * fit;
    if (height * unitsToPixels < minPixelHeight) return false;
    const engine::Rect drawn(alignedX(box, width, alignment), box.getMinY() + (box.size.height - height) / 2, width,
                             height);
    canvas_.drawTexture(image->texture, quadOf(state.toPixels, drawn), kWholeTexture, color);
    return true;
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
