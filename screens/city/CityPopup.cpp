/*
 * Builds a plain 800 by 480 panel, anchored at its lower left, that knows its view name and tag.
 * Its optional button reports that tag to the delegate, which is set after create.
 */
#include "screens/city/CityPopup.h"

#include "core/ActionDelegate.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/MenuItemImage.h"

namespace game {

CityPopup* CityPopup::create(const std::string& viewName, int tag, bool closeButton) {
    CityPopup* popup = engine::createAutoreleased<CityPopup>();
    if (!popup) return nullptr;
    popup->viewName_ = viewName;
    popup->setTag(tag);
    if (closeButton) {
        // The button belongs to the popup's own children, so the callback keeps a bare pointer and
        // adds no reference cycle.
        engine::MenuItemImage* close = engine::MenuItemImage::createWithFrameNames(
            "btformback.png", "", "", [popup](engine::Ref*) { popup->menuCloseCallback(); });
        close->setPosition(30.0f, 450.0f);
        engine::Menu* menu = engine::Menu::create({close});
        menu->setPosition(0.0f, 0.0f);
        popup->addChild(menu, 5, kMenuTag);
    }
    return popup;
}

bool CityPopup::init() {
    if (!Sprite::init()) return false;
    setContentSize(engine::Size(800.0f, 480.0f));
    setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    return true;
}

void CityPopup::setEnable(bool enabled) {
    // A popup made without the close button has no menu, and the call then does nothing.
    if (auto* menu = dynamic_cast<engine::Menu*>(getChildByTag(kMenuTag))) menu->setEnabled(enabled);
}

void CityPopup::menuCloseCallback() {
    if (!delegate_) {
        engine::logTagged("city", "%s closed without a host", viewName_.c_str());
        return;
    }
    delegate_->actionDelegate(getTag(), 0, 0, 0);
}

}  // namespace game
