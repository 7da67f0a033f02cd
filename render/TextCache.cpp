/*
 * Renders lines of text to textures on first request and hands out the same image while it stays
 * in use. A wanted pixel height is turned into a point size by a ratio measured once from the
 * font, and size and text together form the cache key. Lookups stamp an entry with the current
 * frame, and ending a frame drops entries whose stamp is too old. Failed fonts and failed
 * renderings are remembered too, so they are not retried on each lookup.
 */
#include "render/TextCache.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"

namespace render {
namespace {

// The font height comes in whole pixels, so measuring at a large size keeps the rounding error per
// point small.
constexpr int kReferencePointSize = 64;

/// The coverage of every pixel of a rendered line, row by row from the top.
std::vector<std::uint8_t> alphaOf(SDL_Surface& surface) {
    // Starts at zero, so a surface that cannot be locked reads as blank and gets an empty ink box.
    std::vector<std::uint8_t> alpha(static_cast<std::size_t>(surface.w) * static_cast<std::size_t>(surface.h), 0);
    if (SDL_LockSurface(&surface) != 0) return alpha;
    const int bytes = surface.format->BytesPerPixel;
    for (int y = 0; y < surface.h; ++y) {
        const auto* row = static_cast<const Uint8*>(surface.pixels) + static_cast<std::ptrdiff_t>(y) * surface.pitch;
        for (int x = 0; x < surface.w; ++x) {
            Uint32 value = 0;
            SDL_memcpy(&value, row + static_cast<std::ptrdiff_t>(x) * bytes, static_cast<std::size_t>(bytes));
            Uint8 r = 0, g = 0, b = 0, a = 0;
            SDL_GetRGBA(value, surface.format, &r, &g, &b, &a);
            alpha[static_cast<std::size_t>(y * surface.w + x)] = a;
        }
    }
    SDL_UnlockSurface(&surface);
    return alpha;
}

/// The smallest rectangle holding every pixel that is not fully transparent.
SDL_Rect inkOf(const std::vector<std::uint8_t>& alpha, int width, int height) {
    // The bounds start inside out, so `right` stays negative only if no pixel has coverage. They
    // are inclusive, hence the + 1 below: columns 3 to 7 are 5 wide.
    int left = width, top = height, right = -1, bottom = -1;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (alpha[static_cast<std::size_t>(y * width + x)] == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0) return {0, 0, 0, 0};
    return {left, top, right - left + 1, bottom - top + 1};
}

}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, std::string fontFile)
    : renderer_(renderer), fontFile_(std::move(fontFile)) {
    ttfStarted_ = TTF_Init() == 0;
    if (!ttfStarted_) {
        engine::logTagged("render", "text cannot be drawn: %s", TTF_GetError());
        return;
    }
    TTF_Font* reference = fontOfSize(kReferencePointSize);
    if (!reference) {
        engine::logTagged("render", "font %s cannot be opened (%s); text is not drawn", fontFile_.c_str(),
                          TTF_GetError());
        return;
    }
    // Set last, because a positive ratio is what hasFont() tests; after either early return it
    // stays zero.
    lineHeightPerPoint_ = static_cast<float>(TTF_FontHeight(reference)) / kReferencePointSize;
}

// The renderer must still exist here, as the textures belong to it. Fonts are closed before
// TTF_Quit shuts the library down.
TextCache::~TextCache() {
    for (auto& [key, entry] : texts_)
        if (entry.image.texture) SDL_DestroyTexture(entry.image.texture);
    for (auto& [size, font] : fonts_)
        if (font) TTF_CloseFont(font);
    if (ttfStarted_) TTF_Quit();
}

TTF_Font* TextCache::fontOfSize(int pointSize) {
    auto found = fonts_.find(pointSize);
    // A null from a failed open is stored as well, so the file is tried once per size.
    if (found == fonts_.end()) found = fonts_.emplace(pointSize, TTF_OpenFont(fontFile_.c_str(), pointSize)).first;
    return found->second;
}

int TextCache::pointSizeFor(float pixelHeight) const {
    // Written as a negated comparison so that NaN is refused along with zero and negative heights.
    if (!hasFont() || !(pixelHeight > 0.0f)) return 1;
    const float clamped = std::min(pixelHeight, static_cast<float>(kMaxPixelHeight));
    // Rounds down so the line does not outgrow the request: at 1.25 pixels per point, 30 pixels
    // give 24 points. Tiny heights still get size 1.
    return std::max(1, static_cast<int>(std::floor(clamped / lineHeightPerPoint_)));
}

const TextImage* TextCache::find(const std::string& utf8, float pixelHeight) {
    if (!(pixelHeight > 0.0f)) return nullptr;
    return findAtPointSize(utf8, pointSizeFor(pixelHeight));
}

const TextImage* TextCache::findAtPointSize(const std::string& utf8, int pointSize) {
    if (utf8.empty() || !hasFont() || pointSize < 1) return nullptr;
    // Capped before the lookup, so all oversized requests for one text share one entry.
    pointSize = std::min(pointSize, pointSizeFor(static_cast<float>(kMaxPixelHeight)));
    auto found = texts_.find({pointSize, utf8});
    if (found == texts_.end()) found = texts_.emplace(std::pair(pointSize, utf8), Entry{renderText(utf8, pointSize)}).first;
    found->second.lastUsed = frame_;
    // Map entries do not move when others are added, so the pointer holds until endFrame() erases
    // this entry.
    return found->second.image.texture ? &found->second.image : nullptr;
}

TextImage TextCache::renderText(const std::string& utf8, int pointSize) {
    TTF_Font* font = fontOfSize(pointSize);
    if (!font) return {};
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, utf8.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surface) {
        engine::logDebug("render", "text cannot be rendered: %s", TTF_GetError());
        return {};
    }
    TextImage image{SDL_CreateTextureFromSurface(renderer_, surface), surface->w, surface->h, pointSize, {}, {}};
    // Coverage is read from the surface, which must therefore be freed only after this step.
    image.alpha = alphaOf(*surface);
    image.ink = inkOf(image.alpha, image.width, image.height);
    SDL_FreeSurface(surface);
    if (image.texture) SDL_SetTextureBlendMode(image.texture, SDL_BLENDMODE_BLEND);
    return image;
}

void TextCache::endFrame() {
    ++frame_;
    for (auto it = texts_.begin(); it != texts_.end();) {
        // An entry last used in frame 10 is kept while the counter is at most 130 and goes when it
        // reaches 131.
        if (frame_ - it->second.lastUsed <= kKeepFrames) {
            ++it;
            continue;
        }
        // The image does not free its texture itself, so this must precede the erase.
        if (it->second.image.texture) SDL_DestroyTexture(it->second.image.texture);
        it = texts_.erase(it);
    }
}

}  // namespace render
