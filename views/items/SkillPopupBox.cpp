/*
 * Computes a popup's size from its rows and keeps its centre within the design area. Both builders
 * clamp x alike but differ in height, scrolling and the order of their vertical tests. applyTo
 * then puts the result on a sprite.
 */
#include "views/items/SkillPopupBox.h"

#include <algorithm>

#include "engine/Sprite.h"

namespace game {
namespace {

constexpr float kMargin = 10.0f;
constexpr float kRight = 790.0f;
constexpr float kTop = 470.0f;
constexpr int kBackgroundZ = -10;

/// Half a side, truncated toward zero as the placement rule reads it.
float half(float side) { return static_cast<float>(static_cast<int>(side / 2.0f)); }

// A width of 200 lets the centre range from 110 to 690. Above 780 the two limits cross, and the
// left one wins where both tests hold.
float placeX(float width, float x) {
    const float halfWidth = half(width);
    if (x < halfWidth + kMargin) return halfWidth + kMargin;
    if (x > kRight - halfWidth) return kRight - halfWidth;
    return x;
}

}  // namespace

SkillPopupBox SkillPopupBox::detail(float widestRow, int runningHeight, engine::Vec2 near) {
    SkillPopupBox box;
    box.width = widestRow + kMargin;
    const float full = static_cast<float>(runningHeight) + 2.0f * kMargin;
    box.height = std::min(full, kDetailMostHeight);
    // Tested on the uncapped height, so exactly 460 (a running height of 440) already scrolls.
    box.scrolls = !(full < kDetailMostHeight);
    const float halfHeight = half(box.height);
    float y = near.y;
    if (y > kTop - halfHeight) {
        y = kTop - halfHeight;
    } else if (y < halfHeight + kMargin) {
        y = halfHeight + kMargin;
    }
    box.centre = {placeX(box.width, near.x), y};
    return box;
}

SkillPopupBox SkillPopupBox::definition(float widestRow, int runningHeight, engine::Vec2 near) {
    SkillPopupBox box;
    box.width = widestRow + kMargin;
    box.height = static_cast<float>(runningHeight) + kMargin;
    const float halfHeight = half(box.height);
    float y = near.y;
    // Past a height of 460 the limits cross, so the test order matters: at 510 they are 265 and
    // 215, and y = 240 becomes 265.
    if (y < halfHeight + kMargin) {
        y = halfHeight + kMargin;
    } else if (y > kTop - halfHeight) {
        y = kTop - halfHeight;
    }
    box.centre = {placeX(box.width, near.x), y};
    return box;
}

void SkillPopupBox::applyTo(engine::Sprite& popup) const {
    popup.setContentSize(engine::Size(width, height));
    popup.setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    popup.setPosition(centre);
    engine::Sprite* background = engine::Sprite::createWithSpriteFrameName("formview3.png");
    const engine::Size frame = background->getContentSize();
    background->setPosition(width / 2.0f, height / 2.0f);
    // An empty frame size would divide by zero, so the background then keeps its own scale.
    if (frame.width > 0.0f && frame.height > 0.0f) background->setScale(width / frame.width, height / frame.height);
    popup.addChild(background, kBackgroundZ, 0);
}

}  // namespace game
