// The account deletion popup's rules: the password rules, then the stored password, and
// what each outcome does to the popup.
#include "online/OpenDelete.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/EditBox.h"
#include "engine/JavaBridge.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "host/ActivityStandIn.h"
#include "online/AccountPopupFixture.h"

namespace {

using accounttest::RecordingOwner;
using game::OpenDelete;

// Each test builds a popup through open(), drives it by typing and tapping, then reads the reports
// and cancels that the inherited owner_ recorded. The popup holds a plain pointer to owner_, so
// owner_ may be given a new value between cases but has to stay at the same address.
class OpenDeleteTest : public accounttest::AccountPopupFixture {
protected:
    // Puts the stored password and the language into the player record before the popup is built
    // and shown. The default language 1 is the one the Vietnamese toasts below are written for; 0
    // gives English.
    OpenDelete* open(const std::string& stored, int language = 1) {
        player().xpass.set(stored);
        player().l.set(language);
        OpenDelete* popup = OpenDelete::create();
        popup->setDelegate(root());
        popup->setNaptheDelegate(&owner_);
        popup->setPlayer(&player());
        showPopup(popup);
        return popup;
    }
    void confirm(OpenDelete* popup, const std::string& password) {
        // A failed ASSERT leaves only this helper: the tap is skipped, but the calling test runs
        // on to its own checks.
        ASSERT_TRUE(typeInto(popup->getPasswordBox(), password));
        tapNode(popup->getDeleteButton());
    }
};

// What a press of the delete button leads to: a report to the owner, a refusal that keeps the
// popup usable, or a cancel.
enum class Outcome { Sent, StaysOpen, Closes };

// The form rules come before the comparison with the stored password. The row "804917" shows it:
// typed and stored are equal, yet the password is refused as too simple and the popup stays open.
// Only a password of acceptable form that differs from the stored one, such as "secret11" against
// "secret1", closes the popup.
TEST_F(OpenDeleteTest, SendsOnlyAPasswordThatPassesTheRulesAndEqualsTheStoredOne) {
    const struct {
        const char* label;
        std::string stored;
        std::string typed;
        Outcome outcome;
        const char* toast;
    } cases[] = {
        {"5 bytes", "abcde", "abcde", Outcome::StaysOpen, "Mật khẩu phải từ 6-15 ký tự"},
        {"6 bytes", "abcdef", "abcdef", Outcome::Sent, ""},
        {"15 bytes", "abcdefghijklmno", "abcdefghijklmno", Outcome::Sent, ""},
        {"16 bytes", "abcdefghijklmnop", "abcdefghijklmnop", Outcome::StaysOpen, "Mật khẩu phải từ 6-15 ký tự"},
        {"space, semicolon, less-than", "a b;c<d", "a b;c<d", Outcome::Sent, ""},
        {"apostrophe", "ann'lee", "ann'lee", Outcome::StaysOpen, "Mật khẩu không được chứa ký tự đặc biệt"},
        {"equals sign", "ann=lee", "ann=lee", Outcome::StaysOpen, "Mật khẩu không được chứa ký tự đặc biệt"},
        {"multi-byte, counted in bytes", "mậtkhẩu", "mậtkhẩu", Outcome::Sent, ""},
        {"six 3-byte letters are 18 bytes", "ệệệệệệ", "ệệệệệệ", Outcome::StaysOpen, "Mật khẩu phải từ 6-15 ký tự"},
        {"weak even when stored", "804917", "804917", Outcome::StaysOpen, "Mật khẩu quá đơn giản"},
        {"weak xyz908", "xyz908", "xyz908", Outcome::StaysOpen, "Mật khẩu quá đơn giản"},
        {"stored plus one character", "secret1", "secret11", Outcome::Closes, "Mật khẩu nhập vào không đúng"},
        {"stored minus one character", "secret1", "secret", Outcome::Closes, "Mật khẩu nhập vào không đúng"},
        {"other case", "secret1", "Secret1", Outcome::Closes, "Mật khẩu nhập vào không đúng"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        OpenDelete* popup = open(c.stored);
        // A full reset, because both the reports and the cancel count would otherwise carry over
        // from the row before.
        owner_ = RecordingOwner();
        clearToast();
        confirm(popup, c.typed);
        switch (c.outcome) {
            case Outcome::Sent:
                // On success the password is not part of the report; it stays readable through
                // getPassDel(), while the locked menu and box keep it from changing.
                EXPECT_EQ(owner_.reports, (std::vector<RecordingOwner::Report>{{177, 1, 0}}));
                EXPECT_EQ(popup->getPassDel(), c.typed);
                EXPECT_FALSE(popup->getMenu()->isEnabled());
                EXPECT_FALSE(popup->getPasswordBox()->isEnabled());
                break;
            case Outcome::StaysOpen:
                EXPECT_TRUE(owner_.reports.empty());
                EXPECT_EQ(owner_.cancels, 0);
                EXPECT_EQ(popup->getPassDel(), "") << "the box is emptied";
                EXPECT_TRUE(popup->getMenu()->isEnabled());
                break;
            case Outcome::Closes:
                EXPECT_TRUE(owner_.reports.empty());
                EXPECT_EQ(owner_.cancels, 1) << "the owner closes the popup";
                EXPECT_EQ(popup->getPassDel(), "");
                break;
        }
        EXPECT_EQ(toastText(), c.toast);
        // Takes this row's popup off the root, so that the next open() does not put a second one
        // on top of it.
        root()->removeChildByTag(2000, true);
    }
}

// One popup serves both attempts: "abc" breaks the length rule, which empties the box but leaves
// the menu enabled, so "secret2" can be tried next. That one has the right form and fails only
// against the stored "secret1".
TEST_F(OpenDeleteTest, SpeaksTheLanguageOfTheSettings) {
    OpenDelete* popup = open("secret1", 0);
    auto* title = dynamic_cast<engine::Label*>(popup->getForm()->getChildByTag(OpenDelete::kTitleTag));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getString(), "Delete account");
    EXPECT_EQ(popup->getPasswordBox()->getPlaceholder(), "Password");
    EXPECT_EQ(popup->getPasswordBox()->getInputFlag(), engine::EditBox::InputFlag::Password);
    confirm(popup, "abc");
    EXPECT_EQ(toastText(), "Password must be between 6-15 characters");
    confirm(popup, "secret2");
    EXPECT_EQ(toastText(), "The password entered is not valid");
}

// Both ways out lock the popup at once but report the cancel only after some frames have run,
// hence the check for 0 before runFrames(30) and for 1 after it. The correct password is typed
// first, to show that leaving sends nothing even when the input would pass.
TEST_F(OpenDeleteTest, CancelAndCloseReportOnlyAfterTheClosingMoves) {
    for (const bool viaClose : {false, true}) {
        SCOPED_TRACE(viaClose ? "close" : "cancel");
        OpenDelete* popup = open("secret1");
        owner_ = RecordingOwner();
        ASSERT_TRUE(typeInto(popup->getPasswordBox(), "secret1"));
        tapNode(viaClose ? popup->getCloseButton() : popup->getCancelButton());
        EXPECT_FALSE(popup->getMenu()->isEnabled());
        EXPECT_FALSE(popup->getPasswordBox()->isEnabled());
        EXPECT_EQ(owner_.cancels, 0);
        runFrames(30);
        EXPECT_EQ(owner_.cancels, 1);
        EXPECT_TRUE(owner_.reports.empty()) << "nothing is sent";
        host::ActivityStandIn activity;
        engine::JavaBridge::setHost(&activity);
        // Capturing starts right before the removal, so the single removeAds() counted belongs to
        // the popup going away and not to its closing moves.
        const engine::LogCapture log;
        root()->removeChildByTag(2000, true);
        runFrames(1);
        EXPECT_EQ(log.count("activity: removeAds()"), 1) << "the banner goes with the popup";
        // The host is a local of this loop pass, so the bridge must let go of its address before
        // the pass ends.
        engine::JavaBridge::setHost(nullptr);
    }
}

}  // namespace
