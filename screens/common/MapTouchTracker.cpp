/*
 * Turns raw touches into one of three gestures: a drag of an item, a pan of the map or a tap. A
 * press records where it began and which view gave up an icon; moving past the slop then commits
 * to a drag or a pan, and the release settles whatever is still open. Drag and pan exclude each
 * other, and a new press is ignored while either runs. All effects go through the host, while the
 * order in which views are asked comes from the screen's rules.
 */
#include "screens/common/MapTouchTracker.h"
#include "views/ViewTags.h"

#include <array>
#include <cmath>

namespace game {
namespace {

/// Where an item of a single-view location goes back to, the same on every map screen.
constexpr std::array<PutBackRow, 10> kSharedPutBack{{
    {1, {tags::kHeroView}, 1},
    {2, {tags::kCubeView}, 1},
    {22, {tags::kCubeView}, 1},
    {222, {tags::kCubeView}, 1},
    {2222, {tags::kCubeView}, 1},
    {22222, {tags::kCubeView}, 1},
    {3, {tags::kSmithyView0}, 1},
    {5, {tags::kDatauView}, 1},
    {44, {tags::kEventView}, 1},
    {777, {tags::kXamView}, 1},
}};

float distance(engine::Vec2 a, engine::Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace

// The screen's own rows are searched before the shared ones, so a screen can override a shared
// state. The span points into the row itself and covers just its first `count` entries; an unknown
// state gives an empty span.
std::span<const int> MapTouchTracker::putBackViews(const TouchRules& rules, int state) {
    for (const auto& rows : {rules.putBack, std::span<const PutBackRow>(kSharedPutBack)})
        for (const auto& row : rows)
            if (row.state == state) return std::span<const int>(row.views.data(), static_cast<std::size_t>(row.count));
    return {};
}

// Both comparisons are strict, so x = 425 yields None for every item. A chest item (state 2) over
// the cube view gives ToBag at x = 500 and InsideChest at x = 300; a bag item gives ToView at 300
// and None at 500.
DropSide MapTouchTracker::dropSide(int tag, int state, float x) {
    if (state != 0) {
        if (x > kSideLine) return tag == tags::kShopView ? DropSide::None : DropSide::ToBag;
        return tag == tags::kCubeView ? DropSide::InsideChest : DropSide::None;
    }
    return x < kSideLine ? DropSide::ToView : DropSide::None;
}

std::string_view MapTouchTracker::discardRefusal(const TouchRules& rules, const DraggedItemFacts& item) {
    for (const int mark : rules.protectedMarks)
        if (item.mark == mark) return "Trang bị không thể vứt bỏ";
    if (item.setGroup >= 1) return "Trang bị hoàng kim không thể vứt bỏ. Chỉ có thể bán vào cửa hàng";
    return {};
}

void MapTouchTracker::touchBegan(int, engine::Vec2 point) {
    if (dragging_ || panning_) return;
    pressPoint_ = point;
    host_.closeDetailPopups();
    dragSourceTag_ = 0;
    if (host_.hasOpenViews()) {
        for (const int tag : rules_.pickOrder) {
            if (!host_.isViewOpen(tag) || !host_.pickIcon(tag, point)) continue;
            // The shop's own goods (its left side) are bought by its buttons, not dragged.
            if (tag == tags::kShopView && point.x <= kSideLine) return;
            dragSourceTag_ = tag;
            pickUpPoint_ = point;
            return;
        }
        if (host_.isInsideOpenView(point)) return;
    }
    tapStartPoint_ = point;
    host_.noteMapPoint(point);
    mapTapBegun_ = true;
}

void MapTouchTracker::touchMoved(int touchId, engine::Vec2 point) {
    if (dragSourceTag_ >= 1 && touchId == kFollowedTouch) {
        if (distance(point, pickUpPoint_) > kTapSlop) {
            const int source = dragSourceTag_;
            // Cleared before the drag is tried: if the host finds no valid item, the release must
            // not open a popup for this icon as though it had been tapped.
            dragSourceTag_ = 0;
            if (!dragging_) dragging_ = host_.startDrag(pickUpPoint_, source);
        }
    } else if (dragSourceTag_ < 1 && !dragging_ && !panning_ && touchId == kFollowedTouch) {
        if (distance(point, tapStartPoint_) > kTapSlop && !host_.hasOpenViews()) {
            panStartPosition_ = host_.backgroundPosition();
            panning_ = true;
        }
    }
    if (dragging_) {
        host_.moveFloatingIcon(point);
        return;
    }
    if (panning_) {
        // Works from the total offset since the press, not from the last move, so rounding to int
        // does not add up. A background that began at x = -100 with a press at 300 goes to -60
        // when the finger is at 340.
        host_.panTo(static_cast<int>(panStartPosition_.x + point.x - tapStartPoint_.x),
                    static_cast<int>(panStartPosition_.y + point.y - tapStartPoint_.y));
        return;
    }
    if (host_.isInsideOpenView(point)) return;
    host_.noteMapPoint(point);
}

void MapTouchTracker::touchEnded(int touchId, engine::Vec2 point) {
    if (dragSourceTag_ >= 1 && touchId == kFollowedTouch) {
        host_.tapPickedIcon(point, dragSourceTag_);
        dragSourceTag_ = 0;
    }
    if (dragging_) {
        removeItemMove(touchId, point);
        return;
    }
    if (host_.isItemPopupShown()) return;
    if (panning_) {
        panning_ = false;
        return;
    }
    if (rules_.tapRadius > 0.0f && distance(point, pressPoint_) > rules_.tapRadius) return;
    if (host_.isInsideOpenView(point)) return;
    host_.noteMapPoint(point);
    if (host_.tapGround(point)) return;
    if (mapTapBegun_ && host_.mapTapsEnabled() && host_.tapMap(point)) return;
    mapTapBegun_ = false;
}

void MapTouchTracker::removeItemMove(int touchId, engine::Vec2 point) {
    // Copied first because the reset destroys the stored facts, which the steps below still need.
    const DraggedItemFacts item = *dragging_;
    dragging_.reset();
    host_.removeFloatingIcon();
    bool outside = true;
    for (const int tag : rules_.dropOrder) {
        if (!host_.isViewOpen(tag)) continue;
        if (host_.offerDrop(tag, point)) {
            host_.applyDrop(tag, dropSide(tag, item.state, point.x), point);
            return;
        }
        // A view that refused the drop but lies under the point still blocks the discard, so a
        // near miss inside a popup puts the item back.
        if (host_.isInsideView(tag, point)) outside = false;
    }
    if (!outside || touchId != kFollowedTouch || item.state != 0) {
        putBack(item.state);
        return;
    }
    const std::string_view refusal = discardRefusal(rules_, item);
    if (!refusal.empty()) {
        host_.toast(refusal);
        putBack(item.state);
        return;
    }
    if (!host_.discardFromBag(point)) putBack(item.state);
}

void MapTouchTracker::putBack(int state) {
    for (const int tag : putBackViews(rules_, state))
        if (host_.isViewOpen(tag)) host_.resetTouch(tag);
}

}  // namespace game
