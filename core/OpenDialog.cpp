/*
 * Builds a question panel, animates it in and out, and passes the answer to the delegate. The
 * delegate and player must be set before setItem, which already reads captions, item definitions
 * and the popup scale through them; replaceOn keeps that order. setItem fills the panel and starts
 * the opening. OK disables the menu and reports at once, leaving the panel where it is, while
 * close disables the menu, runs the panel back down and reports from closefinish when the move
 * ends. Neither path removes the dialog from its host.
 */
#include "core/OpenDialog.h"

#include "core/DialogDelegate.h"
#include "core/InterfaceJNI.h"
#include "core/ItemObject.h"
#include "core/ItemObjectOpen.h"
#include "core/PlayerClass.h"
#include "core/PopupMotion.h"
#include "core/PopupWidgets.h"
#include "core/TextFormat.h"
#include "engine/ActionInterval.h"
#include "engine/CompositeActions.h"
#include "engine/InstantActions.h"
#include "engine/Label.h"
#include "engine/Log.h"

namespace game {
namespace {

// A label's content size is unscaled, so positions worked out from it below must multiply by this
// factor.
constexpr float kTextScale = 0.6f;
constexpr engine::Color3B kRed{255, 0, 0};

// Texts the dialog takes from its delegate.
constexpr int kOkCaption = 56;
constexpr int kCloseCaption = 57;
constexpr int kNeededWord = 96;
constexpr int kOwnedWord = 66;
constexpr int kCostWord = 249;
constexpr int kCostUnit = 114;

constexpr float kOkX = 75.0f;
constexpr float kCloseX = 191.0f;
constexpr float kCloseAloneX = 133.0f;
constexpr float kButtonY = 30.0f;
// The three heights come from the shared popup motion, so a change there moves this dialog too.
constexpr float kShownY = PopupMotion::kShownY;
constexpr float kOvershootY = PopupMotion::kOvershootY;
constexpr float kHiddenY = PopupMotion::kHiddenY;

/// A label of the dialog: the font at the dialog's scale, wrapped so that no line is
/// wider than `lineWidth` once scaled.
engine::Label* makeLabel(const std::string& text, float lineWidth) {
    return PopupWidgets::wrappedLabel(text, kTextScale, lineWidth);
}

/// The centre that puts a scaled label's left edge at `left` and its centre at `centreY`.
engine::Vec2 leftAligned(const engine::Label& label, float left, float centreY) {
    // Half the scaled width is added to the edge: a label 200 wide with its left edge at 11 is
    // centred at 200 * 0.6 / 2 + 11 = 71.
    return {label.getContentSize().width * kTextScale / 2.0f + left, centreY};
}

}  // namespace

OpenDialog* OpenDialog::create() { return engine::createAutoreleased<OpenDialog>(); }

OpenDialog* OpenDialog::replaceOn(engine::Node& host, int z, DialogDelegate* delegate, PlayerClass* player, int code,
                                  int valueA, int valueB, const std::string& message, bool okShown, int neededItemId,
                                  int cost) {
    // The old dialog goes before the new one is added, because both carry the same tag and a
    // lookup by tag could not tell them apart.
    host.removeChildByTag(kTag, true);
    OpenDialog* dialog = create();
    if (!dialog) return nullptr;
    dialog->setDialogDelegate(delegate);
    dialog->setPlayer(player);
    dialog->setItem(code, valueA, valueB, message, okShown, neededItemId, cost);
    if (player) dialog->setScaleY(player->uiScale.get());
    host.addChild(dialog, z, kTag);
    return dialog;
}

bool OpenDialog::init() {
    if (!Sprite::init()) return false;
    setSpriteFrame("bgmask.png");
    setPosition(400.0f, 240.0f);
    // The mask starts transparent and the panel starts at scale 0 and the hidden height;
    // runOpening animates from this state.
    setOpacity(0);
    panel_ = engine::Sprite::createWithSpriteFrameName("formmirek3.png");
    panel_->setTag(kPanelTag);
    panel_->setPosition(400.0f, kHiddenY);
    panel_->setScale(0.0f);
    addChild(panel_.get(), 5);
    return true;
}

OpenDialog::~OpenDialog() {
    InterfaceJNI::removeAds();
    // The buttons under the panel call back into this dialog, so they are detached while its
    // members still exist.
    if (panel_) panel_->removeAllChildrenWithCleanup(true);
    removeAllChildrenWithCleanup(true);
    engine::log("remove putname game");
}

const std::string& OpenDialog::text(int id) const {
    // The result is a reference, so the fallback for a missing delegate has to outlive the call.
    static const std::string kNone;
    return delegate_ ? delegate_->getText(id) : kNone;
}

void OpenDialog::setItem(int code, int valueA, int valueB, const std::string& message, bool okShown, int neededItemId,
                         int cost) {
    code_.set(code);
    valueA_.set(valueA);
    valueB_.set(valueB);
    neededItemId_.set(neededItemId);

    // The centre is lowered by half the scaled height, which makes longer messages grow downwards:
    // a height of 100 gives 150 - 100 * 0.6 / 2 = 120, with the top still at 150.
    engine::Label* label = makeLabel(message, 255.0f);
    // Left edge at 11, top edge at 150.
    label->setPosition(leftAligned(*label, 11.0f, 150.0f - label->getContentSize().height * kTextScale / 2.0f));
    panel_->addChild(label, 600, kMessageTag);

    // Negative values leave these lines out just as 0 does.
    if (neededItemId > 0) addNeededItemLine(neededItemId);
    if (cost > 0) addCostLine(cost);

    std::vector<engine::MenuItem*> buttons;
    if (okShown) {
        okButton_ = makeButton(kOkCaption, kOkX, &OpenDialog::menuNap1Callback);
        buttons.push_back(okButton_.get());
    }
    // Without an OK button the close button stands at 133, midway between 75 and 191.
    closeButton_ = makeButton(kCloseCaption, okShown ? kCloseX : kCloseAloneX, &OpenDialog::menuCloseCallback);
    buttons.push_back(closeButton_.get());
    menu_ = engine::Menu::createWithArray(buttons);
    menu_->setPosition(0.0f, 0.0f);
    panel_->addChild(menu_.get(), 150, kMenuTag);

    runOpening();
}

void OpenDialog::addNeededItemLine(int neededItemId) {
    ItemObjectOpen* definition = player_ ? player_->itemDefs.objectForKey(neededItemId) : nullptr;
    // A missing player or definition costs only this line: the dialog still gets its buttons and
    // opens.
    if (!definition) {
        engine::logTagged("dialog", "needed item %d has no definition", neededItemId);
        return;
    }
    engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName(formatText("itemicon%d.png", definition->a.get()));
    icon->setPosition(35.0f, 80.0f);
    panel_->addChild(icon, 600);

    // Bag entries are counted, not an amount inside an entry, so three entries with this id show
    // as 3. The needed amount is fixed at 1, hence red only when none is owned.
    int owned = 0;
    for (const ItemObject* item : player_->bag)
        if (item->a.get() == neededItemId) ++owned;
    engine::Label* line = makeLabel(formatText("%s: %d %s (%s %d)", text(kNeededWord).c_str(), 1,
                                               definition->name.c_str(), text(kOwnedWord).c_str(), owned),
                                    200.0f);
    line->setPosition(150.0f, 80.0f);
    if (owned == 0) line->setColor(kRed);
    panel_->addChild(line, 600);
}

void OpenDialog::addCostLine(int cost) {
    engine::Label* line =
        makeLabel(formatText("%s: %d %s", text(kCostWord).c_str(), cost, text(kCostUnit).c_str()), 0.0f);
    line->setColor(kRed);
    line->setPosition(leftAligned(*line, 11.0f, 120.0f));
    panel_->addChild(line, 600);
}

engine::MenuItemSprite* OpenDialog::makeButton(int captionId, float x, void (OpenDialog::*press)()) {
    // The lambda holds a bare pointer to the dialog and does not keep it alive, so a button must
    // not outlive its dialog.
    engine::MenuItemSprite* button = engine::MenuItemSprite::create(
        engine::Sprite::createWithSpriteFrameName("btsmall.png"), nullptr,
        engine::Sprite::createWithSpriteFrameName("btsmall_dis.png"), [this, press](engine::Ref*) { (this->*press)(); });
    button->setPosition(x, kButtonY);
    engine::Label* caption = makeLabel(text(captionId), 0.0f);
    caption->setPosition(60.0f, 28.0f);
    button->addChild(caption);
    return button;
}

// Both animations of the opening simply run to their end: neither stops the other, so the
// panel always settles exactly at its final place and scale, and a close pressed meanwhile
// is never cut short by them.
void OpenDialog::runOpening() {
    const float uiScale = player_ ? player_->uiScale.get() : 1.0f;
    const float x = panel_->getPositionX();
    runAction(engine::FadeTo::create(0.35f, 255));
    // Scale and move both take 0.3 + 0.1 = 0.4 seconds, so the panel overshoots and settles in
    // both at once. The popup scale affects only the height: at 0.8 it peaks at 1.3 * 0.8 = 1.04
    // and ends at 0.8, while the width ends at 1.
    panel_->runAction(engine::Sequence::create(engine::ScaleTo::create(0.3f, 1.3f, 1.3f * uiScale),
                                               engine::ScaleTo::create(0.1f, 1.0f, uiScale)));
    panel_->runAction(engine::Sequence::create(engine::MoveTo::create(0.3f, engine::Vec2(x, kOvershootY)),
                                               engine::MoveTo::create(0.1f, engine::Vec2(x, kShownY))));
}

void OpenDialog::setEnable(bool enabled) {
    // The menu is made in setItem, so an earlier call does nothing.
    if (menu_) menu_->setEnabled(enabled);
}

void OpenDialog::menuNap1Callback() {
    // Disabling the menu first keeps a second tap from reporting again. Nothing here turns it back
    // on, so an owner that keeps the dialog open for another answer has to call setEnable(true).
    setEnable(false);
    if (delegate_) delegate_->buttonDelegate(code_.get(), valueA_.get(), valueB_.get(), neededItemId_.get());
}

void OpenDialog::menuCloseCallback() {
    setEnable(false);
    // A close during the opening takes over from where the opening got to.
    stopAllActions();
    // The opening's sequences would otherwise go on changing the same scale and position as the
    // closing ones.
    panel_->stopAllActions();
    const float x = panel_->getPositionX();
    runAction(engine::FadeTo::create(0.35f, 0));
    // Both closing sequences last 0.1 + 0.3 = 0.4 seconds, the value of kCloseSeconds; keep the
    // constant in step when changing these times.
    panel_->runAction(engine::Sequence::create(engine::ScaleTo::create(0.1f, 1.3f), engine::ScaleTo::create(0.3f, 0.0f)));
    // The report hangs on the end of this sequence, so stopping the panel's actions before then
    // means closeDelegate is not called.
    panel_->runAction(engine::Sequence::create(engine::MoveTo::create(0.1f, engine::Vec2(x, kOvershootY)),
                                               engine::MoveTo::create(0.3f, engine::Vec2(x, kHiddenY)),
                                               engine::CallFunc::create([this] { closefinish(); })));
}

void OpenDialog::closefinish() {
    panel_->stopAllActions();
    const int code = code_.get();
    // Only the two relayed question codes hand value A back, so the host can find the popup that
    // asked. With value A at 7, code -6666 reports (-6666, 7, 0, 0), whereas code 12 reports (12,
    // 0, 0, 0).
    const int value = code == kPopupQuestion || code == kPopupQuestionAlt ? valueA_.get() : 0;
    if (delegate_) delegate_->closeDelegate(code, value, 0, 0);
}

}  // namespace game
