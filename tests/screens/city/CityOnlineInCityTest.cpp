// The city's online work on the real city, entered with a signed-in account, against the
// stand-in of the API server over loopback: the upload, the check-in, the server clock,
// the gift-code popup and the replies of the popups still to come.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/AppObject.h"
#include "core/ControlChatPlay.h"
#include "core/ExperienceCurve.h"
#include "core/ListApp.h"
#include "core/SaveFileNames.h"
#include "engine/EditBox.h"
#include "engine/HttpClient.h"
#include "engine/JavaBridge.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SceneDump.h"
#include "online/CityOnlineReplies.h"
#include "online/GiftCodeForm.h"
#include "online/OpenGiftcodeOnline.h"
#include "online/ReceiveObject.h"
#include "online/ServerAddress.h"
#include "online/WaitSpinner.h"
#include "host/ActivityStandIn.h"
#include "screens/city/CityOnlineFixture.h"
#include "screens/city/ControlHeroPlay.h"
#include "screens/city/TopBarFormat.h"
#include "standin/ApiServerStandIn.h"
#include "support/TouchInput.h"

namespace {

using game::OpenGiftcodeOnline;
using testserver::ApiServerStandIn;

constexpr const char* kUser = "annlee";
constexpr const char* kPassword = "secret1";
constexpr const char* kCheckinPath = "ZUVUDOZ/CheckGiftTime.aspx";
// The cooldown test compares an English toast word for word, so SetUp puts the player on this
// language before the city is built.
constexpr int kEnglish = 2;
// The id under which the city gets the answer to its check-in question. It equals the tag of the
// view that viewAdsGifttime opens.
constexpr int kCheckinQuestion = 2041;

// Each test starts in a city entered with a signed-in account and talks to server_ over loopback.
// The usual course is to script an answer, trigger the request through the city or a popup, call
// waitForAnswers, then compare the recorded request with the changed player and character. Answers
// must be scripted before the request is triggered.
class CityOnlineInCity : public citytest::CityOnlineFixture {
protected:
    void SetUp() override {
        CityOnlineFixture::SetUp();
        // Expected times are computed from kNow, such as the next check-in, so the device clock
        // has to read exactly that before the city is entered.
        engine::Clock::setDeviceSeconds(kNow);  // loading moved it
        giveCharacter();
        // Needs the character from giveCharacter, because signIn writes the new account id into it
        // and reseals it. It comes before enterCity so that the city starts with the account in
        // place.
        accid_ = signIn(kUser, kPassword);
        player().l.set(kEnglish);
        // Differs from 1 so that the popup test can tell a view scaled by uiScale from one left at
        // its own size.
        player().uiScale.set(0.8f);
        // A fatal failure in SetUp makes gtest skip the test body, so the tests may dereference
        // the city and its online part without checking again.
        ASSERT_NE(enterCity(), nullptr);
        ASSERT_NE(city().getOnline(), nullptr);
    }
    // Runs even when a test stopped at an ASSERT. The random script is static state, so draws left
    // over from a test that scripted more than it used would otherwise reach the next test.
    void TearDown() override {
        engine::Random::clearScript();
        CityOnlineFixture::TearDown();
    }

    // Dereferences the shown city, so it may be called only while one is on screen; the clock test
    // removes the city and enters a new one before using it again.
    game::city& city() { return *shownCity(); }
    /// Frames of no virtual time until the spinner's requests are answered, so the device
    /// clock reads what the test set and the city's own clock stands still.
    void waitForAnswers() {
        // Without this check a request that was never sent would look like one already answered,
        // since tickUntil returns at once when no spinner is shown. An ASSERT here leaves only
        // this helper; the calling test goes on with the failure recorded.
        ASSERT_TRUE(spinnerShown()) << "no request went out";
        ASSERT_TRUE(tickUntil([this] { return !spinnerShown(); }, 0.0f)) << "a request is still out";
    }
    /// The city's own request, with `reply` scripted onto it by the server.
    void uploadAnsweredWith(const ApiServerStandIn::Reply& reply) {
        // Must precede the upload, because the scripted reply goes to the next request the server
        // receives, whatever its path. That is how a test puts a reply of another kind onto an
        // upload.
        server_.answerNextWith(reply);
        city().saveDataChar(game::CityOnlineReplies::kUploadAfterRaceReward);
        waitForAnswers();
    }
    // Builds the reply's content as an array holding one object of numbers. For example {{"tsv",
    // 10000}} gives an array whose single object has tsv 10000.
    static std::string payloadOf(const std::vector<std::pair<std::string, int>>& numbers) {
        return "[" + ApiServerStandIn::object({}, numbers) + "]";
    }

