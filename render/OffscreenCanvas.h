#pragma once

#include <memory>
#include <string>

#include <SDL.h>

#include "engine/Geometry.h"
#include "render/TreeRenderer.h"

namespace engine {
class Node;
}

namespace render {

/// Renders node trees into an RGBA8 image in memory with SDL's software renderer, so
/// it needs no display; the picture can be read back or written as a PNG.
class OffscreenCanvas {
public:
    OffscreenCanvas(int width, int height, std::string fontFile = TextCache::kDefaultFontFile);
    ~OffscreenCanvas();
    OffscreenCanvas(const OffscreenCanvas&) = delete;
    OffscreenCanvas& operator=(const OffscreenCanvas&) = delete;

    /// False when the image or its renderer could not be made; nothing else works then.
    bool isValid() const { return tree_ != nullptr; }
    int width() const { return width_; }
    int height() const { return height_; }

    /// Draws the tree over the whole image; `viewSize` in window points, the image size when empty.
    void render(const engine::Node* root, engine::Size viewSize = {});
    /// The pixel at column x and row y, row 0 at the top as in the PNG; transparent black outside.
    engine::Color4B pixelAt(int x, int y) const;
    /// Makes every drawing call made so far land in the image, so it can be read mid-frame.
    void flush();
    /// See TreeRenderer::setWatch.
    void setWatch(DrawWatch* watch);
    /// Writes the image as a PNG; false with `error` filled when that fails.
    bool savePng(const std::string& path, std::string& error) const;

private:
    int width_;
    int height_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<TreeRenderer> tree_;
};

/// Renders `root` at width x height pixels and writes it to `path`; false with `error` filled on failure.
bool writeScreenshot(const engine::Node* root, int width, int height, const std::string& path, std::string& error);

}  // namespace render
