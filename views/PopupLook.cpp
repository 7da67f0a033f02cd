/*
 * Builds the parts full popups have in common and runs their closing. Titles and menus are added
 * as tagged children, and the later calls find them again by tag: retitle looks up the label,
 * setMenusEnabled the menus. The popups keep no pointers for this, so the tags used when building
 * and when switching must agree.
 */
#include "views/PopupLook.h"

#include "core/ActionDelegate.h"
#include "core/PopupWidgets.h"
#include "engine/ActionInterval.h"
#include "engine/CompositeActions.h"
#include "engine/InstantActions.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/Sprite.h"

namespace game {
namespace {

constexpr engine::Color3B kTitleColour{254, 249, 223};
constexpr engine::Size kDesignSize{800.0f, 480.0f};
constexpr engine::Vec2 kDesignCentre{400.0f, 240.0f};
constexpr float kPopInStartScale = 0.1f;
constexpr float kPopInSecondsPerPlace = 0.03f;

}  // namespace

void PopupLook::frame(engine::Sprite& popup, const std::string& frameName) {
    popup.setSpriteFrame(frameName);
    // Set after the sprite frame, so the popup measures 800 x 480 whatever the size of the frame
    // image.
    popup.setContentSize(kDesignSize);
    popup.setPosition(kDesignCentre);
}

engine::Label* PopupLook::title(engine::Node& popup, const std::string& text, float left, float y) {
    engine::Label* label = PopupWidgets::label(text, kTitleScale, {left, y});
    label->setColor(kTitleColour);
    PopupWidgets::placeLeftEdge(label, left);
    popup.addChild(label, kTitleZ, kTitleTag);
    return label;
}

void PopupLook::retitle(engine::Node& popup, const std::string& text, float left, int tag) {
    auto* label = dynamic_cast<engine::Label*>(popup.getChildByTag(tag));
    // A missing child, or one that is not a label, leaves the popup as it was.
    if (!label) return;
    label->setString(text);
    // A new text can change the label's width, so the left edge is placed again.
    PopupWidgets::placeLeftEdge(label, left);
}

engine::Menu* PopupLook::addMenu(engine::Node& popup, const std::vector<engine::MenuItem*>& buttons, int z, int tag) {
    engine::Menu* menu = engine::Menu::createWithArray(buttons);
    // With the menu at the origin, button positions read as points in the popup's own space.
    menu->setPosition(0.0f, 0.0f);
    popup.addChild(menu, z, tag);
    return menu;
}

engine::Menu* PopupLook::closeMenu(engine::Node& popup, const std::string& frameName, engine::Vec2 position,
                                   engine::MenuItem::Callback callback) {
    return addMenu(popup, {PopupWidgets::button(frameName, position, std::move(callback))}, kCloseMenuZ, kCloseMenuTag);
}

engine::Menu* PopupLook::backMenu(engine::Node& popup, engine::MenuItem::Callback callback) {
    return closeMenu(popup, "btformback.png", {30.0f, 450.0f}, std::move(callback));
}

// The time grows with the place: order 0 takes 0.03 s and order 2 takes 0.09 s, so buttons started
// together finish one after another. The sequence calls `arrived` only once the scale has reached
// 1.
void PopupLook::popIn(engine::Node& button, int order, std::function<void(engine::Node*)> arrived) {
    button.setScale(kPopInStartScale);
    button.runAction(engine::Sequence::create(
        engine::ScaleTo::create(kPopInSecondsPerPlace * static_cast<float>(order + 1), 1.0f),
        engine::CallFuncN::create(std::move(arrived))));
}

void PopupLook::stopPopIn(engine::Node& popup, engine::Node* button) {
    // The button may be null; the popup's own actions stop either way.
    if (button) button->stopAllActions();
    popup.stopAllActions();
}

void PopupLook::setMenusEnabled(engine::Node& popup, std::initializer_list<int> menuTags, bool enabled) {
    for (const int tag : menuTags)
        if (auto* menu = dynamic_cast<engine::Menu*>(popup.getChildByTag(tag))) menu->setEnabled(enabled);
}

void PopupLook::close(engine::Node& popup, ActionDelegate* host, int tag, std::initializer_list<int> menuTags,
                      bool closePopupsFirst) {
    // The menus go off before any report, so a second tap cannot report the close again; this
    // happens without a host too.
    setMenusEnabled(popup, menuTags, false);
    if (!host) return;
    if (closePopupsFirst) host->actionDelegate(kClosePopupsReport, 0, 0, 0);
    // The popup's own tag goes last because the host removes the popup on it; nothing here touches
    // the popup afterwards.
    host->actionDelegate(tag, 0, 0, 0);
}

}  // namespace game
