// The account on character select, driven as the player drives it, against the stand-in
// of the API server over loopback: registration and login, the cloud save and its sign-out,
// the download, the deletion, the hand-over and the privacy page.
#include "screens/start/AccountSync.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "core/CharacterChecks.h"
#include "core/ConfigStore.h"
#include "core/OpenDialog.h"
#include "core/SaveFileNames.h"
#include "engine/HttpClient.h"
#include "engine/JavaBridge.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/MenuItemLabel.h"
#include "host/ActivityStandIn.h"
#include "online/AccountState.h"
#include "online/CloudFiles.h"
#include "online/CloudSaveUpload.h"
#include "online/OpenDelete.h"
#include "online/OpenLogin.h"
#include "online/ServerAddress.h"
#include "online/WaitSpinner.h"
#include "screens/start/CharacterReset.h"
#include "screens/start/OpenLanguge.h"
#include "screens/start/StartFixture.h"
#include "screens/start/mychar.h"
#include "server/WithStandInServer.h"
#include "support/TouchInput.h"

namespace account_sync_test {
namespace {

using namespace std::chrono_literals;
using game::AccountSync;
using game::OpenLogin;
using testserver::ApiServerStandIn;

// Tags of the two start screens under the root node; the tests look them up to tell which one is
// showing.
constexpr int kTitleMenu = 1;
constexpr int kCharacterSelect = 10;
constexpr const char* kUser = "annlee";
constexpr const char* kPassword = "secret1";

class AccountSyncTest : public testserver::WithStandInServer<starttest::StartFixture> {
protected:
    // The base class sets up first; the bridge then gets a pointer to the fixture's own activity_.
    void SetUp() override {
        WithStandInServer::SetUp();
        engine::JavaBridge::setHost(&activity_);
    }
    // The bridge is cleared before the rest is taken down, so it never points to an activity_ that
    // has been destroyed.
    void TearDown() override {
        engine::JavaBridge::setHost(nullptr);
        WithStandInServer::TearDown();
    }

    // Needs the title menu on screen. It returns void because ASSERT_* can only be used in such
    // functions.
    void openSelect() {
        testsupport::tap({600, 180});  // title menu: Play
        runFrames(2);
        ASSERT_NE(select(), nullptr);
    }
    // Null when the screen is not showing, which the tests use to check that it was left.
    game::mychar* select() const { return dynamic_cast<game::mychar*>(root()->getChildByTag(kCharacterSelect)); }
    // Goes straight through select(), so character select has to be open.
    const AccountSync& account() const { return select()->getAccountSync(); }
    // The login, deletion and settings popups share one tag, and the cast tells them apart. Null
    // can therefore mean that another popup is open; to check that none is, look up the tag
    // itself.
    OpenLogin* loginPopup() const { return dynamic_cast<OpenLogin*>(select()->getChildByTag(AccountSync::kPopupTag)); }
    game::OpenDialog* dialog() const {
        return dynamic_cast<game::OpenDialog*>(select()->getChildByTag(game::OpenDialog::kTag));
    }
    // Returns a marker text when there is no dialog or no label, so a comparison fails with a
    // readable message instead of a null dereference.
    std::string dialogText() const {
        auto* label = dialog() ? dynamic_cast<engine::Label*>(dialog()->getPanel()->getChildByTag(
                                     game::OpenDialog::kMessageTag))
                               : nullptr;
        return label ? label->getString() : "<no dialog>";
    }
    // A button menu that is absent counts as disabled.
    bool buttonsEnabled() const {
        auto* buttons = dynamic_cast<engine::Menu*>(select()->getChildByTag(game::mychar::kButtonsTag));
        return buttons && buttons->isEnabled();
    }
    // Taps the middle of the node, converted to world coordinates, so tests do not depend on where
    // a popup places its buttons.
    static void tapNode(const engine::Node* node) {
        ASSERT_NE(node, nullptr);
        const engine::Size& size = node->getContentSize();
        testsupport::tap(node->convertToWorldSpace({size.width / 2, size.height / 2}));
    }
    /// Ticks frames in wall time until `done` or five seconds.
    bool tickUntil(const std::function<bool()>& done) {
        // Real time matters here because the server answers from outside the frame loop. The short
        // sleep gives it room to run between frames.
        const auto deadline = std::chrono::steady_clock::now() + 5s;
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            runFrames(1);
            std::this_thread::sleep_for(2ms);
        }
        // Asks once more after the loop, so a condition met by the very last frame still counts.
        return done();
    }
    /// Waits until the server has had `requests` requests and the last answer was handled.
    void settle(std::size_t requests) {
        // Both conditions are needed. The request count alone is reached before the answer is
        // handled, and a hidden spinner alone is also true before anything was sent. The count is
        // the server's total, so callers pass 1, 2, 3 as a test goes on, not the number of new
        // requests.
        ASSERT_TRUE(tickUntil([&] { return server_.requestCount() >= requests && !game::WaitSpinner::isShown(*root()); }));
        // Gives the screen time to finish what the answer started, such as opening a dialog.
        runFrames(30);
    }

