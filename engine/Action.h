#pragma once

#include "engine/Ref.h"

namespace engine {

class Node;

/// Something that changes a node over time. Started by the action manager with its
/// target, stepped once per frame with that frame's dt, stopped when done or removed.
class Action : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    /// Actions are complete once constructed; this lets createAutoreleased build them.
    bool init() { return true; }

    virtual void startWithTarget(Node* target) { target_ = target; }
    virtual void stop() { target_ = nullptr; }
    virtual void step(float dt) = 0;
    virtual bool isDone() const = 0;

    Node* getTarget() const { return target_; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

protected:
    Action() = default;

private:
    Node* target_ = nullptr;
    int tag_ = kInvalidTag;
};

/// An action with a duration. Time is summed in double so that N frames of 1/N s
/// finish a 1 s action on frame N; the time beyond the duration is kept as leftover,
/// which sequences and repeats hand on to the next action in the same frame.
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return duration_; }

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return done_; }
    /// Time of the last step not used by this action (valid once done).
    virtual double getLeftover() const;

    /// Applies progress t in [0, 1].
    virtual void update(float t) {}

protected:
    explicit FiniteTimeAction(float duration) : duration_(duration < 0 ? 0 : duration) {}
    double elapsed() const { return elapsed_; }
    void markDone(bool done) { done_ = done; }
    void setDuration(float duration) { duration_ = duration; }

private:
    float duration_ = 0.0f;
    double elapsed_ = 0.0;
    bool done_ = false;
};

/// Zero-duration action: its whole effect happens on its first step.
class ActionInstant : public FiniteTimeAction {
protected:
    ActionInstant() : FiniteTimeAction(0.0f) {}
};

}  // namespace engine
