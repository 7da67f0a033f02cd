#include "render/ImagePainter.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "render/PlaceholderColor.h"

namespace render {
namespace {

/// The caption of a stand-in box: pixels of line height, margin and the least height worth drawing.
constexpr float kCaptionPixels = 12.0f;
constexpr float kCaptionMarginPixels = 2.0f;
constexpr float kCaptionMinPixels = 6.0f;

bool gFrameNamesShown = false;

/// What a stand-in box says: the file name without its folders.
std::string captionOf(const std::string& name) {
    const std::size_t slash = name.find_last_of('/');
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

/// The caption without its extension, for boxes too small for all of it; "" when it has none.
std::string shortCaptionOf(const std::string& caption) {
    const std::size_t dot = caption.find_last_of('.');
    return dot == std::string::npos || dot == 0 ? std::string() : caption.substr(0, dot);
}

}  // namespace

SDL_FPoint ImagePainter::Region::uv(float u, float v) const {
    const float texW = static_cast<float>(image->width);
    const float texH = static_cast<float>(image->height);
    if (!rotated) return {(rect.origin.x + u) / texW, (rect.origin.y + v) / texH};
    // Turned clockwise: the region's left column is the stored top row, read right to left.
    return {(rect.origin.x + rect.size.height - v) / texW, (rect.origin.y + u) / texH};
}

ImagePainter::Region ImagePainter::regionOf(const engine::SpriteFrame* frame, const std::string& fileName) {
    if (frame) {
        const Image* image = images_.find(frame->getTextureFileName());
        if (!image) return {};
        return {image, frame->getRect(), frame->isRotated()};
    }
    const Image* image = images_.find(fileName);
    if (!image) return {};
    return {image, engine::Rect(0, 0, static_cast<float>(image->width), static_cast<float>(image->height)), false};
}

void ImagePainter::paintPatch(const Region& region, const engine::Rect& imageRect, const engine::Rect& nodeRect,
                              const DrawState& state) {
    if (imageRect.size.width <= 0 || imageRect.size.height <= 0) return;
    if (nodeRect.size.width <= 0 || nodeRect.size.height <= 0) return;
    // Node space has y up, image space y down: the node's bottom edge is the image's bottom row.
    const UvQuad uv{{region.uv(imageRect.getMinX(), imageRect.getMaxY()),
                     region.uv(imageRect.getMaxX(), imageRect.getMaxY()),
                     region.uv(imageRect.getMaxX(), imageRect.getMinY()),
                     region.uv(imageRect.getMinX(), imageRect.getMinY())}};
    canvas_.drawTexture(region.image->texture, quadOf(state.toPixels, nodeRect), uv, state.tint());
}

void ImagePainter::paintSprite(const engine::Sprite& sprite, const DrawState& state) {
    const engine::Size& size = sprite.getContentSize();
    if (size.width <= 0 || size.height <= 0) return;
    const engine::SpriteFrame* frame = sprite.getSpriteFrame();
    // A sprite made without any frame or picture (a list row holding labels) shows nothing.
    if (!frame && sprite.getFileName().empty() && sprite.getFrameName().empty()) return;
    const Region region = regionOf(frame, sprite.getFileName());
    if (!region.image) {
        std::string name = sprite.getFrameName();
        if (name.empty()) name = frame ? frame->getTextureFileName() : sprite.getFileName();
        paintPlaceholder(engine::Rect(0, 0, size.width, size.height), name, state);
        return;
    }
    // A trimmed frame sits inside the original size, shifted by its offset from the centre;
    // a content size set after the frame stretches the whole, as the platform draws a
    // sized panel ("formview3.png" serves at 360 x 390 and at 499 x 350).
    const engine::Size& part = region.rect.size;
    const engine::Size original = frame ? frame->getOriginalSize() : part;
    if (original.width <= 0 || original.height <= 0) return;
    const float stretchX = size.width / original.width;
    const float stretchY = size.height / original.height;
    engine::Vec2 offset = frame ? frame->getOffset() : engine::Vec2();
    if (sprite.isFlippedX()) offset.x = -offset.x;
    if (sprite.isFlippedY()) offset.y = -offset.y;
    const engine::Rect nodeRect(((original.width - part.width) / 2 + offset.x) * stretchX,
                                ((original.height - part.height) / 2 + offset.y) * stretchY, part.width * stretchX,
                                part.height * stretchY);
    const float left = sprite.isFlippedX() ? part.width : 0;
    const float right = part.width - left;
    const float top = sprite.isFlippedY() ? part.height : 0;
    const float bottom = part.height - top;
    const UvQuad uv{{region.uv(left, bottom), region.uv(right, bottom), region.uv(right, top), region.uv(left, top)}};
    canvas_.drawTexture(region.image->texture, quadOf(state.toPixels, nodeRect), uv, state.tint());
}

void ImagePainter::paintScale9(const engine::Scale9Sprite& sprite, const DrawState& state) {
    const engine::Size& size = sprite.getContentSize();
    if (size.width <= 0 || size.height <= 0) return;
    const Region region = regionOf(sprite.getSpriteFrame(), sprite.getFileName());
    if (!region.image) {
        const std::string& name = sprite.getFrameName().empty() ? sprite.getFileName() : sprite.getFrameName();
        paintPlaceholder(engine::Rect(0, 0, size.width, size.height), name, state);
        return;
    }
    const engine::Size image = region.rect.size;
    const engine::Rect insets = sprite.getCapInsets();
    // Corners keep their size unless the box is smaller than two of them; then they shrink alike.
    float left = insets.getMinX();
    float right = image.width - insets.getMaxX();
    float top = insets.getMinY();
    float bottom = image.height - insets.getMaxY();
    const float shrinkX = left + right > size.width ? size.width / (left + right) : 1.0f;
    const float shrinkY = top + bottom > size.height ? size.height / (top + bottom) : 1.0f;
    const std::array<float, 4> imageXs{0, insets.getMinX(), insets.getMaxX(), image.width};
    const std::array<float, 4> imageYs{0, insets.getMinY(), insets.getMaxY(), image.height};  // top down
    left *= shrinkX;
    right *= shrinkX;
    top *= shrinkY;
    bottom *= shrinkY;
    const std::array<float, 4> nodeXs{0, left, size.width - right, size.width};
    const std::array<float, 4> nodeYs{size.height, size.height - top, bottom, 0};  // top down
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const engine::Rect imageRect(imageXs[column], imageYs[row], imageXs[column + 1] - imageXs[column],
                                         imageYs[row + 1] - imageYs[row]);
            const engine::Rect nodeRect(nodeXs[column], nodeYs[row + 1], nodeXs[column + 1] - nodeXs[column],
                                        nodeYs[row] - nodeYs[row + 1]);
            paintPatch(region, imageRect, nodeRect, state);
        }
    }
}

