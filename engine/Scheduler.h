#pragma once

#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Ref;

/// Per-frame updates and timers on the director's virtual clock. Per frame, updates
/// run first (in priority, then scheduling order), then timers in scheduling order.
/// A timer fires at most once per frame; after firing it keeps the time beyond its
/// interval, capped below one interval. Targets are kept alive while their callback runs.
class Scheduler {
public:
    using Callback = std::function<void(float)>;
    static constexpr unsigned kRepeatForever = UINT_MAX - 1;

    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    /// Fires after `delay` (or after `interval` when delay is 0), then every interval,
    /// `repeat` + 1 times in all. The same target and key replace the old timer.
    void schedule(Ref* target, const std::string& key, Callback callback, float interval, unsigned repeat,
                  float delay, bool paused);
    void unschedule(Ref* target, const std::string& key);
    bool isScheduled(const Ref* target, const std::string& key) const;

    void scheduleUpdate(Ref* target, Callback callback, int priority, bool paused);
    void unscheduleUpdate(Ref* target);

    void unscheduleAllForTarget(Ref* target);
    void unscheduleAll();
    void pauseTarget(Ref* target);
    void resumeTarget(Ref* target);

    void update(float dt);
    std::size_t timerCount() const;

private:
    struct Timer;
    struct Update;

    void compact();
    static void fire(Ref* target, const Callback& callback, float dt);

    std::vector<std::unique_ptr<Update>> updates_;
    std::vector<std::unique_ptr<Timer>> timers_;
    unsigned long nextSequence_ = 0;
    bool needsCompaction_ = false;
};

}  // namespace engine
