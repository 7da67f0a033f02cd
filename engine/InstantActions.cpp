/*
 * Builds actions through createAutoreleased and gives each one a single effect in update, which
 * ignores t and does nothing when there is no target.
 */
#include "engine/InstantActions.h"

#include "engine/Node.h"

namespace engine {

CallFunc* CallFunc::create(std::function<void()> function) {
    return createAutoreleased<CallFunc>(std::move(function));
}

void CallFunc::update(float t) {
    // Calling an empty std::function would throw std::bad_function_call, so an action made without
    // a function does nothing.
    if (getTarget() && function_) function_();
}

CallFuncN* CallFuncN::create(std::function<void(Node*)> function) {
    return createAutoreleased<CallFuncN>(std::move(function));
}

void CallFuncN::update(float t) {
    // The target is read once, so the node tested is the node passed on.
    if (Node* target = getTarget(); target && function_) function_(target);
}

RemoveSelf* RemoveSelf::create(bool cleanup) { return createAutoreleased<RemoveSelf>(cleanup); }

void RemoveSelf::update(float t) {
    if (Node* target = getTarget()) target->removeFromParentAndCleanup(cleanup_);
}

Show* Show::create() { return createAutoreleased<Show>(); }

void Show::update(float t) {
    if (Node* target = getTarget()) target->setVisible(true);
}

Hide* Hide::create() { return createAutoreleased<Hide>(); }

void Hide::update(float t) {
    if (Node* target = getTarget()) target->setVisible(false);
}

}  // namespace engine
