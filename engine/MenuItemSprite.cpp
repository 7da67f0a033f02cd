/*
 * Keeps up to three image children and shows the one that fits the item's state. Each setter goes
 * through replaceImage, which swaps the child, and each state change ends in showImageForState,
 * which derives visibility afresh from the enabled and selected flags.
 */
#include "engine/MenuItemSprite.h"

namespace engine {

MenuItemSprite* MenuItemSprite::create(Node* normalImage, Node* selectedImage, Callback callback) {
    return create(normalImage, selectedImage, nullptr, std::move(callback));
}

MenuItemSprite* MenuItemSprite::create(Node* normalImage, Node* selectedImage, Node* disabledImage,
                                       Callback callback) {
    MenuItemSprite* item = createAutoreleased<MenuItemSprite>();
    if (!item) return nullptr;
    item->setImages(normalImage, selectedImage, disabledImage);
    item->setCallback(std::move(callback));
    return item;
}

void MenuItemSprite::setImages(Node* normalImage, Node* selectedImage, Node* disabledImage) {
    setNormalImage(normalImage);
    setSelectedImage(selectedImage);
    setDisabledImage(disabledImage);
}

void MenuItemSprite::setNormalImage(Node* image) {
    replaceImage(normalImage_, image);
    // A null image leaves the last size in place, so the item keeps its touch area.
    if (image) setContentSize(image->getContentSize());
}

void MenuItemSprite::setSelectedImage(Node* image) { replaceImage(selectedImage_, image); }

void MenuItemSprite::setDisabledImage(Node* image) { replaceImage(disabledImage_, image); }

void MenuItemSprite::replaceImage(RefPtr<Node>& slot, Node* image) {
    if (slot == image) return;
    if (slot && slot->getParent() == this) removeChild(slot.get(), true);
    // The slot takes its reference before the image leaves its old parent, whose release might
    // otherwise be the last one.
    slot = image;
    if (image) {
        if (image->getParent()) image->removeFromParent();
        image->setAnchorPoint(Vec2());
        image->setPosition(Vec2());
        addChild(image);
    }
    showImageForState();
}

void MenuItemSprite::selected() {
    // The base call comes first because showImageForState reads the flag it sets.
    MenuItem::selected();
    showImageForState();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    showImageForState();
}

void MenuItemSprite::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    showImageForState();
}

// Disabled wins over selected: an item that is both shows the disabled image, or the normal one if
// there is none, and never the selected one.
void MenuItemSprite::showImageForState() {
    Node* shown = normalImage_.get();
    if (!isEnabled() && disabledImage_) shown = disabledImage_.get();
    else if (isEnabled() && isSelected() && selectedImage_) shown = selectedImage_.get();
    for (Node* image : {normalImage_.get(), selectedImage_.get(), disabledImage_.get()})
        if (image) image->setVisible(image == shown);
}

}  // namespace engine
