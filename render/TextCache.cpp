#include "render/TextCache.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"

namespace render {
namespace {

constexpr int kReferencePointSize = 64;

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
    lineHeightPerPoint_ = static_cast<float>(TTF_FontHeight(reference)) / kReferencePointSize;
}

TextCache::~TextCache() {
    for (auto& [key, entry] : texts_)
        if (entry.image.texture) SDL_DestroyTexture(entry.image.texture);
    for (auto& [size, font] : fonts_)
        if (font) TTF_CloseFont(font);
    if (ttfStarted_) TTF_Quit();
}

TTF_Font* TextCache::fontOfSize(int pointSize) {
    auto found = fonts_.find(pointSize);
    if (found == fonts_.end()) found = fonts_.emplace(pointSize, TTF_OpenFont(fontFile_.c_str(), pointSize)).first;
    return found->second;
}

const TextImage* TextCache::find(const std::string& utf8, float pixelHeight) {
    if (utf8.empty() || !hasFont() || !(pixelHeight > 0.0f)) return nullptr;
    const float clamped = std::min(pixelHeight, static_cast<float>(kMaxPixelHeight));
    const int pointSize = std::max(1, static_cast<int>(std::floor(clamped / lineHeightPerPoint_)));
    auto found = texts_.find({pointSize, utf8});
    if (found == texts_.end()) found = texts_.emplace(std::pair(pointSize, utf8), Entry{renderText(utf8, pointSize)}).first;
    found->second.lastUsed = frame_;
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
    TextImage image{SDL_CreateTextureFromSurface(renderer_, surface), surface->w, surface->h};
    SDL_FreeSurface(surface);
    if (image.texture) SDL_SetTextureBlendMode(image.texture, SDL_BLENDMODE_BLEND);
    return image;
}

void TextCache::endFrame() {
    ++frame_;
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (frame_ - it->second.lastUsed <= kKeepFrames) {
            ++it;
            continue;
        }
        if (it->second.image.texture) SDL_DestroyTexture(it->second.image.texture);
        it = texts_.erase(it);
    }
}

}  // namespace render