    // Character select must be showing with its buttons enabled. Returns null if the popup did not
    // open.
    OpenLogin* openAccountPopup() {
        testsupport::tap({330, 85});
        runFrames(30);
        return loginPopup();
    }
    /// Types into the account popup's boxes and presses its main button.
    void submitAccount(const std::string& user, const std::string& password, bool registration) {
        // Opens the popup, switches it to registration if asked, fills in its boxes and presses
        // the main button. It does not wait for the answer, so a test can look at the screen while
        // the request is out.
        OpenLogin* popup = openAccountPopup();
        ASSERT_NE(popup, nullptr);
        // Ticked before the boxes are looked up, because the layout decides which of them are
        // there.
        if (registration) tapNode(popup->getCheckbox());
        engine::Node* form = popup->getForm();
        for (const auto& [tag, text] : {std::pair{OpenLogin::kUserBoxTag, user}, std::pair{OpenLogin::kPasswordBoxTag, password},
                                        std::pair{OpenLogin::kRetypeBoxTag, password}}) {
            // A box that the current layout does not have gives null and is skipped, so the same
            // list serves login and registration.
            if (auto* box = dynamic_cast<engine::EditBox*>(form->getChildByTag(tag))) {
                ASSERT_TRUE(testsupport::typeInto(*box, text));
            }
        }
        tapNode(popup->getMainButton());
    }
    // Waits for the dialog to appear, presses OK or the close button, and runs on until the choice
    // has taken effect. Fails if no dialog is open.
    void answerDialog(bool ok) {
        runFrames(30);
        ASSERT_NE(dialog(), nullptr);
        tapNode(ok ? dialog()->getOkButton() : dialog()->getCloseButton());
        runFrames(30);
    }
    /// The player record as the account replies leave it after a login.
    void signedIn(int accid) {
        // Skips the login by filling in the fields directly, without a request. Tests that need
        // the server to know the account also call addAccount.
        player().hasAccount.set(true);
        player().accid.set(accid);
        player().xuser.set(kUser);
        player().xpass.set(kPassword);
    }
    /// The account's saved copy: the device's files as they are now, uploaded directly.
    void uploadFromDevice() {
        // Sends from the root node, so it works before character select is opened.
        game::CloudSaveUpload::send(*root(), *root(), player(), 0);
        settle(server_.requestCount() + 1);
    }
    // Reads the config back from disk, to show that a change was saved and not merely made in
    // memory.
    std::string savedConfigAttribute(const char* name) {
        const game::EnvelopeRead read =
            game::SaveEnvelope::readFile(writable(game::ConfigStore::kConfigFileName), player().saveKey);
        return read ? read.document->child("at").child("a").attribute(name).value() : "<no config>";
    }

