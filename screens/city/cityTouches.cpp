/*
 * Turns the first touch of each event into a pan of the city map or a tap on it. A touch down
 * records where the finger started and arms mapTapBegun_; a move past the slop switches to
 * panning; a release either ends the pan or tests the map under the finger. A point over an open
 * view neither arms nor completes a tap, and the handlers do nothing without touches or a map.
 */
#include <cmath>

#include "battle/MapObject.h"
#include "core/GameplayDelegate.h"
#include "core/MonterObject.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "screens/city/MapClassCity.h"
#include "screens/city/city.h"

namespace game {
namespace {

/// Farther than this from where it started, a touch pans the map instead of tapping it.
constexpr float kTapSlop = 7.0f;
/// Only this finger pans and taps.
constexpr int kFollowedTouch = 0;

float distance(engine::Vec2 a, engine::Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace

engine::Vec2 city::designPointOf(const std::vector<engine::Touch*>& touches) const {
    return getDelegate()->getPointScale(touches.front()->getLocation());
}

bool city::insideOpenView(engine::Vec2 point) const {
    for (const int tag : openViews_.tags()) {
        // A listed tag may have no child at the moment; such a tag is skipped rather than counted
        // as a hit.
        const engine::Node* view = getChildByTag(tag);
        if (view && view->getBoundingBox().containsPoint(point)) return true;
    }
    return false;
}

void city::onTouchesBegan(const std::vector<engine::Touch*>& touches) {
    if (touches.empty() || !map_) return;
    const engine::Vec2 point = designPointOf(touches);
    if (dragging_ || panning_) return;
    map_->lastTouchDownPoint = point;
    closeDetailPopups();
    dragSourceTag_ = 0;
    if (insideOpenView(point)) return;
    map_->tapStartPoint = point;
    map_->lastPoint = map_->toMapPoint(point);
    mapTapBegun_ = true;
}

void city::onTouchesMoved(const std::vector<engine::Touch*>& touches) {
    if (touches.empty() || !map_) return;
    const engine::Vec2 point = designPointOf(touches);
    // With a start at (100, 100), a move to (104, 105) is about 6.4 away and stays a tap, while
    // (105, 105) is about 7.07 away and starts the pan.
    if (!dragging_ && !panning_ && touches.front()->getId() == kFollowedTouch &&
        distance(point, map_->tapStartPoint) > kTapSlop && openViews_.empty()) {
        map_->panStartPosition = map_->getBackground()->getPosition();
        panning_ = true;
    }
    if (dragging_ && floatingIcon_) floatingIcon_->setPosition(point);
    if (panning_) {
        // The offset is measured from the start of the touch, not from the previous move, so the
        // truncation to int does not add up over a long pan.
        map_->panTo(static_cast<int>(map_->panStartPosition.x + point.x - map_->tapStartPoint.x),
                    static_cast<int>(map_->panStartPosition.y + point.y - map_->tapStartPoint.y));
        return;
    }
    if (insideOpenView(point)) return;
    map_->lastPoint = map_->toMapPoint(point);
}

void city::onTouchesEnded(const std::vector<engine::Touch*>& touches) {
    if (touches.empty() || !map_) return;
    const engine::Vec2 point = designPointOf(touches);
    if (detailPopups_[kItemPopup]) return;
    if (panning_) {
        panning_ = false;
        return;
    }
    if (insideOpenView(point)) return;
    const engine::Vec2 mapPoint = map_->toMapPoint(point);
    map_->lastPoint = mapPoint;
    if (mapTapBegun_ && mapTapsEnabled_) {
        // The order decides what wins when targets overlap: checkOpen first, then heroes, then
        // buildings, and the first hit ends the search.
        if (map_->checkOpen(mapPoint)) {
            openNpc(9999, map_->getLastHit()->kind.get(), 0);
            return;
        }
        if (map_->checkHero(mapPoint)) {
            openHeroInfo(map_->getLastHitFigure()->hero, false, 0, 0);
            return;
        }
        if (map_->checkBuilding(mapPoint)) {
            openBuilding(map_->getLastHit()->kind.get());
            return;
        }
    }
    mapTapBegun_ = false;
}

}  // namespace game