void ImagePainter::paintPicture(const std::string& fileName, const engine::Rect& rect, const std::string& name,
                                const DrawState& state) {
    const Region region = regionOf(nullptr, fileName);
    if (!region.image) {
        paintPlaceholder(rect, name, state);
        return;
    }
    paintPatch(region, region.rect, rect, state);
}

void ImagePainter::paintImagePart(const Image& image, const engine::Rect& imageRect, const engine::Rect& rect,
                                  const DrawState& state) {
    const Region region{&image, engine::Rect(0, 0, static_cast<float>(image.width), static_cast<float>(image.height)),
                        false};
    paintPatch(region, imageRect, rect, state);
}

void ImagePainter::paintPlaceholder(const engine::Rect& rect, const std::string& name, const DrawState& state) {
    const engine::Color3B fill = placeholderColor(name);
    canvas_.fillQuad(quadOf(state.toPixels, rect), state.tint(fill));
    if (watch_) {
        const engine::Rect box = state.toPixels.applyToRect(rect);
        watch_->standIn(name, {static_cast<int>(std::lround(box.getMinX())), static_cast<int>(std::lround(box.getMinY())),
                               static_cast<int>(std::lround(box.size.width)), static_cast<int>(std::lround(box.size.height))});
    }
    // The outline runs half a pixel inside the edge, so its one-pixel stroke stays within the box.
    const float insetX = 0.5f / std::max(state.pixelsPerUnitX(), 1e-6f);
    const float insetY = 0.5f / std::max(state.pixelsPerUnitY(), 1e-6f);
    if (rect.size.width > 2 * insetX && rect.size.height > 2 * insetY) {
        const Quad edge = quadOf(state.toPixels, engine::Rect(rect.getMinX() + insetX, rect.getMinY() + insetY,
                                                              rect.size.width - 2 * insetX,
                                                              rect.size.height - 2 * insetY));
        const SDL_Color outline = state.tint(placeholderOutline(fill));
        for (int i = 0; i < 4; ++i) canvas_.drawLine(edge.corners[i], edge.corners[(i + 1) % 4], 1.0f, outline);
    }
    if (!gFrameNamesShown) return;
    const float unitsPerPixelX = 1.0f / std::max(state.pixelsPerUnitX(), 1e-6f);
    const float unitsPerPixelY = 1.0f / std::max(state.pixelsPerUnitY(), 1e-6f);
    const engine::Rect inside(rect.getMinX() + kCaptionMarginPixels * unitsPerPixelX,
                              rect.getMinY() + kCaptionMarginPixels * unitsPerPixelY,
                              rect.size.width - 2 * kCaptionMarginPixels * unitsPerPixelX,
                              rect.size.height - 2 * kCaptionMarginPixels * unitsPerPixelY);
    // Along the top and in the outline's colour, so that a button's own label, which sits
    // in the middle as a rule, stays readable over it.
    const float lineHeight = std::min(kCaptionPixels * unitsPerPixelY, inside.size.height);
    const engine::Rect topLine(inside.getMinX(), inside.getMaxY() - lineHeight, inside.size.width, lineHeight);
    const std::string caption = captionOf(name);
    const SDL_Color captionColor = state.tint(placeholderOutline(fill));
    if (text_.paintLine(caption, topLine, lineHeight, engine::TextHAlignment::Center, captionColor, state,
                        kCaptionMinPixels))
        return;
    const std::string shorter = shortCaptionOf(caption);
    if (!shorter.empty())
        text_.paintLine(shorter, topLine, lineHeight, engine::TextHAlignment::Center, captionColor, state,
                        kCaptionMinPixels);
}

void ImagePainter::showFrameNames(bool shown) { gFrameNamesShown = shown; }

bool ImagePainter::frameNamesShown() { return gFrameNamesShown; }

}  // namespace render