    host::ActivityStandIn activity_;
};

TEST_F(AccountSyncTest, RegisteringSignsInAndLeavesThePopupOpenInItsSignedInLayout) {
    openSelect();
    submitAccount(kUser, kPassword, true);
    settle(1);
    // A "typelogin" of 1 marks the request as a registration.
    EXPECT_EQ(server_.requests()[0].field("typelogin"), "1");
    ASSERT_TRUE(server_.findAccount(kUser).has_value());
    EXPECT_TRUE(player().hasAccount.get());
    EXPECT_EQ(player().accid.get(), ApiServerStandIn::kFirstAccountId);
    EXPECT_EQ(player().xuser.str(), kUser);
    EXPECT_EQ(player().xpass.str(), kPassword);
    // The id must be in the config file too, not only in the player's fields.
    EXPECT_EQ(savedConfigAttribute("accid"), std::to_string(ApiServerStandIn::kFirstAccountId));
    ASSERT_NE(loginPopup(), nullptr);
    EXPECT_TRUE(loginPopup()->isSignedInLayout());
    EXPECT_TRUE(loginPopup()->getMenu()->isEnabled()) << "the reply unlocks the popup";
}

TEST_F(AccountSyncTest, ALoginClosesThePopupAtOnceAndAnAccountWithoutACharacterOnlySignsIn) {
    server_.addAccount(kUser, kPassword);
    makePlayableCharacter(10);
    openSelect();
    // Taken after the character was made and before the login. Only the config may differ from it
    // afterwards.
    const auto before = snapshot();
    submitAccount(kUser, kPassword, false);
    EXPECT_EQ(loginPopup(), nullptr) << "closed with the report";
    // Checked before settle(), while the answer has not been handled yet.
    EXPECT_FALSE(buttonsEnabled()) << "locked while the request is out";
    settle(1);
    EXPECT_TRUE(player().hasAccount.get());
    EXPECT_TRUE(buttonsEnabled());
    // The account holds no character, so there is nothing to replace and no question to ask.
    EXPECT_EQ(dialog(), nullptr);
    for (const auto& [name, bytes] : before)
        if (name != game::ConfigStore::kConfigFileName) { EXPECT_EQ(snapshot().at(name), bytes) << name; }
}

// Makes the two characters differ in level: 10 in the account and 20 on the device. The question
// is answered first with Cancel and then with OK, and the level shows which character won.
TEST_F(AccountSyncTest, ALoginThatCarriesACharacterAsksBeforeReplacingTheOneOnTheDevice) {
    server_.addAccount(kUser, kPassword);
    makePlayableCharacter(10);
    signedIn(ApiServerStandIn::kFirstAccountId);
    uploadFromDevice();
    // The device has gone on with a character of its own.
    testsupport::writeStat(*player().character, 11, 20);
    // The stat was changed by hand, so the check words are computed again before saving; otherwise
    // the files would hold a character that fails its checks.
    refreshWords();
    saveCharacterFiles();
    // Signs out so that the popup opens as a login again.
    game::AccountState::clear(player());
    const auto local = snapshot();

    openSelect();
    submitAccount(kUser, kPassword, false);
    // The upload was the first request, so the login is the second, and the repeated login further
    // down is the third.
    settle(2);
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(dialogText(), "Tài khoản có nhân vật đã lưu. Thay nhân vật trên máy này bằng nhân vật của tài khoản?");
    EXPECT_TRUE(account().isReplaceQuestionPending());
    // Cancel refuses only the character. The account stays signed in and every file but the config
    // keeps its bytes.
    answerDialog(false);
    EXPECT_TRUE(player().hasAccount.get()) << "the login stands";
    EXPECT_TRUE(buttonsEnabled());
    for (const auto& [name, bytes] : local)
        if (name != game::ConfigStore::kConfigFileName) { EXPECT_EQ(snapshot().at(name), bytes) << name; }

    game::AccountState::clear(player());  // signed out again, the next login asks again
    submitAccount(kUser, kPassword, false);
    settle(3);
    answerDialog(true);
    // 10 is the uploaded value; a device that had kept its own character would read 20.
    EXPECT_EQ(testsupport::readStat(*player().character, 31), 10) << "the account's character is on the device";
    EXPECT_EQ(game::CharacterChecks::playCount(*player().character), 1);
}

// Goes through all four pairs of what the upload asked and what the server answered. The device is
// emptied only when both are 1, so an answer of 1 to a plain save changes nothing.
TEST_F(AccountSyncTest, OnlyAnUploadThatAskedToSignOutIsResetByItsAnswer) {
    const struct {
        int asked;
        int answered;
        bool reset;
    } cases[] = {{0, 0, false}, {0, 1, false}, {1, 0, false}, {1, 1, true}};
    server_.addAccount(kUser, kPassword);
    openSelect();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "asked " << c.asked << ", answered " << c.answered);
        // Set up anew for each case, so none depends on what the previous one did to the character
        // or the login.
        makePlayableCharacter(10);
        signedIn(ApiServerStandIn::kFirstAccountId);
        // Copied into a local so that the handler holds its own value when it runs later.
        const int answered = c.answered;
        server_.setAnswer("ZUVUDOZ/SaveData.aspx", [answered](const testserver::ReceivedRequest& request, ApiServerStandIn&) {
            return ApiServerStandIn::Reply{
                1, 0, "",
                "[" + ApiServerStandIn::object({{"user", kUser}, {"pass", request.field("pass")}},
                                               {{"types", answered}, {"svid", 1}, {"accid", ApiServerStandIn::kFirstAccountId}}) +
                    "]"};
        });
        // Reports the save button's code directly instead of going through the popup. This only
        // opens the question.
        select()->OkNap(OpenLogin::kSaveCode, c.asked, 0);
        // Read between the question and its OK, since nothing is sent before the OK. The wait is
        // then for this case's own request.
        const std::size_t before = server_.requestCount();
        answerDialog(true);
        settle(before + 1);
        EXPECT_EQ(server_.requests().back().field("types"), std::to_string(c.asked));
        // A "ver" of 0 marks the emptied record.
        EXPECT_EQ(player().character->ver.get() == 0, c.reset);
        EXPECT_EQ(player().hasAccount.get(), !c.reset);
        EXPECT_EQ(snapshot().count(game::SaveFileNames::itemFile(1)) == 0, c.reset);
        EXPECT_TRUE(buttonsEnabled());
        // The pending upload must be cleared whatever the answer was, or it would carry over to
        // the next one.
        EXPECT_FALSE(account().getUploadInFlight().has_value());
    }
}

