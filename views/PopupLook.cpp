#include "views/PopupLook.h"

#include "core/ActionDelegate.h"
#include "core/PopupWidgets.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/Sprite.h"

namespace game {
namespace {

constexpr engine::Color3B kTitleColour{254, 249, 223};
constexpr engine::Size kDesignSize{800.0f, 480.0f};
constexpr engine::Vec2 kDesignCentre{400.0f, 240.0f};

}  // namespace

void PopupLook::frame(engine::Sprite& popup, const std::string& frameName) {
    popup.setSpriteFrame(frameName);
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

void PopupLook::retitle(engine::Node& popup, const std::string& text, float left) {
    auto* label = dynamic_cast<engine::Label*>(popup.getChildByTag(kTitleTag));
    if (!label) return;
    label->setString(text);
    PopupWidgets::placeLeftEdge(label, left);
}

engine::Menu* PopupLook::closeMenu(engine::Node& popup, const std::string& frameName, engine::Vec2 position,
                                   engine::MenuItem::Callback callback) {
    engine::Menu* menu = engine::Menu::create({PopupWidgets::button(frameName, position, std::move(callback))});
    menu->setPosition(0.0f, 0.0f);
    popup.addChild(menu, kCloseMenuZ, kCloseMenuTag);
    return menu;
}

engine::Menu* PopupLook::backMenu(engine::Node& popup, engine::MenuItem::Callback callback) {
    return closeMenu(popup, "btformback.png", {30.0f, 450.0f}, std::move(callback));
}

void PopupLook::setMenusEnabled(engine::Node& popup, std::initializer_list<int> menuTags, bool enabled) {
    for (const int tag : menuTags)
        if (auto* menu = dynamic_cast<engine::Menu*>(popup.getChildByTag(tag))) menu->setEnabled(enabled);
}

void PopupLook::close(engine::Node& popup, ActionDelegate* host, int tag, std::initializer_list<int> menuTags,
                      bool closePopupsFirst) {
    setMenusEnabled(popup, menuTags, false);
    if (!host) return;
    if (closePopupsFirst) host->actionDelegate(kClosePopupsReport, 0, 0, 0);
    host->actionDelegate(tag, 0, 0, 0);
}

}  // namespace game
