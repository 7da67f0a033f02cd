/*
 * Carries account requests between the start screen and the server. Popups report through OkNap,
 * which opens a dialog or sends a request; dialog answers arrive in buttonDelegate or
 * closeDelegate; replies end in saveAccount, createAccount, getAccount, delAccount or
 * updateViewOpenAccount. Between these steps it holds the type of the upload in flight, a cloud
 * copy awaiting consent and a pending hand-over. The screen is disabled while an answer is
 * awaited, so the reply paths must enable it again, early returns included.
 */
#include "screens/start/AccountSync.h"

#include "core/CaseDelegate.h"
#include "core/CharObject.h"
#include "core/FieldCodes.h"
#include "core/GameplayDelegate.h"
#include "core/GuardedAccess.h"
#include "core/InterfaceJNI.h"
#include "core/NaptheDelegate.h"
#include "core/PlayerClass.h"
#include "core/TextFormat.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "online/AccountState.h"
#include "online/CloudSaveUpload.h"
#include "online/OpenDelete.h"
#include "online/OpenLogin.h"
#include "online/ReceiveObject.h"
#include "screens/start/AccountBinding.h"
#include "screens/start/CharacterReset.h"
#include "screens/start/CharacterRestore.h"

namespace game {
namespace {

constexpr const char* kTag = "account";
constexpr const char* kNoCharacterToast = "Không có nhân vật để lưu";
constexpr const char* kPrivacyQuestion = "Bạn có đồng ý mở trang web xem Privacy Policy?";

}  // namespace

void AccountSync::setServices(PlayerClass* player, GameplayDelegate* services, CaseDelegate* cases) {
    player_ = player;
    services_ = services;
    cases_ = cases;
}

CharObject* AccountSync::character() const { return player_ ? player_->character.get() : nullptr; }

const std::string& AccountSync::text(int id) const {
    static const std::string kNone;
    return services_ ? services_->getText(id) : kNone;
}

void AccountSync::toast(const std::string& message) {
    if (services_) services_->openMessage(message);
}

// --- the popup slot

void AccountSync::menuAccountCallback() {
    if (!player_ || !services_) return;
    screen_.setEnable(false);
    // The slot is emptied first: the login and delete popups share kPopupTag, and a lookup by tag
    // expects one child.
    closePopup();
    OpenLogin* popup = OpenLogin::create();
    popup->setDelegate(services_);
    popup->setNaptheDelegate(&reports_);
    popup->setPlayer(player_);
    screen_.popupHolder().addChild(popup, kPopupZ, kPopupTag);
    accountPopupOpen_ = true;
}

OpenLogin* AccountSync::getAccountPopup() const {
    // The flag marks the login popup. It is false while the delete popup fills the slot, so
    // callers then get null instead of a popup of the wrong type.
    if (!accountPopupOpen_) return nullptr;
    return dynamic_cast<OpenLogin*>(screen_.popupHolder().getChildByTag(kPopupTag));
}

void AccountSync::closePopup() {
    screen_.popupHolder().removeChildByTag(kPopupTag, true);
    accountPopupOpen_ = false;
}

void AccountSync::setPopupEnabled(bool enabled) {
    if (OpenLogin* popup = getAccountPopup()) popup->setEnable(enabled);
}

void AccountSync::openDeletePopup() {
    closePopup();
    OpenDelete* popup = OpenDelete::create();
    popup->setDelegate(services_);
    popup->setNaptheDelegate(&reports_);
    popup->setPlayer(player_);
    screen_.popupHolder().addChild(popup, kPopupZ, kPopupTag);
}

// --- dialog answers

bool AccountSync::buttonDelegate(int code, int value) {
    switch (code) {
        case kUploadDialog:
            upload(value);
            return true;
        case kDownloadDialog:
            download();
            return true;
        case kHandOverDialog:
            screen_.setEnable(true);
            // Checked again at the answer, since the hand-over has waited in memory while the
            // dialog was open.
            if (!pendingHandOver_.isValid()) {
                engine::logTagged(kTag, "the pending hand-over no longer checks; dropped");
                pendingHandOver_.clear();
                return true;
            }
            // The hand-over is kept after sending; settle clears it once a reply has stored an
            // account.
            if (cases_)
                cases_->openAccount(pendingHandOver_.getAccid(), pendingHandOver_.getUser(), pendingHandOver_.getPass());
            return true;
        case kPrivacyDialog:
            screen_.setEnable(true);
            InterfaceJNI::openPrivacy();
            return true;
        case kReplaceDialog:
            if (replaceCopy_) {
                // Moved to a local first, so the slot is already empty when restore runs. A second
                // answer then finds no copy and just enables the screen.
                const CloudCopy copy = std::move(*replaceCopy_);
                replaceCopy_.reset();
                restore(copy);
            } else {
                screen_.setEnable(true);
            }
            return true;
        default:
            return false;
    }
}

bool AccountSync::closeDelegate(int code) {
    switch (code) {
        case kHandOverDialog:
            pendingHandOver_.clear();
            screen_.setEnable(true);
            return true;
        case kReplaceDialog:
            // The device keeps its character; the account stays signed in.
            replaceCopy_.reset();
            screen_.setEnable(true);
            return true;
        default:
            return false;
    }
}

// --- popup reports

bool AccountSync::OkNap(int code, int value) {
    switch (code) {
        case OpenLogin::kAccountCode: {
            OpenLogin* popup = getAccountPopup();
            if (!popup || !cases_) {
                screen_.setEnable(true);
                return true;
            }
            screen_.setEnable(false);
            cases_->createAccount(value, popup->getUser(), popup->getPass(), popup->getPass2());
            // Closing comes after the strings are read from the popup. For other values the popup
            // stays open, so createAccount can show the result in it.
            if (value == OpenLogin::kLogin) closePopup();
            return true;
        }
        case OpenLogin::kDeleteCode:
            // The value tells two requests apart: the code itself repeated asks for the delete
            // popup, and kConfirmed is the confirmation given there.
            if (value == OpenLogin::kDeleteCode) {
                openDeletePopup();
            } else if (value == OpenDelete::kConfirmed) {
                // Looked up by tag because getAccountPopup returns null for the delete popup. The
                // password is read before closePopup removes it.
                auto* popup = dynamic_cast<OpenDelete*>(screen_.popupHolder().getChildByTag(kPopupTag));
                if (popup && cases_ && player_) {
                    screen_.setEnable(false);
                    cases_->deleteAccount(player_->xuser.str(), popup->getPassDel());
                }
                closePopup();
            }
            return true;
        case kHandOverReport:
            if (value != kHandOverReportValue) return false;
            closePopup();
            screen_.setEnable(true);
            mycharOpenAccountCallback();
            return true;
        case OpenLogin::kPrivacyCode:
            closePopup();
            screen_.setEnable(false);
            screen_.viewDialog(kPrivacyDialog, 1, kPrivacyQuestion, true);
            engine::log("---2");
            engine::log("---3");
            screen_.setEnable(true);
            return true;
        case OpenLogin::kSaveCode:
            engine::log("---2");
            closePopup();
            // The value goes with the dialog to become the types of the upload; 1 asks to sign out
            // afterwards.
            screen_.viewDialog(kUploadDialog, value, text(kUploadText), true);
            return true;
        case OpenLogin::kDownloadCode:
            engine::log("---2");
            closePopup();
            screen_.viewDialog(kDownloadDialog, 0, text(kDownloadText), true);
            return true;
        default:
            return false;
    }
}

// --- the requests

void AccountSync::upload(int types) {
    CharObject* c = character();
    if (!c || !player_ || !services_ || !cases_) {
        screen_.setEnable(true);
        return;
    }
    // A ver of 0 marks an empty record, which is not sent. With types 1 the sign-out still
    // happens, on the device alone.
    if (c->ver.get() == 0) {
        screen_.setEnable(true);
        toast(kNoCharacterToast);
        if (types == 1) outEmptyHero();
        return;
    }
    // Remembered for saveAccount, which signs out only if the request asked for it as well as the
    // reply.
    uploadInFlight_ = types;
    CloudSaveUpload::send(*cases_, *services_, *player_, types);
}

void AccountSync::download() {
    CharObject* c = character();
    if (!c || !player_ || !services_ || !cases_) {
        screen_.setEnable(true);
        return;
    }
    // The accessor takes a value even for a read, so it gets a placeholder, and the check must be
    // computed from that same code and placeholder.
    const auto read = [&](int code) {
        return services_->gsxxxxxxxxxxxxt(code, c, kGuardedReadPlaceholder, accessorCheck(code, kGuardedReadPlaceholder));
    };
    const bool hasCharacter = c->ver.get() >= 1;
    cases_->getDataOnline(player_->xuser.str(), player_->xpass.str(), hasCharacter ? read(CharacterRead::SummonCounter) : 0,
                          hasCharacter ? read(CharacterRead::RewardCounter) : 0);
}

void AccountSync::mycharOpenAccountCallback() {
    if (!pendingHandOver_.isValid()) {
        engine::logTagged(kTag, "no hand-over to offer");
        pendingHandOver_.clear();
        return;
    }
    screen_.setEnable(false);
    screen_.viewDialog(kHandOverDialog, 1, text(kHandOverText), true);
}

// --- replies

void AccountSync::settle() {
    screen_.setEnable(true);
    pendingHandOver_.clear();
    screen_.hideHandOverButton();
}

void AccountSync::saveAll() {
    if (!services_) return;
    services_->saveConfig(player_);
    services_->saveIni();
    services_->saveData(true);
}

// Needs player_ and services_ set, as it uses both without a test; saveAccount, createAccount and
// getAccount check them before they get here.
void AccountSync::storeAccount(const CloudCopy& copy) {
    AccountState::store(*player_, copy.svid, copy.accid, copy.user, copy.pass);
    services_->saveConfig(player_);
    services_->saveIni();
}

// Needs player_ set. The character is reset before the account is cleared, and an open login popup
// is told of the sign-out instead of being closed.
void AccountSync::signOut() {
    if (CharObject* c = character()) onDelete(*c);
    screen_.updateView();
    AccountState::clear(*player_);
    if (OpenLogin* popup = getAccountPopup()) popup->updateLogout();
}

void AccountSync::saveAccount(const ReceiveObject& reply) {
    screen_.setEnable(true);
    // Signing out resets the character, so request and reply must both say 1: a reply of 1 to an
    // upload sent with 0 stays signed in. The stored type is cleared at once so a second reply
    // cannot use it.
    const bool askedSignOut = uploadInFlight_ == 1;
    uploadInFlight_.reset();
    CharObject* c = character();
    if (!player_ || !services_ || !c) return;
    const CloudCopy copy = CloudCopy::fromReply(reply);
    engine::log("types = %d", copy.types);
    if (copy.types == 1 && askedSignOut) {
        signOut();
    } else {
        if (copy.types == 1) engine::logTagged(kTag, "the answered upload did not ask to sign out; staying signed in");
        storeAccount(copy);
        // Tested before the record is changed, because the operations below store fresh check
        // words and would make a mismatching record look valid. The account is already stored at
        // this point; settle and saveAll are skipped.
        if (!AccountBinding::checkWordsHold(*c, *services_)) {
            engine::logTagged(kTag, "the character's check words disagree; it is not bound");
            return;
        }
        if (c->ver.get() == 0) {
            if (c->aid.get() >= 1) AccountBinding::releaseEmpty(*c, *services_);
        } else {
            // A record that already names an account keeps it; the play counter restarts either
            // way.
            if (c->aid.get() == 0) AccountBinding::bind(*c, *services_, copy.accid);
            AccountBinding::restartPlayCounter(*c, *services_);
        }
    }
    settle();
    saveAll();
}

void AccountSync::createAccount(const ReceiveObject& reply) {
    screen_.setEnable(true);
    if (!player_ || !services_) return;
    CloudCopy copy = CloudCopy::fromReply(reply);
    player_->hasAccount.set(true);
    storeAccount(copy);
    settle();
    if (OpenLogin* popup = getAccountPopup())
        popup->updateLogin(1, player_->accid.get(), player_->xuser.str(), player_->xpass.str());
    // Other types end here, signed in, with the device's character untouched.
    if (copy.types != 1) return;
    const CharObject* c = character();
    if (c && c->ver.get() >= 1) {
        // A character on the device is not replaced unasked; the copy waits for the answer.
        replaceCopy_ = std::move(copy);
        // Disabled until the question is answered: accepting runs restore, refusing goes through
        // closeDelegate, and both enable it.
        screen_.setEnable(false);
        screen_.viewDialog(kReplaceDialog, 1, text(kReplaceText), true);
        return;
    }
    restore(copy);
}

void AccountSync::getAccount(const ReceiveObject& reply) {
    if (!player_ || !services_) {
        screen_.setEnable(true);
        return;
    }
    restore(CloudCopy::fromReply(reply));
}

// The account is stored before the character is tried, so a refused restore still leaves the
// player signed in. After the replace dialog this stores the same account a second time.
void AccountSync::restore(const CloudCopy& copy) {
    screen_.setEnable(true);
    storeAccount(copy);
    settle();
    const CharacterRestore::Result result = CharacterRestore(*player_, *services_).restore(copy);
    screen_.updateView();
    if (result == CharacterRestore::Result::Restored) return;
    // The login itself stands; only the character stayed as it was.
    screen_.setEnable(false);
    player_->sharedText.set(formatText("[DATASV001] %s", text(kDataText).c_str()));
    screen_.viewDialog(kRefusalDialog, 1, player_->sharedText.str(), false);
}

void AccountSync::delAccount(const ReceiveObject& reply) {
    screen_.setEnable(true);
    if (!player_ || !services_) return;
    if (reply.firstInt("types") == 1) signOut();
    saveAll();
}

void AccountSync::updateViewOpenAccount(int kind, const ReceiveObject& reply) {
    screen_.setEnable(true);
    // Kept only for kind 1 with types 1. Other replies drop a hand-over left from before, so an
    // old one cannot be offered.
    if (kind == 1 && reply.firstInt("types") == 1)
        pendingHandOver_.set(reply.firstInt("accid"), reply.firstString("user"), reply.firstString("pass"));
    else
        pendingHandOver_.clear();
    screen_.hideHandOverButton();
}

// --- operations

void AccountSync::onDelete(CharObject& c) {
    if (!player_ || !services_) return;
    CharacterReset::onDelete(*player_, *services_, c);
}

// Signs out on the device without a request; upload uses it when there is no character to send.
void AccountSync::outEmptyHero() {
    screen_.setEnable(true);
    if (!player_ || !services_) return;
    signOut();
    saveAll();
}

}  // namespace game
