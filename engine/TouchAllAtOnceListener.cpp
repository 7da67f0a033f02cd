#include "engine/TouchAllAtOnceListener.h"

namespace engine {
namespace {

void call(const TouchAllAtOnceListener::TouchesCallback& callback, const std::vector<Touch*>& touches) {
    // A copy, so that a callback which replaces itself keeps running on a live object.
    if (const TouchAllAtOnceListener::TouchesCallback copy = callback) copy(touches);
}

}  // namespace

TouchAllAtOnceListener* TouchAllAtOnceListener::create() { return createAutoreleased<TouchAllAtOnceListener>(); }

void TouchAllAtOnceListener::touchesBegan(const std::vector<Touch*>& touches) { call(onBegan_, touches); }
void TouchAllAtOnceListener::touchesMoved(const std::vector<Touch*>& touches) { call(onMoved_, touches); }
void TouchAllAtOnceListener::touchesEnded(const std::vector<Touch*>& touches) { call(onEnded_, touches); }
void TouchAllAtOnceListener::touchesCancelled(const std::vector<Touch*>& touches) { call(onCancelled_, touches); }

}  // namespace engine