    // --- the gift-code popup
    OpenGiftcodeOnline* giftPopup() { return dynamic_cast<OpenGiftcodeOnline*>(city().getChildByTag(2001)); }
    /// Opened as the NPC service opens it, its opening played out.
    OpenGiftcodeOnline* openGiftPopup() {
        // Returns null when no gift-code popup stands in the city afterwards, so callers assert on
        // the result. The 30 frames are half a second at 60 frames a second.
        city().openGiftcode();
        runFrames(30);
        return giftPopup();
    }
    // Takes the middle of the node in its own coordinates and converts it to world space, so the
    // tap lands on the node wherever its parents are moved or scaled.
    static void tapNode(const engine::Node& node) {
        const engine::Size& size = node.getContentSize();
        testsupport::tap(node.convertToWorldSpace({size.width / 2, size.height / 2}));
    }
    /// Types into the code box and taps the receive button, as the player does.
    void submitCode(OpenGiftcodeOnline& popup, const std::string& code) {
        ASSERT_TRUE(testsupport::typeInto(*popup.getCodeBox(), code));
        // Makes sure the box took the whole code. If it had shortened a 10-byte code, the refusal
        // test would be judging a different code from the one it names.
        ASSERT_EQ(popup.getCode(), code);
        tapNode(*popup.getReceiveButton());
    }
    /// The feed as the player reads it: each row's kind and its labels' texts, joined.
    struct FeedRow {
        int kind;
        std::string text;
    };
    // Rows come in list order and the tests read the newest ones at the end. Only labels that are
    // direct children of a row are collected, in child order, with one space between them and none
    // in front of the first.
    std::vector<FeedRow> feedRows() {
        std::vector<FeedRow> rows;
        for (game::AppObject* row : city().getFeed()->getList()->getRows()) {
            std::string text;
            for (const engine::Node* child : row->getChildren())
                if (const auto* label = dynamic_cast<const engine::Label*>(child))
                    text += (text.empty() ? "" : " ") + label->getString();
            rows.push_back({row->rowId.get(), text});
        }
        return rows;
    }
    int accid_ = 0;
};

// Follows the save files through the whole round trip: written to disk, sent as form fields,
// stored by the server under the account, and answered back to the city that sent them.
TEST_F(CityOnlineInCity, UploadAfterASaveCarriesTheFreshFilesAndItsAnswerComesBack) {
    // The upload is compared with what lies on disk, so the files have to be written first.
    city().saveall();
    struct File {
        const char* member;
        std::string name;
    };
    // Pairs each form field of the upload with the save file whose bytes it must carry.
    const File saved[] = {{"data", game::SaveFileNames::characterFile()},
                          {"item1", game::SaveFileNames::itemFile(1)},
                          {"archi1", game::SaveFileNames::archiFile(1)},
                          {"quest1", game::SaveFileNames::questFile(1)}};

    // Has to start before the upload, since the line looked for at the end is logged while the
    // answer is handled.
    const engine::LogCapture log;
    city().beginSaveDataChar(0.0f);  // as the timer a summon sets fires it
    waitForAnswers();
    ASSERT_EQ(server_.requestCount(), 1u);
    const testserver::ReceivedRequest request = server_.requests().back();
    EXPECT_EQ(request.path, "ZUVUDOZ/SaveData.aspx");
    EXPECT_TRUE(request.keyValid);
    EXPECT_EQ(request.field("types"), "11");
    EXPECT_EQ(request.field("user"), kUser);
    EXPECT_EQ(request.field("accid1"), std::to_string(accid_));
    const auto account = server_.findAccount(kUser);
    ASSERT_TRUE(account.has_value());
    for (const File& file : saved) {
        SCOPED_TRACE(file.member);
        const std::string bytes = readFile(writable(file.name));
        // A missing file compared with a missing field could pass as two equal empty strings, so
        // the file must have content before the comparison means anything.
        ASSERT_FALSE(bytes.empty());
        // The first comparison shows what was sent, the second that the server kept the same bytes
        // for this account.
        EXPECT_EQ(request.field(file.member), bytes);
        EXPECT_EQ(account->upload.at(file.member), bytes);
    }
    // The answer reached this city's handler, which tells the summon it may show its cards.
    EXPECT_TRUE(log.contains("upload confirmed; no summon popup to reveal"));
}

// The same kind of reply, type 300 with ok 1, arrives twice. The first answers a check-in the
// player confirmed and grants; the second rides on an upload and must change nothing, so a grant
// depends on a pending check-in and not on the reply alone.
TEST_F(CityOnlineInCity, ConfirmedCheckinGrantsOnceAndAStrayCheckinReplyGrantsNothing) {
    // With the draws scripted, the premium and silver granted are the same on each run and can be
    // compared exactly.
    engine::Random::script({0, 0, 0, 0, 0, 0, 0, 0});
    // Answers by path, so it applies only to check-in requests and leaves the later upload to its
    // own scripted reply.
    server_.setAnswer(kCheckinPath, [](const testserver::ReceivedRequest&, ApiServerStandIn&) {
        return ApiServerStandIn::Reply{300, 0, "", payloadOf({{"ok", 1}, {"ca", 7}, {"c", 3}, {"m", 30}, {"s", 15}})};
    });
    // Read before the question is answered, because the checks below compare the gain and not the
    // total.
    const int premium = stat(32);
    const long long silverBefore = silver();

    city().buttonDelegate(kCheckinQuestion, 0, 0, 0);  // the player's yes to the check-in question
    EXPECT_FALSE(city().isMapTapsEnabled()) << "the city waits for the server";
    waitForAnswers();
    ASSERT_EQ(server_.requestCount(), 1u);
    const testserver::ReceivedRequest request = server_.requests().back();
    EXPECT_EQ(request.path, kCheckinPath);
    EXPECT_EQ(request.field("id"), std::to_string(accid_));
    EXPECT_EQ(request.field("herotime"), std::to_string(character().tc.get()));
    EXPECT_EQ(stat(32), premium + 20);
    EXPECT_EQ(silver(), silverBefore + 3000);
    EXPECT_EQ(character().cas.get(), 7);
    // The reply's m 30 and s 15 make 30 * 60 + 15 = 1815 seconds after kNow. The sum is exact only
    // because waitForAnswers passes no virtual time.
    EXPECT_EQ(character().tinv.get(), static_cast<std::uint32_t>(kNow + 30 * 60 + 15));
    EXPECT_TRUE(city().isMapTapsEnabled()) << "the reply gave the controls back";
    // Openers such as the shop refuse when the check words disagree, so a grant has to leave them
    // in agreement.
    EXPECT_TRUE(checkWordsHold());

    // A check-in reply riding on the city's upload: no check-in was asked, nothing is granted.
    uploadAnsweredWith({300, 0, "", payloadOf({{"ok", 1}, {"ca", 8}, {"c", 4}})});
    EXPECT_EQ(server_.requests().back().path, "ZUVUDOZ/SaveData.aspx");
    EXPECT_EQ(stat(32), premium + 20);
    EXPECT_EQ(silver(), silverBefore + 3000);
    // The stray reply carried ca 8; a count still at 7 shows that it was not taken over.
    EXPECT_EQ(character().cas.get(), 7);
}

TEST_F(CityOnlineInCity, ACheckinMilestonePostsEachItemItGivesToTheFeed) {
    // Every draw 0: small honour awards, the first rows, and every row's roll succeeds.
    engine::Random::script(std::deque<int>(64, 0));
    // This reply carries ca 10 where the test before had 7, and here the check-in gives items
    // besides its usual grant.
    server_.setAnswer(kCheckinPath, [](const testserver::ReceivedRequest&, ApiServerStandIn&) {
        return ApiServerStandIn::Reply{300, 0, "", payloadOf({{"ok", 1}, {"ca", 10}, {"c", 5}, {"m", 30}})};
    });
    const std::size_t bagBefore = player().bag.size();
    const std::size_t feedBefore = feedRows().size();
    city().buttonDelegate(kCheckinQuestion, 0, 0, 0);
    waitForAnswers();

    // Fatal on purpose: the loop below indexes the three items appended after bagBefore and would
    // run past the end of a shorter bag.
    ASSERT_EQ(player().bag.size(), bagBefore + 3);
    const std::vector<FeedRow> rows = feedRows();
    // Other rows may be posted by the same grant, so this is a lower bound and only the last three
    // rows are compared.
    ASSERT_GE(rows.size(), feedBefore + 3);
    const int expected[] = {664, 632, 650};  // the first three rows of the table
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(expected[i]);
        const game::ItemObject* item = player().bag.at(bagBefore + i);
        EXPECT_EQ(item->a.get(), expected[i]);
        // Counts from the end of the feed: with 8 rows, i = 0, 1, 2 reads rows 5, 6 and 7, in the
        // order in which the items entered the bag.
        const FeedRow& row = rows[rows.size() - 3 + i];
        EXPECT_EQ(row.kind, 10);
        EXPECT_NE(row.text.find(player().itemDefs.objectForKey(expected[i])->name.str()), std::string::npos) << row.text;
    }
}

