#include "engine/ActionManager.h"

#include <algorithm>

#include "engine/Action.h"
#include "engine/Node.h"

namespace engine {

struct ActionManager::Entry {
    Action* action = nullptr;  // one reference held
    Node* target = nullptr;
    bool paused = false;
    bool removed = false;
};

ActionManager::ActionManager() = default;

ActionManager::~ActionManager() { removeAllActions(); compact(); }

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    action->retain();
    auto entry = std::make_unique<Entry>();
    entry->action = action;
    entry->target = target;
    entry->paused = paused;
    entries_.push_back(std::move(entry));
    action->startWithTarget(target);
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
    for (auto& entry : entries_) {
        if (!entry->removed && entry->target == target) stopEntry(*entry);
    }
}

void ActionManager::forgetTarget(Node* target) {
    for (auto& entry : entries_) {
        if (!entry->removed && entry->target == target) {
            entry->removed = true;
            needsCompaction_ = true;
        }
    }
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    for (auto& entry : entries_) {
        if (!entry->removed && entry->target == target && entry->action->getTag() == tag) {
            stopEntry(*entry);
            return;
        }
    }
}

void ActionManager::removeAllActions() {
    for (auto& entry : entries_)
        if (!entry->removed) stopEntry(*entry);
}

void ActionManager::stopEntry(Entry& entry) {
    // Stopping tells a composite that is mid-step (its node removed from its own
    // callback) to run none of its remaining inner actions.
    entry.removed = true;
    needsCompaction_ = true;
    entry.action->stop();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    for (const auto& entry : entries_)
        if (!entry->removed && entry->target == target && entry->action->getTag() == tag) return entry->action;
    return nullptr;
}

std::size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), [&](const auto& entry) {
        return !entry->removed && entry->target == target;
    }));
}

void ActionManager::pauseTarget(Node* target) {
    for (auto& entry : entries_)
        if (entry->target == target) entry->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    for (auto& entry : entries_)
        if (entry->target == target) entry->paused = false;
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
            entry->removed = true;
            needsCompaction_ = true;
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
    std::erase_if(entries_, [&](const auto& entry) {
        if (!entry->removed) return false;
        released.push_back(entry->action);
        return true;
    });
    for (Action* action : released) action->release();
}

}  // namespace engine
