#pragma once

#include "engine/Ref.h"

namespace engine {

class Node;

/// Base of the input listeners. A listener is attached to one node through the touch
/// dispatcher and hears new input only while that node is running, visible through all
/// its ancestors, and the listener is enabled (see TouchDispatcher for claimed touches). The node does not own the listener; the
/// dispatcher holds it until it is removed or its node is destroyed.
class EventListener : public Ref {
public:
    enum class Type { TouchOneByOne, TouchAllAtOnce, Keyboard };

    Type getType() const { return type_; }
    /// The node it is attached to; null before it is added and after it is removed.
    Node* getNode() const { return node_; }
    bool isRegistered() const { return node_ != nullptr; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    /// Registered, enabled, and its node running and visible in the tree.
    bool isActive() const;

protected:
    explicit EventListener(Type type) : type_(type) {}

private:
    friend class TouchDispatcher;

    Type type_;
    Node* node_ = nullptr;  // observed; the dispatcher clears it when the node goes
    bool enabled_ = true;
};

}  // namespace engine
