#pragma once

#include <functional>

#include "engine/EventListener.h"

namespace engine {

/// Hears released keys (the back key is kKeyCodeBack). Every active keyboard listener
/// hears each key, front-most first.
class KeyboardListener : public EventListener {
public:
    using KeyCallback = std::function<void(int keyCode)>;

    static KeyboardListener* create();

    void setOnKeyReleased(KeyCallback callback) { onReleased_ = std::move(callback); }
    /// Called by the dispatcher; the callback may replace itself safely.
    void keyReleased(int keyCode);

    KeyboardListener() : EventListener(Type::Keyboard) {}
    bool init() { return true; }

private:
    KeyCallback onReleased_;
};

}  // namespace engine
