#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

struct TextLine;

/// Metrics of a bitmap font in the plain-text .fnt layout: what a label needs to size text.
/// A code point the font lacks advances by the missing-glyph advance (the space's, else
/// half the line height).
class BMFont {
public:
    struct Glyph {
        int x = 0, y = 0, width = 0, height = 0;
        int xOffset = 0, yOffset = 0, xAdvance = 0;
        int page = 0;
    };

    /// Null (and a log line naming the file) when the text has no "common" line with a positive lineHeight.
    static std::optional<BMFont> parse(std::string_view text, const std::string& fileName);
    /// Stand-in when no font file is available: lineHeight = size, every code point size / 2 wide.
    static BMFont fallback(float nominalSize);

    float getLineHeight() const { return lineHeight_; }
    float getBase() const { return base_; }
    bool isFallback() const { return fallback_; }
    const std::map<int, std::string>& getPages() const { return pages_; }
    const Glyph* findGlyph(char32_t codePoint) const;

    float advance(char32_t codePoint) const;
    float kerning(char32_t first, char32_t second) const;
    /// Sum of advances plus kerning between neighbours.
    float measure(std::u32string_view codePoints) const;

private:
    friend std::shared_ptr<const std::vector<TextLine>> sharedLayout(std::string_view, const BMFont&, float);

    float lineHeight_ = 0.0f;
    float base_ = 0.0f;
    float missingAdvance_ = 0.0f;
    bool fallback_ = false;
    std::map<int, std::string> pages_;
    std::unordered_map<char32_t, Glyph> glyphs_;
    std::map<std::pair<char32_t, char32_t>, int> kernings_;
    /// Lines of texts already laid out in these metrics, by text and wrap width; the
    /// metrics never change once read, so an entry never goes stale.
    mutable std::unordered_map<std::string, std::shared_ptr<const std::vector<TextLine>>> layouts_;
};

}  // namespace engine
