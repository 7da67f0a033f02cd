#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

class Action;
class Node;

/// Steps every running action once per frame, in the order the actions were started.
/// Holds a reference to each action; keeps the target alive while its action steps.
/// Running actions are also indexed by target, so a node entering, leaving or being
/// destroyed costs the same however many other actions run.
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
    using TargetEntries = std::vector<Entry*>;
    using Index = std::unordered_map<const Node*, TargetEntries>;

    /// Indexed targets per slot of a pointer hash. Most nodes that come and go run no
    /// action; an empty slot tells so without the index's look-up.
    class TargetFilter {
    public:
        bool mayHold(const Node* target) const { return counts_[slotOf(target)] != 0; }
        void add(const Node* target) { ++counts_[slotOf(target)]; }
        void remove(const Node* target) { --counts_[slotOf(target)]; }
        void clear() { counts_.fill(0); }

    private:
        static constexpr unsigned kSlotBits = 11;
        static std::size_t slotOf(const Node* target) {
            const auto bits = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(target));
            return static_cast<std::size_t>((bits * 0x9E3779B97F4A7C15ull) >> (64 - kSlotBits));
        }
        std::array<std::uint32_t, std::size_t{1} << kSlotBits> counts_{};
    };

    void stopEntry(Entry& entry);
    /// Marks the entry removed and takes it out of its target's index.
    void retire(Entry& entry);
    /// The target's running entries in start order; null when it has none.
    TargetEntries* entriesOf(const Node* target);
    const TargetEntries* entriesOf(const Node* target) const;
    /// Takes the target's whole list out of the index.
    TargetEntries takeEntriesOf(const Node* target);
    void compact();

    std::vector<std::unique_ptr<Entry>> entries_;
    Index byTarget_;
    TargetFilter indexed_;
    bool needsCompaction_ = false;
};

}  // namespace engine
