/*
 * Scrolls by moving one child node, the container, whose position is the content offset. A touch
 * that begins inside the view is tracked, moves the container once it has strayed far enough, and
 * is let go through cancelTouch however it ends. If it had dragged, a scheduled slide brings the
 * content back within its bounds. Drags and slides both go through setContentOffset, so onScrolled
 * and the delegate hear of each step.
 */
#include "engine/ScrollView.h"

#include <algorithm>

#include "engine/SceneDump.h"
#include "engine/ScrollViewDelegate.h"
#include "engine/Touch.h"

namespace engine {
namespace {

constexpr const char* kSlideKey = "scrollview.slide";

}  // namespace

ScrollView* ScrollView::create(const Size& viewSize) {
    ScrollView* view = createAutoreleased<ScrollView>();
    if (view) view->setViewSize(viewSize);
    return view;
}

bool ScrollView::init() {
    if (!Layer::init()) return false;
    container_ = Node::create();
    container_->setContentSize(getContentSize());
    addChild(container_.get());
    setTouchMode(TouchMode::OneByOne);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    return true;
}

void ScrollView::appendDumpAttributes(std::string& line) const {
    const Vec2 offset = getContentOffset();
    line += " offset=(" + formatDumpNumber(offset.x) + "," + formatDumpNumber(offset.y) + ")";
}

// --- view and content

void ScrollView::setContentSize(const Size& size) {
    Layer::setContentSize(size);
    // The size can be set before init has created the container, and onScrolled is skipped until
    // then.
    if (container_) onScrolled();
}

void ScrollView::setContainerSize(const Size& size) { container_->setContentSize(size); }

const Size& ScrollView::getContainerSize() const { return container_->getContentSize(); }

// --- offset

void ScrollView::setContentOffset(const Vec2& offset) {
    // The position changes first, so onScrolled and then the delegate both read the new offset.
    container_->setPosition(offset);
    onScrolled();
    if (delegate_) delegate_->scrollViewDidScroll(this);
}

Vec2 ScrollView::getContentOffset() const { return container_->getPosition(); }

Vec2 ScrollView::minContainerOffset() const {
    const Size& view = getViewSize();
    const Size& content = getContainerSize();
    // A view 100 wide over content 300 wide at scale 1 gives -200, so offsets from -200 to 0 keep
    // the view filled.
    return {view.width - content.width * container_->getScaleX(),
            view.height - content.height * container_->getScaleY()};
}

Vec2 ScrollView::clampedOffset(Vec2 offset) const {
    const Vec2 low = minContainerOffset();
    const Vec2 high = maxContainerOffset();
    // Content smaller than the view rests at its start: the left edge and the top.
    const float x = low.x > high.x ? high.x : std::clamp(offset.x, low.x, high.x);
    // The test also keeps std::clamp valid, which needs low <= high. A view 100 high with content
    // 60 high has low.y = 40, and that offset brings the two top edges together.
    const float y = low.y > high.y ? low.y : std::clamp(offset.y, low.y, high.y);
    return {x, y};
}

bool ScrollView::clipsOut(const Vec2& worldPoint) const {
    const Size& view = getViewSize();
    return !Rect(0, 0, view.width, view.height).containsPoint(convertToNodeSpace(worldPoint));
}

// --- touch

void ScrollView::setTouchEnabled(bool enabled) {
    if (!enabled) cancelTouch();
    Layer::setTouchEnabled(enabled);
}

bool ScrollView::onTouchBegan(Touch* touch) {
    if (trackedTouch_ || clipsOut(touch->getLocation())) return false;
    // Stops a slide still under way, which would otherwise keep setting the offset against the
    // finger.
    unschedule(kSlideKey);
    trackedTouch_ = touch;
    touchMoved_ = false;
    return true;
}

void ScrollView::onTouchMoved(Touch* touch) {
    if (touch != trackedTouch_.get()) return;
    if (!touchMoved_) {
        // Measured from where the finger came down. Once passed, touchMoved_ stays set until
        // release, so a finger that returns to its start still counts as dragging.
        if (touch->getStartLocation().distance(touch->getLocation()) <= kTapDistance) return;
        touchMoved_ = true;
    }
    // Both points are converted to the view's own space, so the content follows the finger even
    // when the view is scaled.
    const Vec2 step = convertToNodeSpace(touch->getLocation()) - convertToNodeSpace(touch->getPreviousLocation());
    Vec2 offset = getContentOffset();
    if (direction_ == Direction::Vertical) offset.y += step.y;
    else offset.x += step.x;
    if (!bounceable_) offset = clampedOffset(offset);
    setContentOffset(offset);
}

void ScrollView::onTouchEnded(Touch* touch) {
    if (touch != trackedTouch_.get()) return;
    cancelTouch();
}

void ScrollView::onTouchCancelled(Touch* touch) {
    if (touch != trackedTouch_.get()) return;
    cancelTouch();
}

void ScrollView::onExit() {
    cancelTouch();
    Layer::onExit();
}

void ScrollView::cancelTouch() {
    if (!trackedTouch_) return;
    // Remembered before the reset, because only a finger that dragged starts the slide back.
    const bool moved = touchMoved_;
    trackedTouch_.reset();
    touchMoved_ = false;
    if (moved) slideBackInside();
}

void ScrollView::slideBackInside() {
    const Vec2 from = getContentOffset();
    const Vec2 to = clampedOffset(from);
    if (to == from) return;
    slideFrom_ = from;
    slideTo_ = to;
    slideElapsed_ = 0.0f;
    schedule(
        [this](float dt) {
            slideElapsed_ += dt;
            // Capped at 1 so that a long frame cannot overshoot. Sliding from 30 to 0, half of
            // kBounceBackSeconds gives t = 0.5 and an offset of 15.
            const float t = std::min(slideElapsed_ / kBounceBackSeconds, 1.0f);
            setContentOffset(slideFrom_ + (slideTo_ - slideFrom_) * t);
            if (t >= 1.0f) unschedule(kSlideKey);
        },
        0.0f, kSlideKey);
}

}  // namespace engine
