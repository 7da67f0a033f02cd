#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/EventListener.h"
#include "engine/Geometry.h"
#include "engine/RefPtr.h"
#include "engine/Touch.h"

namespace engine {

class EditBox;
class Node;

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// The key code of the back key as the key-released callback receives it.
inline constexpr int kKeyCodeBack = 6;

/// Entry point for input from the host: touches in window points (y up, origin at the
/// lower left), the back key and typed text for the focused text box.
///
/// Listeners are heard front-most first, in reverse draw order: the tree is drawn depth
/// first, children in z order, children with negative z before their parent. One-by-one
/// listeners (menus, table views, text boxes, one-by-one layers) hear a new touch first; a
/// claim with swallowing ends the walk, and a swallowed touch never reaches the
/// all-at-once listeners (the screens), which hear what is left in every phase. A claimed
/// touch keeps reaching its claimant while that listener stays attached and enabled and
/// its node running, even hidden, so that it can let go of a press. A node
/// under a clipping node or a scroll view that clips the touch's start point out hears
/// nothing of that touch. Each node whose listener is called is kept alive until its
/// callback returns (retained, then autoreleased), and listeners or nodes removed during
/// a dispatch are simply skipped.
class TouchDispatcher {
public:
    TouchDispatcher();
    ~TouchDispatcher();
    TouchDispatcher(const TouchDispatcher&) = delete;
    TouchDispatcher& operator=(const TouchDispatcher&) = delete;

    // --- input from the host
    /// The host's id only tells fingers apart; listeners see the Touch's own id.
    void dispatchTouch(TouchPhase phase, int touchId, Vec2 windowPoint);
    void dispatchKeyReleased(int keyCode);
    /// Types into the focused text box (see EditBox::typeText); false when none has focus.
    bool typeText(const std::string& text);
    /// Forgets every listener, touch in progress and the text focus.
    void reset();

    // --- listeners
    /// Attaches the listener to the node and holds it; a listener serves one node.
    void addListener(EventListener* listener, Node* node);
    void removeListener(EventListener* listener);
    /// Also run by every node's destructor.
    void removeListenersForNode(const Node* node);
    std::size_t getListenerCount() const;
    /// Fingers down now.
    std::size_t getTouchCount() const { return fingers_.size(); }

    // --- text focus; the boxes set and clear it themselves
    EditBox* getFocusedEditBox() const { return focusedEditBox_; }
    void setFocusedEditBox(EditBox* box) { focusedEditBox_ = box; }

private:
    struct Finger {
        RefPtr<Touch> touch;
        std::vector<RefPtr<EventListener>> claimants;  // in claim order
        bool swallowed = false;
    };
    struct Reached {
        RefPtr<EventListener> listener;
        bool clippedOut = false;
    };

    void touchBegan(int hostId, Vec2 point);
    void touchFollowed(TouchPhase phase, int hostId, Vec2 point);
    void tellAllAtOnce(TouchPhase phase, Touch* touch);
    /// Listeners of the type in the running scene, front-most first; `point` is the
    /// world point clips are tested against, or null to test none.
    std::vector<Reached> collect(EventListener::Type type, const Vec2* point) const;
    void collectBelow(const Node& node, EventListener::Type type, const Vec2* point, bool clipped,
                      std::vector<Reached>& drawOrder) const;
    int lowestFreeTouchId() const;

    std::map<int, std::shared_ptr<Finger>> fingers_;  // by host id
    std::unordered_map<const Node*, std::vector<RefPtr<EventListener>>> listeners_;
    EditBox* focusedEditBox_ = nullptr;  // observed; the box clears it when it goes
};

}  // namespace engine
