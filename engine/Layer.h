#pragma once

#include <vector>

#include "engine/EventListener.h"
#include "engine/Node.h"
#include "engine/RefPtr.h"

namespace engine {

class Touch;

/// How a touch-enabled layer hears touches.
enum class TouchMode { AllAtOnce, OneByOne };

/// A full-window node: content size of the window, anchored at its centre so that a
/// scale pivots about the window centre, positioned by its lower-left corner.
class Layer : public Node {
public:
    static Layer* create();
    bool init() override;
    std::string getDescription() const override { return "Layer"; }

    // --- touch and keys, heard while the layer is running and visible in the tree
    /// All at once (the default mode): hears every touch that no menu, list or text box claimed.
    virtual void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    void setTouchMode(TouchMode mode);
    TouchMode getTouchMode() const { return touchMode_; }
    /// One-by-one mode: a claimed touch is taken from everything behind (on by default).
    void setSwallowsTouches(bool swallow);
    bool isSwallowsTouches() const { return swallowsTouches_; }
    void setKeyboardEnabled(bool enabled);
    bool isKeyboardEnabled() const { return keyboardEnabled_; }

    /// One-by-one mode; true claims the touch. A plain layer claims nothing.
    virtual bool onTouchBegan(Touch* touch) { return false; }
    virtual void onTouchMoved(Touch* touch) {}
    virtual void onTouchEnded(Touch* touch) {}
    virtual void onTouchCancelled(Touch* touch) {}
    /// All-at-once mode.
    virtual void onTouchesBegan(const std::vector<Touch*>& touches) {}
    virtual void onTouchesMoved(const std::vector<Touch*>& touches) {}
    virtual void onTouchesEnded(const std::vector<Touch*>& touches) {}
    virtual void onTouchesCancelled(const std::vector<Touch*>& touches) {}
    /// A released key; the back key is kKeyCodeBack.
    virtual void onKeyReleased(int keyCode) {}

    Layer() = default;

private:
    void attachTouchListener();
    void detachTouchListener();

    RefPtr<EventListener> touchListener_;
    RefPtr<EventListener> keyboardListener_;
    TouchMode touchMode_ = TouchMode::AllAtOnce;
    bool touchEnabled_ = false;
    bool swallowsTouches_ = true;
    bool keyboardEnabled_ = false;
};

}  // namespace engine
