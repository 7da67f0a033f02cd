// Play's date request on character select, over loopback to the stand-in server.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "core/OpenDialog.h"
#include "engine/HttpClient.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "online/ServerAddress.h"
#include "screens/start/StartFixture.h"
#include "screens/start/mychar.h"
#include "server/WithStandInServer.h"
#include "support/TouchInput.h"

namespace date_request_test {
namespace {

using namespace std::chrono_literals;
using testserver::ApiServerStandIn;

constexpr int kCity = 2;
constexpr int kCharacterSelect = 10;
constexpr const char* kDatePath = "ZUVUDOZ/checkGameVer.aspx";

class DateRequestTest : public testserver::WithStandInServer<starttest::StartFixture> {
protected:
    void SetUp() override {
        WithStandInServer::SetUp();
        // 3 January 2027 is two weeks past the window stored on the next line, which runs from 13
        // to 20 December 2026 with the latest day given first.
        setLocalDate(2027, 1, 3);
        setWindow({2026, 12, 20}, {2026, 12, 13});
        makePlayableCharacter(10);
        player().accid.set(4321);
        testsupport::tap({600, 180});  // title menu: Play
        runFrames(2);
        // A fatal failure in SetUp makes GoogleTest skip the test body, which matters because the
        // helpers below use select() without a null check.
        ASSERT_NE(select(), nullptr);
    }
    void TearDown() override {
        WithStandInServer::TearDown();
    }

    // Gives null once character select has left the root, so selectButtonsEnabled() and
    // dialogText() may be called only while that screen is up.
    game::mychar* select() const { return dynamic_cast<game::mychar*>(root()->getChildByTag(kCharacterSelect)); }
    // A missing menu counts as disabled, so a true result proves both that the menu exists and
    // that it takes input.
    bool selectButtonsEnabled() const {
        auto* buttons = dynamic_cast<engine::Menu*>(select()->getChildByTag(game::mychar::kButtonsTag));
        return buttons && buttons->isEnabled();
    }
    void pressPlay() {
        testsupport::tap({628, 85});
        runFrames(1);
    }
    // The reply crosses a real loopback connection, so real time has to pass as well as frames;
    // the short sleep leaves room for it. The limit is measured on the steady clock, which the
    // date set in SetUp does not affect. The condition is evaluated once more after the loop, so a
    // change made by the last frame still counts.
    bool tickUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = 5s) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            runFrames(1);
            std::this_thread::sleep_for(2ms);
        }
        return done();
    }
    int dateRequests() const {
        int count = 0;
        for (const auto& request : server_.requests()) count += request.path == kDatePath ? 1 : 0;
        return count;
    }
    std::string dialogText() const {
        auto* dialog = dynamic_cast<game::OpenDialog*>(select()->getChildByTag(game::OpenDialog::kTag));
        if (!dialog) return "<no dialog>";
        auto* label = dynamic_cast<engine::Label*>(dialog->getPanel()->getChildByTag(game::OpenDialog::kMessageTag));
        return label ? label->getString() : "<no message>";
    }

};

TEST_F(DateRequestTest, AnOutsideDateAsksTheServerOnceAndItsWindowLetsPlayGoOn) {
    server_.setDateWindow(2027, 1, 8, 2027, 1, 1);
    pressPlay();
    // One frame after the press the request is still open: the buttons are locked, and no dialog
    // has been put up yet.
    EXPECT_FALSE(selectButtonsEnabled());
    EXPECT_EQ(select()->getChildByTag(game::OpenDialog::kTag), nullptr);
    ASSERT_TRUE(tickUntil([this] { return root()->getChildByTag(kCity) != nullptr; }));
    EXPECT_EQ(root()->getChildByTag(kCharacterSelect), nullptr);
    // Must be fatal, because front() on an empty request list is undefined behaviour.
    ASSERT_EQ(dateRequests(), 1);
    EXPECT_EQ(server_.requests().front().field("accid"), "4321");
    EXPECT_TRUE(server_.requests().front().keyValid);
    EXPECT_EQ(player().y.get(), 2027);
    EXPECT_EQ(player().d.get(), 8);
    EXPECT_EQ(player().d2.get(), 1);
    EXPECT_TRUE(player().inPlay.get());
}

