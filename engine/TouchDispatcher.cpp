/*
 * Turns touches, key releases and typed text from the host into callbacks. A new touch becomes a
 * Finger stored under the host's id; the one-by-one listeners that claim it are remembered there
 * and get its later phases directly, while all-at-once and keyboard listeners are gathered afresh
 * from the running scene for each event. Since callbacks may add or remove listeners, nodes and
 * fingers, the walks go over counted references and recheck each listener before calling it. A
 * Finger stays in the map until its touch ends or is cancelled, or until reset.
 */
#include "engine/TouchDispatcher.h"

#include <algorithm>

#include "engine/ClippingNode.h"
#include "engine/Director.h"
#include "engine/EditBox.h"
#include "engine/KeyboardListener.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/ScrollView.h"
#include "engine/TouchAllAtOnceListener.h"
#include "engine/TouchOneByOneListener.h"

namespace engine {
namespace {

/// Keeps a listener's node alive while its callback runs; the pool lets go at frame end.
class NodeHold {
public:
    explicit NodeHold(Node* node) : node_(node) { node_->retain(); }
    // A plain release could destroy the node in the middle of the walk; autorelease pays back the
    // retain but puts that off.
    ~NodeHold() { node_->autorelease(); }
    NodeHold(const NodeHold&) = delete;
    NodeHold& operator=(const NodeHold&) = delete;

private:
    Node* node_;
};

/// Whether `node` hides the world point from its descendants.
bool clipsOut(const Node& node, Vec2 point) {
    if (const auto* clipping = dynamic_cast<const ClippingNode*>(&node)) return clipping->clipsOut(point);
    if (const auto* view = dynamic_cast<const ScrollView*>(&node)) return view->clipsOut(point);
    return false;
}

/// Still there and still the node of a touch it claimed earlier.
bool canFollow(const EventListener& listener) {
    // isRegistered must come first: removal sets the listener's node to null, and getNode is
    // dereferenced last.
    return listener.isRegistered() && listener.isEnabled() && listener.getNode()->isRunning();
}

}  // namespace

TouchDispatcher::TouchDispatcher() = default;
TouchDispatcher::~TouchDispatcher() = default;

// --- input from the host

void TouchDispatcher::dispatchTouch(TouchPhase phase, int touchId, Vec2 windowPoint) {
    if (phase == TouchPhase::Began) {
        touchBegan(touchId, windowPoint);
        return;
    }
    touchFollowed(phase, touchId, windowPoint);
}

void TouchDispatcher::touchBegan(int hostId, Vec2 point) {
    // The host can reuse an id without ending its touch. Cancelling the old one lets its claimants
    // let go and frees its Touch id before the new one is picked.
    if (fingers_.count(hostId)) {
        logTagged("touch", "finger %d came down again; cancelling its first touch", hostId);
        touchFollowed(TouchPhase::Cancelled, hostId, fingers_[hostId]->touch->getLocation());
    }
    const auto finger = std::make_shared<Finger>();
    finger->touch = Touch::create(lowestFreeTouchId(), point);
    // Stored before any callback runs, so a reset from a callback drops this finger too; the local
    // shared pointer keeps it alive until the walk is over.
    fingers_[hostId] = finger;
    Touch* touch = finger->touch.get();

    // The list is a snapshot: a listener added by a callback waits for a later walk, and a removed
    // one stays allocated until the loop ends.
    for (const Reached& reached : collect(EventListener::Type::TouchOneByOne, &point)) {
        auto* listener = static_cast<TouchOneByOneListener*>(reached.listener.get());
        if (reached.clippedOut || !listener->isActive()) continue;
        bool claimed = false;
        {
            const NodeHold hold(listener->getNode());
            claimed = listener->touchBegan(touch);
        }
        if (!claimed) continue;
        // Recorded even if the callback has just detached the listener; canFollow filters it out
        // later.
        finger->claimants.push_back(reached.listener);
        if (listener->isSwallowTouches()) {
            finger->swallowed = true;
            break;
        }
    }
    if (!finger->swallowed) tellAllAtOnce(TouchPhase::Began, touch);
}

void TouchDispatcher::touchFollowed(TouchPhase phase, int hostId, Vec2 point) {
    const auto found = fingers_.find(hostId);
    if (found == fingers_.end()) {
        logTagged("touch", "event for finger %d that is not down; ignored", hostId);
        return;
    }
    // A callback may erase or replace the map entry, so the shared pointer, not the iterator,
    // carries the finger through the calls.
    const std::shared_ptr<Finger> finger = found->second;
    Touch* touch = finger->touch.get();
    // Runs for the final phases too, so the last delta reaches the lifting point; a forced cancel
    // passes the old location and gives a zero delta.
    touch->moveTo(point);

    for (const RefPtr<EventListener>& claimant : finger->claimants) {
        if (!canFollow(*claimant)) continue;
        auto* listener = static_cast<TouchOneByOneListener*>(claimant.get());
        const NodeHold hold(listener->getNode());
        switch (phase) {
            case TouchPhase::Moved: listener->touchMoved(touch); break;
            case TouchPhase::Ended: listener->touchEnded(touch); break;
            case TouchPhase::Cancelled: listener->touchCancelled(touch); break;
            case TouchPhase::Began: break;
        }
    }
    if (!finger->swallowed) tellAllAtOnce(phase, touch);

    if (phase == TouchPhase::Moved) return;
    // Looked up again because a callback may have reset the dispatcher or begun a new touch under
    // the same host id, and that newer finger must stay.
    const auto still = fingers_.find(hostId);
    if (still != fingers_.end() && still->second == finger) fingers_.erase(still);
}

void TouchDispatcher::tellAllAtOnce(TouchPhase phase, Touch* touch) {
    const std::vector<Touch*> touches{touch};
    // Clips are tested where the finger first came down, so a drag that leaves a clipped area
    // keeps its listeners, and one that began outside gains none by entering.
    const Vec2 start = touch->getStartLocation();
    for (const Reached& reached : collect(EventListener::Type::TouchAllAtOnce, &start)) {
        auto* listener = static_cast<TouchAllAtOnceListener*>(reached.listener.get());
        if (reached.clippedOut || !listener->isActive()) continue;
        const NodeHold hold(listener->getNode());
        switch (phase) {
            case TouchPhase::Began: listener->touchesBegan(touches); break;
            case TouchPhase::Moved: listener->touchesMoved(touches); break;
            case TouchPhase::Ended: listener->touchesEnded(touches); break;
            case TouchPhase::Cancelled: listener->touchesCancelled(touches); break;
        }
    }
}

void TouchDispatcher::dispatchKeyReleased(int keyCode) {
    // A key has no position, so no clip is tested, and no listener can keep it from the others.
    for (const Reached& reached : collect(EventListener::Type::Keyboard, nullptr)) {
        auto* listener = static_cast<KeyboardListener*>(reached.listener.get());
        if (!listener->isActive()) continue;
        const NodeHold hold(listener->getNode());
        listener->keyReleased(keyCode);
    }
}

bool TouchDispatcher::typeText(const std::string& text) {
    if (!focusedEditBox_) return false;
    const RefPtr<EditBox> box(focusedEditBox_);
    return box->typeText(text);
}

void TouchDispatcher::reset() {
    for (auto& [node, listeners] : listeners_)
        for (const RefPtr<EventListener>& listener : listeners) listener->node_ = nullptr;
    // Moved out first: letting go of listeners may destroy callbacks and what they captured, and
    // code that calls back from there finds the maps already empty.
    auto dropped = std::move(listeners_);
    listeners_.clear();
    fingers_.clear();
    focusedEditBox_ = nullptr;
}

// --- listeners

void TouchDispatcher::addListener(EventListener* listener, Node* node) {
    if (!listener || !node) {
        logTagged("touch", "addListener: listener and node are both needed");
        return;
    }
    if (listener->isRegistered()) {
        logTagged("touch", "addListener: listener already attached to a node");
        return;
    }
    listener->node_ = node;
    listeners_[node].emplace_back(listener);
}

void TouchDispatcher::removeListener(EventListener* listener) {
    if (!listener || !listener->isRegistered()) return;
    // The list may hold the last reference, so this one keeps the listener alive while its entry
    // is erased.
    const RefPtr<EventListener> keep(listener);
    const auto found = listeners_.find(listener->node_);
    listener->node_ = nullptr;
    if (found == listeners_.end()) return;
    auto& list = found->second;
    list.erase(std::remove(list.begin(), list.end(), keep), list.end());
    if (list.empty()) listeners_.erase(found);
}

void TouchDispatcher::removeListenersForNode(const Node* node) {
    const auto found = listeners_.find(node);
    if (found == listeners_.end()) return;
    const std::vector<RefPtr<EventListener>> dropped = std::move(found->second);
    listeners_.erase(found);
    for (const RefPtr<EventListener>& listener : dropped) listener->node_ = nullptr;
}

std::size_t TouchDispatcher::getListenerCount() const {
    std::size_t count = 0;
    for (const auto& [node, listeners] : listeners_) count += listeners.size();
    return count;
}

// --- walking the scene

std::vector<TouchDispatcher::Reached> TouchDispatcher::collect(EventListener::Type type, const Vec2* point) const {
    std::vector<Reached> drawOrder;
    if (listeners_.empty()) return drawOrder;
    if (const Scene* scene = Director::getInstance()->getRunningScene())
        collectBelow(*scene, type, point, false, drawOrder);
    std::reverse(drawOrder.begin(), drawOrder.end());
    return drawOrder;
}

void TouchDispatcher::collectBelow(const Node& node, EventListener::Type type, const Vec2* point, bool clipped,
                                   std::vector<Reached>& drawOrder) const {
    if (!node.isVisible()) return;
    // The node's own clip applies to its descendants only; its own listeners are judged by the
    // clips of its ancestors.
    const bool childrenClipped = clipped || (point && clipsOut(node, *point));
    const std::vector<Node*>& children = node.getChildren();
    // Relies on the children being sorted by z order. With A at -1 and B at 0 under P, the walk
    // yields A, P, B, and the reversal in collect makes that B, P, A.
    std::size_t next = 0;
    for (; next < children.size() && children[next]->getLocalZOrder() < 0; ++next)
        collectBelow(*children[next], type, point, childrenClipped, drawOrder);
    if (const auto found = listeners_.find(&node); found != listeners_.end()) {
        // Reversed, so that after the final reversal a node's listeners keep the order they were added in.
        for (auto it = found->second.rbegin(); it != found->second.rend(); ++it)
            if ((*it)->getType() == type) drawOrder.push_back({*it, clipped});
    }
    for (; next < children.size(); ++next) collectBelow(*children[next], type, point, childrenClipped, drawOrder);
}

int TouchDispatcher::lowestFreeTouchId() const {
    // With ids 0 and 2 in use this returns 1. The finger being begun is not in the map yet, so it
    // does not count.
    for (int id = 0;; ++id) {
        const bool used = std::any_of(fingers_.begin(), fingers_.end(),
                                      [id](const auto& entry) { return entry.second->touch->getId() == id; });
        if (!used) return id;
    }
}

}  // namespace engine
