/*
 * Holds the image, cap insets and size of a stretchable sprite. The image comes from the sprite
 * frame cache or from a PNG file, and choosing one source clears the other. Both setters end in
 * showImage, which records the image's size and adopts it as the content size until a caller gives
 * one. Default insets are worked out on each request, so insets and image can be set in either
 * order.
 */
#include "engine/Scale9Sprite.h"

#include "engine/ImageInfo.h"
#include "engine/Log.h"
#include "engine/SceneDump.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"

namespace engine {

Scale9Sprite* Scale9Sprite::create() { return createAutoreleased<Scale9Sprite>(); }

Scale9Sprite* Scale9Sprite::create(const std::string& imageFile, const Rect& capInsets) {
    Scale9Sprite* sprite = create();
    sprite->setTexture(imageFile);
    sprite->setCapInsets(capInsets);
    return sprite;
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const std::string& frameName, const Rect& capInsets) {
    Scale9Sprite* sprite = create();
    sprite->setSpriteFrame(frameName);
    sprite->setCapInsets(capInsets);
    return sprite;
}

bool Scale9Sprite::init() {
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

void Scale9Sprite::setSpriteFrame(const std::string& frameName) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->findSpriteFrameOrReport(frameName);
    frame_ = frame;
    frameName_ = frameName;
    fileName_.clear();
    // The name is kept even when the lookup fails, so getFrameName and the dump still tell what
    // was asked for.
    showImage(frame ? frame->getOriginalSize() : Sprite::kMissingSize);
}

void Scale9Sprite::setTexture(const std::string& imageFile) {
    const std::optional<Size> size = readPngSize(imageFile);
    if (!size) logTagged("scale9", "missing or unreadable PNG image %s", imageFile.c_str());
    frame_.reset();
    frameName_.clear();
    fileName_ = imageFile;
    showImage(size.value_or(Sprite::kMissingSize));
}

void Scale9Sprite::showImage(const Size& originalSize) {
    originalSize_ = originalSize;
    // Calls the Node version directly: the override below would set sized_, and later images could
    // no longer change the size.
    if (!sized_) Node::setContentSize(originalSize);
}

void Scale9Sprite::setContentSize(const Size& size) {
    sized_ = true;
    Node::setContentSize(size);
}

Rect Scale9Sprite::getCapInsets() const {
    // A rect with either side at zero counts as unset; a 90 by 60 image then gives (30, 20, 30,
    // 20).
    if (capInsets_.size.width > 0 && capInsets_.size.height > 0) return capInsets_;
    const float w = originalSize_.width / 3;
    const float h = originalSize_.height / 3;
    return {w, h, w, h};
}

void Scale9Sprite::appendDumpAttributes(std::string& line) const {
    if (!frameName_.empty()) appendDumpText(line, "frame", frameName_);
    if (!fileName_.empty()) appendDumpText(line, "file", fileName_);
    const Size& size = getContentSize();
    line += " size=(" + formatDumpNumber(size.width) + "," + formatDumpNumber(size.height) + ")";
}

}  // namespace engine
