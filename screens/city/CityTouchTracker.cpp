#include "screens/city/CityTouchTracker.h"
#include "views/ViewTags.h"

#include <array>
#include <cmath>

namespace game {
namespace {

constexpr std::array<int, 9> kPickOrder{tags::kShopView, tags::kHeroView, tags::kCubeView, tags::kSmithyView0, tags::kTranphapBonusView, tags::kSummonView, tags::kEventView, tags::kXamView, tags::kDatauView};
constexpr std::array<int, 9> kDropOrder{tags::kTranphapBonusView, tags::kSummonView, tags::kHeroView, tags::kCubeView, tags::kSmithyView0, tags::kEventView, tags::kXamView, tags::kShopView, tags::kDatauView};
constexpr int kCubeTag = tags::kCubeView;

struct PutBackRow {
    int state;
    std::array<int, 9> views;
    int count;
};
/// Where an item goes back to, by its location field.
constexpr std::array<PutBackRow, 12> kPutBack{{
    {0, {tags::kTranphapBonusView, tags::kSummonView, tags::kHeroView, tags::kCubeView, tags::kSmithyView0, tags::kEventView, tags::kXamView, tags::kDatauView, tags::kShopView}, 9},
    {1, {tags::kHeroView}, 1},
    {2, {tags::kCubeView}, 1},
    {22, {tags::kCubeView}, 1},
    {222, {tags::kCubeView}, 1},
    {2222, {tags::kCubeView}, 1},
    {22222, {tags::kCubeView}, 1},
    {3, {tags::kSmithyView0}, 1},
    {5, {tags::kDatauView}, 1},
    {11, {tags::kTranphapBonusView, tags::kSummonView}, 2},
    {44, {tags::kEventView}, 1},
    {777, {tags::kXamView}, 1},
}};

/// Marks of items the player may never throw away.
constexpr std::array<int, 4> kProtectedMarks{100, 130, 131, 132};

float distance(engine::Vec2 a, engine::Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace

std::span<const int> CityTouchTracker::pickOrder() { return kPickOrder; }
std::span<const int> CityTouchTracker::dropOrder() { return kDropOrder; }

std::span<const int> CityTouchTracker::putBackViews(int state) {
    for (const auto& row : kPutBack)
        if (row.state == state) return std::span<const int>(row.views.data(), static_cast<std::size_t>(row.count));
    return {};
}

DropSide CityTouchTracker::dropSide(int tag, int state, float x) {
    if (state != 0) {
        if (x > kSideLine) return tag == kShopTag ? DropSide::None : DropSide::ToBag;
        return tag == kCubeTag ? DropSide::InsideChest : DropSide::None;
    }
    return x < kSideLine ? DropSide::ToView : DropSide::None;
}

std::string_view CityTouchTracker::discardRefusal(const DraggedItemFacts& item) {
    for (const int mark : kProtectedMarks)
        if (item.mark == mark) return "Trang bị không thể vứt bỏ";
    if (item.setGroup >= 1) return "Trang bị hoàng kim không thể vứt bỏ. Chỉ có thể bán vào cửa hàng";
    return {};
}

void CityTouchTracker::touchBegan(int, engine::Vec2 point) {
    if (dragging_ || panning_) return;
    host_.closeDetailPopups();
    dragSourceTag_ = 0;
    if (host_.hasOpenViews()) {
        for (const int tag : kPickOrder) {
            if (!host_.isViewOpen(tag) || !host_.pickIcon(tag, point)) continue;
            // The shop's own goods (its left side) are bought by its buttons, not dragged.
            if (tag == kShopTag && point.x <= kSideLine) return;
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

void CityTouchTracker::touchMoved(int touchId, engine::Vec2 point) {
    if (dragSourceTag_ >= 1 && touchId == kFollowedTouch) {
        if (distance(point, pickUpPoint_) > kTapSlop) {
            const int source = dragSourceTag_;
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
        host_.panTo(static_cast<int>(panStartPosition_.x + point.x - tapStartPoint_.x),
                    static_cast<int>(panStartPosition_.y + point.y - tapStartPoint_.y));
        return;
    }
    if (host_.isInsideOpenView(point)) return;
    host_.noteMapPoint(point);
}

void CityTouchTracker::touchEnded(int touchId, engine::Vec2 point) {
    if (dragSourceTag_ >= 1 && touchId == kFollowedTouch) {
        host_.tapPickedIcon(point, dragSourceTag_);
        dragSourceTag_ = 0;
    }
    if (dragging_) {
        dropItem(touchId, point);
        return;
    }
    if (host_.isItemPopupShown()) return;
    if (panning_) {
        panning_ = false;
        return;
    }
    if (host_.isInsideOpenView(point)) return;
    host_.noteMapPoint(point);
    if (mapTapBegun_ && host_.mapTapsEnabled() && host_.tapMap(point)) return;
    mapTapBegun_ = false;
}

void CityTouchTracker::dropItem(int touchId, engine::Vec2 point) {
    const DraggedItemFacts item = *dragging_;
    dragging_.reset();
    host_.removeFloatingIcon();
    bool outside = true;
    for (const int tag : kDropOrder) {
        if (!host_.isViewOpen(tag)) continue;
        if (host_.offerDrop(tag, point)) {
            host_.applyDrop(tag, dropSide(tag, item.state, point.x), point);
            return;
        }
        if (host_.isInsideView(tag, point)) outside = false;
    }
    if (!outside || touchId != kFollowedTouch || item.state != 0) {
        putBack(item.state);
        return;
    }
    const std::string_view refusal = discardRefusal(item);
    if (!refusal.empty()) {
        host_.toast(refusal);
        putBack(item.state);
        return;
    }
    host_.discardFromBag();
}

void CityTouchTracker::putBack(int state) {
    for (const int tag : putBackViews(state))
        if (host_.isViewOpen(tag)) host_.resetTouch(tag);
}

}  // namespace game
