/*
 * Stretches the root layer so the design area fills the window, each axis by its own ratio, and
 * converts design points to match.
 */
#include "core/GameControl.h"

#include "engine/Director.h"

namespace game {

GameControl* GameControl::create() { return engine::createAutoreleased<GameControl>(); }

bool GameControl::init() {
    if (!Layer::init()) return false;
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    scaleXRatio_ = window.width / kDesignWidth;
    scaleYRatio_ = window.height / kDesignHeight;
    setScaleX(scaleXRatio_);
    setScaleY(scaleYRatio_);
    return true;
}

engine::Vec2 GameControl::designToRoot(engine::Vec2 design) const {
    // With an x ratio of 1.5, design x 100 becomes 100 + 600 - 400 = 300.
    return {design.x + 400.0f * scaleXRatio_ - 400.0f, design.y + 240.0f * scaleYRatio_ - 240.0f};
}

}  // namespace game
