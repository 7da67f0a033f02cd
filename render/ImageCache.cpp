#include "render/ImageCache.h"

#include <mutex>
#include <optional>
#include <set>

#include <SDL_image.h>

#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace render {
namespace {

/// A missing picture is reported once a run, however many renderers (window, screenshots) look for it.
bool isFirstReport(const std::string& fullPath) {
    static std::mutex guard;
    static std::set<std::string> reported;
    const std::lock_guard<std::mutex> lock(guard);
    return reported.insert(fullPath).second;
}

}  // namespace

ImageCache::~ImageCache() {
    for (auto& [path, image] : images_)
        if (image.texture) SDL_DestroyTexture(image.texture);
}

const Image* ImageCache::find(const std::string& fileName) { return lookUp(fileName, true); }

const Image* ImageCache::findIfPresent(const std::string& fileName) { return lookUp(fileName, false); }

const Image* ImageCache::lookUp(const std::string& fileName, bool reportMissing) {
    if (fileName.empty()) return nullptr;
    const engine::FileUtils& files = *engine::FileUtils::getInstance();
    const std::string fullPath = files.fullPathForFilename(fileName);
    auto found = images_.find(fullPath);
    if (found == images_.end()) {
        const bool skip = !reportMissing && !files.isFileExist(fullPath);
        found = images_.emplace(fullPath, skip ? Image{} : load(fullPath)).first;
    }
    return found->second.texture ? &found->second : nullptr;
}

Image ImageCache::load(const std::string& fullPath) const {
    const std::optional<std::string> bytes = engine::FileUtils::getInstance()->getDataFromFile(fullPath);
    if (!bytes) {
        if (isFirstReport(fullPath)) engine::logTagged("render", "image %s is missing; drawn as a box", fullPath.c_str());
        return {};
    }
    SDL_RWops* stream = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    SDL_Surface* surface = stream ? IMG_Load_RW(stream, 1) : nullptr;
    if (!surface) {
        engine::logTagged("render", "image %s cannot be read (%s); drawn as a box", fullPath.c_str(), IMG_GetError());
        return {};
    }
    Image image{SDL_CreateTextureFromSurface(renderer_, surface), surface->w, surface->h};
    SDL_FreeSurface(surface);
    if (!image.texture) {
        engine::logTagged("render", "image %s cannot become a texture (%s)", fullPath.c_str(), SDL_GetError());
        return {};
    }
    SDL_SetTextureBlendMode(image.texture, SDL_BLENDMODE_BLEND);
    return image;
}

}  // namespace render
