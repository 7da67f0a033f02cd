/*
 * Builds a popup that asks for the password before an account is deleted, and turns its buttons
 * into reports to the delegate. init() makes the form; the services must be set before
 * setPlayer(), which fills the form and opens it. The delete button sends the typed text through
 * checkInput(), and only a pass leads to OkNap. A wrong password, the cancel button and the close
 * button all end in CancelNap.
 */
#include "online/OpenDelete.h"

#include "core/GameplayDelegate.h"
#include "core/InterfaceJNI.h"
#include "core/NaptheDelegate.h"
#include "core/PlayerClass.h"
#include "engine/EditBox.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "online/AccountInput.h"
#include "core/PopupMotion.h"
#include "core/PopupWidgets.h"

namespace game {
namespace {

constexpr int kCancelText = 288;
constexpr int kVietnamese = 1;
constexpr float kTextScale = 0.6f;
constexpr float kWarningScale = 0.55f;
/// The warning wraps at 250 units as shown, so at 250 / 0.55 in the label's own units.
constexpr float kWarningWidth = 250.0f / kWarningScale;
constexpr float kDeleteCaptionScaleX = 0.47f;
constexpr int kControlZ = 300;
constexpr engine::Color3B kRed{255, 0, 0};

// The two tables below fill these fields by position, so a new or moved field has to change in
// both.
struct Wording {
    const char* title;
    const char* warning;
    const char* placeholder;
    const char* wrongPassword;
};
constexpr Wording kVietnameseWording{
    "Xóa tài khoản",
    "Mọi dữ liệu tài khoản, nhân vật trong tài khoản sẽ bị xóa và không thể khôi phục. Nhập mật khẩu để xóa tài khoản.",
    "Mật khẩu", "Mật khẩu nhập vào không đúng"};
constexpr Wording kEnglishWording{
    "Delete account",
    "All account data, heroes in the account will be deleted and cannot be restored. Enter the password to delete the "
    "account.",
    "Password", "The password entered is not valid"};

}  // namespace

OpenDelete* OpenDelete::create() { return engine::createAutoreleased<OpenDelete>(); }

bool OpenDelete::init() {
    if (!Sprite::init()) return false;
    form_ = PopupWidgets::addMaskedForm(*this, kFormTag);
    return true;
}

OpenDelete::~OpenDelete() {
    InterfaceJNI::removeAds();
    PopupWidgets::tearDownMaskedForm(*this, form_.get());
    engine::log("remove input giftcode game");
}

void OpenDelete::setPlayer(PlayerClass* player) {
    // Leaving here keeps player_, menu_ and passwordBox_ null, which is why getPassDel() and
    // checkInput() test for them.
    if (!player || !services_) {
        engine::logTagged("account", "no player record or services; the popup stays empty");
        return;
    }
    player_ = player;
    const Wording& words = player_->l.get() == kVietnamese ? kVietnameseWording : kEnglishWording;
    engine::Label* title = PopupWidgets::label(words.title, kTextScale, {0.0f, 172.0f});
    PopupWidgets::placeLeftEdge(title, 10.0f);
    form_->addChild(title, 100, kTitleTag);

    deleteButton_ = PopupWidgets::button("btsmall.png", "btsmall_dis.png", {73.0f, 30.0f},
                                         [this](engine::Ref*) { menuNap1Callback(); });
    engine::Label* caption = PopupWidgets::addCaption(deleteButton_.get(), words.title, kTextScale);
    // Only the horizontal scale changes, so the longer caption gets narrower without losing
    // height.
    caption->setScaleX(kDeleteCaptionScaleX);
    caption->setColor(kRed);
    cancelButton_ = PopupWidgets::button("btsmall.png", "", {193.0f, 30.0f}, [this](engine::Ref*) { menuCloseCallback(); });
    PopupWidgets::addCaption(cancelButton_.get(), services_->getText(kCancelText), kTextScale);
    closeButton_ = PopupWidgets::button("close.png", "", {255.0f, 173.0f}, [this](engine::Ref*) { menuCloseCallback(); });
    menu_ = engine::Menu::create({deleteButton_.get(), cancelButton_.get(), closeButton_.get()});
    menu_->setPosition(0.0f, 0.0f);
    form_->addChild(menu_.get(), 0, kMenuTag);
    engine::log("dat ten 1");

    openList();
    PopupMotion::open(*this, *form_);
}

void OpenDelete::openList() {
    const Wording& words = player_->l.get() == kVietnamese ? kVietnameseWording : kEnglishWording;
    engine::Label* warning =
        engine::Label::createWithBMFont(PopupWidgets::kFont, words.warning, engine::TextHAlignment::Center, kWarningWidth);
    warning->setScale(kWarningScale);
    warning->setPosition(130.0f, 125.0f);
    form_->addChild(warning, kControlZ);

    passwordBox_ = PopupWidgets::textBox(words.placeholder, engine::EditBox::InputFlag::Password, this);
    passwordBox_->setPosition(133.0f, 71.0f);
    form_->addChild(passwordBox_.get(), kControlZ, kPasswordBoxTag);
    engine::log("dat ten 2");
}

std::string OpenDelete::getPassDel() const { return passwordBox_ ? passwordBox_->getText() : ""; }

// Does not touch the enabled state: checkInput() runs before the controls are locked, so the
// player can type again at once. Needs services_ and passwordBox_.
void OpenDelete::refuse(const std::string& text) {
    services_->openMessage(text);
    passwordBox_->setText("");
}

bool OpenDelete::checkInput(int kind, const std::string& text) {
    // Past this test player_ and passwordBox_ can be used freely; both are null until setPlayer()
    // has run through.
    if (kind != static_cast<int>(AccountInput::Kind::Password) || !player_ || !passwordBox_) return false;
    // The format rules come first, so a malformed password gets its own message and the popup
    // stays open; only a well-formed one is compared with the stored password.
    const AccountInput::Fault fault = AccountInput::check(AccountInput::Kind::Password, text);
    if (fault != AccountInput::Fault::None) {
        refuse(std::string(AccountInput::message(AccountInput::Kind::Password, fault, player_->l.get())));
        return false;
    }
    if (text != player_->xpass.view()) {
        refuse(player_->l.get() == kVietnamese ? kVietnameseWording.wrongPassword : kEnglishWording.wrongPassword);
        // No closing motion here, unlike menuCloseCallback(): actions stop and the delegate is
        // told at once. After CancelNap() neither this method nor menuNap1Callback() reads a
        // member, which matters if the delegate drops the popup. Keep it so.
        form_->stopAllActions();
        if (delegate_) delegate_->CancelNap();
        return false;
    }
    return true;
}

void OpenDelete::setControlsEnabled(bool enabled) {
    menu_->setEnabled(enabled);
    passwordBox_->setEnabled(enabled);
}

// --- text box

void OpenDelete::editBoxEditingDidBegin(engine::EditBox* editing) { PopupWidgets::clearForEditing(editing); }

void OpenDelete::editBoxEditingDidEnd(engine::EditBox* edited) {
    edited->setFontSize(PopupWidgets::kBoxFontSize);
    edited->setPlaceholderFontSize(PopupWidgets::kBoxFontSize);
}

// --- buttons

void OpenDelete::menuNap1Callback() {
    PopupWidgets::click(services_);
    if (!checkInput(static_cast<int>(AccountInput::Kind::Password), getPassDel())) return;
    // Locked before the report, so a second press cannot report twice. Nothing in this class
    // unlocks the controls again. The box keeps its text, because OkNap carries only numbers and
    // the owner still has to call getPassDel().
    setControlsEnabled(false);
    if (delegate_) delegate_->OkNap(kDeleteCode, kConfirmed, 0);
}

void OpenDelete::menuCloseCallback() {
    PopupWidgets::click(services_);
    setControlsEnabled(false);
    // CancelNap waits for the callback of the closing motion; the lock above keeps the buttons
    // quiet until then.
    PopupMotion::close(*this, *form_, [this] { closefinish(); });
}

void OpenDelete::closefinish() {
    form_->stopAllActions();
    if (delegate_) delegate_->CancelNap();
}

}  // namespace game
