#include "engine/TouchOneByOneListener.h"

namespace engine {
namespace {

void call(const TouchOneByOneListener::TouchCallback& callback, Touch* touch) {
    // A copy, so that a callback which replaces itself keeps running on a live object.
    if (const TouchOneByOneListener::TouchCallback copy = callback) copy(touch);
}

}  // namespace

TouchOneByOneListener* TouchOneByOneListener::create() { return createAutoreleased<TouchOneByOneListener>(); }

bool TouchOneByOneListener::touchBegan(Touch* touch) {
    const BeganCallback copy = onBegan_;
    return copy ? copy(touch) : false;
}

void TouchOneByOneListener::touchMoved(Touch* touch) { call(onMoved_, touch); }
void TouchOneByOneListener::touchEnded(Touch* touch) { call(onEnded_, touch); }
void TouchOneByOneListener::touchCancelled(Touch* touch) { call(onCancelled_, touch); }

}  // namespace engine
