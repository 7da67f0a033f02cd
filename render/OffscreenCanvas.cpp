/*
 * Owns an in-memory RGBA surface, an SDL software renderer that draws into it and a tree renderer
 * on top, and lets callers draw a node tree, then read pixels or save a PNG. The constructor
 * builds the three in that order, each needing the one before. The tree renderer comes last, so
 * its presence means that all three exist.
 */
#include "render/OffscreenCanvas.h"

#include <SDL_image.h>

namespace render {

// A failed step returns early and leaves the later pointers null; the destructor then frees just
// what was made.
OffscreenCanvas::OffscreenCanvas(int width, int height, std::string fontFile) : width_(width), height_(height) {
    if (width <= 0 || height <= 0) return;
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface_) return;
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) return;
    tree_ = std::make_unique<TreeRenderer>(renderer_, std::move(fontFile), surface_);
}

OffscreenCanvas::~OffscreenCanvas() {
    tree_.reset();  // its textures belong to the renderer
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

void OffscreenCanvas::render(const engine::Node* root, engine::Size viewSize) {
    if (!tree_) return;
    if (viewSize.width <= 0 || viewSize.height <= 0)
        viewSize = engine::Size(static_cast<float>(width_), static_cast<float>(height_));
    tree_->renderFrame(root, viewSize);
    // Presenting runs the drawing commands SDL has queued, so pixel reads and PNG saves after this
    // call see the finished picture.
    SDL_RenderPresent(renderer_);
}

void OffscreenCanvas::flush() {
    if (renderer_) SDL_RenderFlush(renderer_);
}

void OffscreenCanvas::setWatch(DrawWatch* watch) {
    if (tree_) tree_->setWatch(watch);
}

engine::Color4B OffscreenCanvas::pixelAt(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
    // Rows are `pitch` bytes apart, which may be more than width * 4, so the row is found by pitch
    // and the column by four bytes per pixel.
    const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + static_cast<std::ptrdiff_t>(y) * surface_->pitch;
    std::uint32_t value = 0;
    SDL_memcpy(&value, row + static_cast<std::ptrdiff_t>(x) * 4, sizeof value);
    engine::Color4B c;
    SDL_GetRGBA(value, surface_->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

bool OffscreenCanvas::savePng(const std::string& path, std::string& error) const {
    if (!surface_) {
        error = "no image to save";
        return false;
    }
    if (IMG_SavePNG(surface_, path.c_str()) != 0) {
        error = IMG_GetError();
        return false;
    }
    return true;
}

// The canvas lives just for this call. With no view size given, one point of the tree covers one
// pixel.
bool writeScreenshot(const engine::Node* root, int width, int height, const std::string& path, std::string& error) {
    OffscreenCanvas canvas(width, height);
    if (!canvas.isValid()) {
        error = std::string("cannot make a ") + std::to_string(width) + "x" + std::to_string(height) +
                " image: " + SDL_GetError();
        return false;
    }
    canvas.render(root);
    return canvas.savePng(path, error);
}

}  // namespace render
