#pragma once

#include <string>

#include "engine/Director.h"
#include "engine/EditBox.h"
#include "engine/TouchDispatcher.h"

namespace testsupport {

/// Input the way the host sends it: window points, one event per finger.
inline engine::TouchDispatcher& touchDispatcher() {
    return engine::Director::getInstance()->getTouchDispatcher();
}

inline void touchDown(engine::Vec2 point, int finger = 0) {
    touchDispatcher().dispatchTouch(engine::TouchPhase::Began, finger, point);
}
inline void touchMove(engine::Vec2 point, int finger = 0) {
    touchDispatcher().dispatchTouch(engine::TouchPhase::Moved, finger, point);
}
inline void touchUp(engine::Vec2 point, int finger = 0) {
    touchDispatcher().dispatchTouch(engine::TouchPhase::Ended, finger, point);
}
inline void touchCancel(engine::Vec2 point, int finger = 0) {
    touchDispatcher().dispatchTouch(engine::TouchPhase::Cancelled, finger, point);
}

/// Down and up at one point.
inline void tap(engine::Vec2 point, int finger = 0) {
    touchDown(point, finger);
    touchUp(point, finger);
}

/// Down at `from`, `steps` even moves to `to`, up at `to`.
inline void drag(engine::Vec2 from, engine::Vec2 to, int steps = 4, int finger = 0) {
    touchDown(from, finger);
    for (int step = 1; step <= steps; ++step) touchMove(from + (to - from) * (static_cast<float>(step) / steps), finger);
    touchUp(to, finger);
}

inline void pressBack() { touchDispatcher().dispatchKeyReleased(engine::kKeyCodeBack); }

/// Taps the middle of the box, then types as the host's `type` command does.
inline bool typeInto(const engine::EditBox& box, const std::string& text) {
    const engine::Size& size = box.getContentSize();
    tap(box.convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2)));
    return touchDispatcher().typeText(text);
}

}  // namespace testsupport
