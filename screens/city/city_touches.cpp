/*
 * Feeds the first touch of each event, with its id and design point, to a tracker that holds the
 * drag, pan and tap state and acts on the city through a bridge. startTouches must run first,
 * since the handlers ignore touches until the tracker exists.
 */
#include <memory>

#include "core/GameplayDelegate.h"
#include "engine/Touch.h"
#include "screens/city/CityTouchBridge.h"
#include "screens/city/CityTouchTracker.h"
#include "screens/city/MapClassCity.h"
#include "screens/city/city.h"

namespace game {

void city::startTouches() {
    // The old tracker refers to the old bridge, so on a repeated start it must go before the
    // bridge is replaced.
    touchTracker_.reset();
    touchBridge_ = std::make_unique<CityTouchBridge>(*this);
    touchTracker_ = std::make_unique<CityTouchTracker>(*touchBridge_);
}

void city::forgetMapTap() {
    if (touchTracker_) touchTracker_->clearMapTap();
}

bool city::getItemMove(int serial) { return dragging_ && draggedSerial_ == serial; }

engine::Vec2 city::designPointOf(const std::vector<engine::Touch*>& touches) const {
    return getDelegate()->getPointScale(touches.front()->getLocation());
}

void city::onTouchesBegan(const std::vector<engine::Touch*>& touches) {
    if (touches.empty() || !map_ || !touchTracker_) return;
    const engine::Vec2 point = designPointOf(touches);
    // Tested before touchBegan, which may change the tracker's state. A second finger during a
    // drag or pan leaves the recorded point alone.
    if (!touchTracker_->isDragging() && !touchTracker_->isPanning()) map_->lastTouchDownPoint = point;
    touchTracker_->touchBegan(touches.front()->getId(), point);
}

void city::onTouchesMoved(const std::vector<engine::Touch*>& touches) {
    if (touches.empty() || !map_ || !touchTracker_) return;
    touchTracker_->touchMoved(touches.front()->getId(), designPointOf(touches));
}

void city::onTouchesEnded(const std::vector<engine::Touch*>& touches) {
    if (touches.empty() || !map_ || !touchTracker_) return;
    touchTracker_->touchEnded(touches.front()->getId(), designPointOf(touches));
    // Read after touchEnded has updated the tracker: the bridge forgets its drag only when no drag
    // runs and no source tag remains.
    if (!touchTracker_->isDragging() && touchTracker_->dragSourceTag() == 0) touchBridge_->forgetDrag();
}

}  // namespace game
