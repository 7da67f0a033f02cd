#pragma once

#include <string>

#include "core/DialogDelegate.h"
#include "core/GameLayer.h"
#include "core/NaptheDelegate.h"
#include "online/MycharReplyReceiver.h"
#include "screens/start/AccountSync.h"
#include "screens/start/PlayChecks.h"

namespace engine {
class MenuItemSprite;
}

namespace game {

class CaseDelegate;

/// Character select (screen model 10): the one character card, Play with its checks,
/// the account, the settings popup and the way back to the title menu. Every request it
/// sends locks it until the answer comes.
class mychar : public GameLayer,
               public DialogDelegate,
               public NaptheDelegate,
               public MycharReplyReceiver,
               public AccountScreen {
public:
    static constexpr int kBackgroundTag = 30;
    static constexpr int kCardTag = 5;
    /// The screen's button menu.
    static constexpr int kButtonsTag = 6;
    static constexpr int kPopupTag = 2000;
    static constexpr int kPopupZ = 500;
    static constexpr int kDialogZ = 2000;
    static constexpr int kNameTag = 11;
    static constexpr int kLevelTag = 12;
    static constexpr int kPowerTag = 13;
    static constexpr int kFirstBuildingTag = 21;
    /// Asked before creation opens when the loader set a damaged character aside; either
    /// answer opens creation.
    static constexpr int kSetAsideDialog = 10372;
    /// The set-aside message: headline, "kept aside in", "ending", what to do now.
    static constexpr int kDamagedCharacterText = 372;
    static constexpr int kKeptAsideText = 373;
    static constexpr int kEndingText = 374;
    static constexpr int kAfterSetAsideText = 375;

    static mychar* create();
    bool init() override;
    ~mychar() override;

    void setDelegate(GameplayDelegate* delegate) { setGameplayDelegate(delegate); }
    void setCaseDelegate(CaseDelegate* cases) { caseDelegate_ = cases; }
    /// Builds the whole screen; comes after the two delegates.
    void setPlayer(PlayerClass* player);
    /// The wait lock: back key, buttons and an open account popup.
    void setEnable(bool enabled) override;

    // --- the card
    void iniView();
    void updateView() override;
    /// Shows the confirmation dialog under tag 30000.
    void viewDialog(int code, int value, const std::string& text, bool okShown) override;
    /// The play counter's accessor.
    int gsxxxxxxx(int code, int check);

    // --- buttons and keys
    void mycharHeroPlayCallback();
    void menuAccountCallback();
    void mycharSoundCallback();
    void mycharCloseCallback();
    /// The hand-over question, asked from the settings popup's account button.
    void mycharOpenAccountCallback();
    void onKeyReleased(int keyCode) override;

    // --- DialogDelegate
    void buttonDelegate(int code, int value, int a, int b) override;
    void closeDelegate(int code, int value, int a, int b) override;
    const std::string& getText(int id) override;

    // --- NaptheDelegate (the popups under tag 2000)
    void OkNap(int code, int value, int extra) override;
    void OpenMess(const std::string& text) override;
    void CancelNap() override;

    // --- MycharReplyReceiver
    void checkDate(const ReceiveObject& reply) override;
    void checkDateFailed() override;
    void saveAccount(const ReceiveObject& reply) override;
    void getAccount(const ReceiveObject& reply) override;
    void createAccount(const ReceiveObject& reply) override;
    void delAccount(const ReceiveObject& reply) override;
    void updateViewOpenAccount(int kind, const ReceiveObject& reply) override;

    // --- the account
    void hideHandOverButton() override;
    engine::Node& popupHolder() override { return *this; }
    void onDelete(CharObject& character);
    void outEmptyHero();
    const AccountSync& getAccountSync() const { return account_; }

    const PlaySession& getSession() const { return session_; }
    std::string getDescription() const override { return "mychar"; }

    mychar() = default;

private:
    engine::MenuItemSprite* makeButton(const std::string& caption, float x, float y, void (mychar::*press)());
    void carryOut(const PlayOutcome& outcome);
    /// Tells which file was damaged and where the copies are; false when nothing was set aside.
    bool tellOfSetAsideCharacter();
    void openCreation();
    void backToTitle();
    void click();

    CaseDelegate* caseDelegate_ = nullptr;
    engine::MenuItemSprite* playButton_ = nullptr;
    engine::MenuItemSprite* accountButton_ = nullptr;
    engine::MenuItemSprite* handOverButton_ = nullptr;
    engine::MenuItemSprite* settingsButton_ = nullptr;
    PlaySession session_;
    AccountSync account_{*this, *this};
};

}  // namespace game
