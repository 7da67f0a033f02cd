#pragma once

#include "engine/MenuItem.h"
#include "engine/RefPtr.h"

namespace engine {

/// A button drawn by image nodes (sprites as a rule): the normal one, the selected one
/// while pressed, the disabled one while disabled; a missing image falls back to the
/// normal one. The images are children placed by their lower-left corner at the item's
/// origin, and the item takes the normal image's size.
class MenuItemSprite : public MenuItem {
public:
    static MenuItemSprite* create(Node* normalImage, Node* selectedImage, Callback callback);
    static MenuItemSprite* create(Node* normalImage, Node* selectedImage, Node* disabledImage, Callback callback);
    std::string getDescription() const override { return "MenuItemSprite"; }

    // --- images; each may be null, and a new one replaces the old child
    void setNormalImage(Node* image);
    Node* getNormalImage() const { return normalImage_.get(); }
    void setSelectedImage(Node* image);
    Node* getSelectedImage() const { return selectedImage_.get(); }
    void setDisabledImage(Node* image);
    Node* getDisabledImage() const { return disabledImage_.get(); }

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

    MenuItemSprite() = default;

protected:
    void setImages(Node* normalImage, Node* selectedImage, Node* disabledImage);

private:
    void replaceImage(RefPtr<Node>& slot, Node* image);
    void showImageForState();

    RefPtr<Node> normalImage_;
    RefPtr<Node> selectedImage_;
    RefPtr<Node> disabledImage_;
};

}  // namespace engine
