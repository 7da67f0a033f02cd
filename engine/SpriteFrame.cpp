/*
 * Builds immutable descriptions of texture rectangles, with both factories ending in one
 * autoreleased construction.
 */
#include "engine/SpriteFrame.h"

#include <utility>

namespace engine {

SpriteFrame::SpriteFrame(std::string textureFileName, const Rect& rect, bool rotated, const Vec2& offset,
                         const Size& originalSize)
    : textureFileName_(std::move(textureFileName)),
      rect_(rect),
      rotated_(rotated),
      offset_(offset),
      originalSize_(originalSize) {}

// For an untrimmed, unrotated image: the original size is the rect's own, so a 30x20 rect gives a
// sprite 30x20 of content size.
SpriteFrame* SpriteFrame::create(const std::string& textureFileName, const Rect& rect) {
    return create(textureFileName, rect, false, Vec2(), rect.size);
}

SpriteFrame* SpriteFrame::create(const std::string& textureFileName, const Rect& rect, bool rotated,
                                 const Vec2& offset, const Size& originalSize) {
    return createAutoreleased<SpriteFrame>(textureFileName, rect, rotated, offset, originalSize);
}

}  // namespace engine
