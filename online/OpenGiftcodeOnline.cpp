/*
 * Takes a gift code from the player and tells the host what to do through numeric action codes.
 * setDelegate() must come before setPlayer(), which builds the controls and opens the form. The
 * receive button tests the cooldown, then the code's form through GiftCodeForm, and only then
 * starts a new cooldown and reports kSend. That report carries no text, so the code is to be had
 * from getCode().
 */
#include "online/OpenGiftcodeOnline.h"

#include "core/ActionDelegate.h"
#include "core/InterfaceJNI.h"
#include "core/PlayerClass.h"
#include "engine/EditBox.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "online/GiftCodeForm.h"
#include "core/PopupMotion.h"
#include "core/PopupWidgets.h"

namespace game {
namespace {

constexpr int kTitleText = 106;
constexpr int kHintText = 65;
constexpr int kReceiveText = 56;
constexpr int kSupportText = 230;
constexpr float kTextScale = 0.6f;
constexpr int kControlZ = 300;
// This and the next are action codes for the host's actionDelegate(), not text ids like the ones
// above.
constexpr int kSaveCode = 28;
constexpr int kSupportPageCode = 7777;

}  // namespace

OpenGiftcodeOnline* OpenGiftcodeOnline::create() { return engine::createAutoreleased<OpenGiftcodeOnline>(); }

bool OpenGiftcodeOnline::init() {
    if (!Sprite::init()) return false;
    form_ = PopupWidgets::addMaskedForm(*this, kFormTag);
    return true;
}

OpenGiftcodeOnline::~OpenGiftcodeOnline() {
    InterfaceJNI::removeAds();
    PopupWidgets::tearDownMaskedForm(*this, form_.get());
    engine::log("remove input giftcode game");
}

void OpenGiftcodeOnline::setPlayer(PlayerClass* player) {
    // The texts below come from the host, so nothing can be built without it.
    if (!player || !host_) {
        engine::logTagged("gift", "no player record or host; the popup stays empty");
        return;
    }
    player_ = player;
    engine::Label* title = PopupWidgets::label(host_->getText(kTitleText), kTextScale, {0.0f, 172.0f});
    PopupWidgets::placeLeftEdge(title, 10.0f);
    form_->addChild(title, 100, kTitleTag);

    receiveButton_ = PopupWidgets::button("btsmall.png", "btsmall_dis.png", {75.0f, 28.0f},
                                          [this](engine::Ref*) { menuNap1Callback(); });
    PopupWidgets::addCaption(receiveButton_.get(), host_->getText(kReceiveText), kTextScale);
    supportButton_ = PopupWidgets::button("btsmall.png", "", {191.0f, 28.0f}, [this](engine::Ref*) { menuNap2Callback(); });
    PopupWidgets::addCaption(supportButton_.get(), host_->getText(kSupportText), kTextScale);
    guideButton_ = PopupWidgets::button("btguide.png", "", {268.0f, 75.0f}, [this](engine::Ref*) { menuGuideCallback(); });
    closeButton_ = PopupWidgets::button("close.png", "", {251.0f, 172.0f}, [this](engine::Ref*) { menuCloseCallback(); });
    menu_ = engine::Menu::create({receiveButton_.get(), supportButton_.get(), guideButton_.get(), closeButton_.get()});
    menu_->setPosition(0.0f, 0.0f);
    form_->addChild(menu_.get(), 0, kMenuTag);
    engine::log("dat ten 1");

    engine::Label* hint = PopupWidgets::label(host_->getText(kHintText), kTextScale, {0.0f, 140.0f});
    PopupWidgets::placeLeftEdge(hint, 10.0f);
    form_->addChild(hint, kControlZ);

    codeBox_ = PopupWidgets::textBox(host_->getText(kTitleText), engine::EditBox::InputFlag::Sensitive, this);
    codeBox_->setReturnType(engine::EditBox::ReturnType::Default);
    codeBox_->setPosition(133.0f, 75.0f);
    form_->addChild(codeBox_.get(), kControlZ, kCodeBoxTag);
    engine::log("dat ten 2");

    PopupMotion::open(*this, *form_);
}

// Empty text until setPlayer() has built the box.
std::string OpenGiftcodeOnline::getCode() const { return codeBox_ ? codeBox_->getText() : ""; }

void OpenGiftcodeOnline::setControlsEnabled(bool enabled) {
    menu_->setEnabled(enabled);
    codeBox_->setEnabled(enabled);
}

// Undoes the lock taken in menuNap1Callback(), so the player can retype at once; a refused code
// starts no cooldown.
void OpenGiftcodeOnline::refuse(const std::string& text) {
    codeBox_->setText("");
    host_->openMessage(text);
    setControlsEnabled(true);
}

// --- text box

void OpenGiftcodeOnline::editBoxEditingDidBegin(engine::EditBox* editing) { PopupWidgets::clearForEditing(editing); }

void OpenGiftcodeOnline::editBoxEditingDidEnd(engine::EditBox* edited) {
    edited->setFontSize(PopupWidgets::kBoxFontSize);
    edited->setPlaceholderFontSize(PopupWidgets::kBoxFontSize);
}

// --- buttons

void OpenGiftcodeOnline::menuNap1Callback() {
    if (!player_) return;
    const unsigned cooldown = player_->giftCodeCooldown.get();
    // With 7 left the player sees "Please wait...(7 seconds)" and the typed code stays in the box,
    // since refuse() is not used here.
    if (cooldown > 0) {
        host_->openMessage(GiftCodeForm::cooldownText(*player_, cooldown));
        return;
    }
    // Every path below must settle this lock: refuse() lifts it, while a passed code leaves it on
    // and nothing in this class lifts it afterwards.
    setControlsEnabled(false);
    // A 7-byte code is WrongLength whatever the bag holds; a 9-byte one starting with "v" and 8
    // free cells is VoteNeedsRoom; the same code with 10 free cells passes.
    switch (GiftCodeForm::checkName(getCode(), GiftCodeForm::freeBagCells(*player_))) {
        case GiftCodeForm::Verdict::WrongLength:
            refuse(host_->getText(GiftCodeForm::kTextWrongLength));
            return;
        case GiftCodeForm::Verdict::VoteNeedsRoom:
            refuse(GiftCodeForm::voteRoomText(*player_));
            return;
        case GiftCodeForm::Verdict::Passed:
            break;
    }
    // Set before the report, so the wait applies whatever becomes of the code. It is kept on the
    // player record, not in the popup, so closing and reopening the form does not clear it.
    player_->giftCodeCooldown.set(GiftCodeForm::kCooldownSeconds);
    host_->actionDelegate(kTag, kSend, 0, 0);
}

void OpenGiftcodeOnline::menuNap2Callback() {
    setControlsEnabled(false);
    host_->actionDelegate(kSaveCode, 0, 0, 0);
    // Reads host_ again, so the popup has to outlive the first report. The controls stay locked
    // after both.
    host_->actionDelegate(kSupportPageCode, 1, 0, 0);
}

void OpenGiftcodeOnline::menuGuideCallback() { host_->openMessage(host_->getText(kHintText)); }

void OpenGiftcodeOnline::menuCloseCallback() {
    setControlsEnabled(false);
    // kClosed is reported from the motion's callback, which still uses form_ and host_, so the
    // popup must live until then.
    PopupMotion::close(*this, *form_, [this] {
        form_->stopAllActions();
        host_->actionDelegate(kTag, kClosed, 0, 0);
    });
}

}  // namespace game
