#include "engine/ActionManager.h"

#include <algorithm>
#include <utility>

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

namespace {

constexpr std::size_t kActionsPerNode = 4;

}  // namespace

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    action->retain();
    auto entry = std::make_unique<Entry>();
    entry->action = action;
    entry->target = target;
    entry->paused = paused;
    const auto [list, added] = byTarget_.try_emplace(target);
    if (added) {
        // A node usually runs a few actions side by side; spare their first regrowths.
        list->second.reserve(kActionsPerNode);
        indexed_.add(target);
    }
    list->second.push_back(entry.get());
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
    const TargetEntries* running = entriesOf(target);
    if (!running) return;
    // A stop may start or stop actions: the ones running at the call are stopped, each
    // leaving the index as it stops, in start order.
    const TargetEntries stopping = *running;
    for (Entry* entry : stopping)
        if (!entry->removed) stopEntry(*entry);
}

void ActionManager::forgetTarget(Node* target) {
    for (Entry* entry : takeEntriesOf(target)) {
        entry->removed = true;
        needsCompaction_ = true;
    }
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    const TargetEntries* running = entriesOf(target);
    if (!running) return;
    const auto found = std::find_if(running->begin(), running->end(),
                                    [tag](const Entry* entry) { return entry->action->getTag() == tag; });
    if (found != running->end()) stopEntry(**found);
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
    TargetEntries* list = entriesOf(entry.target);
    if (!list) return;
    std::erase(*list, &entry);
    if (!list->empty()) return;
    byTarget_.erase(entry.target);
    indexed_.remove(entry.target);
}

ActionManager::TargetEntries* ActionManager::entriesOf(const Node* target) {
    return const_cast<TargetEntries*>(std::as_const(*this).entriesOf(target));
}

const ActionManager::TargetEntries* ActionManager::entriesOf(const Node* target) const {
    if (!indexed_.mayHold(target)) return nullptr;
    const auto list = byTarget_.find(target);
    return list == byTarget_.end() ? nullptr : &list->second;
}

ActionManager::TargetEntries ActionManager::takeEntriesOf(const Node* target) {
    if (!indexed_.mayHold(target)) return {};
    const auto list = byTarget_.find(target);
    if (list == byTarget_.end()) return {};
    TargetEntries taken = std::move(list->second);
    byTarget_.erase(list);
    indexed_.remove(target);
    return taken;
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    if (const TargetEntries* running = entriesOf(target))
        for (const Entry* entry : *running)
            if (entry->action->getTag() == tag) return entry->action;
    return nullptr;
}

std::size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    const TargetEntries* running = entriesOf(target);
    return running ? running->size() : 0;
}

void ActionManager::pauseTarget(Node* target) {
    if (TargetEntries* running = entriesOf(target))
        for (Entry* entry : *running) entry->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (TargetEntries* running = entriesOf(target))
        for (Entry* entry : *running) entry->paused = false;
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
    std::erase_if(entries_, [&](const auto& entry) {
        if (!entry->removed) return false;
        released.push_back(entry->action);
        return true;
    });
    for (Action* action : released) action->release();
}

}  // namespace engine
