#pragma once

#include <string>

#include "core/DialogDelegate.h"
#include "core/GameLayer.h"
#include "core/NaptheDelegate.h"

namespace game {

class CaseDelegate;

/// The title menu (screen model 1): play, settings, the support fan page and exit, the
/// logo, the title figure and the version. The back key closes the application.
class menu : public GameLayer, public NaptheDelegate, public DialogDelegate {
public:
    static constexpr int kBackgroundTag = 30;
    static constexpr int kLogoTag = 234;
    /// The screen's button menu.
    static constexpr int kButtonsTag = 6;
    static constexpr int kPopupTag = 2000;
    static constexpr int kPopupZ = 500;
    static constexpr int kDialogZ = 2000;
    static constexpr int kFanPageDialog = 7777;
    static constexpr const char* kVersion = "V.1.0.21";

    static menu* create();
    bool init() override;
    ~menu() override;

    void setDelegate(GameplayDelegate* delegate) { setGameplayDelegate(delegate); }
    void setCaseDelegate(CaseDelegate* cases) { caseDelegate_ = cases; }
    /// Builds the whole screen; comes after the two delegates.
    void setPlayer(PlayerClass* player);
    /// The wait lock: back key and buttons together.
    void setEnablePopup(bool enabled);

    // --- buttons and keys
    void menuStartCallback();
    void menuLangugeCallback();
    void menuShareCallback();
    void menuCloseCallback();
    void onKeyReleased(int keyCode) override;

    // --- DialogDelegate
    void buttonDelegate(int code, int a, int b, int c) override;
    void closeDelegate(int code, int a, int b, int c) override;
    const std::string& getText(int id) override;

    // --- NaptheDelegate (the settings popup)
    void OkNap(int code, int value, int extra) override;
    void OpenMess(const std::string& text) override;
    void CancelNap() override;

    std::string getDescription() const override { return "menu"; }

    menu() = default;

private:
    void addTitleFigure();
    void click();

    CaseDelegate* caseDelegate_ = nullptr;
};

}  // namespace game
