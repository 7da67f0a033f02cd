#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/RefPtr.h"
#include "engine/SpriteFrame.h"

namespace engine {

/// A frame-by-frame animation: frames shown for `delayPerUnit` seconds each, `loops` times.
/// A frame named but missing from the cache keeps its time slot and shows nothing new,
/// so a missing picture never shortens the animation.
class Animation : public Ref {
public:
    struct Frame {
        RefPtr<SpriteFrame> frame;  ///< null when the name was not in the cache
        std::string name;           ///< "" for frames added without a name
    };

    static Animation* create();
    static Animation* create(const std::vector<SpriteFrame*>& frames, float delayPerUnit, unsigned loops = 1);
    /// Frames "<prefix>1.png" .. "<prefix><count>.png" from the sprite-frame cache; no frames when count <= 0.
    /// The names are looked up once per (prefix, count) until the sprite-frame cache changes;
    /// animations made alike share that list until one of them is changed.
    static Animation* createWithNumberedFrames(const std::string& prefix, int count, float delayPerUnit);
    bool init() { return true; }

    // --- frames
    void addSpriteFrame(SpriteFrame* frame);
    /// Looks the name up in the sprite-frame cache now; a missing name is logged once.
    void addSpriteFrameWithName(const std::string& frameName);
    const std::vector<Frame>& getFrames() const { return frames_ ? *frames_ : kNoFrames; }

    // --- timing
    float getDelayPerUnit() const { return delayPerUnit_; }
    void setDelayPerUnit(float seconds) { delayPerUnit_ = seconds < 0 ? 0 : seconds; }
    unsigned getLoops() const { return loops_; }
    void setLoops(unsigned loops) { loops_ = loops; }
    /// Frames x delay x loops.
    float getDuration() const;

    Animation() = default;

private:
    using Frames = std::vector<Frame>;
    static const Frames kNoFrames;
    /// The frames to change, copied first when another animation shares them.
    Frames& ownFrames();

    std::shared_ptr<Frames> frames_;  ///< null for none; shared with alike numbered animations
    float delayPerUnit_ = 0.0f;
    unsigned loops_ = 1;
};

}  // namespace engine
