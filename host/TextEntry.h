#pragma once

#include <string>
#include <string_view>

#include "engine/EditBox.h"
#include "engine/RefPtr.h"

namespace host {

/// What the player is typing into the focused text box of a window. A phone's keyboard
/// holds the text until "done" and the box then hears it whole (EditBox::typeText); the
/// window does the same, so the entry collects keys until it is finished.
class TextEntry {
public:
    /// Starts over from the box's own text.
    void begin(engine::EditBox* box);
    /// Forgets the entry (the text is not handed over).
    void end();
    bool isActive() const { return static_cast<bool>(box_); }
    engine::EditBox* box() const { return box_.get(); }

    /// Adds typed UTF-8 text, keeping within the box's maximum length.
    void append(std::string_view utf8);
    /// Takes back the last character.
    void eraseLast();
    const std::string& text() const { return text_; }
    /// The text as the box would show it (masked for a password box).
    std::string shownText() const;

private:
    engine::RefPtr<engine::EditBox> box_;
    std::string text_;
};

}  // namespace host