TEST_F(AccountSyncTest, ASavedCharacterWithoutAnAccountIsBoundToItWithFreshWords) {
    server_.addAccount(kUser, kPassword);
    makePlayableCharacter(10);
    signedIn(ApiServerStandIn::kFirstAccountId);
    // Makes sure that the id found later was really written by the save.
    ASSERT_EQ(player().character->aid.get(), 0);
    openSelect();
    select()->OkNap(OpenLogin::kSaveCode, 0, 0);
    answerDialog(true);
    settle(1);
    game::CharObject& c = *player().character;
    EXPECT_EQ(c.aid.get(), ApiServerStandIn::kFirstAccountId);
    // The account id is part of a record protected by check words, so the binding has to leave
    // words that match the changed record.
    EXPECT_EQ(c.ck.get(), static_cast<std::uint32_t>(game::getData2Ck(&c)));
    EXPECT_EQ(c.ck4.get(), static_cast<std::uint32_t>(game::getData4Ck(&c)));
    EXPECT_EQ(c.trd.get(), game::CharacterChecks::trd(c));
    EXPECT_EQ(game::CharacterChecks::playCount(c), 1);
    EXPECT_TRUE(player().hasAccount.get());
}

// With no character there is nothing to upload, so OK acts at once and no settle() is needed. With
// types 0 the login and id 4321 stay; with types 1 the user is cleared and the id becomes 0.
TEST_F(AccountSyncTest, SavingWithNoCharacterSendsNothingAndSignsOutOnlyWhenAsked) {
    openSelect();
    for (const int types : {0, 1}) {
        SCOPED_TRACE(types);
        signedIn(4321);
        select()->OkNap(OpenLogin::kSaveCode, types, 0);
        answerDialog(true);
        EXPECT_EQ(player().hasAccount.get(), types == 0);
        EXPECT_EQ(player().accid.get(), types == 0 ? 4321 : 0);
        EXPECT_EQ(player().xuser.str(), types == 0 ? kUser : "");
        EXPECT_TRUE(buttonsEnabled());
    }
    EXPECT_EQ(server_.requestCount(), 0u);
    // The last pass signed out, and that has to be in the saved config as well.
    EXPECT_EQ(savedConfigAttribute("accid"), "0");
}

// Makes no character on purpose: the request must still carry both counters, as "0".
TEST_F(AccountSyncTest, TheDownloadSendsZeroCountersWithoutACharacter) {
    server_.addAccount(kUser, kPassword);
    signedIn(ApiServerStandIn::kFirstAccountId);
    openSelect();
    select()->OkNap(OpenLogin::kDownloadCode, 0, 0);
    answerDialog(true);
    settle(1);
    const testserver::ReceivedRequest sent = server_.requests()[0];
    EXPECT_EQ(sent.path, "ZUVUDOZ/GetData.aspx");
    EXPECT_EQ(sent.field("countsum"), "0");
    EXPECT_EQ(sent.field("counttop"), "0");
}

