/*
 * Runs an account popup with two layouts over one set of controls: signed in, with sign-out, save,
 * download and delete, and signed out, with login or registration. setPlayer() builds the controls
 * and picks the layout; updateLogin() and updateLogout() switch it later. The button handlers
 * check the typed texts, lock the menu where a request follows and report a code through OkNap.
 * The owner then reads the texts with the getters and can unlock the menu with setEnable(). Text
 * boxes come and go with the layout and are looked up by tag.
 */
#include "online/OpenLogin.h"

#include "core/GameplayDelegate.h"
#include "core/NaptheDelegate.h"
#include "core/PlayerClass.h"
#include "engine/EditBox.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/MenuItemLabel.h"
#include "online/AccountInput.h"
#include "core/PopupMotion.h"
#include "core/PopupWidgets.h"

namespace game {
namespace {

constexpr int kTitleText = 297;
constexpr int kDownloadText = 303;
constexpr int kSaveText = 304;
constexpr int kVietnamese = 1;
constexpr float kTextScale = 0.6f;
constexpr float kDownloadScale = 0.75f;
constexpr float kDeleteCaptionScaleX = 0.47f;
constexpr float kAccountLineWidth = 358.33f;
constexpr float kColumnX = 115.0f;
// The save button sits at y 30 in the same column, so the main button moves up to 170 while signed
// in; otherwise the two would overlap.
constexpr float kMainSignedOutY = 30.0f;
constexpr float kMainSignedInY = 170.0f;
constexpr float kUserBoxY = 250.0f;
constexpr float kPasswordBoxY = 210.0f;
constexpr float kRetypeBoxY = 170.0f;
constexpr float kTermsLeft = 12.0f;
constexpr float kTermsLeftAfterToggle = 13.0f;
constexpr float kCheckboxLabelLeft = 33.0f;
constexpr int kControlZ = 300;
constexpr int kTermsZ = 10;
constexpr engine::Color3B kWhite{255, 255, 255};
constexpr engine::Color3B kGreen{0, 255, 0};
constexpr engine::Color3B kRed{255, 0, 0};
constexpr engine::Color3B kLinkBlue{0, 136, 255};

constexpr const char* kSignedOutLine = "Tạo và đăng nhập tài khoản để lưu/tải nhân vật";
constexpr const char* kLoginCaption = "Đăng nhập";
constexpr const char* kRegisterCaption = "Tạo tk";
constexpr const char* kSignOutCaption = "Thoát";
constexpr const char* kLoginTerms = "Click nút Đăng nhập nghĩa";
constexpr const char* kRegisterTerms = "Click nút Tạo tk nghĩa";
constexpr const char* kTermsTail = "là bạn đồng ý";
constexpr const char* kRetypeMismatchVi = "Gõ lại mật khẩu không khớp nhau";
constexpr const char* kRetypeMismatchEn = "Retype the password does not match";

// Both days belong to the window.
constexpr engine::LocalDate kTermsFirstDay{2023, 4, 18};
constexpr engine::LocalDate kTermsLastDay{2023, 4, 28};

// Packs a date into one number that sorts like the date: 18 April 2023 gives 20230418. Good for
// comparing only, since the difference of two such numbers is not a count of days.
constexpr int dayNumber(const engine::LocalDate& date) { return date.year * 10000 + date.month * 100 + date.day; }

}  // namespace

OpenLogin* OpenLogin::create() { return engine::createAutoreleased<OpenLogin>(); }

bool OpenLogin::init() {
    if (!Sprite::init()) return false;
    setSpriteFrame("bgmask.png");
    setPosition(400.0f, 240.0f);
    // The popup starts out of sight: no opacity here, and a form at the hidden height with scale
    // 0. PopupMotion::open() in setPlayer() comes last, once the form is filled.
    setOpacity(0);
    form_ = engine::Sprite::createWithSpriteFrameName("formmirek2.png");
    form_->setTag(kFormTag);
    form_->setPosition(400.0f, PopupMotion::kHiddenY);
    form_->setScale(0.0f);
    addChild(form_.get(), 5);
    return true;
}

OpenLogin::~OpenLogin() {
    // form_ is null when the base init() failed.
    if (form_) form_->removeAllChildrenWithCleanup(true);
    removeAllChildrenWithCleanup(true);
}

// 28 April 2023 is 20230428 and still inside; 1 May 2023 is 20230501 and outside.
bool OpenLogin::isInTermsWindow(const engine::LocalDate& date) {
    const int day = dayNumber(date);
    return day >= dayNumber(kTermsFirstDay) && day <= dayNumber(kTermsLastDay);
}

void OpenLogin::setPlayer(PlayerClass* player) {
    // The services supply the captions, so they must be set first. Leaving here keeps menu_ null,
    // and updateLogin() and setEnable() then do nothing.
    if (!player || !services_) {
        engine::logTagged("account", "no player record or services; the popup stays empty");
        return;
    }
    player_ = player;
    // Read once per opening: a popup left open past midnight keeps its answer, and a later
    // sign-out uses the same one.
    termsWindow_ = isInTermsWindow(engine::Clock::localDate());
    // Has to precede the layouts, which use every control without a null test.
    buildControls();
    if (player_->hasAccount.get())
        applySignedIn(player_->xuser.str());
    else
        applySignedOut();
    PopupMotion::open(*this, *form_);
    engine::log("dat ten 2");
}

// --- building

void OpenLogin::buildControls() {
    form_->addChild(PopupWidgets::label(services_->getText(kTitleText), kTextScale, {kColumnX, 405.0f}), 100,
                    kTitleTag);
    icon_ = engine::Sprite::createWithSpriteFrameName("mviconlogin_dis.png");
    icon_->setPosition(kColumnX, 350.0f);
    form_->addChild(icon_.get(), kControlZ, kIconTag);
    // Text and colour here are provisional; the layout chosen in setPlayer() sets both.
    accountLine_ = engine::Label::createWithBMFont(PopupWidgets::kFont, kSignedOutLine, engine::TextHAlignment::Center,
                                                   kAccountLineWidth);
    accountLine_->setScale(kTextScale);
    accountLine_->setPosition(kColumnX, 295.0f);
    form_->addChild(accountLine_.get(), kControlZ, kAccountLineTag);

    checkbox_ = PopupWidgets::button("checkbox_off.png", "", {20.0f, 135.0f},
                                     [this](engine::Ref*) { menuIsCreateCallback(); });
    engine::Label* question = PopupWidgets::label("Bạn chưa có tải khoản?", kTextScale, {0.0f, 15.0f});
    PopupWidgets::placeLeftEdge(question, kCheckboxLabelLeft);
    // As a child of the checkbox the question is hidden along with it.
    checkbox_->addChild(question);

    termsLine1_ = PopupWidgets::label(kLoginTerms, kTextScale, {0.0f, 107.0f});
    PopupWidgets::placeLeftEdge(termsLine1_.get(), kTermsLeft);
    form_->addChild(termsLine1_.get(), kTermsZ, kTermsLine1Tag);
    termsLine2_ = PopupWidgets::label(kTermsTail, kTextScale, {0.0f, 83.0f});
    PopupWidgets::placeLeftEdge(termsLine2_.get(), kTermsLeft);
    form_->addChild(termsLine2_.get(), kTermsZ, kTermsLine2Tag);
    engine::Label* linkText = PopupWidgets::label("Điều khoản", kTextScale, {0.0f, 0.0f});
    linkText->setColor(kLinkBlue);
    // The link takes clicks, so it goes into the menu below, while the two lines of text beside it
    // are plain labels on the form. showTerms() therefore treats them differently.
    termsLink_ = engine::MenuItemLabel::create(linkText, [this](engine::Ref*) { menuTermsCallback(); });
    termsLink_->setPosition(201.0f, 87.0f);

    mainButton_ = PopupWidgets::button("btsmall.png", "", {kColumnX, kMainSignedOutY},
                                       [this](engine::Ref*) { menuCreateCallback(); });
    PopupWidgets::addCaption(mainButton_.get(), kLoginCaption, kTextScale);
    // This button, download and save are built even when signed out; the layouts only show or hide
    // them.
    deleteButton_ = PopupWidgets::button("btsmall.png", "", {kColumnX, 240.0f},
                                         [this](engine::Ref*) { menuDeleteCallback(); });
    engine::Label* deleteCaption = PopupWidgets::addCaption(
        deleteButton_.get(), player_->l.get() == kVietnamese ? "Xóa tài khoản" : "Delete account", kTextScale);
    deleteCaption->setScaleX(kDeleteCaptionScaleX);
    deleteCaption->setColor(kRed);
    downloadButton_ = PopupWidgets::button("btsmall.png", "btsmall_dis.png", {45.0f, 370.0f},
                                           [this](engine::Ref*) { menuDownloadCallback(); });
    downloadButton_->setScale(kDownloadScale);
    PopupWidgets::addCaption(downloadButton_.get(), services_->getText(kDownloadText), kDownloadScale)->setColor(kRed);
    saveButton_ = PopupWidgets::button("btsmall.png", "btsmall_dis.png", {kColumnX, 30.0f},
                                       [this](engine::Ref*) { menuSaveCallback(); });
    PopupWidgets::addCaption(saveButton_.get(), services_->getText(kSaveText), kTextScale);
    closeButton_ = PopupWidgets::button("close.png", "", {215.0f, 405.0f}, [this](engine::Ref*) { menuCloseCallback(); });

    // Created after all the items it holds, so a non-null menu_ also means that the controls
    // exist. updateLogin() and setEnable() rely on this.
    menu_ = engine::Menu::createWithArray({checkbox_.get(), mainButton_.get(), deleteButton_.get(), saveButton_.get(),
                                           downloadButton_.get(), termsLink_.get(), closeButton_.get()});
    menu_->setPosition(0.0f, 0.0f);
    form_->addChild(menu_.get(), 0, kMenuTag);
}

// The form holds the box and no member points to it; later access goes through box() with the same
// tag.
engine::EditBox* OpenLogin::addBox(int tag, const std::string& placeholder, float y, bool masked) {
    engine::EditBox* created = PopupWidgets::textBox(
        placeholder, masked ? engine::EditBox::InputFlag::Password : engine::EditBox::InputFlag::Sensitive, this);
    created->setPosition(kColumnX, y);
    form_->addChild(created, kControlZ, tag);
    return created;
}

// Null when the form is missing, when no child has the tag or when the child is not a text box.
// Callers must test the result.
engine::EditBox* OpenLogin::box(int tag) const {
    return form_ ? dynamic_cast<engine::EditBox*>(form_->getChildByTag(tag)) : nullptr;
}

void OpenLogin::removeBoxes() {
    // Some tags may match nothing: the retype box exists only during registration, and a popup
    // opened signed in has no boxes yet.
    for (const int tag : {kUserBoxTag, kPasswordBoxTag, kRetypeBoxTag}) form_->removeChildByTag(tag, true);
}

// Hidden items are disabled as well, so that one lying under a visible item, as the save button
// does under the main button when signed out, cannot take its press.
void OpenLogin::show(engine::MenuItem* item, bool shown) {
    item->setVisible(shown);
    item->setEnabled(shown);
}

// --- layouts

void OpenLogin::applySignedIn(const std::string& user) {
    signedIn_ = true;
    show(checkbox_.get(), false);
    showTerms(false);
    setMainCaption(kSignOutCaption);
    mainButton_->setPositionY(kMainSignedInY);
    icon_->setSpriteFrame("mviconlogin.png");
    accountLine_->setString(user);
    accountLine_->setColor(kGreen);
    for (engine::MenuItem* item : {deleteButton_.get(), saveButton_.get(), downloadButton_.get()}) show(item, true);
    removeBoxes();
}

// Also resets a popup that is already signed out: it falls back to login mode, and whatever was
// typed is lost because the boxes are made anew.
void OpenLogin::applySignedOut() {
    signedIn_ = false;
    createMode_ = kLogin;
    show(checkbox_.get(), true);
    PopupWidgets::setFrame(checkbox_.get(), "checkbox_off.png");
    setMainCaption(kLoginCaption);
    mainButton_->setPositionY(kMainSignedOutY);
    setTermsLine1(kLoginTerms, kTermsLeft);
    showTerms(termsWindow_);
    icon_->setSpriteFrame("mviconlogin_dis.png");
    accountLine_->setString(kSignedOutLine);
    accountLine_->setColor(kWhite);
    for (engine::MenuItem* item : {deleteButton_.get(), saveButton_.get(), downloadButton_.get()}) show(item, false);
    // Old boxes go first, so that each tag names one box; with two, box() could return the stale
    // one.
    removeBoxes();
    addBox(kUserBoxTag, "Tên đăng nhập", kUserBoxY, false);
    addBox(kPasswordBoxTag, "Mật khẩu", kPasswordBoxY, true);
}

void OpenLogin::showTerms(bool shown) {
    termsLine1_->setVisible(shown);
    termsLine2_->setVisible(shown);
    show(termsLink_.get(), shown);
}

void OpenLogin::setTermsLine1(const std::string& text, float left) {
    termsLine1_->setString(text);
    PopupWidgets::placeLeftEdge(termsLine1_.get(), left);
}

void OpenLogin::setMainCaption(const std::string& text) {
    // A button without a caption is left as it is.
    if (engine::Label* caption = PopupWidgets::captionOf(mainButton_.get())) caption->setString(text);
}

// Only state 1 means signed in; 0 or any other value gives the signed-out layout. The second and
// fourth arguments are ignored. The menu's lock is not lifted here, so after a report the owner
// also has to call setEnable(true).
void OpenLogin::updateLogin(int state, int, const std::string& user, const std::string&) {
    if (!menu_) return;
    if (state == 1)
        applySignedIn(user);
    else
        applySignedOut();
}

void OpenLogin::updateLogout() { updateLogin(0, 0, "", ""); }

// --- for the owner

void OpenLogin::setEnable(bool enabled) {
    if (menu_) menu_->setEnabled(enabled);
}

std::string OpenLogin::getUser() const {
    const engine::EditBox* user = box(kUserBoxTag);
    return user ? user->getText() : "";
}

std::string OpenLogin::getPass() const {
    const engine::EditBox* password = box(kPasswordBoxTag);
    return password ? password->getText() : "";
}

// Empty in login mode, where there is no retype box.
std::string OpenLogin::getPass2() const {
    const engine::EditBox* retype = box(kRetypeBoxTag);
    return retype ? retype->getText() : "";
}

bool OpenLogin::checkInput(int kind, const std::string& text) {
    engine::log("le = %d", static_cast<int>(text.size()));
    // The number is compared with the two accepted kinds before it is cast, so AccountInput never
    // sees another value. An unknown kind fails without a message.
    if (kind != static_cast<int>(AccountInput::Kind::UserName) && kind != static_cast<int>(AccountInput::Kind::Password))
        return false;
    const auto inputKind = static_cast<AccountInput::Kind>(kind);
    const AccountInput::Fault fault = AccountInput::check(inputKind, text);
    if (fault == AccountInput::Fault::None) return true;
    // The popup speaks Vietnamese whatever the language setting, as its labels do.
    toast(AccountInput::message(inputKind, fault, kVietnamese));
    return false;
}

void OpenLogin::toast(std::string_view text) {
    if (services_) services_->openMessage(std::string(text));
}

void OpenLogin::report(int code, int value) {
    if (delegate_) delegate_->OkNap(code, value, 0);
}

// --- text boxes

void OpenLogin::editBoxEditingDidBegin(engine::EditBox* editing) { PopupWidgets::clearForEditing(editing); }

void OpenLogin::editBoxEditingDidEnd(engine::EditBox* edited) {
    edited->setFontSize(PopupWidgets::kBoxFontSize);
    edited->setPlaceholderFontSize(PopupWidgets::kBoxFontSize);
}

// --- buttons

void OpenLogin::menuIsCreateCallback() {
    PopupWidgets::click(services_);
    // The press flips the mode: login becomes registration with a third box, and the next press
    // takes that box away again.
    const bool toRegistration = createMode_ == kLogin;
    createMode_ = toRegistration ? kRegistration : kLogin;
    PopupWidgets::setFrame(checkbox_.get(), toRegistration ? "checkbox_on.png" : "checkbox_off.png");
    setMainCaption(toRegistration ? kRegisterCaption : kLoginCaption);
    setTermsLine1(toRegistration ? kRegisterTerms : kLoginTerms, kTermsLeftAfterToggle);
    termsLine2_->setString(kTermsTail);
    // The two boxes are moved, not rebuilt, so a name and password already typed survive the
    // switch.
    if (engine::EditBox* user = box(kUserBoxTag)) user->setPositionY(kUserBoxY);
    if (engine::EditBox* password = box(kPasswordBoxTag)) password->setPositionY(kPasswordBoxY);
    // Removed in both directions, so going to registration always starts with a single, empty
    // retype box.
    form_->removeChildByTag(kRetypeBoxTag, true);
    if (toRegistration) addBox(kRetypeBoxTag, "Gõ lại mật khẩu", kRetypeBoxY, true);
}

void OpenLogin::menuCreateCallback() {
    PopupWidgets::click(services_);
    // While signed in this same button is the sign-out button. It shares kSaveCode with
    // menuSaveCallback(), and the value tells them apart: 1 here, 0 there.
    if (signedIn_) {
        menu_->setEnabled(false);
        report(kSaveCode, 1);
        return;
    }
    const std::string user = getUser();
    const std::string password = getPass();
    const std::string retyped = getPass2();
    engine::log("le = %d", static_cast<int>(user.size()));
    // Checks run in the order name, password, retype and stop at the first fault, so the player
    // gets one message at a time. Typed texts and the menu stay as they are.
    const AccountInput::Fault userFault = AccountInput::check(AccountInput::Kind::UserName, user);
    if (userFault != AccountInput::Fault::None) {
        toast(AccountInput::message(AccountInput::Kind::UserName, userFault, kVietnamese));
        return;
    }
    if (!checkInput(static_cast<int>(AccountInput::Kind::Password), password)) return;
    // The mode test is needed: in login mode the retyped text is empty and would not match a typed
    // password.
    if (createMode_ == kRegistration && retyped != password) {
        toast(player_->l.get() == kVietnamese ? kRetypeMismatchVi : kRetypeMismatchEn);
        return;
    }
    // Locked only after all checks have passed, so refused input leaves the buttons working, while
    // an accepted one cannot be reported twice.
    menu_->setEnabled(false);
    // The mode travels as the value and tells the owner whether to log in or register. The texts
    // are not passed, so the boxes must stay until the owner has read them.
    report(kAccountCode, createMode_);
}

void OpenLogin::menuDeleteCallback() {
    PopupWidgets::click(services_);
    menu_->setEnabled(false);
    report(kDeleteCode, kDeleteCode);
}

void OpenLogin::menuDownloadCallback() {
    PopupWidgets::click(services_);
    menu_->setEnabled(false);
    report(kDownloadCode, 0);
}

void OpenLogin::menuSaveCallback() {
    PopupWidgets::click(services_);
    menu_->setEnabled(false);
    report(kSaveCode, 0);
}

void OpenLogin::menuTermsCallback() {
    PopupWidgets::click(services_);
    // The menu is not locked here, so the popup stays usable after the report.
    report(kPrivacyCode, 0);
}

void OpenLogin::menuCloseCallback() {
    PopupWidgets::click(services_);
    menu_->setEnabled(false);
    // The owner hears of the closing from the motion's callback, not from the press; the menu is
    // locked meanwhile.
    PopupMotion::close(*this, *form_, [this] { closefinish(); });
}

void OpenLogin::closefinish() {
    form_->stopAllActions();
    // Comes last because the owner may drop the popup in response; no member should be used after
    // it.
    if (delegate_) delegate_->CancelNap();
}

}  // namespace game