// Checks one grant in three places: the numbers themselves, the labels that show them, and the
// save file. The numbers are asserted first, so a later failure points at the display or the save
// and not at the grant.
TEST_F(CityOnlineInCity, AGiftOfLevelPremiumAndSilverShowsOnTheTopBarAndInTheFeed) {
    // 500 silver is no support code: it only adds silver.
    server_.addGiftCode("LEVEL030", ApiServerStandIn::object({}, {{"lv", 30}, {"mo", 40}, {"si", 500}}));
    const std::string premiumBefore = labelText(game::ControlHeroPlay::kPremiumTag);
    const std::string silverBefore = labelText(game::ControlHeroPlay::kSilverTag);
    ASSERT_EQ(labelText(game::ControlHeroPlay::kLevelTag), "25");
    const int premium = stat(32);
    const long long silverAmount = silver();
    // Writes the state before the gift to disk. Otherwise the file could differ at the end merely
    // because earlier changes had not been saved yet.
    city().saveall();
    const std::string savedBefore = readFile(writable(game::SaveFileNames::characterFile()));

    OpenGiftcodeOnline* popup = openGiftPopup();
    ASSERT_NE(popup, nullptr);
    submitCode(*popup, "LEVEL030");
    waitForAnswers();

    ASSERT_EQ(stat(31), 30);
    ASSERT_EQ(stat(32), premium + 40);
    ASSERT_EQ(silver(), silverAmount + 500);
    const std::string dump = engine::dumpTree(&city());
    // The top bar's labels as the dump prints them: one line per label, its text last.
    const auto shown = [&dump](int tag) {
        // The space after the number keeps a tag from matching a longer one that starts with the
        // same digits, as 20 would match 201.
        const std::size_t at = dump.find(" Label tag=" + std::to_string(tag) + " ");
        if (at == std::string::npos) return std::string("<no label>");
        const std::size_t text = dump.find("text=\"", at);
        const std::size_t end = dump.find('\n', at);
        // A text found beyond the line's end belongs to a later node, so it must not be returned
        // as this label's text.
        if (text == std::string::npos || text > end) return std::string("<no text>");
        // Skips the six characters of text=" and drops the closing quote before the line end. With
        // text at 40 and the line end at 49, substr(46, 2) yields 30.
        return dump.substr(text + 6, end - text - 7);
    };
    EXPECT_EQ(shown(game::ControlHeroPlay::kLevelTag), "30") << dump;
    EXPECT_EQ(shown(game::ControlHeroPlay::kPremiumTag), std::to_string(premium + 40));
    EXPECT_NE(shown(game::ControlHeroPlay::kPremiumTag), premiumBefore);
    // The silver amount is held in two stats, and the label is formatted from both.
    EXPECT_EQ(shown(game::ControlHeroPlay::kSilverTag), game::formatSilver(stat(35), stat(45)));
    EXPECT_NE(shown(game::ControlHeroPlay::kSilverTag), silverBefore);
    EXPECT_EQ(city().getTopBar()->getExpText()->getString(),
              game::formatExperience(30, 0, game::getExp(30, game::expCheck(30))));

    // The gift raises the level without giving experience, hence the 0. The dump must hold the
    // whole line as one label, and the feed's last row must read the same.
    const std::string levelLine = "(+EXP 0) " + text(281) + " 30";
    EXPECT_NE(dump.find("text=\"" + levelLine + "\""), std::string::npos) << dump;
    const std::vector<FeedRow> rows = feedRows();
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.back().kind, 1);
    EXPECT_EQ(rows.back().text, levelLine);

    // The grant was saved.
    const std::string saved = readFile(writable(game::SaveFileNames::characterFile()));
    EXPECT_FALSE(saved.empty());
    EXPECT_NE(saved, savedBefore);
}

