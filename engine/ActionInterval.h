#pragma once

#include <cstdint>

#include "engine/Action.h"
#include "engine/Geometry.h"

namespace engine {

/// Base of the timed actions that change one property of their target from the value
/// it has when the action starts. Progress comes through update(t), t in [0, 1].
class ActionInterval : public FiniteTimeAction {
protected:
    explicit ActionInterval(float duration) : FiniteTimeAction(duration) {}
};

// --- position

class MoveTo : public ActionInterval {
public:
    static MoveTo* create(float duration, const Vec2& position);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    explicit MoveTo(float duration, const Vec2& position) : ActionInterval(duration), end_(position) {}
    /// For a move kept to be run again: takes effect from its next start.
    void setEnd(const Vec2& position) { end_ = position; }

private:
    Vec2 start_;
    Vec2 end_;
};

/// Moves by a delta. Stacks with other movements made meanwhile (another MoveBy in a
/// Spawn, or game code moving the node): only its own share of the move is applied.
class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, const Vec2& delta);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    explicit MoveBy(float duration, const Vec2& delta) : ActionInterval(duration), delta_(delta) {}

private:
    Vec2 delta_;
    Vec2 start_;
    Vec2 previous_;
};

// --- scale

class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale) { return create(duration, scale, scale); }
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    ScaleTo(float duration, float scaleX, float scaleY) : ActionInterval(duration), endX_(scaleX), endY_(scaleY) {}

protected:
    void setEnd(float scaleX, float scaleY) { endX_ = scaleX; endY_ = scaleY; }

private:
    float startX_ = 1.0f;
    float startY_ = 1.0f;
    float endX_ = 1.0f;
    float endY_ = 1.0f;
};

/// Multiplies the scale at start by the factors.
class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float duration, float factor) { return create(duration, factor, factor); }
    static ScaleBy* create(float duration, float factorX, float factorY);
    void startWithTarget(Node* target) override;
    ScaleBy(float duration, float factorX, float factorY)
        : ScaleTo(duration, factorX, factorY), factorX_(factorX), factorY_(factorY) {}

private:
    float factorX_ = 1.0f;
    float factorY_ = 1.0f;
};

// --- rotation (degrees, clockwise)

/// Turns the short way round to the angle; the final rotation is exactly the angle given.
class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    RotateTo(float duration, float degrees) : ActionInterval(duration), end_(degrees) {}

private:
    float start_ = 0.0f;
    float end_ = 0.0f;
    float turn_ = 0.0f;
};

class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    RotateBy(float duration, float degrees) : ActionInterval(duration), turn_(degrees) {}

private:
    float start_ = 0.0f;
    float turn_ = 0.0f;
};

// --- opacity and colour

class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, std::uint8_t opacity);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    FadeTo(float duration, std::uint8_t opacity) : ActionInterval(duration), end_(opacity) {}

private:
    std::uint8_t start_ = 255;
    std::uint8_t end_ = 255;
};

/// Fades from the current opacity to fully opaque.
class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);
    explicit FadeIn(float duration) : FadeTo(duration, 255) {}
};

/// Fades from the current opacity to fully transparent.
class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);
    explicit FadeOut(float duration) : FadeTo(duration, 0) {}
};

class TintTo : public ActionInterval {
public:
    static TintTo* create(float duration, const Color3B& color);
    static TintTo* create(float duration, std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
        return create(duration, Color3B{red, green, blue});
    }
    void startWithTarget(Node* target) override;
    void update(float t) override;
    TintTo(float duration, const Color3B& color) : ActionInterval(duration), end_(color) {}

private:
    Color3B start_;
    Color3B end_;
};

// --- waiting

/// Does nothing for its duration; spaces the steps of a Sequence.
class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);
    explicit DelayTime(float duration) : ActionInterval(duration) {}
};

}  // namespace engine
