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

/// The shapes every popup and screen repeats: labels in the game's bitmap font, image
/// buttons with their caption, the text boxes and the masked panel.
class PopupWidgets {
public:
    static constexpr const char* kFont = "fnt_char.fnt";
    static constexpr int kCaptionTag = 10;
    static constexpr int kBoxFontSize = 18;

    static engine::Label* label(const std::string& text, float scale, engine::Vec2 position);
    /// A label whose left edge stays at `left` (centred on `y`) whatever its text.
    static engine::Label* leftLabel(const std::string& text, float scale, float left, float y);
    /// A left-aligned label wrapped so that no line is wider than `lineWidth` once scaled
    /// (0: no wrapping).
    static engine::Label* wrappedLabel(const std::string& text, float scale, float lineWidth);
    /// A button drawn with one sprite frame, with a disabled look when `disabledFrame` is given.
    static engine::MenuItemSprite* button(const std::string& frame, const std::string& disabledFrame,
                                          engine::Vec2 position, engine::MenuItem::Callback callback);
    static engine::MenuItemSprite* button(const std::string& frame, engine::Vec2 position,
                                          engine::MenuItem::Callback callback);
    /// The caption every small button carries: at (60, 28), z 20, tag kCaptionTag.
    static engine::Label* addCaption(engine::MenuItemSprite* button, const std::string& text, float scale);
    static engine::Label* captionOf(engine::MenuItemSprite* button);
    static void setFrame(engine::MenuItemSprite* button, const std::string& frame);
    /// Puts the label's left edge at `left`, keeping its y, whatever its anchor.
    static void placeLeftEdge(engine::Label* label, float left);
    /// Narrows the label across so that it is at most `width` wide once scaled.
    static void narrowTo(engine::Label* label, float width);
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
