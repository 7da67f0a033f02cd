#include "engine/ActionManager.h"

#include <algorithm>
#include <utility>

#include "engine/Action.h"
#include "engine/Node.h"

namespace engine {

struct ActionEntry {
    Action* action = nullptr;  // one reference held
    Node* target = nullptr;
    // Neighbours in the target's list of running entries, in start order.
    ActionEntry* previous = nullptr;
    ActionEntry* next = nullptr;
    bool paused = false;
    bool removed = false;
    bool linked = false;
};

namespace {

/// A target's running entries at the time of the call, for walks whose steps may start
/// or stop actions. A node seldom runs more than a few, so they are mostly kept in place.
class EntrySnapshot {
public:
    explicit EntrySnapshot(ActionEntry* first) {
        for (ActionEntry* entry = first; entry; entry = entry->next) {
            if (size_ < kInPlace) inPlace_[size_] = entry;
            else {
                if (more_.empty()) more_.assign(inPlace_, inPlace_ + kInPlace);
                more_.push_back(entry);
            }
            ++size_;
        }
    }
    template <typename F>
    void forEach(F&& f) const {
        ActionEntry* const* entries = more_.empty() ? inPlace_ : more_.data();
        for (std::size_t i = 0; i < size_; ++i) f(*entries[i]);
    }

private:
    static constexpr std::size_t kInPlace = 8;
    ActionEntry* inPlace_[kInPlace]{};
    std::vector<ActionEntry*> more_;
    std::size_t size_ = 0;
};

}  // namespace

ActionManager::ActionManager() = default;

ActionManager::~ActionManager() { removeAllActions(); compact(); }

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    action->retain();
    Entry* entry = obtainEntry();
    entry->action = action;
    entry->target = target;
    entry->paused = paused;
    link(*entry);
    action->startWithTarget(target);
}

ActionManager::Entry* ActionManager::obtainEntry() {
    if (spareEntries_.empty()) entries_.push_back(std::make_unique<Entry>());
    else {
        entries_.push_back(std::move(spareEntries_.back()));
        spareEntries_.pop_back();
    }
    return entries_.back().get();
}

void ActionManager::removeAction(Action* action) {
    for (auto& entry : entries_) {
        if (!entry->removed && entry->action == action) {
            stopEntry(*entry);
            return;
        }
    }
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    if (!target || !target->firstAction_) return;
    // A stop may start or stop actions: the ones running at the call are stopped, each
    // leaving the list as it stops, in start order.
    const EntrySnapshot stopping(target->firstAction_);
    stopping.forEach([this](Entry& entry) {
        if (!entry.removed) stopEntry(entry);
    });
}

void ActionManager::forgetTarget(Node* target) {
    if (!target) return;
    while (Entry* entry = target->firstAction_) {
        unlink(*entry);
        entry->removed = true;
        needsCompaction_ = true;
    }
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    if (!target) return;
    for (Entry* entry = target->firstAction_; entry; entry = entry->next) {
        if (entry->action->getTag() == tag) {
            stopEntry(*entry);
            return;
        }
    }
}

void ActionManager::removeAllActions() {
    // Actions a stop starts are left running, as they were started after this call.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i)
        if (!entries_[i]->removed) stopEntry(*entries_[i]);
}

void ActionManager::stopEntry(Entry& entry) {
    // Stopping tells a composite that is mid-step (its node removed from its own
    // callback) to run none of its remaining inner actions.
    retire(entry);
    entry.action->stop();
}

void ActionManager::retire(Entry& entry) {
    entry.removed = true;
    needsCompaction_ = true;
    unlink(entry);
}

void ActionManager::link(Entry& entry) {
    Node& target = *entry.target;
    entry.previous = target.lastAction_;
    entry.next = nullptr;
    if (target.lastAction_) target.lastAction_->next = &entry;
    else target.firstAction_ = &entry;
    target.lastAction_ = &entry;
    ++target.actionCount_;
    entry.linked = true;
}

void ActionManager::unlink(Entry& entry) {
    if (!entry.linked) return;
    Node& target = *entry.target;
    if (entry.previous) entry.previous->next = entry.next;
    else target.firstAction_ = entry.next;
    if (entry.next) entry.next->previous = entry.previous;
    else target.lastAction_ = entry.previous;
    --target.actionCount_;
    entry.previous = entry.next = nullptr;
    entry.linked = false;
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    if (!target) return nullptr;
    for (const Entry* entry = target->firstAction_; entry; entry = entry->next)
        if (entry->action->getTag() == tag) return entry->action;
    return nullptr;
}

std::size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    return target ? target->actionCount_ : 0;
}

void ActionManager::pauseTarget(Node* target) {
    if (!target) return;
    for (Entry* entry = target->firstAction_; entry; entry = entry->next) entry->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (!target) return;
    for (Entry* entry = target->firstAction_; entry; entry = entry->next) entry->paused = false;
}

void ActionManager::update(float dt) {
    // Actions started during this frame take their first step next frame.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count && i < entries_.size(); ++i) {
        Entry* entry = entries_[i].get();
        if (entry->removed || entry->paused) continue;
        Node* target = entry->target;
        Action* action = entry->action;
        target->retain();
        action->retain();
        action->step(dt);
        if (!entry->removed && action->isDone()) {
            retire(*entry);
            action->stop();
        }
        action->release();
        target->autorelease();
    }
    compact();
}

void ActionManager::compact() {
    if (!needsCompaction_) return;
    needsCompaction_ = false;
    std::vector<Action*> released;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        std::unique_ptr<Entry>& entry = entries_[i];
        if (entry->removed) {
            released.push_back(entry->action);
            *entry = Entry{};
            spareEntries_.push_back(std::move(entry));
        } else {
            if (kept != i) entries_[kept] = std::move(entry);
            ++kept;
        }
    }
    entries_.resize(kept);
    for (Action* action : released) action->release();
}

}  // namespace engine
