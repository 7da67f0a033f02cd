/*
 * Builds the labels, buttons, text boxes and masked panel that popups are put together from, and
 * adjusts them afterwards. The functions keep no state: what they need later is found on the node
 * itself, as a button's caption is by its tag. The masked form is set up in the state
 * PopupMotion::open animates from, so it stays unseen until that motion runs.
 */
#include "core/PopupWidgets.h"

#include "core/GameplayDelegate.h"
#include "core/PopupMotion.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "core/PopupMotion.h"

namespace game {
namespace {

constexpr int kCaptionZ = 20;
constexpr engine::Vec2 kCaptionPosition{60.0f, 28.0f};
constexpr engine::Size kBoxSize{200.0f, 32.0f};
constexpr const char* kBoxFont = "arial";

}  // namespace

engine::Label* PopupWidgets::label(const std::string& text, float scale, engine::Vec2 position) {
    engine::Label* label = engine::Label::createWithBMFont(kFont, text);
    label->setScale(scale);
    label->setPosition(position);
    return label;
}

engine::Label* PopupWidgets::leftLabel(const std::string& text, float scale, float left, float y) {
    engine::Label* made = label(text, scale, {left, y});
    // With anchor x at 0 the position is the left edge, so a later, longer text grows to the right
    // only.
    made->setAnchorPoint({0.0f, 0.5f});
    return made;
}

engine::Label* PopupWidgets::wrappedLabel(const std::string& text, float scale, float lineWidth) {
    // The wrap width applies before scaling: a lineWidth of 300 at scale 0.5 wraps at 600, which
    // shows as 300. The scale must not be 0 when wrapping is on.
    engine::Label* made = engine::Label::createWithBMFont(kFont, text, engine::TextHAlignment::Left,
                                                          lineWidth > 0 ? lineWidth / scale : 0.0f);
    made->setScale(scale);
    return made;
}

engine::MenuItemSprite* PopupWidgets::button(const std::string& frame, engine::Vec2 position,
                                             engine::MenuItem::Callback callback) {
    return button(frame, "", position, std::move(callback));
}

engine::MenuItemSprite* PopupWidgets::button(const std::string& frame, const std::string& disabledFrame,
                                             engine::Vec2 position, engine::MenuItem::Callback callback) {
    // An empty name means no disabled image at all, so no frame is looked up for it.
    engine::Node* disabled = disabledFrame.empty() ? nullptr : engine::Sprite::createWithSpriteFrameName(disabledFrame);
    engine::MenuItemSprite* button = engine::MenuItemSprite::create(engine::Sprite::createWithSpriteFrameName(frame),
                                                                    nullptr, disabled, std::move(callback));
    button->setPosition(position);
    return button;
}

engine::Label* PopupWidgets::addCaption(engine::MenuItemSprite* button, const std::string& text, float scale) {
    engine::Label* caption = label(text, scale, kCaptionPosition);
    button->addChild(caption, kCaptionZ, kCaptionTag);
    return caption;
}

engine::Label* PopupWidgets::captionOf(engine::MenuItemSprite* button) {
    // The result is null for a null button, for a button without a caption, and when the tagged
    // child is not a label.
    return button ? dynamic_cast<engine::Label*>(button->getChildByTag(kCaptionTag)) : nullptr;
}

void PopupWidgets::setFrame(engine::MenuItemSprite* button, const std::string& frame) {
    button->setNormalImage(engine::Sprite::createWithSpriteFrameName(frame));
}

void PopupWidgets::placeLeftEdge(engine::Label* label, float left) {
    // A node's position is that of its anchor, so the anchor's share of the scaled width is added:
    // left 100, width 80, scale 0.5 and anchor 0.5 give 100 + 20 = 120. The offset is worked out
    // once, so call this again after the text or scale changes.
    label->setPositionX(left + label->getContentSize().width * label->getScaleX() * label->getAnchorPoint().x);
}

void PopupWidgets::narrowTo(engine::Label* label, float width) {
    const float natural = label->getContentSize().width;
    // A text 200 wide at scale 1 with a limit of 150 gets scale x 0.75, while its height stays. A
    // label that already fits is left alone, so one narrowed earlier does not widen again for a
    // shorter text.
    if (natural * label->getScaleX() > width && natural > 0.0f) label->setScaleX(width / natural);
}

engine::EditBox* PopupWidgets::textBox(const std::string& placeholder, engine::EditBox::InputFlag flag,
                                       engine::EditBoxDelegate* delegate) {
    engine::EditBox* box = engine::EditBox::create(kBoxSize, engine::Scale9Sprite::createWithSpriteFrameName("mvtxt.png"));
    box->setFont(kBoxFont, kBoxFontSize);
    box->setFontColor({0, 0, 0});
    box->setPlaceholder(placeholder);
    box->setPlaceholderFont(kBoxFont, kBoxFontSize);
    box->setInputMode(engine::EditBox::InputMode::SingleLine);
    box->setInputFlag(flag);
    box->setReturnType(engine::EditBox::ReturnType::Done);
    box->setDelegate(delegate);
    return box;
}

void PopupWidgets::clearForEditing(engine::EditBox* box) {
    if (!box) return;
    box->setText("");
    box->setFontSize(kBoxFontSize);
    box->setPlaceholderFontSize(kBoxFontSize);
}

void PopupWidgets::click(GameplayDelegate* services) {
    if (services) services->openSound("sound/click.ogg");
}

engine::Sprite* PopupWidgets::addMaskedForm(engine::Sprite& popup, int formTag) {
    popup.setSpriteFrame("bgmask.png");
    popup.setPosition(400.0f, 240.0f);
    popup.setOpacity(0);
    engine::Sprite* form = engine::Sprite::createWithSpriteFrameName("formmirek3.png");
    form->setTag(formTag);
    // The hidden height and scale 0 are where the opening motion starts from.
    form->setPosition(400.0f, PopupMotion::kHiddenY);
    form->setScale(0.0f);
    popup.addChild(form, 5);
    return form;
}

void PopupWidgets::tearDownMaskedForm(engine::Sprite& popup, engine::Sprite* form) {
    // A null form is allowed; the popup's own children are still removed. Since the form is one of
    // them, its pointer should not be used after this.
    if (form) form->removeAllChildrenWithCleanup(true);
    popup.removeAllChildrenWithCleanup(true);
}

}  // namespace game
