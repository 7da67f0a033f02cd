/*
 * Keeps two lists, per-frame updates and keyed timers, and runs both from update. Cancelling only
 * marks an entry; compact frees the marked ones at the end of update, so callbacks may schedule
 * and cancel freely while the lists are being walked. The scheduled_ filter counts entries per
 * hash slot and lets calls for targets without entries return early. Its counts must match the
 * lists, so each entry is added once when scheduled and removed once when compacted.
 */
#include "engine/Scheduler.h"

#include <algorithm>

#include "engine/Ref.h"
#include "engine/TimeTolerance.h"

namespace engine {

// A keyed timer. The target is a plain pointer, not a reference that keeps it alive. While
// waitingForDelay is set, elapsed runs towards delay; afterwards it holds the time since the last
// firing, including what was carried over.
struct Scheduler::Timer {
    Ref* target = nullptr;
    std::string key;
    Callback callback;
    double interval = 0.0;
    double delay = 0.0;
    double elapsed = 0.0;
    unsigned repeat = 0;
    unsigned timesFired = 0;
    bool waitingForDelay = false;
    bool paused = false;
    bool cancelled = false;
};

// A per-frame callback. Lower priorities run first, and sequence keeps equal priorities in the
// order they were scheduled.
struct Scheduler::Update {
    Ref* target = nullptr;
    Callback callback;
    int priority = 0;
    unsigned long sequence = 0;
    bool paused = false;
    bool cancelled = false;
};

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

void Scheduler::schedule(Ref* target, const std::string& key, Callback callback, float interval, unsigned repeat,
                         float delay, bool paused) {
    // The old timer is only marked here, so it and its replacement both sit in the list, and both
    // are counted in the filter, until the next compaction.
    unschedule(target, key);
    auto timer = std::make_unique<Timer>();
    timer->target = target;
    timer->key = key;
    timer->callback = std::move(callback);
    timer->interval = std::max(0.0f, interval);
    timer->delay = std::max(0.0f, delay);
    timer->repeat = repeat;
    timer->waitingForDelay = delay > 0.0f;
    timer->paused = paused;
    scheduled_.add(target);
    timers_.push_back(std::move(timer));
}

void Scheduler::unschedule(Ref* target, const std::string& key) {
    // A zero count proves that the target has no entry. A nonzero count may come from another
    // target in the same slot, so the list must still be compared.
    if (!scheduled_.mayHold(target)) return;
    for (auto& timer : timers_) {
        if (!timer->cancelled && timer->target == target && timer->key == key) {
            timer->cancelled = true;
            needsCompaction_ = true;
        }
    }
}

bool Scheduler::isScheduled(const Ref* target, const std::string& key) const {
    if (!scheduled_.mayHold(target)) return false;
    return std::any_of(timers_.begin(), timers_.end(), [&](const auto& timer) {
        return !timer->cancelled && timer->target == target && timer->key == key;
    });
}

void Scheduler::scheduleUpdate(Ref* target, Callback callback, int priority, bool paused) {
    unscheduleUpdate(target);
    auto update = std::make_unique<Update>();
    update->target = target;
    update->callback = std::move(callback);
    update->priority = priority;
    update->sequence = nextSequence_++;
    update->paused = paused;
    scheduled_.add(target);
    // The new entry has the highest sequence, so it lands behind its equals: adding priority 0 to
    // entries of priority 0, 0 and 5 inserts at index 2. Cancelled entries still take part, which
    // keeps the list sorted.
    auto position = std::upper_bound(updates_.begin(), updates_.end(), update, [](const auto& a, const auto& b) {
        return a->priority != b->priority ? a->priority < b->priority : a->sequence < b->sequence;
    });
    updates_.insert(position, std::move(update));
}

void Scheduler::unscheduleUpdate(Ref* target) {
    if (!scheduled_.mayHold(target)) return;
    for (auto& update : updates_) {
        if (!update->cancelled && update->target == target) {
            update->cancelled = true;
            needsCompaction_ = true;
        }
    }
}

void Scheduler::unscheduleAllForTarget(Ref* target) {
    if (!scheduled_.mayHold(target)) return;
    for (auto& timer : timers_)
        if (timer->target == target) timer->cancelled = true;
    for (auto& update : updates_)
        if (update->target == target) update->cancelled = true;
    needsCompaction_ = true;
}

void Scheduler::unscheduleAll() {
    for (auto& timer : timers_) timer->cancelled = true;
    for (auto& update : updates_) update->cancelled = true;
    needsCompaction_ = true;
}

// Affects only entries that exist now; one scheduled later takes its own paused argument. A paused
// timer gathers no time, so it resumes with the elapsed time it had.
void Scheduler::pauseTarget(Ref* target) {
    if (!scheduled_.mayHold(target)) return;
    for (auto& timer : timers_)
        if (timer->target == target) timer->paused = true;
    for (auto& update : updates_)
        if (update->target == target) update->paused = true;
}

void Scheduler::resumeTarget(Ref* target) {
    if (!scheduled_.mayHold(target)) return;
    for (auto& timer : timers_)
        if (timer->target == target) timer->paused = false;
    for (auto& update : updates_)
        if (update->target == target) update->paused = false;
}

void Scheduler::fire(Ref* target, const Callback& callback, float dt) {
    // The target may remove itself from the tree inside its callback; it stays valid until the pool drains.
    if (target) target->retain();
    callback(dt);
    if (target) target->autorelease();
}

void Scheduler::update(float dt) {
    // Entries added during this frame wait for the next one. Updates are inserted by
    // priority, which would shift indices, so walk a snapshot (entries are freed only in compact).
    std::vector<Update*> updates;
    updates.reserve(updates_.size());
    for (const auto& update : updates_) updates.push_back(update.get());
    for (Update* update : updates) {
        // The flags are read when the entry's turn comes, so an update cancelled or paused by an
        // earlier callback in the same frame does not run.
        if (update->cancelled || update->paused) continue;
        const Callback callback = update->callback;
        fire(update->target, callback, dt);
    }

    // New timers are only appended, so indices stay valid here and, unlike for the updates, no
    // snapshot is needed.
    const std::size_t timerCount = timers_.size();
    for (std::size_t i = 0; i < timerCount && i < timers_.size(); ++i) {
        Timer* timer = timers_[i].get();
        if (timer->cancelled || timer->paused) continue;
        timer->elapsed += dt;
        const double due = timer->waitingForDelay ? timer->delay : timer->interval;
        if (!reachedTime(timer->elapsed, due)) continue;

        // The callback gets the whole time since the last firing, not just this frame's dt.
        const float firedDt = static_cast<float>(timer->elapsed);
        timer->elapsed = std::max(0.0, timer->elapsed - due);
        timer->waitingForDelay = false;
        // With an interval of 0.1 and 0.25 elapsed, 0.15 is left and gets capped just below 0.1.
        // The timer thus fires once now and not again until more time has passed.
        if (timer->interval > 0.0) timer->elapsed = std::min(timer->elapsed, capBelow(timer->interval));
        else timer->elapsed = 0.0;
        ++timer->timesFired;
        // With repeat 0 the first firing makes 1 > 0 and ends the timer. It is marked before the
        // callback runs, so the callback already sees the key as free and can schedule it again
        // without losing the new timer.
        if (timer->repeat != kRepeatForever && timer->timesFired > timer->repeat) {
            timer->cancelled = true;
            needsCompaction_ = true;
        }
        // Copy: the callback may reschedule its own key, which replaces this entry's state.
        const Callback callback = timer->callback;
        fire(timer->target, callback, firedDt);
    }
    compact();
}

namespace {

/// Moves the cancelled entries out of `entries` and returns them. Destroying a callback
/// can release the last reference to a node, whose destructor unschedules through
/// these lists, so they must be whole again before anything is destroyed.
template <typename T>
std::vector<std::unique_ptr<T>> takeCancelled(std::vector<std::unique_ptr<T>>& entries) {
    std::vector<std::unique_ptr<T>> cancelled;
    auto kept = entries.begin();
    for (auto& entry : entries) {
        if (entry->cancelled) {
            cancelled.push_back(std::move(entry));
            continue;
        }
        // Slots from kept up to here were emptied by earlier moves, so this assignment destroys
        // nothing.
        if (&*kept != &entry) *kept = std::move(entry);
        ++kept;
    }
    entries.erase(kept, entries.end());
    return cancelled;
}

}  // namespace

void Scheduler::compact() {
    if (!needsCompaction_) return;
    // Cleared first: callbacks destroyed on return may unschedule more entries and set the flag
    // again, and that request must survive for the next compaction.
    needsCompaction_ = false;
    const auto cancelledTimers = takeCancelled(timers_);
    const auto cancelledUpdates = takeCancelled(updates_);
    // The counts drop before the two local lists are destroyed at the end of the function. The
    // target serves only as a hash value here and is not dereferenced, so it may already be gone.
    for (const auto& timer : cancelledTimers) scheduled_.remove(timer->target);
    for (const auto& update : cancelledUpdates) scheduled_.remove(update->target);
}

std::size_t Scheduler::timerCount() const {
    return static_cast<std::size_t>(
        std::count_if(timers_.begin(), timers_.end(), [](const auto& timer) { return !timer->cancelled; }));
}

}  // namespace engine
