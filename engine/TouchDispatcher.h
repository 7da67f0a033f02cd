#pragma once

#include <string>

#include "engine/Geometry.h"

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// The key code of the back key as the key-released callback receives it.
inline constexpr int kKeyCodeBack = 6;

/// Entry point for input from the host: touches in window points (y up, origin at the
/// lower left), the back key and typed text for the focused text box.
class TouchDispatcher {
public:
    void dispatchTouch(TouchPhase phase, int touchId, Vec2 windowPoint);
    void dispatchKeyReleased(int keyCode);
    /// Types into the focused text box; false when none has focus.
    bool typeText(const std::string& text);
    /// Forgets every listener and touch in progress.
    void reset();
};

}  // namespace engine