TEST_F(AccountSyncTest, ADownloadThatDoesNotCheckOutKeepsTheCharacterAndTheLogin) {
    server_.addAccount(kUser, kPassword);
    makePlayableCharacter(10);
    signedIn(ApiServerStandIn::kFirstAccountId);
    uploadFromDevice();
    // A real upload, which the first case below cuts in half.
    const std::string stored = server_.findAccount(kUser)->upload.at("data");
    const struct {
        const char* label;
        std::string data;
    } cases[] = {{"truncated", stored.substr(0, stored.size() / 2)}, {"garbage", "%%% no save file %%%"}};
    openSelect();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const std::string data = c.data;
        // The id 5555 and svid 7 in the answer are unlike the values signed in with, so the checks
        // below can see that they were stored.
        server_.setAnswer("ZUVUDOZ/GetData.aspx", [data](const testserver::ReceivedRequest& request, ApiServerStandIn&) {
            return ApiServerStandIn::Reply{
                2, 0, "",
                "[" + ApiServerStandIn::object({{"user", kUser}, {"pass", request.field("pass")}, {"data", data}},
                                               {{"types", 1}, {"svid", 7}, {"accid", 5555}}) +
                    "]"};
        });
        // Taken anew in each pass, because every answer changes the config.
        const auto before = snapshot();
        select()->OkNap(OpenLogin::kDownloadCode, 0, 0);
        const std::size_t sent = server_.requestCount();
        answerDialog(true);
        settle(sent + 1);
        for (const auto& [name, bytes] : before)
            if (name != game::ConfigStore::kConfigFileName) { EXPECT_EQ(snapshot().at(name), bytes) << name; }
        // The account part of an answer is kept even when its character is refused.
        EXPECT_EQ(player().accid.get(), 5555) << "the account fields are still stored";
        EXPECT_EQ(player().svid.get(), 7);
        ASSERT_NE(dialog(), nullptr);
        EXPECT_EQ(dialogText(), "[DATASV001] " + text(322));
        // The buttons stay locked while the error dialog is open.
        EXPECT_FALSE(buttonsEnabled());
        answerDialog(false);
        ASSERT_NE(root()->getChildByTag(kTitleMenu), nullptr) << "closing 999 returns to the title menu";
        // Closing the error led back to the title menu, so the next case has to enter character
        // select again.
        openSelect();
    }
}

TEST_F(AccountSyncTest, DeletingTheAccountResetsTheCharacterOnlyWhenTheServerSaysSo) {
    server_.addAccount(kUser, kPassword);
    makePlayableCharacter(10);
    signedIn(ApiServerStandIn::kFirstAccountId);
    server_.setAnswer("ZUVUDOZ/DelAccount.aspx", [](const testserver::ReceivedRequest&, ApiServerStandIn&) {
        return ApiServerStandIn::Reply{177, 0, "", R"([{"types":0}])"};
    });
    openSelect();
    // Deletes as a player does: account popup, its delete button, the password, then confirm. The
    // deletion popup takes the login popup's place under the same tag, and it has to be gone right
    // after confirming.
    const auto confirmDeletion = [&] {
        OpenLogin* popup = openAccountPopup();
        ASSERT_NE(popup, nullptr);
        tapNode(popup->getDeleteButton());
        runFrames(30);
        auto* deletion = dynamic_cast<game::OpenDelete*>(select()->getChildByTag(AccountSync::kPopupTag));
        ASSERT_NE(deletion, nullptr);
        ASSERT_TRUE(testsupport::typeInto(*deletion->getPasswordBox(), kPassword));
        tapNode(deletion->getDeleteButton());
        EXPECT_EQ(select()->getChildByTag(AccountSync::kPopupTag), nullptr);
    };
    confirmDeletion();
    settle(1);
    EXPECT_EQ(server_.requests()[0].field("pass"), kPassword);
    // Still a playable record, since 0 would mean that it was emptied.
    EXPECT_NE(player().character->ver.get(), 0);
    EXPECT_TRUE(player().hasAccount.get());

    server_.clearAnswer("ZUVUDOZ/DelAccount.aspx");
    confirmDeletion();
    settle(2);
    EXPECT_FALSE(server_.findAccount(kUser).has_value());
    EXPECT_EQ(player().character->ver.get(), 0);
    EXPECT_FALSE(player().hasAccount.get());
    EXPECT_EQ(player().accid.get(), 0);
    EXPECT_TRUE(buttonsEnabled());
}

