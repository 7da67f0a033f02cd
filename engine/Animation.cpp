/*
 * Holds a frame list and the timing from which its duration is computed. Numbered animations take
 * their list from one store keyed by prefix and count, so alike ones point at the same vector.
 * Changes go through ownFrames(), which first copies a list held elsewhere, so neither the store
 * nor another animation sees them.
 */
#include "engine/Animation.h"

#include <cstdint>
#include <unordered_map>
#include <utility>

#include "engine/Log.h"
#include "engine/SpriteFrameCache.h"

namespace engine {
namespace {

/// Numbered frame lists already looked up, by prefix then count; emptied when the
/// sprite-frame cache changes.
class NumberedFrames {
public:
    using Frames = std::vector<Animation::Frame>;

    std::shared_ptr<Frames> get(const std::string& prefix, int count) {
        SpriteFrameCache& cache = *SpriteFrameCache::getInstance();
        // Looked-up frames are only as current as the cache they came from, so a new generation
        // discards every list; animations already made keep theirs through the shared pointer.
        if (cache.getGeneration() != generation_) {
            lists_.clear();
            generation_ = cache.getGeneration();
        }
        std::vector<std::pair<int, std::shared_ptr<Frames>>>& counts = lists_[prefix];
        for (const auto& [known, frames] : counts)
            if (known == count) return frames;
        auto frames = std::make_shared<Frames>();
        frames->reserve(static_cast<std::size_t>(count));
        for (int i = 1; i <= count; ++i) {
            std::string name = prefix + std::to_string(i) + ".png";
            // Braced initialisers run left to right, so the lookup reads name before it is moved
            // from.
            frames->push_back({cache.findSpriteFrameOrReport(name), std::move(name)});
        }
        counts.emplace_back(count, frames);
        return frames;
    }

private:
    std::unordered_map<std::string, std::vector<std::pair<int, std::shared_ptr<Frames>>>> lists_;
    std::uint64_t generation_ = 0;
};

}  // namespace

const Animation::Frames Animation::kNoFrames;

Animation* Animation::create() { return createAutoreleased<Animation>(); }

Animation* Animation::create(const std::vector<SpriteFrame*>& frames, float delayPerUnit, unsigned loops) {
    Animation* animation = create();
    for (SpriteFrame* frame : frames) animation->addSpriteFrame(frame);
    animation->setDelayPerUnit(delayPerUnit);
    animation->setLoops(loops);
    return animation;
}

Animation* Animation::createWithNumberedFrames(const std::string& prefix, int count, float delayPerUnit) {
    static NumberedFrames lists;
    Animation* animation = create();
    if (count > 0) animation->frames_ = lists.get(prefix, count);
    animation->setDelayPerUnit(delayPerUnit);
    return animation;
}

void Animation::addSpriteFrame(SpriteFrame* frame) {
    // Adds no slot, so a null here shortens the duration, unlike a missing name below, which keeps
    // an empty slot.
    if (!frame) {
        logTagged("animation", "null frame skipped");
        return;
    }
    ownFrames().push_back({frame, {}});
}

void Animation::addSpriteFrameWithName(const std::string& frameName) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->findSpriteFrameOrReport(frameName);
    ownFrames().push_back({frame, frameName});
}

Animation::Frames& Animation::ownFrames() {
    // The store counts as a holder too, so while it keeps the list, a numbered animation's first
    // change copies even if no other animation shares it.
    if (!frames_ || frames_.use_count() > 1) frames_ = std::make_shared<Frames>(frames_ ? *frames_ : Frames());
    return *frames_;
}

float Animation::getDuration() const {
    return static_cast<float>(getFrames().size()) * delayPerUnit_ * static_cast<float>(loops_);
}

}  // namespace engine
