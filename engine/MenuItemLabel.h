#pragma once

#include "engine/MenuItem.h"
#include "engine/RefPtr.h"

namespace engine {

/// A text button: a label node (a bitmap-font Label as a rule) that the finger presses.
/// The label is a child at the item's origin by its lower-left corner; the item takes the
/// label's size as drawn, its scale included.
class MenuItemLabel : public MenuItem {
public:
    static MenuItemLabel* create(Node* label, Callback callback);
    std::string getDescription() const override { return "MenuItemLabel"; }

    void setLabel(Node* label);
    Node* getLabel() const { return label_.get(); }
    /// Takes the label's size again after its text or scale changed.
    void fitToLabel();

    MenuItemLabel() = default;

private:
    RefPtr<Node> label_;
};

}  // namespace engine
