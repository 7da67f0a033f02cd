#pragma once

#include <functional>

#include "core/ActionDelegate.h"
#include "core/PopupWidgets.h"
#include "engine/MenuItemSprite.h"

namespace game {

/// The small captioned button of the lucky draws ("btsmall.png"), disabled until the
/// popup's state allows it.
inline engine::MenuItemSprite* smallButton(ActionDelegate& host, engine::Vec2 at, int captionText,
                                           std::function<void()> pressed) {
    engine::MenuItemSprite* button = PopupWidgets::button(
        "btsmall.png", "btsmall_dis.png", at, [pressed = std::move(pressed)](engine::Ref*) { pressed(); });
    PopupWidgets::addCaption(button, host.getText(captionText), 0.6f);
    button->setEnabled(false);
    return button;
}

}  // namespace game
