#pragma once

#include <functional>

#include "engine/Action.h"

namespace engine {

// Instant actions do their work on their first step and hand the whole step on, so
// in a Sequence they run in the same frame as the action before them ends.

/// Calls a function.
class CallFunc : public ActionInstant {
public:
    static CallFunc* create(std::function<void()> function);
    void update(float t) override;
    explicit CallFunc(std::function<void()> function) : function_(std::move(function)) {}

private:
    std::function<void()> function_;
};

/// Calls a function with the node that runs the action.
class CallFuncN : public ActionInstant {
public:
    static CallFuncN* create(std::function<void(Node*)> function);
    void update(float t) override;
    explicit CallFuncN(std::function<void(Node*)> function) : function_(std::move(function)) {}

private:
    std::function<void(Node*)> function_;
};

/// Removes the node from its parent; with cleanup, its timers and other actions stop too.
/// The node stays alive until the frame ends.
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create(bool cleanup = true);
    void update(float t) override;
    explicit RemoveSelf(bool cleanup) : cleanup_(cleanup) {}

private:
    bool cleanup_ = true;
};

class Show : public ActionInstant {
public:
    static Show* create();
    void update(float t) override;
    Show() = default;
};

class Hide : public ActionInstant {
public:
    static Hide* create();
    void update(float t) override;
    Hide() = default;
};

}  // namespace engine
