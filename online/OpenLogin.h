#pragma once

#include <string>

#include "engine/Clock.h"
#include "engine/EditBoxDelegate.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/RefPtr.h"
#include "engine/Sprite.h"

namespace engine {
class EditBox;
class Label;
class MenuItemLabel;
}  // namespace engine

namespace game {

class GameplayDelegate;
class NaptheDelegate;
class PlayerClass;

/// The account popup of character select. Signed out it takes a user name and a password
/// to log in, or, with the checkbox ticked, a retyped password to register; signed in it
/// shows the account name and offers save, download, deletion and sign-out. It checks
/// what was typed and reports the choice through NaptheDelegate::OkNap; the owner talks
/// to the server and switches the layout when the account state changes. The node is the
/// full-screen backdrop; every control sits on its form.
class OpenLogin : public engine::Sprite, public engine::EditBoxDelegate {
public:
    static constexpr int kFormTag = 552;
    static constexpr int kMenuTag = 110;
    static constexpr int kTitleTag = 1;
    static constexpr int kAccountLineTag = 71;
    static constexpr int kIconTag = 72;
    static constexpr int kUserBoxTag = 81;
    static constexpr int kPasswordBoxTag = 82;
    static constexpr int kRetypeBoxTag = 83;
    static constexpr int kTermsLine1Tag = 87;
    static constexpr int kTermsLine2Tag = 88;
    /// Reports: OkNap(code, value, 0).
    static constexpr int kSaveCode = 1;       ///< value 0 save, 1 save and sign out
    static constexpr int kDownloadCode = 2;
    static constexpr int kAccountCode = 100;  ///< value: the create mode
    static constexpr int kDeleteCode = 177;
    static constexpr int kPrivacyCode = 77756;
    static constexpr int kLogin = 0;
    static constexpr int kRegistration = 1;

    static OpenLogin* create();
    bool init() override;
    ~OpenLogin() override;

    void setDelegate(GameplayDelegate* services) { services_ = services; }
    void setNaptheDelegate(NaptheDelegate* delegate) { delegate_ = delegate; }
    /// Builds the form for the record's signed-in flag and opens.
    void setPlayer(PlayerClass* player);

    // --- for the owner
    /// The owner's wait lock: the popup's buttons.
    void setEnable(bool enabled);
    std::string getUser() const;
    std::string getPass() const;
    /// The retyped password; "" in login mode, where the box is absent.
    std::string getPass2() const;
    /// State 1 shows the signed-in layout with `user`; any other state the signed-out one.
    void updateLogin(int state, int accid, const std::string& user, const std::string& pass);
    void updateLogout();
    /// Kind 1 a user name, 2 a password: true when it may be sent, else the reason as a
    /// toast. Any other kind is refused silently.
    bool checkInput(int kind, const std::string& text);

    // --- text boxes
    void editBoxEditingDidBegin(engine::EditBox* box) override;
    void editBoxEditingDidEnd(engine::EditBox* box) override;

    // --- state, for the owner and tests
    int getCreateMode() const { return createMode_; }
    bool isSignedInLayout() const { return signedIn_; }
    bool isTermsWindow() const { return termsWindow_; }
    /// 18 to 28 April 2023, both days included.
    static bool isInTermsWindow(const engine::LocalDate& date);
    engine::Sprite* getForm() const { return form_.get(); }
    engine::Menu* getMenu() const { return menu_.get(); }
    engine::MenuItemSprite* getCheckbox() const { return checkbox_.get(); }
    engine::MenuItemSprite* getMainButton() const { return mainButton_.get(); }
    engine::MenuItemSprite* getDeleteButton() const { return deleteButton_.get(); }
    engine::MenuItemSprite* getDownloadButton() const { return downloadButton_.get(); }
    engine::MenuItemSprite* getSaveButton() const { return saveButton_.get(); }
    engine::MenuItemLabel* getTermsLink() const { return termsLink_.get(); }
    engine::MenuItemSprite* getCloseButton() const { return closeButton_.get(); }

    std::string getDescription() const override { return "OpenLogin"; }

    OpenLogin() = default;

private:
    void buildControls();
    void applySignedIn(const std::string& user);
    void applySignedOut();
    void showTerms(bool shown);
    void setTermsLine1(const std::string& text, float left);
    void setMainCaption(const std::string& text);
    static void show(engine::MenuItem* item, bool shown);
    engine::EditBox* addBox(int tag, const std::string& placeholder, float y, bool masked);
    engine::EditBox* box(int tag) const;
    void removeBoxes();
    void report(int code, int value);
    void toast(std::string_view text);

    // --- buttons
    void menuIsCreateCallback();
    void menuCreateCallback();
    void menuDeleteCallback();
    void menuDownloadCallback();
    void menuSaveCallback();
    void menuTermsCallback();
    void menuCloseCallback();
    void closefinish();

    GameplayDelegate* services_ = nullptr;
    NaptheDelegate* delegate_ = nullptr;
    PlayerClass* player_ = nullptr;
    bool termsWindow_ = false;
    bool signedIn_ = false;
    int createMode_ = kLogin;
    engine::RefPtr<engine::Sprite> form_;
    engine::RefPtr<engine::Menu> menu_;
    engine::RefPtr<engine::Sprite> icon_;
    engine::RefPtr<engine::Label> accountLine_;
    engine::RefPtr<engine::Label> termsLine1_;
    engine::RefPtr<engine::Label> termsLine2_;
    engine::RefPtr<engine::MenuItemSprite> checkbox_;
    engine::RefPtr<engine::MenuItemSprite> mainButton_;
    engine::RefPtr<engine::MenuItemSprite> deleteButton_;
    engine::RefPtr<engine::MenuItemSprite> downloadButton_;
    engine::RefPtr<engine::MenuItemSprite> saveButton_;
    engine::RefPtr<engine::MenuItemLabel> termsLink_;
    engine::RefPtr<engine::MenuItemSprite> closeButton_;
};

}  // namespace game
