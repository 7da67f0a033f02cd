#include "core/ControlObject.h"

namespace game {

ControlObject* ControlObject::create() { return engine::createAutoreleased<ControlObject>(); }

bool ControlObject::init() {
    if (!MenuItemImage::init()) return false;
    setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    setEnabled(false);
    return true;
}

ControlObject::~ControlObject() { removeAllChildrenWithCleanup(true); }

void ControlObject::setPro(int tag, const std::string& normalFrame, const std::string& pressedFrame, engine::Ref*,
                           Callback callback, float x, float y) {
    setTag(tag);
    engine::Sprite* normal = engine::Sprite::createWithSpriteFrameName(normalFrame);
    engine::Sprite* pressed = pressedFrame.empty() ? nullptr : engine::Sprite::createWithSpriteFrameName(pressedFrame);
    setImages(normal, pressed, nullptr);
    setCallback(std::move(callback));
    setPosition(x, y);
}

void ControlObject::setNormal(const std::string& frameName) {
    if (auto* normal = dynamic_cast<engine::Sprite*>(getNormalImage())) normal->setSpriteFrame(frameName);
}

void ControlObject::setSelected(const std::string& frameName) {
    if (auto* pressed = dynamic_cast<engine::Sprite*>(getSelectedImage())) pressed->setSpriteFrame(frameName);
}

void ControlObject::setIcon(const std::string& frameName) {
    if (icon_) icon_->setSpriteFrame(frameName);
}

}  // namespace game
