#pragma once

#include "engine/Action.h"
#include "engine/Animation.h"
#include "engine/RefPtr.h"

namespace engine {

/// Plays an animation on a sprite: frame i of N shows from i x delay on, so N frames take
/// N x delay. Stopping leaves the sprite on whatever frame it reached.
class Animate : public FiniteTimeAction {
public:
    /// Null when the animation is null.
    static Animate* create(Animation* animation);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    Animation* getAnimation() const { return animation_.get(); }
    /// Index into the animation's frames of the frame last shown; -1 before the first.
    int getCurrentFrameIndex() const { return shownIndex_; }

    explicit Animate(Animation* animation);
    bool init() { return true; }

private:
    RefPtr<Animation> animation_;
    int shownIndex_ = -1;
    long shownStep_ = -1;
};

}  // namespace engine
