#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "online/CloudCopy.h"
#include "screens/start/PendingHandOver.h"

namespace engine {
class Node;
}

namespace game {

class CaseDelegate;
class CharObject;
class GameplayDelegate;
class NaptheDelegate;
class OpenLogin;
class PlayerClass;
class ReceiveObject;

/// What the account half needs of character select.
class AccountScreen {
public:
    virtual ~AccountScreen() = default;
    /// The wait lock (keys, buttons and an open account popup).
    virtual void setEnable(bool enabled) = 0;
    virtual void viewDialog(int code, int value, const std::string& text, bool okShown) = 0;
    /// Refreshes the character card.
    virtual void updateView() = 0;
    /// The screen's own hand-over button, which stays hidden and disabled.
    virtual void hideHandOverButton() = 0;
    /// The node whose child tag 2000 is the popup slot.
    virtual engine::Node& popupHolder() = 0;
};

/// The account half of character select: the account and deletion popups in the popup
/// slot, the account's dialogs, the cloud upload and download, the hand-over, and the
/// server's account replies. The screen passes its answers and reports here first; each
/// entry point says whether the code was the account's.
class AccountSync {
public:
    static constexpr int kPopupTag = 2000;
    static constexpr int kPopupZ = 2000;
    // --- dialog codes
    static constexpr int kUploadDialog = 1;
    static constexpr int kDownloadDialog = 2;
    static constexpr int kRefusalDialog = 999;
    static constexpr int kHandOverDialog = 10066;
    /// Asked when an account's character would replace the one on the device.
    static constexpr int kReplaceDialog = 10100;
    static constexpr int kPrivacyDialog = 77756;
    // --- texts
    static constexpr int kUploadText = 306;
    static constexpr int kDownloadText = 307;
    static constexpr int kDataText = 322;
    static constexpr int kReplaceText = 370;
    static constexpr int kHandOverText = 371;
    // --- popup reports beyond the account popup's own
    static constexpr int kHandOverReport = 66666;
    static constexpr int kHandOverReportValue = 8867;

    AccountSync(AccountScreen& screen, NaptheDelegate& reports) : screen_(screen), reports_(reports) {}
    /// The services; set when the screen is built, before anything else here runs.
    void setServices(PlayerClass* player, GameplayDelegate* services, CaseDelegate* cases);

    // --- the popup slot
    /// The account button: the account popup under tag 2000, the screen locked.
    void menuAccountCallback();
    /// The account popup while it occupies the slot, else null.
    OpenLogin* getAccountPopup() const;
    bool isAccountPopupOpen() const { return accountPopupOpen_; }
    /// Empties the slot.
    void closePopup();
    /// The screen's lock reaching the account popup.
    void setPopupEnabled(bool enabled);
    /// Another popup took the slot.
    void forgetAccountPopup() { accountPopupOpen_ = false; }

    // --- answers and reports, true when the code was the account's
    bool buttonDelegate(int code, int value);
    bool closeDelegate(int code);
    bool OkNap(int code, int value);

    // --- replies
    void saveAccount(const ReceiveObject& reply);    ///< 1
    void getAccount(const ReceiveObject& reply);     ///< 2
    void createAccount(const ReceiveObject& reply);  ///< 100
    void delAccount(const ReceiveObject& reply);     ///< 177
    void updateViewOpenAccount(int kind, const ReceiveObject& reply);  ///< 10066

    // --- operations
    /// The hand-over question: asks whether to sign the pending account out on its
    /// other devices; a pending hand-over whose check word fails is dropped instead.
    void mycharOpenAccountCallback();
    /// The character reset of an account leaving the device.
    void onDelete(CharObject& character);
    /// Sign-out without a character.
    void outEmptyHero();

    const PendingHandOver& getPendingHandOver() const { return pendingHandOver_; }
    /// The upload whose answer is awaited: its `types`, none when no upload is out.
    std::optional<int> getUploadInFlight() const { return uploadInFlight_; }
    bool isReplaceQuestionPending() const { return replaceCopy_.has_value(); }

private:
    void upload(int types);
    void download();
    /// The download handling of a reply that carries the account's character.
    void restore(const CloudCopy& copy);
    void storeAccount(const CloudCopy& copy);
    void signOut();
    /// Unlock, no hand-over pending, the hand-over button hidden.
    void settle();
    void saveAll();
    void openDeletePopup();
    CharObject* character() const;
    const std::string& text(int id) const;
    void toast(const std::string& message);

    AccountScreen& screen_;
    NaptheDelegate& reports_;
    PlayerClass* player_ = nullptr;
    GameplayDelegate* services_ = nullptr;
    CaseDelegate* cases_ = nullptr;
    bool accountPopupOpen_ = false;
    PendingHandOver pendingHandOver_;
    std::optional<int> uploadInFlight_;
    /// A login's cloud copy kept for the answer to the replace question.
    std::optional<CloudCopy> replaceCopy_;
};

}  // namespace game
