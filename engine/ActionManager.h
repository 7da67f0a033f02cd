#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

class Action;
class Node;
struct ActionEntry;

/// Steps every running action once per frame, in the order the actions were started.
/// Holds a reference to each action; keeps the target alive while its action steps.
/// Each target also links its own running actions in start order, so a node entering,
/// leaving or being destroyed costs the same however many other actions run.
class ActionManager {
public:
    ActionManager();
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeAllActionsFromTarget(Node* target);
    /// For the target's destructor: drops its actions without stopping them, since a
    /// stop must not touch a node that is being destroyed.
    void forgetTarget(Node* target);
    void removeActionByTag(int tag, Node* target);
    void removeAllActions();
    Action* getActionByTag(int tag, const Node* target) const;
    std::size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);

    void update(float dt);

private:
    using Entry = ActionEntry;

    void stopEntry(Entry& entry);
    /// Marks the entry removed and takes it out of its target's list.
    void retire(Entry& entry);
    static void link(Entry& entry);
    static void unlink(Entry& entry);
    /// An entry from those the last compaction kept, else a new one.
    Entry* obtainEntry();
    void compact();

    std::vector<std::unique_ptr<Entry>> entries_;
    std::vector<std::unique_ptr<Entry>> spareEntries_;
    bool needsCompaction_ = false;
};

}  // namespace engine
