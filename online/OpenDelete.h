#pragma once

#include <string>

#include "engine/EditBoxDelegate.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/RefPtr.h"
#include "engine/Sprite.h"

namespace engine {
class EditBox;
}

namespace game {

class GameplayDelegate;
class NaptheDelegate;
class PlayerClass;

/// The account deletion popup: warns that everything in the account goes, takes the
/// account password and reports it only when it passes the password rules and equals
/// the stored one. The owner sends the deletion; the popup never talks to the server.
class OpenDelete : public engine::Sprite, public engine::EditBoxDelegate {
public:
    static constexpr int kFormTag = 552;
    static constexpr int kMenuTag = 110;
    static constexpr int kTitleTag = 1;
    static constexpr int kPasswordBoxTag = 71;
    /// Reported as OkNap(kDeleteCode, kConfirmed, 0) once the password passed.
    static constexpr int kDeleteCode = 177;
    static constexpr int kConfirmed = 1;

    static OpenDelete* create();
    bool init() override;
    ~OpenDelete() override;

    void setDelegate(GameplayDelegate* services) { services_ = services; }
    void setNaptheDelegate(NaptheDelegate* delegate) { delegate_ = delegate; }
    /// Builds the form and opens.
    void setPlayer(PlayerClass* player);

    /// The typed password; the owner reads it after the report.
    std::string getPassDel() const;
    /// Kind 2: the password rules, then the stored password. A wrong password closes the
    /// popup (CancelNap); the other faults leave it open with an empty box.
    bool checkInput(int kind, const std::string& text);

    // --- text box
    void editBoxEditingDidBegin(engine::EditBox* box) override;
    void editBoxEditingDidEnd(engine::EditBox* box) override;

    // --- for tests
    engine::Sprite* getForm() const { return form_.get(); }
    engine::Menu* getMenu() const { return menu_.get(); }
    engine::EditBox* getPasswordBox() const { return passwordBox_.get(); }
    engine::MenuItemSprite* getDeleteButton() const { return deleteButton_.get(); }
    engine::MenuItemSprite* getCancelButton() const { return cancelButton_.get(); }
    engine::MenuItemSprite* getCloseButton() const { return closeButton_.get(); }

    std::string getDescription() const override { return "OpenDelete"; }

    OpenDelete() = default;

private:
    void openList();
    void refuse(const std::string& text);
    void setControlsEnabled(bool enabled);
    void menuNap1Callback();
    void menuCloseCallback();
    void closefinish();

    GameplayDelegate* services_ = nullptr;
    NaptheDelegate* delegate_ = nullptr;
    PlayerClass* player_ = nullptr;
    engine::RefPtr<engine::Sprite> form_;
    engine::RefPtr<engine::Menu> menu_;
    engine::RefPtr<engine::EditBox> passwordBox_;
    engine::RefPtr<engine::MenuItemSprite> deleteButton_;
    engine::RefPtr<engine::MenuItemSprite> cancelButton_;
    engine::RefPtr<engine::MenuItemSprite> closeButton_;
};

}  // namespace game
