#pragma once

#include <functional>

#include "engine/EventListener.h"

namespace engine {

class Touch;

/// Hears one finger at a time. A touch reaches `began`; returning true claims it, and
/// only claimed touches reach moved, ended and cancelled. A claim with swallowing on
/// takes the touch from every listener behind this one.
class TouchOneByOneListener : public EventListener {
public:
    using BeganCallback = std::function<bool(Touch*)>;
    using TouchCallback = std::function<void(Touch*)>;

    static TouchOneByOneListener* create();

    void setOnTouchBegan(BeganCallback callback) { onBegan_ = std::move(callback); }
    void setOnTouchMoved(TouchCallback callback) { onMoved_ = std::move(callback); }
    void setOnTouchEnded(TouchCallback callback) { onEnded_ = std::move(callback); }
    void setOnTouchCancelled(TouchCallback callback) { onCancelled_ = std::move(callback); }
    void setSwallowTouches(bool swallow) { swallow_ = swallow; }
    bool isSwallowTouches() const { return swallow_; }

    // --- called by the dispatcher; a callback may replace itself safely
    bool touchBegan(Touch* touch);
    void touchMoved(Touch* touch);
    void touchEnded(Touch* touch);
    void touchCancelled(Touch* touch);

    TouchOneByOneListener() : EventListener(Type::TouchOneByOne) {}
    bool init() { return true; }

private:
    BeganCallback onBegan_;
    TouchCallback onMoved_;
    TouchCallback onEnded_;
    TouchCallback onCancelled_;
    bool swallow_ = false;
};

}  // namespace engine
