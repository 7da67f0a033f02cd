/*
 * Runs inner actions through the same start, step and stop calls that the composite itself
 * receives. When an inner action reports done, its leftover time is read, it is stopped, and the
 * next run starts on what remains. The target is checked again after each inner step, because that
 * step may have stopped the whole composite. Spawn is the exception to the handing on: it gives
 * each unfinished action the same dt.
 */
#include "engine/CompositeActions.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/TimeTolerance.h"

namespace engine {
namespace {

// Drops nulls once, so the constructors and step loops can use the entries unchecked.
RefVector<FiniteTimeAction> collect(std::span<FiniteTimeAction* const> actions) {
    RefVector<FiniteTimeAction> kept;
    kept.reserve(actions.size());
    for (FiniteTimeAction* action : actions)
        if (action) kept.pushBack(action);
    return kept;
}

}  // namespace

// --- Sequence

Sequence* Sequence::create(std::span<FiniteTimeAction* const> actions) {
    return createAutoreleased<Sequence>(actions);
}

Sequence::Sequence(std::span<FiniteTimeAction* const> actions) : FiniteTimeAction(0.0f), actions_(collect(actions)) {
    float total = 0.0f;
    // Durations add up: 0.5, 0 and 1.5 seconds make a sequence of 2.
    for (const FiniteTimeAction* action : actions_) total += action->getDuration();
    setDuration(total);
}

void Sequence::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    current_ = 0;
    currentRunning_ = false;
    leftover_ = 0.0;
    // An empty sequence has no current action to start; its first step skips the loop, hands on
    // all of dt as leftover and is done.
    if (!actions_.empty()) startCurrent();
}

void Sequence::startCurrent() {
    actions_[current_]->startWithTarget(getTarget());
    currentRunning_ = true;
}

void Sequence::stop() {
    // The flag is false once step() has stopped an action and until the next one starts, so no
    // action is stopped twice.
    if (currentRunning_) actions_[current_]->stop();
    currentRunning_ = false;
    FiniteTimeAction::stop();
}

void Sequence::step(float dt) {
    if (!getTarget() || isDone()) return;
    double carry = dt;
    // One step can pass through several actions. With dt 0.4, a first action that reports 0.1 left
    // over is stopped and the second starts and gets that 0.1 at once.
    while (current_ < actions_.size()) {
        FiniteTimeAction* action = actions_[current_];
        action->step(static_cast<float>(carry));
        // Has to come before the isDone() test: going on would stop the action a second time and
        // start the next one without a target.
        if (!getTarget()) return;  // stopped from inside the step
        if (!action->isDone()) return;
        // Read before any restart, since an inner Sequence or Repeat sets its leftover back to
        // zero in startWithTarget.
        carry = action->getLeftover();
        action->stop();
        currentRunning_ = false;
        if (++current_ < actions_.size()) startCurrent();
    }
    leftover_ = carry;
    markDone(true);
}

// --- Spawn

Spawn* Spawn::create(std::span<FiniteTimeAction* const> actions) { return createAutoreleased<Spawn>(actions); }

Spawn::Spawn(std::span<FiniteTimeAction* const> actions) : FiniteTimeAction(0.0f), actions_(collect(actions)) {
    float longest = 0.0f;
    // Actions of 1, 3 and 2 seconds give a spawn of 3.
    for (const FiniteTimeAction* action : actions_) longest = std::max(longest, action->getDuration());
    setDuration(longest);
}

void Spawn::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    for (FiniteTimeAction* action : actions_) action->startWithTarget(target);
}

void Spawn::stop() {
    // Finished actions were already stopped in step(); only those still under way need it here.
    for (FiniteTimeAction* action : actions_)
        if (!action->isDone()) action->stop();
    FiniteTimeAction::stop();
}

void Spawn::step(float dt) {
    if (!getTarget() || isDone()) return;
    bool allDone = true;
    for (FiniteTimeAction* action : actions_) {
        // Relies on an action still reporting done after its stop(), or it would be stepped again
        // next frame.
        if (action->isDone()) continue;
        action->step(dt);
        if (!getTarget()) return;  // stopped from inside the step
        if (action->isDone()) action->stop();
        else allDone = false;
    }
    // The base keeps our own clock, from which the leftover comes.
    FiniteTimeAction::step(dt);
    // Set after the base step so that the inner actions have the last word on being done, not the
    // summed-up duration.
    markDone(allDone);
}

// --- Repeat

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    // Tested before construction, because the constructor reads the action's duration.
    if (!action) {
        logError("action", "Repeat: no action to repeat");
        return nullptr;
    }
    return createAutoreleased<Repeat>(action, times);
}

Repeat::Repeat(FiniteTimeAction* action, unsigned times)
    : FiniteTimeAction(action->getDuration() * static_cast<float>(times)), action_(action), times_(times) {}

void Repeat::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    completed_ = 0;
    leftover_ = 0.0;
    // With zero times the inner action is never started, and the first step finishes at once with
    // all of dt left over.
    if (times_ > 0) action_->startWithTarget(target);
}

void Repeat::stop() {
    // After the last run completed_ equals times_ and step() has already stopped the action, so it
    // is left alone.
    if (completed_ < times_ && !action_->isDone()) action_->stop();
    FiniteTimeAction::stop();
}

void Repeat::step(float dt) {
    if (!getTarget() || isDone()) return;
    double carry = dt;
    while (completed_ < times_) {
        action_->step(static_cast<float>(carry));
        if (!getTarget()) return;  // stopped from inside the step
        if (!action_->isDone()) return;
        carry = action_->getLeftover();
        action_->stop();
        // The same instance is started again for each run, but not after the last, which leaves it
        // stopped.
        if (++completed_ < times_) action_->startWithTarget(getTarget());
    }
    leftover_ = carry;
    markDone(true);
}

// --- RepeatForever

RepeatForever* RepeatForever::create(FiniteTimeAction* action) {
    if (!action) {
        logError("action", "RepeatForever: no action to repeat");
        return nullptr;
    }
    return createAutoreleased<RepeatForever>(action);
}

RepeatForever::RepeatForever(FiniteTimeAction* action) : action_(action) {}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    action_->startWithTarget(target);
}

void RepeatForever::stop() {
    if (getTarget()) action_->stop();
    Action::stop();
}

void RepeatForever::step(float dt) {
    if (!getTarget()) return;
    double carry = dt;
    action_->step(dt);
    // Catches up on long frames. With dt 0.25 and an action of 0.1 seconds, the first run leaves
    // 0.15, the second 0.05, and the third is started and stepped by 0.05. Each pass must shrink
    // the carry, or the loop would not end.
    while (getTarget() && action_->isDone()) {
        const double leftover = action_->getLeftover();
        action_->stop();
        action_->startWithTarget(getTarget());
        // A run that used no time would finish again at once, for ever: the next run waits for the next frame.
        if (action_->getDuration() <= kTimeTolerance || leftover >= carry) return;
        carry = leftover;
        action_->step(static_cast<float>(carry));
    }
}

}  // namespace engine
