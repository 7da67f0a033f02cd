/*
 * Turns frame times into progress from 0 to 1 and records when an action is done.
 */
#include "engine/Action.h"

#include <algorithm>

#include "engine/TimeTolerance.h"

namespace engine {

void FiniteTimeAction::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0.0;
    done_ = false;
}

void FiniteTimeAction::step(float dt) {
    elapsed_ += dt;
    const bool finished = duration_ <= 0.0f || reachedTime(elapsed_, duration_);
    // Finishing gives exactly 1, and a zero duration finishes without reaching the division.
    const float t = finished ? 1.0f : static_cast<float>(std::clamp(elapsed_ / duration_, 0.0, 1.0));
    update(t);
    if (finished) done_ = true;
}

double FiniteTimeAction::getLeftover() const { return std::max(0.0, elapsed_ - duration_); }

}  // namespace engine
