#pragma once

#include <span>
#include <vector>

#include "engine/Action.h"
#include "engine/RefPtr.h"
#include "engine/RefVector.h"

namespace engine {

// Composites drive their inner actions through step(), handing on the time an inner
// action did not use. Inner actions are restarted with startWithTarget, so each
// instance must belong to one composite only. Once the composite is stopped (its
// node removed with cleanup, say) no further inner action runs, even within the step.

/// A composite made from the actions given one by one, listed in place rather than in a scratch vector.
template <typename Composite, typename... Actions>
Composite* createComposite(Actions*... actions) {
    if constexpr (sizeof...(Actions) == 0) {
        return Composite::create(std::span<FiniteTimeAction* const>());
    } else {
        FiniteTimeAction* const list[] = {actions...};
        return Composite::create(std::span<FiniteTimeAction* const>(list));
    }
}

/// Runs actions one after another. Leftover time of a finished action goes to the next
/// one in the same step, so instant actions run in the frame their predecessor ends.
class Sequence : public FiniteTimeAction {
public:
    template <typename... Actions>
    static Sequence* create(Actions*... actions) {
        return createComposite<Sequence>(actions...);
    }
    /// Null entries are skipped.
    static Sequence* create(std::span<FiniteTimeAction* const> actions);
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions) { return create(std::span(actions)); }

    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    double getLeftover() const override { return leftover_; }

    explicit Sequence(std::span<FiniteTimeAction* const> actions);

private:
    void startCurrent();

    RefVector<FiniteTimeAction> actions_;
    std::size_t current_ = 0;
    bool currentRunning_ = false;
    double leftover_ = 0.0;
};

/// Runs actions side by side; lasts as long as the longest of them.
class Spawn : public FiniteTimeAction {
public:
    template <typename... Actions>
    static Spawn* create(Actions*... actions) {
        return createComposite<Spawn>(actions...);
    }
    /// Null entries are skipped.
    static Spawn* create(std::span<FiniteTimeAction* const> actions);
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions) { return create(std::span(actions)); }

    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;

    explicit Spawn(std::span<FiniteTimeAction* const> actions);

private:
    RefVector<FiniteTimeAction> actions_;
};

/// Runs an action a given number of times, each run starting where the last one ended.
class Repeat : public FiniteTimeAction {
public:
    /// Null when the action is null.
    static Repeat* create(FiniteTimeAction* action, unsigned times);

    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    double getLeftover() const override { return leftover_; }

    Repeat(FiniteTimeAction* action, unsigned times);

private:
    RefPtr<FiniteTimeAction> action_;
    unsigned times_ = 0;
    unsigned completed_ = 0;
    double leftover_ = 0.0;
};

/// Runs an action again and again; never done. An action that takes no time runs once per frame.
class RepeatForever : public Action {
public:
    /// Null when the action is null.
    static RepeatForever* create(FiniteTimeAction* action);

    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override { return false; }

    explicit RepeatForever(FiniteTimeAction* action);

private:
    RefPtr<FiniteTimeAction> action_;
};

}  // namespace engine
