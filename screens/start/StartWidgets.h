#pragma once

#include <string>

#include "engine/Geometry.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "engine/MenuItemSprite.h"

namespace game {

/// The shapes the start screens repeat: labels in the game's bitmap font and image
/// buttons made from sprite frames.
class StartWidgets {
public:
    static constexpr const char* kFont = "fnt_char.fnt";

    /// A label whose left edge stays at `left` (centred on `y`) whatever its text.
    static engine::Label* leftLabel(const std::string& text, float scale, float left, float y);
    /// A button drawn with one sprite frame, at `position`.
    static engine::MenuItemSprite* frameButton(const std::string& frame, engine::Vec2 position,
                                               engine::MenuItem::Callback callback);
    /// Puts a caption inside a button at (60, 28), z 20, tag 10, as every small button carries it.
    static engine::Label* addCaption(engine::MenuItemSprite* button, const std::string& text, float scale);
    /// Shows another frame on a button (the settings toggles).
    static void setButtonFrame(engine::MenuItemSprite* button, const std::string& frame);
};

}  // namespace game
