#include "engine/TouchDispatcher.h"

namespace engine {

void TouchDispatcher::dispatchTouch(TouchPhase, int, Vec2) {}
void TouchDispatcher::dispatchKeyReleased(int) {}
bool TouchDispatcher::typeText(const std::string&) { return false; }
void TouchDispatcher::reset() {}

}  // namespace engine
