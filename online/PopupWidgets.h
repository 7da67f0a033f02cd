#pragma once

#include <string>

#include "engine/EditBox.h"
#include "engine/Geometry.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "engine/MenuItemSprite.h"
#include "engine/Sprite.h"

namespace game {

class GameplayDelegate;

/// The shapes the account popups repeat: labels in the game's bitmap font, image buttons
/// with their caption, and the text boxes.
class PopupWidgets {
public:
    static constexpr const char* kFont = "fnt_char.fnt";
    static constexpr int kCaptionTag = 10;
    static constexpr int kBoxFontSize = 18;

    static engine::Label* label(const std::string& text, float scale, engine::Vec2 position);
    /// A button drawn with one sprite frame, with a disabled look when `disabledFrame` is given.
    static engine::MenuItemSprite* button(const std::string& frame, const std::string& disabledFrame,
                                          engine::Vec2 position, engine::MenuItem::Callback callback);
    /// The caption every small button carries: at (60, 28), z 20, tag kCaptionTag.
    static engine::Label* addCaption(engine::MenuItemSprite* button, const std::string& text, float scale);
    static engine::Label* captionOf(engine::MenuItemSprite* button);
    static void setFrame(engine::MenuItemSprite* button, const std::string& frame);
    /// Puts the label's left edge at `left`, keeping its y.
    static void placeLeftEdge(engine::Label* label, float left);
    /// A 200 x 32 single-line box on "mvtxt.png": font "arial" 18 in black, return key Done.
    static engine::EditBox* textBox(const std::string& placeholder, engine::EditBox::InputFlag flag,
                                    engine::EditBoxDelegate* delegate);
    /// What every box does when editing begins: it starts empty.
    static void clearForEditing(engine::EditBox* box);
    static void click(GameplayDelegate* services);

    /// Makes `popup` the see-through full-screen mask at the design centre and adds the
    /// "formmirek3.png" panel, hidden and at scale 0 until the opening motion, under `formTag`.
    static engine::Sprite* addMaskedForm(engine::Sprite& popup, int formTag);
    /// Clears the panel and the mask; the form's children go first.
    static void tearDownMaskedForm(engine::Sprite& popup, engine::Sprite* form);
};

}  // namespace game
