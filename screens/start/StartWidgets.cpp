/*
 * Builds labels and buttons in one common style, so that callers give only text, frame, position
 * and callback. Apart from the caption, which is attached to its button, the caller has to add
 * what it gets to a parent.
 */
#include "screens/start/StartWidgets.h"

#include "engine/Sprite.h"

namespace game {
namespace {

constexpr int kCaptionZ = 20;
constexpr int kCaptionTag = 10;
constexpr engine::Vec2 kCaptionPosition{60.0f, 28.0f};

}  // namespace

engine::Label* StartWidgets::leftLabel(const std::string& text, float scale, float left, float y) {
    engine::Label* label = engine::Label::createWithBMFont(kFont, text);
    label->setScale(scale);
    // Anchor x 0 places the left edge, not the middle, at `left`: a label 80 wide after scaling,
    // put at 45, spans 45 to 125.
    label->setAnchorPoint({0.0f, 0.5f});
    label->setPosition(left, y);
    return label;
}

engine::MenuItemSprite* StartWidgets::frameButton(const std::string& frame, engine::Vec2 position,
                                                  engine::MenuItem::Callback callback) {
    engine::MenuItemSprite* button =
        engine::MenuItemSprite::create(engine::Sprite::createWithSpriteFrameName(frame), nullptr, std::move(callback));
    button->setPosition(position);
    return button;
}

engine::Label* StartWidgets::addCaption(engine::MenuItemSprite* button, const std::string& text, float scale) {
    engine::Label* caption = engine::Label::createWithBMFont(kFont, text);
    caption->setScale(scale);
    caption->setPosition(kCaptionPosition);
    // The caption is the button's child, so it moves with the button and can be found by its tag.
    button->addChild(caption, kCaptionZ, kCaptionTag);
    return caption;
}

void StartWidgets::setButtonFrame(engine::MenuItemSprite* button, const std::string& frame) {
    // Only the normal image is replaced; position, callback and caption stay.
    button->setNormalImage(engine::Sprite::createWithSpriteFrameName(frame));
}

}  // namespace game
