/*
 * Actions that change a node's position, scale, rotation, opacity or colour over time. The
 * starting value is read from the node in startWithTarget, not at creation, so the target must not
 * be null there and an action built early begins from the node's state at that moment. Each update
 * works from that start and the progress t, so rounding does not build up from frame to frame.
 * MoveBy keeps changes made by others in between; the other actions overwrite them.
 */
#include "engine/ActionInterval.h"

#include <cmath>

#include "engine/Node.h"

namespace engine {
namespace {

// At the end this returns the target value itself, because from + (to - from) can miss it through
// float rounding.
float lerp(float from, float to, float t) { return t >= 1.0f ? to : from + (to - from) * t; }

std::uint8_t lerpByte(std::uint8_t from, std::uint8_t to, float t) {
    // Rounds to the nearest byte, where a plain cast would cut down: 0 to 255 at t 0.5 is 127.5
    // and gives 128.
    return static_cast<std::uint8_t>(std::lround(lerp(from, to, t)));
}

/// Shortest signed turn from one angle to another, in (-180, 180].
float shortestTurn(float from, float to) {
    // fmod keeps the sign: 350 to 10 gives -340, and adding 360 makes it a turn of +20.
    float turn = std::fmod(to - from, 360.0f);
    if (turn > 180.0f) turn -= 360.0f;
    if (turn <= -180.0f) turn += 360.0f;
    return turn;
}

}  // namespace

// --- position

MoveTo* MoveTo::create(float duration, const Vec2& position) {
    return createAutoreleased<MoveTo>(duration, position);
}

void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

void MoveTo::update(float t) {
    if (Node* target = getTarget()) target->setPosition(lerp(start_.x, end_.x, t), lerp(start_.y, end_.y, t));
}

MoveBy* MoveBy::create(float duration, const Vec2& delta) { return createAutoreleased<MoveBy>(duration, delta); }

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // previous_ must begin at the same position, or the first update would take the difference for
    // outside movement.
    start_ = previous_ = target->getPosition();
}

void MoveBy::update(float t) {
    Node* target = getTarget();
    if (!target) return;
    // Whatever moved the node since our last step is kept: shift our base by it.
    start_ = start_ + (target->getPosition() - previous_);
    // From x 0 with a delta of 100, t 0.5 gives 50; if something then pushes the node by 10, the
    // base becomes 10 and the move ends at 110.
    const Vec2 position = start_ + delta_ * t;
    target->setPosition(position);
    previous_ = position;
}

// --- scale

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    return createAutoreleased<ScaleTo>(duration, scaleX, scaleY);
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}

void ScaleTo::update(float t) {
    Node* target = getTarget();
    if (!target) return;
    target->setScaleX(lerp(startX_, endX_, t));
    target->setScaleY(lerp(startY_, endY_, t));
}

ScaleBy* ScaleBy::create(float duration, float factorX, float factorY) {
    return createAutoreleased<ScaleBy>(duration, factorX, factorY);
}

void ScaleBy::startWithTarget(Node* target) {
    // The end is worked out anew at each start, so running a factor of 2 twice takes the scale
    // from 1 to 2 to 4.
    setEnd(target->getScaleX() * factorX_, target->getScaleY() * factorY_);
    ScaleTo::startWithTarget(target);
}

// --- rotation

RotateTo* RotateTo::create(float duration, float degrees) { return createAutoreleased<RotateTo>(duration, degrees); }

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
    turn_ = shortestTurn(start_, end_);
}

void RotateTo::update(float t) {
    // The end sets the requested angle itself, since start plus turn can be a whole turn off: 350
    // to 10 would finish at 370.
    if (Node* target = getTarget()) target->setRotation(t >= 1.0f ? end_ : start_ + turn_ * t);
}

RotateBy* RotateBy::create(float duration, float degrees) { return createAutoreleased<RotateBy>(duration, degrees); }

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
}

void RotateBy::update(float t) {
    // The turn is not shortened here, so 720 makes two full turns and leaves the angle 720 higher.
    if (Node* target = getTarget()) target->setRotation(lerp(start_, start_ + turn_, t));
}

// --- opacity and colour

FadeTo* FadeTo::create(float duration, std::uint8_t opacity) { return createAutoreleased<FadeTo>(duration, opacity); }

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getOpacity();
}

void FadeTo::update(float t) {
    if (Node* target = getTarget()) target->setOpacity(lerpByte(start_, end_, t));
}

FadeIn* FadeIn::create(float duration) { return createAutoreleased<FadeIn>(duration); }

FadeOut* FadeOut::create(float duration) { return createAutoreleased<FadeOut>(duration); }

TintTo* TintTo::create(float duration, const Color3B& color) { return createAutoreleased<TintTo>(duration, color); }

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getColor();
}

void TintTo::update(float t) {
    if (Node* target = getTarget())
        target->setColor({lerpByte(start_.r, end_.r, t), lerpByte(start_.g, end_.g, t), lerpByte(start_.b, end_.b, t)});
}

// --- waiting

DelayTime* DelayTime::create(float duration) { return createAutoreleased<DelayTime>(duration); }

}  // namespace engine
