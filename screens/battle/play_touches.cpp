/*
 * Turns finger events on the battle screen into calls on a touch tracker, and owns the icon that
 * follows a dragged item. startTouches has to run first, because the three handlers return early
 * without a tracker or a map. They use only the first touch of an event and convert its location
 * through the delegate before passing it on.
 */
#include <memory>

#include "battle/MapClass.h"
#include "core/ItemObject.h"
#include "core/GameplayDelegate.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "screens/battle/BattleTouchBridge.h"
#include "screens/battle/BattleTouchRules.h"
#include "screens/battle/play.h"

namespace game {

void play::startTouches() {
    // The tracker was built on the current bridge, so it goes before the next line replaces that
    // bridge.
    touchTracker_.reset();
    touchBridge_ = std::make_unique<BattleTouchBridge>(*this);
    touchTracker_ = std::make_unique<MapTouchTracker>(*touchBridge_, battleTouchRules());
}

void play::onTouchesBegan(const std::vector<engine::Touch*>& touches) {
    if (touches.empty() || !mapClass_ || !touchTracker_) return;
    engine::logDebug("play", "touch 1");
    const engine::Vec2 point = getDelegate()->getPointScale(touches.front()->getLocation());
    // During a drag or pan the press point stays as it was, so another touch landing cannot move
    // it.
    if (!touchTracker_->isDragging() && !touchTracker_->isPanning()) mapClass_->pressPoint = point;
    touchTracker_->touchBegan(touches.front()->getId(), point);
}

void play::onTouchesMoved(const std::vector<engine::Touch*>& touches) {
    if (touches.empty() || !mapClass_ || !touchTracker_) return;
    touchTracker_->touchMoved(touches.front()->getId(), getDelegate()->getPointScale(touches.front()->getLocation()));
}

void play::onTouchesEnded(const std::vector<engine::Touch*>& touches) {
    if (touches.empty() || !mapClass_ || !touchTracker_) return;
    touchTracker_->touchEnded(touches.front()->getId(), getDelegate()->getPointScale(touches.front()->getLocation()));
    // Asked after the tracker has handled the end: the drag is forgotten only when no drag runs
    // and no source tag is left.
    if (!touchTracker_->isDragging() && touchTracker_->dragSourceTag() == 0) touchBridge_->forgetDrag();
}

void play::startDragIcon(engine::Sprite* icon) {
    addChild(icon, kFloatNodeZ);
    floatNode_ = icon;
    floatNodeShown_ = true;
}

void play::moveDragIcon(engine::Vec2 point) {
    if (floatNode_) floatNode_->setPosition(point);
}

void play::dropDraggedIcon() {
    if (floatNode_) floatNode_->removeFromParentAndCleanup(true);
    floatNode_.reset();
    floatNodeShown_ = false;
}

bool play::getItemMove(int serial) {
    const ItemObject* dragged = touchBridge_ ? touchBridge_->draggedItem() : nullptr;
    return floatNodeShown_ && dragged && dragged->b.get() == serial;
}

}  // namespace game
