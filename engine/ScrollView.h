#pragma once

#include "engine/Layer.h"
#include "engine/RefPtr.h"

namespace engine {

class ScrollViewDelegate;
class Touch;

/// A window onto a larger content node (the container) that the finger drags along one
/// axis. The view is the node's own content rectangle; touches outside it are not claimed
/// and nodes inside the container hear no touch outside it. A finger that moves more than
/// kTapDistance points from where it came down drags; less is a tap. With bouncing on,
/// a drag may pull the content past its ends, and it slides back when the finger lifts.
class ScrollView : public Layer {
public:
    enum class Direction { Horizontal, Vertical };
    /// World points a finger may stray and still tap.
    static constexpr float kTapDistance = 7.0f;
    /// Seconds the content takes to slide back inside its bounds.
    static constexpr float kBounceBackSeconds = 0.15f;

    static ScrollView* create(const Size& viewSize);
    bool init() override;
    std::string getDescription() const override { return "ScrollView"; }
    /// ` offset=(x,y)`.
    void appendDumpAttributes(std::string& line) const override;

    // --- view and content
    /// Same as setContentSize: the view is the node's content rectangle.
    void setViewSize(const Size& size) { setContentSize(size); }
    const Size& getViewSize() const { return getContentSize(); }
    void setContentSize(const Size& size) override;
    Node* getContainer() const { return container_.get(); }
    void setContainerSize(const Size& size);
    const Size& getContainerSize() const;
    void setDirection(Direction direction) { direction_ = direction; }
    Direction getDirection() const { return direction_; }
    void setBounceable(bool bounceable) { bounceable_ = bounceable; }
    bool isBounceable() const { return bounceable_; }
    /// Not owned.
    void setDelegate(ScrollViewDelegate* delegate) { delegate_ = delegate; }
    ScrollViewDelegate* getDelegate() const { return delegate_; }

    // --- offset: the container's lower-left corner in the view's coordinates
    /// Moves the content at once, without clamping; (0, 0) puts the container's
    /// lower-left corner on the view's lower-left corner.
    void setContentOffset(const Vec2& offset);
    Vec2 getContentOffset() const;
    /// The offset that aligns the container's far end with the view's (view size minus content size).
    Vec2 minContainerOffset() const;
    Vec2 maxContainerOffset() const { return {}; }
    /// A finger is down on the view.
    bool isDragging() const { return static_cast<bool>(trackedTouch_); }
    /// The finger went further than a tap.
    bool isTouchMoved() const { return touchMoved_; }
    /// Whether the world point lies outside the view.
    bool clipsOut(const Vec2& worldPoint) const;

    // --- touch (one-by-one, swallowing; on from creation)
    void setTouchEnabled(bool enabled) override;
    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;
    void onExit() override;

    ScrollView() = default;

protected:
    /// After every change of the offset or of the view size.
    virtual void onScrolled() {}
    /// Lets go of the finger with no tap (cancelled, touch switched off, left the scene).
    virtual void cancelTouch();

private:
    Vec2 clampedOffset(Vec2 offset) const;
    void slideBackInside();

    RefPtr<Node> container_;
    ScrollViewDelegate* delegate_ = nullptr;
    Direction direction_ = Direction::Vertical;
    bool bounceable_ = true;
    RefPtr<Touch> trackedTouch_;
    bool touchMoved_ = false;
    Vec2 slideFrom_;
    Vec2 slideTo_;
    float slideElapsed_ = 0.0f;
};

}  // namespace engine
