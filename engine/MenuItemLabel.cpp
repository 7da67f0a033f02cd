/*
 * Holds a label as the item's child and sizes the item to it, so the touch area matches the drawn
 * text.
 */
#include "engine/MenuItemLabel.h"

namespace engine {

MenuItemLabel* MenuItemLabel::create(Node* label, Callback callback) {
    MenuItemLabel* item = createAutoreleased<MenuItemLabel>();
    if (!item) return nullptr;
    item->setLabel(label);
    item->setCallback(std::move(callback));
    return item;
}

void MenuItemLabel::setLabel(Node* label) {
    // Setting the same label again does nothing, not even a new fit; call fitToLabel for that.
    if (label_ == label) return;
    if (label_ && label_->getParent() == this) removeChild(label_.get(), true);
    label_ = label;
    if (label) {
        if (label->getParent()) label->removeFromParent();
        label->setAnchorPoint(Vec2());
        label->setPosition(Vec2());
        addChild(label);
    }
    fitToLabel();
}

void MenuItemLabel::fitToLabel() {
    if (!label_) {
        setContentSize(Size());
        return;
    }
    // A 100 by 20 label at scale 0.5 gives a 50 by 10 item.
    const Size& size = label_->getContentSize();
    setContentSize(Size(size.width * label_->getScaleX(), size.height * label_->getScaleY()));
}

}  // namespace engine
