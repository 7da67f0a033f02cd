/*
 * Puts one endlessly turning sprite on a root node and takes it off again. No pointer is kept: the
 * tag on the child is the only state, so show, remove and isShown must be given the same root.
 */
#include "online/WaitSpinner.h"

#include "engine/ActionInterval.h"
#include "engine/CompositeActions.h"
#include "engine/Director.h"
#include "engine/Sprite.h"

namespace game {
namespace {

constexpr const char* kFrame = "mvloading.png";
constexpr float kTurnSeconds = 0.8f;
constexpr float kTurnDegrees = 90.0f;

}  // namespace

void WaitSpinner::show(engine::Node& root, float popupScale) {
    // Runs before the sprite is created, so if the frame is not found the old spinner is gone and
    // none is shown.
    remove(root);
    engine::Sprite* spinner = engine::Sprite::createWithSpriteFrameName(kFrame);
    if (!spinner) return;
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    // Scales the centre of an 800 by 480 layout: a 1600 by 960 window gives (800, 480).
    spinner->setPosition(400.0f * (window.width / 800.0f), 240.0f * (window.height / 480.0f));
    spinner->setScaleY(popupScale);
    spinner->runAction(engine::RepeatForever::create(engine::RotateBy::create(kTurnSeconds, kTurnDegrees)));
    root.addChild(spinner, kZOrder, kTag);
}

void WaitSpinner::remove(engine::Node& root) {
    root.removeChildByTag(kTag);
}

bool WaitSpinner::isShown(const engine::Node& root) { return root.getChildByTag(kTag) != nullptr; }

}  // namespace game
