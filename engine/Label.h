#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/BMFont.h"
#include "engine/Node.h"
#include "engine/TextLayout.h"

namespace engine {

enum class TextHAlignment { Left, Center, Right };

/// A text node. Its content size comes from the font's metrics: the widest line's
/// advances plus kerning, by line height x number of lines (no text: 0 x 0). Text is
/// UTF-8. Anchored at its centre.
class Label : public Node {
public:
    /// A bitmap-font label; a missing font file falls back to fixed metrics (see BMFontCache).
    /// maxLineWidth 0 means no wrapping.
    static Label* createWithBMFont(const std::string& fntFile, const std::string& text,
                                   TextHAlignment alignment = TextHAlignment::Left, float maxLineWidth = 0);
    /// A label in a platform font: sized by the fallback metrics at that font size.
    static Label* createWithSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                                       TextHAlignment alignment = TextHAlignment::Left);
    bool init() override;

    // --- text
    void setString(const std::string& text);
    const std::string& getString() const { return text_; }

    // --- font
    void setBMFontFilePath(const std::string& fntFile);
    /// "" for a system-font label.
    const std::string& getBMFontFilePath() const { return fntFile_; }
    const std::string& getSystemFontName() const { return systemFontName_; }
    float getSystemFontSize() const { return systemFontSize_; }
    void setSystemFontSize(float fontSize);
    float getLineHeight() const;

    // --- layout
    void setAlignment(TextHAlignment alignment) { alignment_ = alignment; }
    TextHAlignment getHorizontalAlignment() const { return alignment_; }
    void setMaxLineWidth(float maxLineWidth);
    float getMaxLineWidth() const { return maxLineWidth_; }
    int getStringNumLines() const { return static_cast<int>(lines_->size()); }
    const std::vector<TextLine>& getLines() const { return *lines_; }
    /// Left edge of line `index` inside the content box, after alignment.
    float getLineOffsetX(std::size_t index) const;

    // --- scene dump
    std::string getDescription() const override { return "Label"; }
    void appendDumpAttributes(std::string& line) const override;

    Label() = default;

private:
    static std::shared_ptr<const std::vector<TextLine>> noLines();
    const BMFont& font() const;
    void relayout();

    std::string text_;
    std::string fntFile_;
    std::string systemFontName_;
    float systemFontSize_ = 0.0f;
    BMFont systemMetrics_ = BMFont::fallback(0.0f);
    TextHAlignment alignment_ = TextHAlignment::Left;
    float maxLineWidth_ = 0.0f;
    /// Shared with every label of the same font, text and width; never null.
    std::shared_ptr<const std::vector<TextLine>> lines_ = noLines();
};

}  // namespace engine