// A login to an account in use elsewhere is refused but remembered as a pending hand-over. The
// test first cancels that hand-over and then repeats the login to carry it out.
TEST_F(AccountSyncTest, AnAccountInUseElsewhereIsHandedOverFromTheSettingsPopup) {
    const int accid = server_.addAccount(kUser, kPassword);
    server_.setInUseElsewhere(kUser, true);
    openSelect();
    submitAccount(kUser, kPassword, false);
    settle(1);
    EXPECT_FALSE(player().hasAccount.get());
    // Fatal, because the rest of the test works on this pending entry.
    ASSERT_TRUE(account().getPendingHandOver().isValid());
    EXPECT_EQ(account().getPendingHandOver().getAccid(), accid);

    testsupport::tap({250, 85});  // settings
    runFrames(30);
    auto* settings = dynamic_cast<game::OpenLanguge*>(select()->getChildByTag(AccountSync::kPopupTag));
    ASSERT_NE(settings, nullptr);
    // Sends the popup's own code and value. The settings popup closes at once and the question
    // takes its place.
    select()->OkNap(game::OpenLanguge::kHandOverCode, game::OpenLanguge::kHandOverValue, 0);
    EXPECT_EQ(select()->getChildByTag(AccountSync::kPopupTag), nullptr);
    EXPECT_EQ(dialogText(), text(AccountSync::kHandOverText));
    // The comparison above would also hold if both texts were empty, so this makes sure there is
    // something to read.
    EXPECT_FALSE(dialogText().empty());
    answerDialog(false);
    EXPECT_FALSE(account().getPendingHandOver().exists()) << "Cancel drops the hand-over";
    // Still only the refused login: neither the question nor its Cancel sends anything.
    EXPECT_EQ(server_.requestCount(), 1u);

    // Cancel dropped the pending entry, so a second refused login is needed to get a new one.
    submitAccount(kUser, kPassword, false);
    settle(2);
    select()->OkNap(game::OpenLanguge::kHandOverCode, game::OpenLanguge::kHandOverValue, 0);
    answerDialog(true);
    settle(3);
    // Requests are numbered from 0: two logins, then the hand-over at index 2.
    const testserver::ReceivedRequest handOver = server_.requests()[2];
    EXPECT_EQ(handOver.path, "ZUVUDOZ/OpeAccount.aspx");
    EXPECT_EQ(handOver.field("accid"), std::to_string(accid));
    EXPECT_EQ(handOver.field("user"), kUser);
    EXPECT_TRUE(handOver.keyValid);
    EXPECT_FALSE(server_.findAccount(kUser)->inUseElsewhere);
    EXPECT_FALSE(account().getPendingHandOver().exists()) << "the answer clears it";
}

// Presses the back key twice, with the popup open and after it is closed; only the second press
// may leave character select.
TEST_F(AccountSyncTest, TheBackKeyLeavesForTheTitleMenuOnlyWhileNoPopupHoldsTheScreen) {
    openSelect();
    OpenLogin* popup = openAccountPopup();
    ASSERT_NE(popup, nullptr);
    testsupport::pressBack();
    runFrames(2);
    ASSERT_NE(select(), nullptr) << "the open popup locks the back key";
    tapNode(popup->getCloseButton());
    runFrames(30);
    // Looks up the shared tag rather than loginPopup(), so no popup of another kind can be left
    // either.
    EXPECT_EQ(select()->getChildByTag(AccountSync::kPopupTag), nullptr);
    EXPECT_TRUE(buttonsEnabled());
    testsupport::pressBack();
    runFrames(2);
    EXPECT_EQ(root()->getChildByTag(kCharacterSelect), nullptr);
    EXPECT_NE(root()->getChildByTag(kTitleMenu), nullptr);
}

// The link itself opens no page. It closes the popup and asks, and the page is opened by the
// question's OK.
TEST_F(AccountSyncTest, ThePrivacyLinkClosesThePopupAndTheQuestionsOKOpensThePage) {
    // Set before character select opens, so the screen is built with this date.
    setLocalDate(2023, 4, 20);
    openSelect();
    OpenLogin* popup = openAccountPopup();
    ASSERT_NE(popup, nullptr);
    tapNode(popup->getTermsLink());
    EXPECT_EQ(select()->getChildByTag(AccountSync::kPopupTag), nullptr);
    // Starts just before the OK, so the line found below was logged by the answer and not by the
    // tap on the link.
    const engine::LogCapture log;
    answerDialog(true);
    EXPECT_TRUE(log.contains("activity: openPrivacy()"));
    EXPECT_TRUE(buttonsEnabled());
}

}  // namespace
}  // namespace account_sync_test
