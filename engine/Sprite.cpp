/*
 * Shows either a sprite frame or a whole image file, and keeps the content size in step with that
 * choice. The frame setters go through showFrame, which resets both names, and setTexture drops
 * the frame, so a frame and a file name are not held together. A failed lookup still leaves a
 * usable sprite with the placeholder size.
 */
#include "engine/Sprite.h"

#include "engine/ImageInfo.h"
#include "engine/Log.h"
#include "engine/SceneDump.h"
#include "engine/SpriteFrameCache.h"

namespace engine {
namespace {

constexpr const char* kTag = "sprite";

}  // namespace

Sprite* Sprite::create() { return createAutoreleased<Sprite>(); }

Sprite* Sprite::create(const std::string& imageFile) {
    Sprite* sprite = create();
    sprite->setTexture(imageFile);
    return sprite;
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& frameName) {
    Sprite* sprite = create();
    sprite->setSpriteFrame(frameName);
    return sprite;
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    Sprite* sprite = create();
    sprite->setSpriteFrame(frame);
    return sprite;
}

bool Sprite::init() {
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

void Sprite::setSpriteFrame(const std::string& frameName) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->findSpriteFrameOrReport(frameName);
    showFrame(frame);
    // Must come after showFrame, which clears the name. It is stored even when the lookup found
    // nothing, so the dump still tells what was asked for.
    frameName_ = frameName;
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) logTagged(kTag, "null sprite frame");
    showFrame(frame);
}

void Sprite::setSpriteFrame(SpriteFrame* frame, const std::string& frameName) {
    showFrame(frame);
    frameName_ = frameName;
}

void Sprite::showFrame(SpriteFrame* frame) {
    frame_ = frame;
    frameName_.clear();
    fileName_.clear();
    // The untrimmed size is used: a 30x20 rect cut from a 40x40 image gives a 40x40 sprite.
    setContentSize(frame ? frame->getOriginalSize() : kMissingSize);
}

void Sprite::setTexture(const std::string& imageFile) {
    const std::optional<Size> size = readPngSize(imageFile);
    if (!size) logTagged(kTag, "missing or unreadable PNG image %s", imageFile.c_str());
    frame_.reset();
    frameName_.clear();
    fileName_ = imageFile;
    setContentSize(size.value_or(kMissingSize));
}

bool Sprite::isFrameDisplayed(const std::string& frameName) const {
    const SpriteFrame* cached = SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
    // Compares identity, not names or content. Reloading an atlas makes new frame objects, so a
    // sprite still holding the earlier one gets false until it is set again.
    return cached && cached == frame_.get();
}

void Sprite::appendDumpAttributes(std::string& line) const {
    if (!frameName_.empty()) appendDumpText(line, "frame", frameName_);
    if (!fileName_.empty()) appendDumpText(line, "file", fileName_);
    if (flippedX_) line += " flipX=1";
    if (flippedY_) line += " flipY=1";
}

}  // namespace engine
