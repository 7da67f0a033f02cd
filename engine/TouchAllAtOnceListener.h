#pragma once

#include <functional>
#include <vector>

#include "engine/EventListener.h"

namespace engine {

class Touch;

/// Hears every touch that no one-by-one listener swallowed, in every phase, as a list
/// (one touch per host event). It never claims or swallows.
class TouchAllAtOnceListener : public EventListener {
public:
    using TouchesCallback = std::function<void(const std::vector<Touch*>&)>;

    static TouchAllAtOnceListener* create();

    void setOnTouchesBegan(TouchesCallback callback) { onBegan_ = std::move(callback); }
    void setOnTouchesMoved(TouchesCallback callback) { onMoved_ = std::move(callback); }
    void setOnTouchesEnded(TouchesCallback callback) { onEnded_ = std::move(callback); }
    void setOnTouchesCancelled(TouchesCallback callback) { onCancelled_ = std::move(callback); }

    // --- called by the dispatcher; a callback may replace itself safely
    void touchesBegan(const std::vector<Touch*>& touches);
    void touchesMoved(const std::vector<Touch*>& touches);
    void touchesEnded(const std::vector<Touch*>& touches);
    void touchesCancelled(const std::vector<Touch*>& touches);

    TouchAllAtOnceListener() : EventListener(Type::TouchAllAtOnce) {}
    bool init() { return true; }

private:
    TouchesCallback onBegan_;
    TouchesCallback onMoved_;
    TouchesCallback onEnded_;
    TouchesCallback onCancelled_;
};

}  // namespace engine
