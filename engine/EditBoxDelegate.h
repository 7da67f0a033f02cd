#pragma once

#include <string>

namespace engine {

class EditBox;

/// Told about a text box's editing, in the order of these slots: editing began (a tap
/// focused the box), editing ended (the keyboard closed), the text changed, and the
/// return key was pressed. See EditBox::typeText for the order they come in.
class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() = default;
    virtual void editBoxEditingDidBegin(EditBox* box) {}
    virtual void editBoxEditingDidEnd(EditBox* box) {}
    virtual void editBoxTextChanged(EditBox* box, const std::string& text) {}
    virtual void editBoxReturn(EditBox* box) {}
};

}  // namespace engine
