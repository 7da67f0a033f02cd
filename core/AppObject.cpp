/*
 * Builds a list row in steps and turns a press of its button into a report to the host screen. The
 * delegate has to be set before a captioned button is added, because the caption text comes from
 * it. The report reads the row's cells at the moment of the press, so values set after the button
 * was built still count.
 */
#include "core/AppObject.h"

#include "core/ActionDelegate.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Menu.h"

namespace game {

AppObject* AppObject::create() { return engine::createAutoreleased<AppObject>(); }

bool AppObject::init() { return Sprite::init(); }

AppObject::~AppObject() { removeAllChildrenWithCleanup(true); }

void AppObject::setPro(const std::string& frameName, float x, float y) {
    setSpriteFrame(frameName);
    setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    setPosition(x, y);
}

void AppObject::setDelegate(ActionDelegate* delegate, int code) {
    // Kept as a plain pointer and not retained, so the host must outlive the row or be cleared
    // here with null.
    delegate_ = delegate;
    actionCode.set(code);
}

// Meant to be called once per row: a second call would add another menu, while setEnable reaches
// only the newest button.
void AppObject::addButton(const std::string& normalFrame, const std::string& disabledFrame, int textId, float x,
                          float y, bool enabled) {
    engine::Sprite* normal = engine::Sprite::createWithSpriteFrameName(normalFrame);
    engine::Sprite* disabled = engine::Sprite::createWithSpriteFrameName(disabledFrame);
    // Captures this without retaining the row; a retaining capture would form a cycle, since the
    // row holds the button.
    button_ = engine::MenuItemSprite::create(normal, nullptr, disabled, [this](engine::Ref*) { menuButtonCallback(); });
    button_->setEnabled(enabled);
    button_->setPosition(x, y);
    if (textId > 0) {
        // Without a delegate only the caption is left out; the button is still added and works
        // once a delegate is set.
        if (!delegate_) {
            engine::logTagged("list", "row %d: caption %d asked before its delegate", rowId.get(), textId);
        } else {
            engine::Label* caption = engine::Label::createWithBMFont("fnt_char.fnt", delegate_->getText(textId));
            caption->setScale(0.6f);
            caption->setPosition(60.0f, 28.0f);
            button_->addChild(caption, 20, kCaptionTag);
        }
    }
    engine::Menu* menu = engine::Menu::create({button_.get()});
    menu->setPosition(0.0f, 0.0f);
    addChild(menu, 5, kMenuTag);
}

void AppObject::setEnable(bool enabled) {
    if (button_) button_->setEnabled(enabled);
}

void AppObject::menuButtonCallback() {
    if (delegate_) delegate_->actionDelegate(actionCode.get(), rowId.get(), thirdValue.get(), 0);
}

}  // namespace game
