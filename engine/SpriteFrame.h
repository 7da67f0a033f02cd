#pragma once

#include <string>

#include "engine/Geometry.h"
#include "engine/Ref.h"

namespace engine {

/// A rectangle of a texture, as an atlas describes it. The rect is in texture pixels;
/// a rotated frame is stored turned 90 degrees clockwise in the texture. The original
/// size is the untrimmed image size, which is what a sprite shows as its content size.
class SpriteFrame : public Ref {
public:
    static SpriteFrame* create(const std::string& textureFileName, const Rect& rect);
    static SpriteFrame* create(const std::string& textureFileName, const Rect& rect, bool rotated,
                               const Vec2& offset, const Size& originalSize);
    bool init() { return true; }

    const std::string& getTextureFileName() const { return textureFileName_; }
    const Rect& getRect() const { return rect_; }
    bool isRotated() const { return rotated_; }
    /// Centre offset of the trimmed rect inside the original image.
    const Vec2& getOffset() const { return offset_; }
    const Size& getOriginalSize() const { return originalSize_; }

    SpriteFrame(std::string textureFileName, const Rect& rect, bool rotated, const Vec2& offset,
                const Size& originalSize);

private:
    std::string textureFileName_;
    Rect rect_;
    bool rotated_ = false;
    Vec2 offset_;
    Size originalSize_;
};

}  // namespace engine
