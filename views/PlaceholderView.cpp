/*
 * Shows a caption and, when asked, a close button whose press reaches the host as the popup's tag.
 * create sets the name, the tag and the children; make then hands over host and player. The menu's
 * tag links create to setEnable, which finds the menu again by it.
 */
#include "views/PlaceholderView.h"

#include "core/ActionDelegate.h"
#include "core/PopupWidgets.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/MenuItemImage.h"

namespace game {
namespace {

constexpr float kCaptionScale = 0.8f;
constexpr int kCaptionZ = 1;

}  // namespace

PlaceholderView* PlaceholderView::create(const std::string& viewName, int tag, bool closeButton) {
    PlaceholderView* popup = engine::createAutoreleased<PlaceholderView>();
    if (!popup) return nullptr;
    popup->viewName_ = viewName;
    popup->setTag(tag);
    // The caption tells a player which panel is still to come.
    popup->addChild(PopupWidgets::label(viewName, kCaptionScale, {400.0f, 240.0f}), kCaptionZ, kCaptionTag);
    if (closeButton) {
        // The callback captures the popup as a raw pointer, so it takes no reference to it; the
        // button sits in the popup's own menu.
        engine::MenuItemImage* close = engine::MenuItemImage::createWithFrameNames(
            "btformback.png", "", "", [popup](engine::Ref*) { popup->menuCloseCallback(); });
        close->setPosition(30.0f, 450.0f);
        engine::Menu* menu = engine::Menu::create({close});
        menu->setPosition(0.0f, 0.0f);
        popup->addChild(menu, 5, kMenuTag);
    }
    return popup;
}

PlaceholderView* PlaceholderView::make(const std::string& viewName, int tag, bool closeButton, ActionDelegate* host,
                                       PlayerClass* player) {
    PlaceholderView* view = create(viewName, tag, closeButton);
    if (!view) return nullptr;
    // setPlayer runs buildContent, so the host has to be in place before it.
    view->setDelegate(host);
    view->setPlayer(player);
    return view;
}

bool PlaceholderView::init() {
    if (!Sprite::init()) return false;
    setContentSize(engine::Size(800.0f, 480.0f));
    // Anchored at its lower-left corner, a popup at (0, 0) covers the design space, and child
    // points such as (400, 240) are design points.
    setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    return true;
}

void PlaceholderView::setEnable(bool enabled) {
    // A view created without the close button has no such menu; the cast then gives null and
    // nothing is switched.
    if (auto* menu = dynamic_cast<engine::Menu*>(getChildByTag(kMenuTag))) menu->setEnabled(enabled);
}

void PlaceholderView::menuCloseCallback() {
    // The host arrives only after create, so a press before setDelegate is logged and dropped.
    if (!delegate_) {
        engine::logTagged("city", "%s closed without a host", viewName_.c_str());
        return;
    }
    delegate_->actionDelegate(getTag(), 0, 0, 0);
}

}  // namespace game
