#include "render/ImageCache.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <unordered_map>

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

/// Pictures decoded so far, by the file's whole content, shared by every renderer of the
/// process: a screenshot's fresh renderer, and every test of a test process, decodes each
/// picture once instead of again each time. A file whose bytes changed is decoded anew. The
/// least recently used go once the decoded total passes the budget.
class DecodedPictures {
public:
    static DecodedPictures& instance() {
        static DecodedPictures pictures;
        return pictures;
    }

    /// The decoded picture, shared; null when the bytes are no readable image.
    std::shared_ptr<SDL_Surface> find(const std::string& bytes) {
        const std::lock_guard<std::mutex> lock(guard_);
        const auto known = pictures_.find(bytes);
        if (known != pictures_.end()) {
            known->second.lastUse = ++uses_;
            return known->second.surface;
        }
        SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        SDL_Surface* decoded = stream ? IMG_Load_RW(stream, 1) : nullptr;
        if (!decoded) return nullptr;
        std::shared_ptr<SDL_Surface> surface(decoded, SDL_FreeSurface);
        const std::size_t size = static_cast<std::size_t>(decoded->pitch) * static_cast<std::size_t>(decoded->h);
        pictures_.emplace(bytes, Entry{surface, size, ++uses_});
        total_ += size;
        dropOldest();
        return surface;
    }

private:
    static constexpr std::size_t kBudget = std::size_t{160} << 20;  // decoded bytes

    struct Entry {
        std::shared_ptr<SDL_Surface> surface;
        std::size_t size = 0;
        std::uint64_t lastUse = 0;
    };

    void dropOldest() {
        while (total_ > kBudget && pictures_.size() > 1) {
            auto oldest = pictures_.begin();
            for (auto it = pictures_.begin(); it != pictures_.end(); ++it)
                if (it->second.lastUse < oldest->second.lastUse) oldest = it;
            total_ -= oldest->second.size;
            pictures_.erase(oldest);
        }
    }

    std::mutex guard_;
    std::unordered_map<std::string, Entry> pictures_;
    std::size_t total_ = 0;
    std::uint64_t uses_ = 0;
};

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
    const std::shared_ptr<SDL_Surface> surface = DecodedPictures::instance().find(*bytes);
    if (!surface) {
        engine::logTagged("render", "image %s cannot be read (%s); drawn as a box", fullPath.c_str(), IMG_GetError());
        return {};
    }
    Image image{SDL_CreateTextureFromSurface(renderer_, surface.get()), surface->w, surface->h};
    if (!image.texture) {
        engine::logTagged("render", "image %s cannot become a texture (%s)", fullPath.c_str(), SDL_GetError());
        return {};
    }
    SDL_SetTextureBlendMode(image.texture, SDL_BLENDMODE_BLEND);
    return image;
}

}  // namespace render
