// The account popup as the player meets it: its two layouts, the registration switch,
// what it accepts as a user name and a password, and the reports its buttons send.
#include "online/OpenLogin.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/EditBox.h"
#include "engine/Label.h"
#include "engine/MenuItemLabel.h"
#include "engine/Sprite.h"
#include "online/AccountPopupFixture.h"
#include "core/PopupWidgets.h"

namespace {

using accounttest::RecordingOwner;
using game::OpenLogin;

// Tests open the popup signed in or signed out, work it by touch, and compare the reports in the
// inherited owner_ and the toast on the root. The static helpers look parts up by tag on each
// call, because the popup adds and removes boxes as its layout changes.
class OpenLoginTest : public accounttest::AccountPopupFixture {
protected:
    // Sign-in state and user name go into the player record before the popup is created, since the
    // popup takes its first layout from that record.
    OpenLogin* open(bool signedIn, const std::string& user = "") {
        player().hasAccount.set(signedIn);
        player().xuser.set(user);
        OpenLogin* popup = OpenLogin::create();
        popup->setDelegate(root());
        popup->setNaptheDelegate(&owner_);
        popup->setPlayer(&player());
        showPopup(popup);
        return popup;
    }
    // Returns null when the form has no edit box under the tag; the tests rely on that to show
    // that a box is absent. A pointer from here should not be kept across a layout change, which
    // can remove the box.
    static engine::EditBox* box(OpenLogin* popup, int tag) {
        return dynamic_cast<engine::EditBox*>(popup->getForm()->getChildByTag(tag));
    }
    static std::string caption(engine::MenuItemSprite* button) {
        engine::Label* label = game::PopupWidgets::captionOf(button);
        return label ? label->getString() : "<none>";
    }
    // May return null, and most callers use the result unchecked, so a missing label ends the test
    // run with a crash rather than a failed check.
    static engine::Label* formLabel(OpenLogin* popup, int tag) {
        return dynamic_cast<engine::Label*>(popup->getForm()->getChildByTag(tag));
    }
    static std::string iconFrame(OpenLogin* popup) {
        auto* icon = dynamic_cast<engine::Sprite*>(popup->getForm()->getChildByTag(OpenLogin::kIconTag));
        return icon ? icon->getFrameName() : "<none>";
    }
    // Hidden and disabled are separate states of a menu item, so both are asked.
    static bool usable(const engine::MenuItem* item) { return item->isVisible() && item->isEnabled(); }
    /// Types into the boxes the popup shows and presses the main button.
    void submit(OpenLogin* popup, const std::string& user, const std::string& password, const std::string& retyped) {
        ASSERT_TRUE(typeInto(box(popup, OpenLogin::kUserBoxTag), user));
        ASSERT_TRUE(typeInto(box(popup, OpenLogin::kPasswordBoxTag), password));
        // The retype box exists only in registration mode; in login mode the retyped argument is
        // ignored.
        if (engine::EditBox* retype = box(popup, OpenLogin::kRetypeBoxTag)) {
            ASSERT_TRUE(typeInto(retype, retyped));
        }
        tapNode(popup->getMainButton());
    }
};

// Takes one popup through signed out, signed in and signed out again, to show that updateLogin()
// and updateLogout() rebuild the layout in place without reopening it.
TEST_F(OpenLoginTest, SignedOutItTakesTheAccountAndSignedInItOffersTheAccountsButtons) {
    OpenLogin* popup = open(false);
    EXPECT_FALSE(popup->isSignedInLayout());
    EXPECT_NE(box(popup, OpenLogin::kUserBoxTag), nullptr);
    EXPECT_NE(box(popup, OpenLogin::kPasswordBoxTag), nullptr);
    EXPECT_EQ(box(popup, OpenLogin::kRetypeBoxTag), nullptr);
    EXPECT_EQ(box(popup, OpenLogin::kPasswordBoxTag)->getInputFlag(), engine::EditBox::InputFlag::Password);
    EXPECT_TRUE(usable(popup->getCheckbox()));
    // The account buttons exist in both layouts; signed out they are hidden as well as disabled.
    // That is why their pointers are valid here, unlike those of the boxes.
    for (const engine::MenuItem* item : {popup->getDeleteButton(), popup->getSaveButton(), popup->getDownloadButton()}) {
        EXPECT_FALSE(item->isVisible());
        EXPECT_FALSE(item->isEnabled());
    }
    EXPECT_EQ(caption(popup->getMainButton()), "Đăng nhập");
    EXPECT_EQ(popup->getMainButton()->getPositionY(), 30.0f);
    EXPECT_EQ(iconFrame(popup), "mviconlogin_dis.png");
    EXPECT_EQ(formLabel(popup, OpenLogin::kAccountLineTag)->getString(), "Tạo và đăng nhập tài khoản để lưu/tải nhân vật");

    // The third argument is the name that the account line shows below.
    popup->updateLogin(1, 1001, "ann_lee", "secret1");
    EXPECT_TRUE(popup->isSignedInLayout());
    for (const int tag : {OpenLogin::kUserBoxTag, OpenLogin::kPasswordBoxTag, OpenLogin::kRetypeBoxTag})
        EXPECT_EQ(box(popup, tag), nullptr) << tag;
    EXPECT_FALSE(popup->getCheckbox()->isVisible());
    for (const engine::MenuItem* item : {popup->getDeleteButton(), popup->getSaveButton(), popup->getDownloadButton()})
        EXPECT_TRUE(usable(item));
    // The same main button serves both layouts: it signs in at height 30 and signs out at height
    // 170, with a caption to match.
    EXPECT_EQ(caption(popup->getMainButton()), "Thoát");
    EXPECT_EQ(popup->getMainButton()->getPositionY(), 170.0f);
    EXPECT_EQ(iconFrame(popup), "mviconlogin.png");
    engine::Label* line = formLabel(popup, OpenLogin::kAccountLineTag);
    EXPECT_EQ(line->getString(), "ann_lee");
    // Full green without red tells the user name apart as the signed-in state.
    EXPECT_EQ(line->getColor().g, 255);
    EXPECT_EQ(line->getColor().r, 0);

    popup->updateLogout();
    EXPECT_FALSE(popup->isSignedInLayout());
    EXPECT_NE(box(popup, OpenLogin::kUserBoxTag), nullptr);
    // The name box is built anew and starts empty; "ann_lee" from the ended session is not filled
    // in.
    EXPECT_EQ(box(popup, OpenLogin::kUserBoxTag)->getText(), "");
    EXPECT_EQ(caption(popup->getMainButton()), "Đăng nhập");
}

// Reaches the signed-in layout from the player record alone, with no updateLogin() call.
TEST_F(OpenLoginTest, ASignedInRecordOpensTheSignedInLayoutWithItsUserName) {
    OpenLogin* popup = open(true, "ann_lee");
    EXPECT_TRUE(popup->isSignedInLayout());
    EXPECT_EQ(formLabel(popup, OpenLogin::kAccountLineTag)->getString(), "ann_lee");
    EXPECT_FALSE(popup->getTermsLink()->isVisible());
}

// The switch changes three things together: the retype box, the main button's caption and the
// first terms line, which quotes that caption. The name typed beforehand must survive it, so the
// user box may not lose its text when the form changes.
TEST_F(OpenLoginTest, TheCheckboxSwitchesToRegistrationWithARetypeBoxAndBack) {
    OpenLogin* popup = open(false);
    ASSERT_TRUE(typeInto(box(popup, OpenLogin::kUserBoxTag), "ann_lee"));
    tapNode(popup->getCheckbox());
    EXPECT_EQ(popup->getCreateMode(), OpenLogin::kRegistration);
    EXPECT_EQ(caption(popup->getMainButton()), "Tạo tk");
    ASSERT_NE(box(popup, OpenLogin::kRetypeBoxTag), nullptr);
    EXPECT_EQ(box(popup, OpenLogin::kRetypeBoxTag)->getPositionY(), 170.0f);
    EXPECT_EQ(formLabel(popup, OpenLogin::kTermsLine1Tag)->getString(), "Click nút Tạo tk nghĩa");
    EXPECT_EQ(popup->getUser(), "ann_lee") << "the typed name stays";

    runFrames(5);
    tapNode(popup->getCheckbox());
    EXPECT_EQ(popup->getCreateMode(), OpenLogin::kLogin);
    EXPECT_EQ(box(popup, OpenLogin::kRetypeBoxTag), nullptr);
    EXPECT_EQ(caption(popup->getMainButton()), "Đăng nhập");
    EXPECT_EQ(formLabel(popup, OpenLogin::kTermsLine1Tag)->getString(), "Click nút Đăng nhập nghĩa");
    // With the retype box gone, getPass2() has to give an empty string.
    EXPECT_EQ(popup->getPass2(), "");
    EXPECT_TRUE(owner_.reports.empty()) << "the checkbox reports nothing";
}

// The text is checked before the tap as well, so an empty result cannot come from typing that
// never arrived.
TEST_F(OpenLoginTest, TappingABoxThatHoldsTextEmptiesIt) {
    OpenLogin* popup = open(false);
    engine::EditBox* user = box(popup, OpenLogin::kUserBoxTag);
    ASSERT_TRUE(typeInto(user, "ann_lee"));
    EXPECT_EQ(user->getText(), "ann_lee");
    tapNode(user);
    EXPECT_EQ(user->getText(), "");
}

// One login attempt and the toast it should raise. An empty toast means that the input passes and
// a report is expected instead.
struct InputCase {
    const char* label;
    std::string user;
    std::string password;
    const char* toast;  ///< "" when the input passes
};

// Lengths are counted in UTF-8 bytes, not letters. "Lượng" has five letters but 1+2+3+1+1 = 8
// bytes and passes the minimum of 6; six letters of 3 bytes make 18 and exceed the maximum of 15.
// The row with "ann" and "p" breaks the length rule in both boxes and must raise only the name's
// message. Weak passwords are matched whole, so "8049171" passes although "804917" does not.
TEST_F(OpenLoginTest, LoginChecksTheUserNameThenThePasswordAndStopsAtTheFirstFault) {
    // A password that passes every rule, so that in the rows about names only the name can be at
    // fault.
    const std::string ok = "secret1";
    const InputCase cases[] = {
        {"5-byte name", "annle", ok, "Tên đăng nhập phải từ 6-15 ký tự"},
        {"6-byte name", "annlee", ok, ""},
        {"15-byte name", "abcdefghijklmno", ok, ""},
        {"16-byte name", "abcdefghijklmnop", ok, "Tên đăng nhập phải từ 6-15 ký tự"},
        {"five letters, two accented: 8 bytes", "Lượng", ok, ""},
        {"five 3-byte letters: 15 bytes", "ệệệệệ", ok, ""},
        {"six 3-byte letters: 18 bytes", "ệệệệệệ", ok, "Tên đăng nhập phải từ 6-15 ký tự"},
        {"space, semicolon and less-than pass", "a b;c<d", ok, ""},
        {"double quote", "ann\"lee", ok, "Tên đăng nhập không được chứa ký tự đặc biệt"},
        {"percent", "ann%lee", ok, "Tên đăng nhập không được chứa ký tự đặc biệt"},
        {"apostrophe", "ann'lee", ok, "Tên đăng nhập không được chứa ký tự đặc biệt"},
        {"opening parenthesis", "ann(lee", ok, "Tên đăng nhập không được chứa ký tự đặc biệt"},
        {"closing parenthesis", "ann)lee", ok, "Tên đăng nhập không được chứa ký tự đặc biệt"},
        {"equals sign", "ann=lee", ok, "Tên đăng nhập không được chứa ký tự đặc biệt"},
        {"the name is checked first", "ann", "p", "Tên đăng nhập phải từ 6-15 ký tự"},
        {"5-byte password", "annlee", "abcde", "Mật khẩu phải từ 6-15 ký tự"},
        {"6-byte password", "annlee", "abcdef", ""},
        {"15-byte password", "annlee", "abcdefghijklmno", ""},
        {"16-byte password", "annlee", "abcdefghijklmnop", "Mật khẩu phải từ 6-15 ký tự"},
        {"multi-byte password", "annlee", "mậtkhẩu", ""},
        {"password with an equals sign", "annlee", "pass=word", "Mật khẩu không được chứa ký tự đặc biệt"},
        {"password with an apostrophe", "annlee", "pass'word", "Mật khẩu không được chứa ký tự đặc biệt"},
        {"weak 804917", "annlee", "804917", "Mật khẩu quá đơn giản"},
        {"weak 707070", "annlee", "707070", "Mật khẩu quá đơn giản"},
        {"weak qwxvzy", "annlee", "qwxvzy", "Mật khẩu quá đơn giản"},
        {"weak xyz908", "annlee", "xyz908", "Mật khẩu quá đơn giản"},
        {"a weak one and one more character", "annlee", "8049171", ""},
    };
    for (const InputCase& c : cases) {
        SCOPED_TRACE(c.label);
        // A new popup for each row, because a row that passes leaves its menu locked.
        OpenLogin* popup = open(false);
        owner_.reports.clear();
        // Rows that pass expect an empty toast, so the message of an earlier refused row must not
        // linger.
        clearToast();
        submit(popup, c.user, c.password, "");
        if (std::string(c.toast).empty()) {
            EXPECT_EQ(owner_.reports, (std::vector<RecordingOwner::Report>{{OpenLogin::kAccountCode, OpenLogin::kLogin, 0}}));
            EXPECT_FALSE(popup->getMenu()->isEnabled()) << "a sent report locks the buttons";
            EXPECT_EQ(toastText(), "");
        } else {
            EXPECT_TRUE(owner_.reports.empty());
            EXPECT_EQ(toastText(), c.toast);
            EXPECT_TRUE(popup->getMenu()->isEnabled()) << "the player can correct the boxes";
        }
        // Removes the popup of this row before the next one is shown under the same tag.
        root()->removeChildByTag(2000, true);
    }
}

// User name and password are valid in all rows, which leaves the retyped text as the only cause of
// a refusal. The comparison respects case and length: "Secret1" and "secret11" both fail against
// "secret1", and an empty retype box fails too.
TEST_F(OpenLoginTest, RegistrationAlsoNeedsTheRetypedPasswordByteForByte) {
    const struct {
        const char* label;
        std::string retyped;
        bool sent;
    } cases[] = {{"same", "secret1", true}, {"one more character", "secret11", false}, {"other case", "Secret1", false},
                 {"empty", "", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        OpenLogin* popup = open(false);
        // Has to come before submit(), which fills the retype box only if it is there.
        tapNode(popup->getCheckbox());
        owner_.reports.clear();
        clearToast();
        submit(popup, "annlee", "secret1", c.retyped);
        if (c.sent) {
            EXPECT_EQ(owner_.reports,
                      (std::vector<RecordingOwner::Report>{{OpenLogin::kAccountCode, OpenLogin::kRegistration, 0}}));
            EXPECT_EQ(popup->getPass2(), c.retyped);
        } else {
            EXPECT_TRUE(owner_.reports.empty());
            EXPECT_EQ(toastText(), "Gõ lại mật khẩu không khớp nhau");
        }
        root()->removeChildByTag(2000, true);
    }
    // The language is set before open(), and the same mismatch is then expected in English.
    player().l.set(0);
    OpenLogin* popup = open(false);
    tapNode(popup->getCheckbox());
    submit(popup, "annlee", "secret1", "secret2");
    EXPECT_EQ(toastText(), "Retype the password does not match");
}

// The buttons of the signed-in layout, each on a popup of its own since the first tap locks the
// menu. The main button stands for signing out here, because open(true) puts the popup in that
// layout.
TEST_F(OpenLoginTest, EachButtonReportsItsChoiceAndTheMainOnesLockTheMenuFirst) {
    const struct {
        const char* label;
        // Picks the button by function, because the popup it belongs to is created only inside the
        // loop.
        engine::MenuItem* (*button)(OpenLogin*);
        RecordingOwner::Report report;
        bool locks;
    } cases[] = {
        {"save", [](OpenLogin* p) -> engine::MenuItem* { return p->getSaveButton(); }, {1, 0, 0}, true},
        {"sign out", [](OpenLogin* p) -> engine::MenuItem* { return p->getMainButton(); }, {1, 1, 0}, true},
        {"download", [](OpenLogin* p) -> engine::MenuItem* { return p->getDownloadButton(); }, {2, 0, 0}, true},
        {"delete", [](OpenLogin* p) -> engine::MenuItem* { return p->getDeleteButton(); }, {177, 177, 0}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        OpenLogin* popup = open(true, "annlee");
        owner_.reports.clear();
        tapNode(c.button(popup));
        EXPECT_EQ(owner_.reports, std::vector<RecordingOwner::Report>{c.report});
        EXPECT_EQ(!popup->getMenu()->isEnabled(), c.locks);
        // Taps the same button again while the menu is locked; the count has to stay at one.
        tapNode(c.button(popup));
        EXPECT_EQ(owner_.reports.size(), 1u) << "a second tap cannot act twice";
        root()->removeChildByTag(2000, true);
    }

    // Closing differs from the other buttons: it locks the menu at once, but the owner hears of it
    // as a cancel, not a report, and only after the animation.
    OpenLogin* popup = open(false);
    owner_.reports.clear();
    tapNode(popup->getCloseButton());
    EXPECT_FALSE(popup->getMenu()->isEnabled());
    EXPECT_EQ(owner_.cancels, 0) << "closing reports after its animation";
    runFrames(30);
    EXPECT_EQ(owner_.cancels, 1);
    EXPECT_TRUE(owner_.reports.empty());
}

// The window runs from 18 to 28 April 2023, both days included. 20 April 2024 and 20 May 2023 lie
// within the day range but are outside, so year and month count as well. The static check is tried
// first, then the popup is opened on the first day of the window and on the day after its last.
TEST_F(OpenLoginTest, TheTermsLinkShowsOnlyInItsWindowAndOnlySignedOut) {
    const struct {
        int year, month, day;
        bool inside;
    } days[] = {{2023, 4, 17, false}, {2023, 4, 18, true}, {2023, 4, 28, true}, {2023, 4, 29, false},
                {2024, 4, 20, false}, {2023, 5, 20, false}};
    for (const auto& d : days) {
        SCOPED_TRACE(testing::Message() << d.year << "-" << d.month << "-" << d.day);
        EXPECT_EQ(OpenLogin::isInTermsWindow({d.year, d.month, d.day}), d.inside);
    }

    // Set before open(), so that the popup is built on a day inside the window.
    setLocalDate(2023, 4, 18);
    OpenLogin* popup = open(false);
    EXPECT_TRUE(popup->isTermsWindow());
    EXPECT_TRUE(usable(popup->getTermsLink()));
    EXPECT_TRUE(popup->getForm()->getChildByTag(OpenLogin::kTermsLine1Tag)->isVisible());
    tapNode(popup->getTermsLink());
    EXPECT_EQ(owner_.reports, (std::vector<RecordingOwner::Report>{{OpenLogin::kPrivacyCode, 0, 0}}));
    EXPECT_TRUE(popup->getMenu()->isEnabled()) << "the link does not lock the menu";
    // Signing in hides and disables the link although the date is still inside the window: both
    // conditions must hold for it to show.
    popup->updateLogin(1, 1001, "annlee", "");
    EXPECT_FALSE(popup->getTermsLink()->isVisible());
    EXPECT_FALSE(popup->getTermsLink()->isEnabled());
    root()->removeChildByTag(2000, true);

    // One day past the end: the link and its terms line are hidden even though nobody is signed
    // in.
    setLocalDate(2023, 4, 29);
    popup = open(false);
    EXPECT_FALSE(popup->getTermsLink()->isVisible());
    EXPECT_FALSE(popup->getForm()->getChildByTag(OpenLogin::kTermsLine1Tag)->isVisible());
}

// "annlee1" passes as kind 1 and as kind 2, so the refusal for kind 3 can come only from the kind.
// It returns false without a toast, which means a caller cannot count on a message after every
// refusal.
TEST_F(OpenLoginTest, CheckInputRefusesUnknownKindsSilently) {
    OpenLogin* popup = open(false);
    clearToast();
    EXPECT_FALSE(popup->checkInput(3, "annlee1"));
    EXPECT_EQ(toastText(), "");
    EXPECT_TRUE(popup->checkInput(1, "annlee1"));
    EXPECT_TRUE(popup->checkInput(2, "annlee1"));
}

}  // namespace
