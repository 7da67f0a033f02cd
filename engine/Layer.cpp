/*
 * Sets up a window-sized node and connects its touch and key handlers to the Director's
 * dispatcher. Enabling touch builds a listener for the current mode, whose callbacks forward to
 * the layer's on... methods; disabling removes it. The mode and swallow settings are remembered
 * while touch is off and used at the next attach. Keys follow the same pattern with a listener of
 * their own.
 */
#include "engine/Layer.h"

#include "engine/Director.h"
#include "engine/KeyboardListener.h"
#include "engine/TouchAllAtOnceListener.h"
#include "engine/TouchDispatcher.h"
#include "engine/TouchOneByOneListener.h"

namespace engine {

Layer* Layer::create() { return createAutoreleased<Layer>(); }

bool Layer::init() {
    if (!Node::init()) return false;
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    // The window size is read once here; the layer does not follow later changes by itself.
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

// --- touch and keys

void Layer::setTouchEnabled(bool enabled) {
    // Without this return, enabling twice would register a second listener and lose the pointer
    // needed to remove the first.
    if (enabled == touchEnabled_) return;
    touchEnabled_ = enabled;
    if (enabled) attachTouchListener();
    else detachTouchListener();
}

void Layer::setTouchMode(TouchMode mode) {
    if (mode == touchMode_) return;
    touchMode_ = mode;
    if (!touchEnabled_) return;
    // The two modes use different listener types, so a live listener is replaced rather than
    // changed.
    detachTouchListener();
    attachTouchListener();
}

void Layer::setSwallowsTouches(bool swallow) {
    swallowsTouches_ = swallow;
    // The cast gives null both without a listener and in the all-at-once mode, where the stored
    // flag just waits for the next one-by-one listener.
    if (auto* oneByOne = dynamic_cast<TouchOneByOneListener*>(touchListener_.get())) oneByOne->setSwallowTouches(swallow);
}

void Layer::attachTouchListener() {
    if (touchMode_ == TouchMode::OneByOne) {
        TouchOneByOneListener* listener = TouchOneByOneListener::create();
        listener->setSwallowTouches(swallowsTouches_);
        // The callbacks capture a plain this, so the listener must not fire once the layer is
        // destroyed.
        listener->setOnTouchBegan([this](Touch* touch) { return onTouchBegan(touch); });
        listener->setOnTouchMoved([this](Touch* touch) { onTouchMoved(touch); });
        listener->setOnTouchEnded([this](Touch* touch) { onTouchEnded(touch); });
        listener->setOnTouchCancelled([this](Touch* touch) { onTouchCancelled(touch); });
        touchListener_ = listener;
    } else {
        TouchAllAtOnceListener* listener = TouchAllAtOnceListener::create();
        listener->setOnTouchesBegan([this](const std::vector<Touch*>& touches) { onTouchesBegan(touches); });
        listener->setOnTouchesMoved([this](const std::vector<Touch*>& touches) { onTouchesMoved(touches); });
        listener->setOnTouchesEnded([this](const std::vector<Touch*>& touches) { onTouchesEnded(touches); });
        listener->setOnTouchesCancelled([this](const std::vector<Touch*>& touches) { onTouchesCancelled(touches); });
        touchListener_ = listener;
    }
    Director::getInstance()->getTouchDispatcher().addListener(touchListener_.get(), this);
}

void Layer::detachTouchListener() {
    // Removal comes before reset, since reset clears the pointer that the dispatcher needs to
    // identify the listener.
    Director::getInstance()->getTouchDispatcher().removeListener(touchListener_.get());
    touchListener_.reset();
}

void Layer::setKeyboardEnabled(bool enabled) {
    if (enabled == keyboardEnabled_) return;
    keyboardEnabled_ = enabled;
    TouchDispatcher& dispatcher = Director::getInstance()->getTouchDispatcher();
    if (!enabled) {
        dispatcher.removeListener(keyboardListener_.get());
        keyboardListener_.reset();
        return;
    }
    KeyboardListener* listener = KeyboardListener::create();
    listener->setOnKeyReleased([this](int keyCode) { onKeyReleased(keyCode); });
    // Kept in the member so that disabling can remove this same listener.
    keyboardListener_ = listener;
    dispatcher.addListener(listener, this);
}

}  // namespace engine
