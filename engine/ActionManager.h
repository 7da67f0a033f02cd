#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

class Action;
class Node;

/// Steps every running action once per frame, in the order the actions were started.
/// Holds a reference to each action; keeps the target alive while its action steps.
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
    struct Entry;
    void stopEntry(Entry& entry);
    void compact();

    std::vector<std::unique_ptr<Entry>> entries_;
    bool needsCompaction_ = false;
};

}  // namespace engine