TEST_F(CityOnlineInCity, ServerClockOnAnyReplyCountsSpeedUpsForThisVisit) {
    struct Step {
        // The device clock when the reply arrives, the server seconds the reply carries, and the
        // count of speed-ups expected after it. The count is a running total, not the step's own
        // gain.
        std::int64_t device;
        int tsv;
        int cntd;
    };
    // A step counts when the device has run more than 5 seconds ahead of the server since the
    // base: 100 - 94 = 6 counts, 100 - 95 = 5 does not. In the last step the device is 700 past
    // the moved base and the server 11293 - 10600 = 693, so 7 counts.
    const Step steps[] = {
        {kNow, 10'000, 0},                   // the first reply takes the base
        {kNow + 100, 10'094, 1},             // 100 device s against 94 server s: a speed-up
        {kNow + 100, 10'095, 1},             // against 95: within the tolerance
        {kNow + 600, 10'600, 1},             // 600 server s: the base moves here
        {kNow + 600 + 599, 11'199, 1},       // 599 keeps it
        {kNow + 600 + 700, 11'199 + 94, 2},  // measured from the moved base
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.tsv);
        // Stays at this value until the reply is handled, because the wait ticks frames of zero
        // length.
        engine::Clock::setDeviceSeconds(s.device);
        uploadAnsweredWith({120, 0, "", payloadOf({{"tsv", s.tsv}})});
        EXPECT_EQ(character().cntd.get(), s.cntd);
    }
    EXPECT_FALSE(player().trustedClient.get());
    // The last reply came 693 server seconds after the base and still left it at 10600, so that
    // reply raised the count without moving the base.
    EXPECT_EQ(city().getOnline()->serverClock().baseServer(), 10'600);

    // The next visit starts without a base: its first reply only takes one.
    root()->removeModel(2, true, true);
    runFrames(1);
    ASSERT_NE(enterCity(), nullptr);
    EXPECT_EQ(city().getOnline()->serverClock().baseDevice(), 0);
    engine::Clock::setDeviceSeconds(kNow + 5000);
    uploadAnsweredWith({120, 0, "", payloadOf({{"tsv", 10'000}})});
    // Against the old base this reply would have counted: the device is 4400 seconds further on
    // while the server reads 600 less. The count stays at 2 because it lives in the character,
    // while the base belongs to the visit.
    EXPECT_EQ(character().cntd.get(), 2);
    EXPECT_EQ(city().getOnline()->serverClock().baseServer(), 10'000);
}

TEST_F(CityOnlineInCity, TheNpcServiceOpensTheGiftCodePopupOverTheLockedCityAndItsCloseUnlocks) {
    OpenGiftcodeOnline* popup = openGiftPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getLocalZOrder(), 500);
    // uiScale is applied to the height only; the width keeps its full scale.
    EXPECT_FLOAT_EQ(popup->getScaleY(), 0.8f);
    EXPECT_FLOAT_EQ(popup->getScaleX(), 1.0f);
    EXPECT_EQ(city().getOpenViews().tags(), std::vector<int>{2001});
    EXPECT_FALSE(city().isMapTapsEnabled());

    host::ActivityStandIn activity;
    engine::JavaBridge::setHost(&activity);
    // Starts after the popup has opened, so the single removeAds call counted below belongs to the
    // closing.
    const engine::LogCapture log;
    tapNode(*popup->getCloseButton());
    runFrames(30);  // the closing plays out, then the popup reports
    EXPECT_EQ(giftPopup(), nullptr);
    EXPECT_EQ(log.count("activity: removeAds()"), 1) << "the banner goes with the popup";
    // The activity is a local of this test, so it is detached before it goes out of scope.
    engine::JavaBridge::setHost(nullptr);
    EXPECT_TRUE(city().getOpenViews().empty());
    EXPECT_TRUE(city().isMapTapsEnabled());
    EXPECT_EQ(server_.requestCount(), 0u);
}

TEST_F(CityOnlineInCity, GiftCodesOfTheWrongFormNeverLeaveThePopup) {
    struct Case {
        const char* code;
        int freeCells;
        const char* why;
    };
    // Each case misses by one: codes of 8 and 9 bytes are sent in the next test, and a code
    // starting with a small v is sent there with 10 free cells.
    const Case refused[] = {{"ABCDEFG", 99, "7 bytes"},
                            {"ABCDEFGHIJ", 99, "10 bytes"},
                            {"vABCDEFG", 9, "a vote code with 9 free cells"}};
    OpenGiftcodeOnline* popup = openGiftPopup();
    ASSERT_NE(popup, nullptr);
    for (const Case& c : refused) {
        SCOPED_TRACE(c.why);
        // Without this, the toast of the case before would satisfy the check below.
        clearToast();
        leaveFreeCells(c.freeCells);
        submitCode(*popup, c.code);
        EXPECT_FALSE(toast().empty());
        EXPECT_EQ(popup->getCode(), "") << "the box is emptied";
        // A refusal must not start the cooldown, or the next case would be stopped by the wait
        // instead of by its form.
        EXPECT_EQ(player().giftCodeCooldown.get(), 0u);
        EXPECT_EQ(giftPopup(), popup);
        EXPECT_FALSE(spinnerShown());
    }
    EXPECT_EQ(server_.requestCount(), 0u);
}

TEST_F(CityOnlineInCity, AGiftCodeOfRightFormGoesToTheServerAndItsGrantUnlocksTheCity) {
    struct Case {
        const char* code;
        int freeCells;
        int premium;
    };
    // A full bag does not stop ordinary codes, nor one with a capital V; only the small v needs 10
    // free cells. The premium differs per code, so a grant can be matched to the code that earned
    // it.
    const Case sent[] = {{"ABCDEFGH", 0, 10}, {"ABCDEFGHI", 0, 11}, {"vABCDEFG", 10, 12}, {"VABCDEFG", 0, 13}};
    for (const Case& c : sent) {
        SCOPED_TRACE(c.code);
        server_.addGiftCode(c.code, ApiServerStandIn::object({}, {{"mo", c.premium}}));
        leaveFreeCells(c.freeCells);
        const int premium = stat(32);
        const std::size_t requestsBefore = server_.requestCount();
        // Opened anew in each round because sending a code closes the popup.
        OpenGiftcodeOnline* popup = openGiftPopup();
        ASSERT_NE(popup, nullptr);
        submitCode(*popup, c.code);
        EXPECT_EQ(giftPopup(), nullptr) << "the send closes the popup";
        EXPECT_TRUE(city().getOpenViews().empty());
        // No view is open at this point, so the lock is held by the pending request alone and has
        // to be released by its reply.
        EXPECT_FALSE(city().isMapTapsEnabled()) << "locked until the server answers";
        waitForAnswers();
        ASSERT_EQ(server_.requestCount(), requestsBefore + 1);
        const testserver::ReceivedRequest request = server_.requests().back();
        EXPECT_EQ(request.path, "ZUVUDOZ/CheckGift.aspx");
        EXPECT_TRUE(request.keyValid);
        EXPECT_EQ(request.field("code"), c.code);
        EXPECT_EQ(request.field("id"), std::to_string(accid_));
        EXPECT_EQ(request.field("parabonus"), game::GiftCodeForm::parabonus(player()));
        EXPECT_EQ(stat(32), premium + c.premium);
        // Also needed by the loop: a cooldown still running would turn the next code into a wait
        // toast.
        EXPECT_EQ(player().giftCodeCooldown.get(), 0u) << "the grant frees the next send";
        EXPECT_TRUE(city().isMapTapsEnabled());
    }
}

TEST_F(CityOnlineInCity, WhileTheCooldownRunsTheReceiveButtonOnlyTellsTheSecondsLeft) {
    OpenGiftcodeOnline* popup = openGiftPopup();
    ASSERT_NE(popup, nullptr);
    player().giftCodeCooldown.set(game::GiftCodeForm::kCooldownSeconds);
    // The code has a form that would be sent, so only the cooldown can be what holds it back.
    submitCode(*popup, "ABCDEFGH");
    EXPECT_EQ(toast(), "Please wait...(15 seconds)");

    // The city's one-second clock runs it down while the popup stays open.
    clearToast();
    // 180 frames are three seconds, which takes the wait from 15 to 12.
    runFrames(3 * 60);
    tapNode(*popup->getReceiveButton());
    EXPECT_EQ(toast(), "Please wait...(12 seconds)");
    EXPECT_EQ(giftPopup(), popup);
    EXPECT_FALSE(spinnerShown());
    EXPECT_EQ(server_.requestCount(), 0u);
}

TEST_F(CityOnlineInCity, RepliesOfPopupsStillToComeGiveTheControlsBack) {
    struct Case {
        int t;
        std::function<void(game::GameControl&, int accid)> send;
    };
    // Shared by two cases: the same request is answered once with type 43 and once with type 4311,
    // and both replies have to unlock.
    const auto summonList = [](game::GameControl& r, int accid) { r.listSummon(accid, 25, 0, kUser, kPassword, 1, 0, 0); };
    const Case cases[] = {
        {40, [](game::GameControl& r, int accid) { r.getRankByType(accid, 1, 1); }},
        {41, [](game::GameControl& r, int accid) { r.getRankEvent(accid, 3); }},
        {42, [](game::GameControl& r, int accid) { r.getRankEventReward(accid, 0, kUser, kPassword, 0, 0); }},
        {43, summonList},
        {431, [](game::GameControl& r, int accid) { r.checkSummonFree(accid, 25, 0, kUser, kPassword, 1, 0, 0); }},
        {4311, summonList},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        // The requests are sent straight from the root without opening a view, so the lock they
        // must release is set by hand.
        city().setEnablePopup(false);
        ASSERT_FALSE(city().isMapTapsEnabled());
        server_.answerNextWith({c.t, 0, "", "[{}]"});
        c.send(*root(), accid_);
        waitForAnswers();
        EXPECT_TRUE(city().isMapTapsEnabled());
    }
}

TEST_F(CityOnlineInCity, ACityBuiltWithoutTheRequestLayerStaysOffline) {
    // Gets a delegate and a player but is not entered like the shown city, so getOnline is null
    // and each online call below has to cope with that.
    game::city* offline = game::city::create();
    offline->setDelegate(root());
    offline->setPlayer(&player());
    EXPECT_EQ(offline->getOnline(), nullptr);
    offline->saveDataChar(game::CityOnlineReplies::kUploadAfterSummon);
    // A well-formed check-in reply with ok 1, so the unchanged numbers below come from the absent
    // request layer and not from a reply that failed to parse.
    const auto reply = game::ReceiveObject::parse(R"({"t":300,"e":0,"m":"","ct":{"a":[{"ok":1,"ca":9}]}})");
    ASSERT_NE(reply, nullptr);
    const int premium = stat(32);
    const int checkins = character().cas.get();
    offline->updateGifttime(*reply);
    offline->checkTimeServer(*reply);
    EXPECT_EQ(stat(32), premium);
    EXPECT_EQ(character().cas.get(), checkins);
    EXPECT_FALSE(spinnerShown());
    EXPECT_EQ(server_.requestCount(), 0u);
}

}  // namespace
