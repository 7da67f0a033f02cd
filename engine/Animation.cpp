#include "engine/Animation.h"

#include "engine/Log.h"
#include "engine/SpriteFrameCache.h"

namespace engine {

Animation* Animation::create() { return createAutoreleased<Animation>(); }

Animation* Animation::create(const std::vector<SpriteFrame*>& frames, float delayPerUnit, unsigned loops) {
    Animation* animation = create();
    for (SpriteFrame* frame : frames) animation->addSpriteFrame(frame);
    animation->setDelayPerUnit(delayPerUnit);
    animation->setLoops(loops);
    return animation;
}

Animation* Animation::createWithNumberedFrames(const std::string& prefix, int count, float delayPerUnit) {
    Animation* animation = create();
    for (int i = 1; i <= count; ++i) animation->addSpriteFrameWithName(prefix + std::to_string(i) + ".png");
    animation->setDelayPerUnit(delayPerUnit);
    return animation;
}

void Animation::addSpriteFrame(SpriteFrame* frame) {
    if (!frame) {
        logTagged("animation", "null frame skipped");
        return;
    }
    frames_.push_back({frame, {}});
}

void Animation::addSpriteFrameWithName(const std::string& frameName) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->findSpriteFrameOrReport(frameName);
    frames_.push_back({frame, frameName});
}

float Animation::getDuration() const {
    return static_cast<float>(frames_.size()) * delayPerUnit_ * static_cast<float>(loops_);
}

}  // namespace engine