TEST_F(DateRequestTest, AWindowThatStillLeavesTodayOutGivesTheScreenBackAndTheNextPressRefuses) {
    // The latest day sent is 31 December 2026, three days before the device date, so the new
    // window still leaves today out.
    server_.setDateWindow(2026, 12, 31, 2026, 12, 1);
    pressPlay();
    // The first press locked the buttons, so their return marks the moment the reply has been
    // dealt with.
    ASSERT_TRUE(tickUntil([this] { return selectButtonsEnabled(); }));
    EXPECT_EQ(select()->getChildByTag(game::OpenDialog::kTag), nullptr);
    EXPECT_TRUE(select()->getSession().dateAsked);

    pressPlay();
    EXPECT_EQ(dialogText(), "Thời gian thiết bị không hợp lệ.");
    // Time for a second request to arrive, were one sent.
    tickUntil([] { return false; }, 300ms);
    EXPECT_EQ(dateRequests(), 1);
}

TEST_F(DateRequestTest, ANewerVersionReplyMakesTheNextPressAskForTheUpdate) {
    // The latest day is sent as 0, 0, 0 here, and the next press then shows the update text
    // instead of the invalid-time text.
    server_.setDateWindow(0, 0, 0, 2026, 12, 1);
    pressPlay();
    ASSERT_TRUE(tickUntil([this] { return selectButtonsEnabled(); }));
    pressPlay();
    EXPECT_EQ(dialogText(), "Cần cập nhật phiên bản mới nhất");
}

// One way for the date request to fail. The fault applies to the server as a whole, while
// errorReply makes it refuse the date path alone.
struct DateFailure {
    const char* name;
    testserver::Fault fault;
    bool errorReply;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// DateFailure; failures then print the case name instead of raw bytes.
void PrintTo(const DateFailure& failure, std::ostream* out) { *out << failure.name; }

class DateRequestFailure : public DateRequestTest, public ::testing::WithParamInterface<DateFailure> {};

TEST_P(DateRequestFailure, CountsAsAWindowThatStillLeavesTodayOutSoTheNextPressRefuses) {
    server_.setFault(GetParam().fault);
    if (GetParam().errorReply) server_.failNext(kDatePath, ApiServerStandIn::kErrorRefused, "no");
    pressPlay();
    ASSERT_TRUE(tickUntil([this] { return selectButtonsEnabled(); }));
    EXPECT_TRUE(select()->getSession().dateAsked);
    EXPECT_EQ(select()->getChildByTag(game::OpenDialog::kTag), nullptr);

    // The server is now healthy and offers 1 to 8 January, which would admit today. A refusal on
    // the next press therefore comes from the remembered attempt and not from a second failure.
    server_.setFault(testserver::Fault::None);
    server_.setDateWindow(2027, 1, 8, 2027, 1, 1);
    pressPlay();
    EXPECT_EQ(dialogText(), "Thời gian thiết bị không hợp lệ.");
    // A refused connection never reaches the request list, so it counts 0. The other two failures
    // arrive once, and the second press adds nothing.
    EXPECT_EQ(dateRequests(), GetParam().fault == testserver::Fault::Refuse ? 0 : 1);
    EXPECT_EQ(player().y.get(), 2026) << "the stored window stays";
}

INSTANTIATE_TEST_SUITE_P(Failures, DateRequestFailure,
                         ::testing::Values(DateFailure{"ErrorReply", testserver::Fault::None, true},
                                           DateFailure{"RefusedConnection", testserver::Fault::Refuse, false},
                                           DateFailure{"UnreadableReply", testserver::Fault::Garbage, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace date_request_test
