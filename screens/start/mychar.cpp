/*
 * Shows the player's character on a card and decides what a press on Play leads to. PlayChecks
 * does the judging and returns an outcome, which carryOut turns into a dialog, a date request, the
 * creation screen or the city. Dialog answers and date replies come back later to this object and
 * may run Play again from the start; session_ carries what was settled in between. Account matters
 * go to account_, which gets the first look at dialog answers. While a window or a request is
 * open, setEnable(false) holds the screen, and the answer must release it or leave.
 */
#include "screens/start/mychar.h"

#include <array>

#include "core/CaseDelegate.h"
#include "core/CharObject.h"
#include "core/CharacterChecks.h"
#include "core/DamagedCharacter.h"
#include "core/FieldCodes.h"
#include "core/GameplayDelegate.h"
#include "core/GuardedAccess.h"
#include "core/OpenDialog.h"
#include "core/PlayerClass.h"
#include "core/TextFormat.h"
#include "engine/FileUtils.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "engine/TouchDispatcher.h"
#include "online/ReceiveObject.h"
#include "screens/start/OpenLanguge.h"
#include "screens/start/PlayCounter.h"
#include "core/PopupWidgets.h"

namespace game {
namespace {

constexpr int kTitleMenuModel = 1;
constexpr int kCharacterSelectModel = 10;
constexpr float kButtonScale = 0.8f;
/// The account and settings buttons stand 80 apart: at the Play button's scale their
/// 116-wide frames would overlap.
constexpr float kSideButtonScale = 0.68f;
constexpr float kCaptionScale = 0.75f;
constexpr float kCardTextScale = 0.6f;
constexpr float kCardLeft = 230.0f;
constexpr engine::Color3B kNameColour{255, 255, 0};
constexpr engine::Color3B kBuildingColour{0, 155, 255};
constexpr int kLevelWord = 16;
constexpr int kPowerWord = 313;
constexpr int kFirstBuildingName = 365;
constexpr int kBuildings = 5;
// One height per building, 30 apart. The array size is tied to kBuildings, and updateView finds
// the rows by tag.
constexpr std::array<float, kBuildings> kBuildingRows{260.0f, 230.0f, 200.0f, 170.0f, 140.0f};
/// The play counter range within which closing the save reminder lets the player through.
constexpr int kReminderTokenRange = 34;
/// Dialogs whose close answer only gives the screen back.
constexpr std::array<int, 4> kUnlockOnlyDialogs{1, 2, 10066, 77756};

}  // namespace

mychar* mychar::create() { return engine::createAutoreleased<mychar>(); }

bool mychar::init() {
    if (!GameLayer::init()) return false;
    setKeyboardEnabled(true);
    return true;
}

mychar::~mychar() {
    setKeyboardEnabled(false);
    removeAllChildrenWithCleanup(true);
    engine::log("remove mychar 1");
}

void mychar::click() {
    if (getDelegate()) getDelegate()->openSound("sound/click.ogg");
}

// Takes the handler as a member function pointer, so buttons differ only in caption, place and
// method. The scale set here is a default that setPlayer lowers for the two side buttons.
engine::MenuItemSprite* mychar::makeButton(const std::string& caption, float x, float y, void (mychar::*press)()) {
    engine::MenuItemSprite* button =
        PopupWidgets::button("btsmall.png", {x, y}, [this, press](engine::Ref*) { (this->*press)(); });
    button->setScale(kButtonScale);
    PopupWidgets::addCaption(button, caption, kCaptionScale);
    return button;
}

void mychar::setPlayer(PlayerClass* player) {
    setPlayerRecord(player);
    engine::Sprite* background = engine::Sprite::createWithSpriteFrameName("door.png");
    background->setPosition(400.0f, 240.0f);
    addChild(background, 0, kBackgroundTag);
    addChild(PopupWidgets::leftLabel("Thông tin", 0.6f, 65.0f, 450.0f), 100);

    playButton_ = makeButton(getText(0), 628.0f, 85.0f, &mychar::mycharHeroPlayCallback);
    // Never shown: the hand-over is offered by the settings popup.
    handOverButton_ = makeButton("Mở tk", 70.0f, 28.0f, &mychar::mycharSoundCallback);
    handOverButton_->setVisible(false);
    handOverButton_->setEnabled(false);
    // Must come before menuAccountCallback can run, which may already happen at the end of this
    // method.
    account_.setServices(player, getDelegate(), caseDelegate_);
    accountButton_ = makeButton(getText(297), 330.0f, 85.0f, &mychar::menuAccountCallback);
    settingsButton_ = makeButton(getText(97), 250.0f, 85.0f, &mychar::mycharSoundCallback);
    accountButton_->setScale(kSideButtonScale);
    settingsButton_->setScale(kSideButtonScale);
    engine::MenuItemSprite* close = PopupWidgets::button("btformback.png", {30.0f, 450.0f},
                                                              [this](engine::Ref*) { mycharCloseCallback(); });
    engine::Menu* buttons = engine::Menu::create({playButton_, accountButton_, settingsButton_, handOverButton_, close});
    buttons->setPosition(0.0f, 0.0f);
    addChild(buttons, 100, kButtonsTag);

    iniView();
    // A value of 1 opens the account view at once. The mark is then cleared whatever it was, so
    // the view reopens a single time and not on each later visit.
    if (player && player->viewToReopen.get() == 1) menuAccountCallback();
    if (player) player->viewToReopen.set(0);
}

// Locks or releases three things together: the back key, the button menu and the account popup.
void mychar::setEnable(bool enabled) {
    setKeyboardEnabled(enabled);
    setMenuChildEnabled(kButtonsTag, enabled);
    account_.setPopupEnabled(enabled);
}

// --- the card

void mychar::iniView() {
    engine::Sprite* card = engine::Sprite::createWithSpriteFrameName("mvcharslinfo.png");
    card->setPosition(400.0f, 240.0f);
    addChild(card, 0, kCardTag);

    // The labels start empty and get their words from updateView at the end, so the card can be
    // refreshed later without being rebuilt.
    engine::Label* name = PopupWidgets::leftLabel("", kCardTextScale, kCardLeft, 350.0f);
    name->setColor(kNameColour);
    addChild(name, 100, kNameTag);
    addChild(PopupWidgets::leftLabel("", kCardTextScale, kCardLeft, 320.0f), 100, kLevelTag);
    addChild(PopupWidgets::leftLabel("", kCardTextScale, kCardLeft, 290.0f), 110, kPowerTag);
    for (int n = 0; n < kBuildings; ++n) {
        engine::Label* building =
            PopupWidgets::leftLabel("", kCardTextScale, kCardLeft, kBuildingRows[static_cast<std::size_t>(n)]);
        building->setColor(kBuildingColour);
        addChild(building, 100, kFirstBuildingTag + n);
    }
    updateView();
}

void mychar::updateView() {
    CharObject* character = getPlayer() ? getPlayer()->character.get() : nullptr;
    // A character record whose ver is 0 counts as no character, and each text on the card is then
    // blank.
    const bool shown = character != nullptr && character->ver.get() != 0;
    const auto setText = [this](int tag, const std::string& text) {
        // A tag with no label behind it is skipped, as the cast then gives null.
        if (auto* label = dynamic_cast<engine::Label*>(getChildByTag(tag))) label->setString(text);
    };
    const auto read = [this, character](int code) {
        // The check is computed from the same code and placeholder that are passed beside it, so a
        // change to either argument has to be made in both places. The lambda is called only when
        // shown is true, which guarantees a character.
        return getDelegate()->gsxxxxxxxxxxxxt(code, character, kGuardedReadPlaceholder,
                                              accessorCheck(code, kGuardedReadPlaceholder));
    };
    setText(kNameTag, shown ? character->name.str() : "");
    setText(kLevelTag, shown ? formatText("%s %d", getText(kLevelWord).c_str(), read(CharacterRead::Level)) : "");
    setText(kPowerTag, shown ? formatText("%s %d", getText(kPowerWord).c_str(), character->lc.get()) : "");
    for (int n = 0; n < kBuildings; ++n) {
        // Label tags, name texts and read codes all run in the same order: for n = 2 they are
        // kFirstBuildingTag + 2, text 367 and Building1 + 2.
        setText(kFirstBuildingTag + n,
                shown ? formatText("%s (%s %d)", getText(kFirstBuildingName + n).c_str(), getText(kLevelWord).c_str(),
                                   read(CharacterRead::Building1 + n))
                      : "");
    }
}

// Replaces a dialog that is still open. It does not lock the screen itself; callers do that with
// setEnable(false) beforehand. The code comes back in buttonDelegate or closeDelegate.
void mychar::viewDialog(int code, int value, const std::string& text, bool okShown) {
    click();
    removeChildByTag(OpenDialog::kTag, true);
    OpenDialog* dialog = OpenDialog::create();
    dialog->setDialogDelegate(this);
    dialog->setPlayer(getPlayer());
    dialog->setItem(code, value, 0, text, okShown, 0, 0);
    addChild(dialog, kDialogZ, OpenDialog::kTag);
}

int mychar::gsxxxxxxx(int code, int check) {
    CharObject* character = getPlayer() ? getPlayer()->character.get() : nullptr;
    // Without a character or a delegate there is no counter to reach, so callers get the sentinel
    // instead.
    if (!character || !getDelegate()) return kGuardSentinel;
    return PlayCounter::access(*getDelegate(), *character, code, check);
}

// --- Play

void mychar::mycharHeroPlayCallback() {
    if (!getPlayer() || !getDelegate()) return;
    click();
    // The checks object is made anew for each press and keeps nothing; what must last until the
    // next press lives in session_.
    carryOut(PlayChecks(*getPlayer(), *getDelegate(), session_).run());
}

void mychar::carryOut(const PlayOutcome& outcome) {
    GameplayDelegate* services = getDelegate();
    switch (outcome.kind) {
        case PlayOutcome::Kind::Nothing:
        case PlayOutcome::Kind::Silent:
            // Both kinds return before any lock is taken, so the screen stays usable.
            return;
        case PlayOutcome::Kind::OpenCreation:
            // When a set-aside character has to be reported, its dialog comes first and the answer
            // to it opens creation.
            if (!tellOfSetAsideCharacter()) openCreation();
            return;
        case PlayOutcome::Kind::AskDate:
            // Held until checkDate or checkDateFailed arrives; both release it as their first act.
            setEnable(false);
            if (caseDelegate_) caseDelegate_->checkDate(getPlayer()->accid.get());
            return;
        case PlayOutcome::Kind::Dialog:
            // Held until the dialog is answered, and the code decides there whether the screen is
            // released or left.
            setEnable(false);
            viewDialog(outcome.code, outcome.value, outcome.text, outcome.okShown);
            return;
        case PlayOutcome::Kind::EnterCity:
            services->addModel(PlayChecks::kCityModel, 0);
            services->removeModel(kCharacterSelectModel, false, true);
            return;
    }
}

void mychar::openCreation() {
    getDelegate()->addModel(PlayChecks::kCreationModel, 0);
    // Removes this screen, so it follows addModel and nothing is done after it.
    getDelegate()->removeModel(kCharacterSelectModel, false, true);
}

// Creation writes fresh files; the player learns first where the old character went.
bool mychar::tellOfSetAsideCharacter() {
    PlayerClass* player = getPlayer();
    // Taken as a copy, because the player's own notice is cleared below while the message still
    // needs the file name and the number.
    const SetAsideNotice notice = player->setAside;
    if (!notice.isValid()) return false;
    player->setAside = {};
    // The notice is dropped both from the player record and through DamagedCharacter, so the
    // player is told once.
    DamagedCharacter::forgetNotice();
    // Every file keeps its name with the ending, so the folder says where each copy is.
    const std::string& folder = engine::FileUtils::getInstance()->getWritablePath();
    // Notice number 3 gives the ending ".damaged3".
    const std::string ending = ".damaged" + std::to_string(notice.number);
    // Too long for the shared buffer with a full path in it.
    const std::string message =
        formatText("%s: %s. %s %s, %s %s. %s", getText(kDamagedCharacterText).c_str(), notice.damagedFile.c_str(),
                   getText(kKeptAsideText).c_str(), folder.c_str(), getText(kEndingText).c_str(), ending.c_str(),
                   getText(kAfterSetAsideText).c_str());
    setEnable(false);
    // OK and close both lead on to creation for this code, so the player cannot get stuck on the
    // message.
    viewDialog(kSetAsideDialog, 1, message, true);
    return true;
}

void mychar::checkDate(const ReceiveObject& reply) {
    // Releases the lock before anything else, so even a reply that leads nowhere gives the buttons
    // back.
    setEnable(true);
    if (!getPlayer() || !getDelegate()) return;
    // The reply carries two dates: y, m, d for the latest and y2, m2, d2 for the earliest.
    const CalendarDate latest{reply.firstInt("y"), reply.firstInt("m"), reply.firstInt("d")};
    const CalendarDate earliest{reply.firstInt("y2"), reply.firstInt("m2"), reply.firstInt("d2")};
    // When the reply is accepted, Play runs again from its first check, now with the dates taken
    // into session_.
    if (PlayChecks(*getPlayer(), *getDelegate(), session_).takeDateReply(latest, earliest)) mycharHeroPlayCallback();
}

void mychar::checkDateFailed() {
    setEnable(true);
    // The failure is recorded, but Play is not run again; the player has to press it.
    if (getPlayer() && getDelegate()) PlayChecks(*getPlayer(), *getDelegate(), session_).takeDateFailure();
}

// --- other buttons

void mychar::menuAccountCallback() {
    // Reached from the button, from setPlayer when the view is to reopen, and from OK on the
    // reminder dialog.
    click();
    account_.menuAccountCallback();
}

void mychar::mycharSoundCallback() {
    click();
    setEnable(false);
    // An account popup still open is closed first, so the settings do not land on top of it.
    account_.closePopup();
    OpenLanguge* settings = OpenLanguge::create();
    settings->setDelegate(this);
    settings->setGDelegate(getDelegate());
    // 1 tells the settings popup that a hand-over is waiting, 0 that there is none.
    settings->setPlayer(getPlayer(), account_.getPendingHandOver().exists() ? 1 : 0);
    addChild(settings, kPopupZ, kPopupTag);
}

void mychar::mycharCloseCallback() {
    click();
    backToTitle();
}

void mychar::mycharOpenAccountCallback() { account_.mycharOpenAccountCallback(); }

void mychar::onKeyReleased(int keyCode) {
    if (keyCode != engine::kKeyCodeBack) return;
    click();
    backToTitle();
}

void mychar::backToTitle() {
    getDelegate()->addModel(kTitleMenuModel, 0);
    // The last step, since it takes down this screen after the title menu has been added.
    getDelegate()->removeModel(kCharacterSelectModel, false, true);
}

// --- dialog answers

void mychar::buttonDelegate(int code, int value, int, int) {
    click();
    removeChildByTag(OpenDialog::kTag, true);
    engine::log("type=%d  %d", code, value);
    // The account part is asked first; true means the code was its own and nothing more may be
    // done with it.
    if (account_.buttonDelegate(code, value)) return;
    if (code == kSetAsideDialog) openCreation();
    if (code == PlayChecks::kReminderDialog) menuAccountCallback();
}

void mychar::closeDelegate(int code, int, int, int) {
    click();
    removeChildByTag(OpenDialog::kTag, true);
    // Same order as in buttonDelegate: a code the account part claims goes no further.
    if (account_.closeDelegate(code)) return;
    // Closing the message counts like OK, because the old character is already set aside and a new
    // one is needed either way.
    if (code == kSetAsideDialog) {
        openCreation();
        return;
    }
    for (const int unlockOnly : kUnlockOnlyDialogs) {
        if (code == unlockOnly) {
            setEnable(true);
            return;
        }
    }
    // A refused character cannot go on from here, so closing this dialog leads back to the title
    // menu.
    if (code == PlayChecks::kRefusalDialog) {
        setEnable(true);
        click();
        backToTitle();
        return;
    }
    if (code != PlayChecks::kReminderDialog) return;
    setEnable(true);
    const int counter = gsxxxxxxx(PlayCounter::kRead, PlayCounter::checkFor(PlayCounter::kRead));
    // Both ends are included: a counter of 34 or -34 goes on to Play, while 35 leaves the player
    // on the released screen.
    if (counter < -kReminderTokenRange || counter > kReminderTokenRange) return;
    // Worked out from the character and stored before Play runs again, because the new PlayChecks
    // sees only what session_ holds.
    session_.saveReminderToken = CharacterChecks::saveReminderToken(*getPlayer()->character);
    mycharHeroPlayCallback();
}

const std::string& mychar::getText(int id) {
    // Static, because the method returns a reference that must stay valid after the call.
    static const std::string kNone;
    return getDelegate() ? getDelegate()->getText(id) : kNone;
}

// --- popup reports

void mychar::OkNap(int code, int value, int extra) {
    engine::log("---1 %d %d %d", code, value, extra);
    click();
    // Saving the settings is not an end to the popup: it stays open and the screen stays locked.
    if (code == OpenLanguge::kSaveConfigCode) {
        getDelegate()->saveConfig(getPlayer());
        return;
    }
    // Codes that neither the settings nor the account part claims fall through and simply close
    // the popup and release the screen.
    if (account_.OkNap(code, value)) return;
    engine::log("---2");
    account_.closePopup();
    engine::log("---3");
    setEnable(true);
}

void mychar::OpenMess(const std::string& text) { getDelegate()->openMessage(text); }

void mychar::CancelNap() {
    account_.closePopup();
    setEnable(true);
}

// --- the account

void mychar::saveAccount(const ReceiveObject& reply) { account_.saveAccount(reply); }
void mychar::getAccount(const ReceiveObject& reply) { account_.getAccount(reply); }
void mychar::createAccount(const ReceiveObject& reply) { account_.createAccount(reply); }
void mychar::delAccount(const ReceiveObject& reply) { account_.delAccount(reply); }
// Like the replies above, passed on unchanged; the account part decides what changes on the
// screen.
void mychar::updateViewOpenAccount(int kind, const ReceiveObject& reply) { account_.updateViewOpenAccount(kind, reply); }

void mychar::hideHandOverButton() {
    // Does nothing while the button has not been made, which happens in setPlayer.
    if (!handOverButton_) return;
    handOverButton_->setVisible(false);
    handOverButton_->setEnabled(false);
}

void mychar::onDelete(CharObject& character) { account_.onDelete(character); }

void mychar::outEmptyHero() { account_.outEmptyHero(); }

}  // namespace game
