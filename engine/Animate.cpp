/*
 * Maps action progress onto an animation's frames, treating all loops as one run of steps and
 * touching the sprite only when the step changes.
 */
#include "engine/Animate.h"

#include <cmath>

#include "engine/Sprite.h"

namespace engine {
namespace {

/// Progress is a float fraction; a frame boundary reached exactly must count as reached.
constexpr double kBoundarySlack = 1e-4;

}  // namespace

Animate::Animate(Animation* animation) : FiniteTimeAction(animation->getDuration()), animation_(animation) {}

Animate* Animate::create(Animation* animation) {
    if (!animation) return nullptr;
    return createAutoreleased<Animate>(animation);
}

void Animate::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    // Without this reset, rerunning a single-step animation would find step 0 already shown and
    // skip it.
    shownIndex_ = -1;
    shownStep_ = -1;
    update(0.0f);
}

void Animate::update(float t) {
    const auto& frames = animation_->getFrames();
    const long steps = static_cast<long>(frames.size()) * static_cast<long>(animation_->getLoops());
    if (steps == 0) return;
    long step = static_cast<long>(std::floor(static_cast<double>(t) * static_cast<double>(steps) + kBoundarySlack));
    // At t = 1 the floor gives steps itself: 4 frames looped twice give 8, held to 7, so the last
    // picture stays instead of wrapping to the first.
    if (step >= steps) step = steps - 1;
    if (step == shownStep_) return;
    shownStep_ = step;
    shownIndex_ = static_cast<int>(step % static_cast<long>(frames.size()));
    const Animation::Frame& frame = frames[static_cast<std::size_t>(shownIndex_)];
    auto* sprite = dynamic_cast<Sprite*>(getTarget());
    if (!sprite || !frame.frame) return;
    sprite->setSpriteFrame(frame.frame.get(), frame.name);
}

}  // namespace engine
