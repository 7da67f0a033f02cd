#pragma once

#include <array>
#include <climits>
#include <cstddef>
#include <cstdint>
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

    /// Entries (timers and updates, cancelled ones until compaction) per slot of a
    /// pointer hash. Most nodes that enter, leave or go run no timer: an empty slot
    /// tells so without walking every entry.
    class TargetFilter {
    public:
        bool mayHold(const Ref* target) const { return counts_[slotOf(target)] != 0; }
        void add(const Ref* target) { ++counts_[slotOf(target)]; }
        void remove(const Ref* target) { --counts_[slotOf(target)]; }

    private:
        static constexpr unsigned kSlotBits = 10;
        static std::size_t slotOf(const Ref* target) {
            const auto bits = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(target));
            return static_cast<std::size_t>((bits * 0x9E3779B97F4A7C15ull) >> (64 - kSlotBits));
        }
        std::array<std::uint32_t, std::size_t{1} << kSlotBits> counts_{};
    };

    void compact();
    static void fire(Ref* target, const Callback& callback, float dt);

    std::vector<std::unique_ptr<Update>> updates_;
    std::vector<std::unique_ptr<Timer>> timers_;
    TargetFilter scheduled_;
    unsigned long nextSequence_ = 0;
    bool needsCompaction_ = false;
};

}  // namespace engine
