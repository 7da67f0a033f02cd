#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <SDL.h>
#include <SDL_ttf.h>

namespace render {

/// A line of white text on a transparent texture; tint it when drawing.
struct TextImage {
    SDL_Texture* texture = nullptr;
    int width = 0;   ///< pixels
    int height = 0;  ///< the font's full line height at the size asked for, or more for tall marks
    int pointSize = 0;
    SDL_Rect ink{0, 0, 0, 0};  ///< the pixels the glyphs cover, y down; empty for blank text
    std::vector<std::uint8_t> alpha;  ///< each pixel's coverage, row by row from the top
};

/// Text rendered with one TrueType font for one SDL renderer. A texture is kept while it
/// is drawn and forgotten after kKeepFrames frames without use.
class TextCache {
public:
    /// DejaVu Sans from Debian's fonts-dejavu-core: it covers Vietnamese.
    static constexpr const char* kDefaultFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr std::uint64_t kKeepFrames = 120;
    static constexpr int kMaxPixelHeight = 512;

    explicit TextCache(SDL_Renderer* renderer, std::string fontFile = kDefaultFontFile);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    /// False (logged once) when the font could not be opened: text is then not drawn.
    bool hasFont() const { return lineHeightPerPoint_ > 0.0f; }
    /// `utf8` on one line whose line height is about `pixelHeight`; null for empty text,
    /// without a font, or when the text cannot be rendered.
    const TextImage* find(const std::string& utf8, float pixelHeight);
    /// The point size whose line height is about `pixelHeight` (at least 1).
    int pointSizeFor(float pixelHeight) const;
    const TextImage* findAtPointSize(const std::string& utf8, int pointSize);
    /// Ends a frame: textures unused for kKeepFrames frames go.
    void endFrame();

private:
    struct Entry {
        TextImage image;
        std::uint64_t lastUsed = 0;
    };

    TTF_Font* fontOfSize(int pointSize);
    TextImage renderText(const std::string& utf8, int pointSize);

    SDL_Renderer* renderer_;
    std::string fontFile_;
    bool ttfStarted_ = false;
    float lineHeightPerPoint_ = 0.0f;
    std::map<int, TTF_Font*> fonts_;  // by point size
    std::map<std::pair<int, std::string>, Entry> texts_;  // by point size and text
    std::uint64_t frame_ = 0;
};

}  // namespace render
