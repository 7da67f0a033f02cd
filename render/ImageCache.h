#pragma once

#include <map>
#include <string>

#include <SDL.h>

namespace render {

struct Image {
    SDL_Texture* texture = nullptr;
    int width = 0;   ///< pixels
    int height = 0;
};

/// Textures made from image files for one SDL renderer, each file read once. A file
/// that is missing or not an image is remembered as missing; a missing one is logged once a run.
class ImageCache {
public:
    explicit ImageCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~ImageCache();
    ImageCache(const ImageCache&) = delete;
    ImageCache& operator=(const ImageCache&) = delete;

    /// Relative names resolve against the assets folder; null when there is no usable image.
    const Image* find(const std::string& fileName);
    /// The same for a picture that may well be absent: its absence is not logged.
    const Image* findIfPresent(const std::string& fileName);

private:
    Image load(const std::string& fullPath) const;
    const Image* lookUp(const std::string& fileName, bool reportMissing);

    SDL_Renderer* renderer_;
    std::map<std::string, Image> images_;  // by full path; a null texture marks a missing file
};

}  // namespace render
