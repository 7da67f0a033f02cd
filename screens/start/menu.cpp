/*
 * Shows the title menu and leads from it to character selection, the settings popup, the fan page
 * question or the exit. setPlayer builds everything from the player record and the loaded title
 * figure. Opening the popup or the question first locks the back key and the buttons through
 * setEnablePopup, and the answer methods take the window down and unlock them again. Both windows
 * report back to this object, so it has to stay alive while one of them is open.
 */
#include "screens/start/menu.h"

#include "core/CaseDelegate.h"
#include "core/GameplayDelegate.h"
#include "core/InterfaceJNI.h"
#include "core/OpenDialog.h"
#include "core/PlayerClass.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/SkeletonAnimation.h"
#include "engine/Sprite.h"
#include "engine/TouchDispatcher.h"
#include "screens/start/OpenLanguge.h"
#include "core/PopupWidgets.h"

namespace game {
namespace {

constexpr int kPlayText = 0;
constexpr int kCharacterSelectModel = 10;
constexpr int kTitleMenuModel = 1;
/// The loading screen puts the title figure at this place of the decoration list.
constexpr std::size_t kFigureList = 5;
// Counted from 0, so the list must hold at least 28 entries for the figure to show.
constexpr std::size_t kFigureEntry = 27;
constexpr int kFanPageGift = 2;
constexpr int kVietnamese = 1;
constexpr const char* kFanPageQuestionVi = "Bạn có đồng ý đến trang Fanpage hỗ trợ trò chơi?";
constexpr const char* kFanPageQuestionEn = "Do you agree to the game support Fanpage??";

}  // namespace

menu* menu::create() { return engine::createAutoreleased<menu>(); }

bool menu::init() {
    if (!GameLayer::init()) return false;
    setKeyboardEnabled(true);
    return true;
}

menu::~menu() {
    setKeyboardEnabled(false);
    removeAllChildrenWithCleanup(true);
}

void menu::setPlayer(PlayerClass* player) {
    // Stored first, because addTitleFigure reads the record through getPlayer().
    setPlayerRecord(player);
    engine::Sprite* background = engine::Sprite::createWithSpriteFrameName("door.png");
    background->setPosition(400.0f, 240.0f);
    addChild(background, 0, kBackgroundTag);
    addTitleFigure();

    engine::MenuItemSprite* play =
        PopupWidgets::button("btplaygo.png", {600.0f, 180.0f}, [this](engine::Ref*) { menuStartCallback(); });
    engine::Label* caption = engine::Label::createWithBMFont(PopupWidgets::kFont, getText(kPlayText));
    caption->setScale(0.9f);
    // The caption is a child of the button, so its place is measured inside the button: the
    // middle, raised by 3.
    caption->setPosition(play->getContentSize().width / 2.0f, play->getContentSize().height / 2.0f + 3.0f);
    play->addChild(caption, 0, 10);
    engine::MenuItemSprite* settings =
        PopupWidgets::button("btmenunew2.png", {700.0f, 40.0f}, [this](engine::Ref*) { menuLangugeCallback(); });
    engine::MenuItemSprite* fanPage =
        PopupWidgets::button("btfacebook.png", {70.0f, 450.0f}, [this](engine::Ref*) { menuShareCallback(); });
    engine::MenuItemSprite* exit =
        PopupWidgets::button("btmenunew1.png", {750.0f, 40.0f}, [this](engine::Ref*) { menuCloseCallback(); });

    engine::Sprite* logo = engine::Sprite::createWithSpriteFrameName("logogame.png");
    logo->setPosition(570.0f, 340.0f);
    // Without a player record the logo keeps its natural size.
    logo->setScale(player ? player->uiScale.get() : 1.0f);
    addChild(logo, 50, kLogoTag);

    engine::Menu* buttons = engine::Menu::create({play, settings, fanPage, exit});
    buttons->setPosition(0.0f, 0.0f);
    addChild(buttons, 100, kButtonsTag);

    engine::Label* version = PopupWidgets::leftLabel(kVersion, 0.6f, 15.0f, 15.0f);
    version->setColor({0, 255, 0});
    addChild(version, 100);
}

void menu::addTitleFigure() {
    const PlayerClass* player = getPlayer();
    // A list of 27 entries is refused and one of 28 accepted, as index 27 must exist. Without the
    // figure the rest of the menu is still built.
    if (!player || player->skeletons[kFigureList].size() <= kFigureEntry) {
        engine::logTagged("menu", "title figure not loaded");
        return;
    }
    engine::SkeletonAnimation* figure = engine::SkeletonAnimation::createWithData(player->skeletons[kFigureList][kFigureEntry]);
    figure->setPosition(200.0f, 100.0f);
    figure->setScale(0.65f);
    figure->setAnimation(0, "stand1", true);
    addChild(figure);
}

// Called with false before a window opens and with true when it is closed. A new window must keep
// this pairing, or the menu stays locked behind it.
void menu::setEnablePopup(bool enabled) {
    setKeyboardEnabled(enabled);
    setMenuChildEnabled(kButtonsTag, enabled);
}

void menu::click() {
    if (getDelegate()) getDelegate()->openSound("sound/click.ogg");
}

// --- buttons and keys

void menu::menuStartCallback() {
    click();
    getDelegate()->addModel(kCharacterSelectModel, 0);
    // Kept as the last call, as it takes this menu down after the selection screen has been added.
    getDelegate()->removeModel(kTitleMenuModel, false, true);
}

void menu::menuLangugeCallback() {
    click();
    setEnablePopup(false);
    // Removes a popup left under the same tag, so there is never a second one on top of it.
    removeChildByTag(kPopupTag, true);
    OpenLanguge* settings = OpenLanguge::create();
    settings->setDelegate(this);
    settings->setGDelegate(getDelegate());
    // The 0 means no hand-over to offer; character selection passes 1 when one is pending.
    settings->setPlayer(getPlayer(), 0);
    addChild(settings, kPopupZ, kPopupTag);
}

void menu::menuShareCallback() {
    click();
    setEnablePopup(false);
    removeChildByTag(OpenDialog::kTag, true);
    OpenDialog* dialog = OpenDialog::create();
    dialog->setDialogDelegate(this);
    dialog->setPlayer(getPlayer());
    // A missing player record, like any language value other than 1, gives the English question.
    const bool vietnamese = getPlayer() && getPlayer()->l.get() == kVietnamese;
    // The code given here comes back in buttonDelegate and tells it which question was answered.
    dialog->setItem(kFanPageDialog, 1, 0, vietnamese ? kFanPageQuestionVi : kFanPageQuestionEn, true, 0, 0);
    dialog->setScale(getPlayer() ? getPlayer()->uiScale.get() : 1.0f);
    addChild(dialog, kDialogZ, OpenDialog::kTag);
}

void menu::menuCloseCallback() {
    click();
    InterfaceJNI::exitGame();
}

void menu::onKeyReleased(int keyCode) {
    if (keyCode == engine::kKeyCodeBack) menuCloseCallback();
}

// --- dialog answers

void menu::buttonDelegate(int code, int, int, int) {
    click();
    removeChildByTag(OpenDialog::kTag, true);
    // This menu opens dialogs with this code only; for another one nothing happens beyond the
    // removal.
    if (code != kFanPageDialog) return;
    setEnablePopup(true);
    // Agreeing is passed on only when a case delegate has been set; the menu is unlocked either
    // way.
    if (caseDelegate_) caseDelegate_->checkFbOk(kFanPageGift);
}

// The code is ignored, because closing the dialog always means the same here: no request, just the
// menu back.
void menu::closeDelegate(int, int, int, int) {
    click();
    removeChildByTag(OpenDialog::kTag, true);
    setEnablePopup(true);
}

const std::string& menu::getText(int id) {
    static const std::string kNone;
    return getDelegate() ? getDelegate()->getText(id) : kNone;
}

// --- the settings popup

void menu::OkNap(int code, int, int) {
    click();
    // Saving leaves the popup open and the menu locked; CancelNap is what ends both.
    if (code == OpenLanguge::kSaveConfigCode) getDelegate()->saveConfig(getPlayer());
}

void menu::OpenMess(const std::string& text) { getDelegate()->openMessage(text); }

// The popup's way out: it undoes the lock taken in menuLangugeCallback.
void menu::CancelNap() {
    click();
    removeChildByTag(kPopupTag, true);
    setEnablePopup(true);
}

}  // namespace game
