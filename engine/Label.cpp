/*
 * Keeps a label's lines and content size in step with its text, font and width. Changes to these
 * go through relayout, which takes the metrics from font(), the lines from sharedLayout and the
 * size from both. A non-empty fntFile_ selects the bitmap font, otherwise the system metrics
 * apply. Alignment is applied only when getLineOffsetX is asked, so changing it needs no new
 * layout.
 */
#include "engine/Label.h"

#include <algorithm>

#include "engine/BMFontCache.h"
#include "engine/SceneDump.h"

namespace engine {

Label* Label::createWithBMFont(const std::string& fntFile, const std::string& text, TextHAlignment alignment,
                               float maxLineWidth) {
    Label* label = createAutoreleased<Label>();
    // Font and width are set before setString, so the single layout already uses them.
    label->fntFile_ = fntFile;
    label->alignment_ = alignment;
    label->maxLineWidth_ = std::max(0.0f, maxLineWidth);
    label->setString(text);
    return label;
}

Label* Label::createWithSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                                   TextHAlignment alignment) {
    Label* label = createAutoreleased<Label>();
    label->systemFontName_ = fontName;
    label->alignment_ = alignment;
    // Set while the text is still empty, so the real text is laid out only once, by setString.
    label->setSystemFontSize(fontSize);
    label->setString(text);
    return label;
}

bool Label::init() {
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

void Label::setString(const std::string& text) {
    text_ = text;
    relayout();
}

void Label::setBMFontFilePath(const std::string& fntFile) {
    fntFile_ = fntFile;
    relayout();
}

void Label::setSystemFontSize(float fontSize) {
    systemFontSize_ = std::max(0.0f, fontSize);
    // Refreshed even under a bitmap font, so that clearing the font path later finds metrics of
    // the current size.
    systemMetrics_ = BMFont::fallback(systemFontSize_);
    if (!fntFile_.empty()) return;
    relayout();
}

float Label::getLineHeight() const { return font().getLineHeight(); }

void Label::setMaxLineWidth(float maxLineWidth) {
    maxLineWidth_ = std::max(0.0f, maxLineWidth);
    relayout();
}

float Label::getLineOffsetX(std::size_t index) const {
    if (index >= lines_->size()) return 0.0f;
    // The spare room is measured against the content width, which relayout sets to the widest
    // line. With a width of 100 and a line of 60 it is 40, giving offsets of 0, 20 and 40 for
    // left, centre and right.
    const float spare = getContentSize().width - (*lines_)[index].width;
    switch (alignment_) {
        case TextHAlignment::Left: return 0.0f;
        case TextHAlignment::Center: return spare / 2;
        case TextHAlignment::Right: return spare;
    }
    return 0.0f;
}

std::shared_ptr<const std::vector<TextLine>> Label::noLines() {
    static const auto none = std::make_shared<const std::vector<TextLine>>();
    return none;
}

const BMFont& Label::font() const {
    return fntFile_.empty() ? systemMetrics_ : BMFontCache::getInstance()->get(fntFile_);
}

void Label::relayout() {
    const BMFont& metrics = font();
    lines_ = sharedLayout(text_, metrics, maxLineWidth_);
    // Three lines with a widest of 90 and a line height of 20 give 90 x 60.
    float width = 0.0f;
    for (const TextLine& line : *lines_) width = std::max(width, line.width);
    setContentSize(Size(width, metrics.getLineHeight() * static_cast<float>(lines_->size())));
}

void Label::appendDumpAttributes(std::string& line) const { appendDumpText(line, "text", text_); }

}  // namespace engine
