// Requests and replies over loopback against the stand-in of the API server.
#include "online/RequestCenter.h"

#include <chrono>
#include <memory>
#include <thread>

#include "core/PlayerClass.h"
#include "engine/HttpClient.h"
#include "engine/JavaBridge.h"
#include "engine/Log.h"
#include "host/ActivityStandIn.h"
#include "online/RequestCenterFixture.h"
#include "online/WaitSpinner.h"
#include "standin/ApiServerStandIn.h"

namespace {

using game::RequestCenter;
using game::WaitSpinner;
using onlinetest::RecordingCity;
using onlinetest::RecordingMychar;
using onlinetest::TestRoot;
using testserver::ApiServerStandIn;
using testserver::Fault;
using namespace std::chrono_literals;

// Adds two recording screens to the fixture, so that a test can choose which one is shown when a
// reply arrives and then read what was delivered to it.
class RequestExchange : public onlinetest::RequestCenterFixture {
protected:
    void SetUp() override {
        RequestCenterFixture::SetUp();
        // One second each keeps the failing cases short. Tests that hold an answer back raise both
        // limits to 5 before sending, or the held request would time out first.
        center_->setTimeouts(1, 1);
        city_ = engine::createAutoreleased<RecordingCity>();
        mychar_ = engine::createAutoreleased<RecordingMychar>();
    }

    void showCity() { root_->show(TestRoot::kCity, city_.get()); }
    void showMychar() { root_->show(TestRoot::kMychar, mychar_.get()); }
    bool spinnerShown() const { return WaitSpinner::isShown(root_->root()); }
    // Runs frames until the center counts no request as outstanding. The result is false if that
    // did not happen in time, so callers assert on it.
    bool waitUntilNothingIsOut() {
        return tickUntil([&] { return center_->getOutstandingCount() == 0; });
    }
    /// One ranking request from the shown city, handled to the end.
    void askForRankingPage() {
        center_->getRankByType(12, 1, 0);
        // A fatal assertion in a helper leaves just the helper; the calling test carries on with
        // its own expectations.
        ASSERT_TRUE(waitUntilNothingIsOut());
    }

    engine::RefPtr<RecordingCity> city_;
    engine::RefPtr<RecordingMychar> mychar_;
};

TEST_F(RequestExchange, ReplyReachesItsHandlerOnTheMainThreadOnlyAfterATick) {
    showCity();
    server_.setRankPage(1, 0, R"([{"n":"ann"},{"n":"bob"}])");
    server_.setMessage("ok");
    center_->getRankByType(12, 1, 0);
    EXPECT_TRUE(spinnerShown());
    // Without a frame: once the transfer is over its answer waits for the main thread.
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    // Polls the client without running a frame. The transfer can finish here, but nothing hands
    // its answer to the center, which the empty delivery list then shows.
    while (engine::HttpClient::getInstance()->getInFlightCount() > 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(2ms);
    // Tells a transfer that is still running after 5 s from one that is over; without this, the
    // empty list below would prove nothing.
    ASSERT_EQ(engine::HttpClient::getInstance()->getInFlightCount(), 0u) << "the answer never came";
    EXPECT_TRUE(city_->deliveries.empty());

    ASSERT_TRUE(tickUntil([&] { return !city_->deliveries.empty(); }));
    ASSERT_EQ(city_->deliveries.size(), 1u);
    const onlinetest::Delivery& delivery = city_->deliveries[0];
    EXPECT_EQ(delivery.handler, "getRankByType");
    EXPECT_EQ(delivery.thread, std::this_thread::get_id());
    EXPECT_EQ(delivery.payload, R"([{"n":"ann"},{"n":"bob"}])");
    // The message of a good reply is shown too, not just that of an error.
    EXPECT_EQ(root_->toasts, std::vector<std::string>{"ok"});
    EXPECT_TRUE(root_->unlocks.empty()) << "after a good reply the handler unlocks";
    EXPECT_FALSE(spinnerShown());
    EXPECT_EQ(center_->getOutstandingCount(), 0u);
}

TEST_F(RequestExchange, EachReplyCarriesWhatItsOwnRequestSent) {
    showCity();
    server_.setRankPage(1, 2, R"([{"n":"two"}])");
    server_.setRankPage(1, 3, R"([{"n":"three"}])");
    center_->getRankByType(12, 1, 2);
    center_->getRankByType(12, 1, 3);
    ASSERT_TRUE(waitUntilNothingIsOut());
    ASSERT_EQ(city_->deliveries.size(), 2u);
    // The two transfers may end in either order, so each payload is matched with the page its own
    // request sent rather than with its place in the list.
    for (const onlinetest::Delivery& d : city_->deliveries)
        EXPECT_EQ(d.payload, d.sentPage == 2 ? R"([{"n":"two"}])" : R"([{"n":"three"}])") << d.sentPage;
    // Rules out one reply being delivered twice, which the loop above would accept.
    EXPECT_NE(city_->deliveries[0].sentPage, city_->deliveries[1].sentPage);
}

TEST_F(RequestExchange, ATransferThatFailsShowsText301AndUnlocks) {
    struct Case {
        const char* name;
        std::function<void(ApiServerStandIn&)> breakServer;
    };
    const Case cases[] = {
        {"closed before answering", [](ApiServerStandIn& s) { s.setFault(Fault::Refuse); }},
        {"status 500", [](ApiServerStandIn& s) { s.setFault(Fault::HttpError); }},
        {"empty body", [](ApiServerStandIn& s) { s.setFault(Fault::EmptyBody); }},
        {"https to a server without TLS",
         [](ApiServerStandIn& s) { game::ServerAddress::set("https" + s.baseUrl().substr(4)); }},
        {"connection refused", [](ApiServerStandIn& s) { s.stop(); }},  // last: the server stays down
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        showCity();
        root_->toasts.clear();
        root_->unlocks.clear();
        // Applied after the lists are cleared and before the request goes out; the end of the loop
        // body undoes the fault and the address for the next case.
        c.breakServer(server_);
        askForRankingPage();
        // Text 301 stands for a transfer that brought no usable answer. The unlock names the shown
        // screen, so its controls come back even though no handler ran.
        EXPECT_EQ(root_->toasts, std::vector<std::string>{"text 301"});
        EXPECT_EQ(root_->unlocks, std::vector<int>{TestRoot::kCity});
        EXPECT_TRUE(city_->deliveries.empty());
        EXPECT_FALSE(spinnerShown());
        server_.setFault(Fault::None);
        game::ServerAddress::set(server_.baseUrl());
    }
    // Of the five cases, two reach the point where the server reads a request and answers; the
    // other three end before that and add nothing to the count.
    EXPECT_EQ(server_.requestCount(), 2u) << "only the status 500 and the empty body were answered";
}

TEST_F(RequestExchange, HtmlPagesAndUnreadableBodiesShowText302AndUnlock) {
    // These bodies arrive completely but do not parse as a JSON object, hence text 302 instead of
    // the 301 of a failed transfer.
    for (const Fault fault : {Fault::Html, Fault::Doctype, Fault::Garbage}) {
        SCOPED_TRACE(static_cast<int>(fault));
        showCity();
        root_->toasts.clear();
        root_->unlocks.clear();
        server_.setFault(fault);
        askForRankingPage();
        EXPECT_EQ(root_->toasts, std::vector<std::string>{"text 302"});
        EXPECT_EQ(root_->unlocks, std::vector<int>{TestRoot::kCity});
        EXPECT_TRUE(city_->deliveries.empty());
        EXPECT_FALSE(spinnerShown());
    }
}

TEST_F(RequestExchange, AnErrorReplyShowsItsMessageAndUnlocksWithoutAHandler) {
    // Both signs are tried because any "e" other than 0 has to count as an error, not just
    // positive ones.
    for (const int e : {3, -2}) {
        SCOPED_TRACE(e);
        showMychar();
        root_->toasts.clear();
        root_->unlocks.clear();
        // Arms one failure for the next request on this path, so it is set again in each round.
        server_.failNext("ZUVUDOZ/GetData.aspx", e, "Sai mật khẩu");
        center_->getDataOnline("ann", "pw", 0, 0);
        ASSERT_TRUE(waitUntilNothingIsOut());
        EXPECT_EQ(root_->toasts, std::vector<std::string>{"Sai mật khẩu"});
        EXPECT_EQ(root_->unlocks, std::vector<int>{TestRoot::kMychar});
        EXPECT_TRUE(mychar_->deliveries.empty());
        EXPECT_FALSE(spinnerShown());
    }
}

TEST_F(RequestExchange, AReplyForAScreenThatIsNotShownIsDroppedAndUnlocksNothing) {
    showMychar();  // the player left the city while the ranking was out
    const engine::LogCapture log;
    // The wait inside also proves that a dropped reply still takes its request off the outstanding
    // count.
    askForRankingPage();
    EXPECT_TRUE(city_->deliveries.empty());
    EXPECT_TRUE(mychar_->deliveries.empty());
    // Mychar did not send the request, so unlocking it could free controls that something else had
    // locked.
    EXPECT_TRUE(root_->unlocks.empty());
    EXPECT_FALSE(spinnerShown());
    EXPECT_TRUE(log.contains("reply 40 dropped: its screen is not shown"));
}

TEST_F(RequestExchange, RepliesNoOutstandingRequestAsksForAreDropped) {
    showCity();
    // The ranking request expects kind 40, but this answer carries kind 1, so it matches nothing
    // that is out.
    server_.setAnswer("ZUVUDOZ/GetRankByType.aspx", [](const testserver::ReceivedRequest&, ApiServerStandIn&) {
        return ApiServerStandIn::Reply{1, 0, "", R"([{"types":11}])"};  // a cloud-save answer
    });
    const engine::LogCapture log;
    askForRankingPage();
    // Kind 40 is right for a ranking, yet by now the request above is finished. A reply needs a
    // matching request that is still outstanding, not just a known kind.
    center_->receiveProcess(R"({"t":40,"e":0,"m":"","ct":{"a":[]}})");
    EXPECT_TRUE(city_->deliveries.empty());
    EXPECT_TRUE(log.contains("reply 1 dropped: no request that answers with it is out"));
    EXPECT_TRUE(log.contains("reply 40 dropped: no request that answers with it is out"));
}

TEST_F(RequestExchange, AReplyOfAnotherKindThanItsRequestsIsDroppedWithoutAGrant) {
    struct Case {
        bool freeCheck;       ///< the free-summon check, else the summon list
        int t;                ///< the kind the server answers with
        const char* handler;  ///< the handler that runs, or "" when the reply is dropped
    };
    // The summon list takes kinds 4311 and 43, the free check takes 431 alone. For example, 431
    // sent back for the list must not reach smofreeck, although the payload would look right to
    // it.
    constexpr Case kCases[] = {
        {false, 4311, "smocc"}, {false, 43, "getSummon"}, {false, 431, ""},
        {true, 431, "smofreeck"}, {true, 4311, ""},        {true, 43, ""},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::to_string(c.t) + (c.freeCheck ? " for the free check" : " for the summon list"));
        showCity();
        // The city is shared by all rounds, so old deliveries have to go or the size check below
        // would count them.
        city_->deliveries.clear();
        root_->unlocks.clear();
        server_.answerNextWith({c.t, 0, "", R"([{"idxsummon":0,"ok":1}])"});
        const engine::LogCapture log;
        if (c.freeCheck)
            center_->checkSummonFree(12, 30, 0, "ann", "pw", 1, 0, 0);
        else
            center_->listSummon(12, 30, 0, "ann", "pw", 1, 0, 0);
        ASSERT_TRUE(waitUntilNothingIsOut());
        // Tests the first character, so the empty string selects the branch for a dropped reply.
        if (*c.handler) {
            ASSERT_EQ(city_->deliveries.size(), 1u);
            EXPECT_EQ(city_->deliveries[0].handler, c.handler);
            EXPECT_TRUE(root_->unlocks.empty()) << "the handler gives the controls back";
        } else {
            EXPECT_TRUE(city_->deliveries.empty());
            // No handler runs for a dropped reply, so the center itself has to unlock the screen
            // that asked.
            EXPECT_EQ(root_->unlocks, std::vector<int>{TestRoot::kCity}) << "the popup is not left locked";
            EXPECT_TRUE(log.contains("reply " + std::to_string(c.t) + " dropped: no request that answers with it is out"));
        }
        EXPECT_FALSE(spinnerShown());
    }
}

TEST_F(RequestExchange, AFreeCheckReplyForTheSummonListIsDroppedEvenWhileAFreeCheckIsOut) {
    showCity();
    // The free check is held until the list's answer has been judged; with the 1 s limits it could
    // fail in the meantime.
    center_->setTimeouts(5, 5);
    const auto answerWith = [](int t) {
        // The inner lambda copies t, because the server calls it long after answerWith has
        // returned.
        return [t](const testserver::ReceivedRequest&, ApiServerStandIn&) {
            return ApiServerStandIn::Reply{t, 0, "", R"([{"idxsummon":0,"ok":1}])"};
        };
    };
    server_.setAnswer("ZUVUDOZ/getSummonFreeCk.aspx", answerWith(431));
    // The list answers with the free check's kind while a free check is really out. Asking whether
    // some outstanding request takes 431 would say yes, so the reply must be judged by the request
    // it belongs to.
    server_.setAnswer("ZUVUDOZ/getSummonList.aspx", answerWith(431));
    server_.hold("ZUVUDOZ/getSummonFreeCk.aspx");
    const engine::LogCapture log;
    center_->checkSummonFree(12, 30, 0, "ann", "pw", 1, 0, 0);
    center_->listSummon(12, 30, 0, "ann", "pw", 10, 0, 0);
    // A count of 1 means the list's reply has been handled and the held free check is the one
    // left.
    ASSERT_TRUE(tickUntil([&] { return center_->getOutstandingCount() == 1; }));
    EXPECT_TRUE(city_->deliveries.empty()) << "the summon list's 431 reached the free check's handler";
    EXPECT_TRUE(log.contains("reply 431 dropped: it answers ZUVUDOZ/getSummonList.aspx, which never answers with it"));

    server_.release();
    // The wrong 431 must not have used up the free check's entry, or its own answer would now be
    // dropped.
    ASSERT_TRUE(waitUntilNothingIsOut());
    ASSERT_EQ(city_->deliveries.size(), 1u) << "the free check's own answer still arrives";
    EXPECT_EQ(city_->deliveries[0].handler, "smofreeck");
}

TEST_F(RequestExchange, ServerCommandAndServerClockAreAcceptedWithoutARequest) {
    showCity();
    // Handled inside the call: no frame runs before the delivery is checked. Kind 120 goes to the
    // shown city.
    center_->receiveProcess(R"({"t":120,"e":0,"ct":{"a":[{"t":1}]}})");
    ASSERT_EQ(city_->deliveries.size(), 1u);
    EXPECT_EQ(city_->deliveries[0].handler, "checkTimeServer");

    // There is no screen object to receive the command here; kind 50 ends up at the root itself.
    root_->show(TestRoot::kTitleMenu, nullptr);
    center_->receiveProcess(R"({"t":50,"e":0,"ct":{"a":[{"isck":999,"ver":3}]}})");
    ASSERT_EQ(root_->serverCommands.size(), 1u);
    EXPECT_EQ(root_->serverCommands[0].payload, R"([{"isck":999,"ver":3}])");
}

TEST_F(RequestExchange, EachRequestKeepsItsOwnShowErrorsFlag) {
    server_.stop();
    showMychar();
    center_->getDataOnline("ann", "pw", 0, 0);  // shows its failure
    // Were the flag shared by the whole center, this later silent request would also hide the
    // failure of the first one.
    center_->checkDate(12);                     // fails silently, and was sent last
    ASSERT_TRUE(waitUntilNothingIsOut());
    EXPECT_EQ(root_->toasts, std::vector<std::string>{"text 301"});
    // Silence concerns the message alone; both failures unlock the screen.
    EXPECT_EQ(root_->unlocks.size(), 2u);
}

TEST_F(RequestExchange, TheSpinnerStaysUntilTheLastRequestThatShowedItCompletes) {
    showCity();
    // Holding the first request lets the second one finish while the first is still out, which a
    // plain shown or hidden switch would get wrong.
    server_.hold("ZUVUDOZ/GetRankByType.aspx");
    // Raised so that the held ranking page does not time out while the other reply is awaited.
    center_->setTimeouts(5, 5);
    center_->getRankByType(12, 1, 0);
    center_->getRankEvent(12, 3);
    ASSERT_TRUE(tickUntil([&] { return center_->getOutstandingCount() == 1; }));
    EXPECT_TRUE(spinnerShown()) << "the ranking page is still out";
    ASSERT_EQ(city_->deliveries.size(), 1u);
    EXPECT_EQ(city_->deliveries[0].handler, "getRankEvent");

    server_.release();
    ASSERT_TRUE(waitUntilNothingIsOut());
    EXPECT_FALSE(spinnerShown());
    EXPECT_EQ(city_->deliveries.size(), 2u);
}

TEST_F(RequestExchange, AServerThatNeverAnswersGivesOneFailureAfterTheTimeOut) {
    showCity();
    server_.setFault(Fault::Hang);
    const auto start = std::chrono::steady_clock::now();
    center_->getRankByType(12, 1, 0);
    ASSERT_TRUE(tickUntil([&] { return !root_->toasts.empty(); }, 4000ms));
    // Slightly under the 1 s limit, to leave room for timer rounding while still proving that the
    // failure was not immediate.
    EXPECT_GE(std::chrono::steady_clock::now() - start, 900ms);
    // Keeps running frames after the failure, so that a second report of the same request would
    // show up in the lists below.
    tickFor(500ms);
    EXPECT_EQ(root_->toasts, std::vector<std::string>{"text 301"});
    EXPECT_EQ(root_->unlocks, std::vector<int>{TestRoot::kCity});
    EXPECT_EQ(center_->getOutstandingCount(), 0u);
    EXPECT_FALSE(spinnerShown());
}

TEST_F(RequestExchange, WithoutAServerAddressEveryRequestFailsOnTheNextFrame) {
    ASSERT_TRUE(game::ServerAddress::set(""));
    showCity();
    center_->getRankByType(12, 1, 0);
    center_->checkDate(12);
    // The calls return before anything fails: the spinner is up and no toast exists until a frame
    // runs, so a caller is not unlocked in the middle of its own request.
    EXPECT_TRUE(spinnerShown());
    EXPECT_TRUE(root_->toasts.empty());
    runFrames(1);
    EXPECT_EQ(root_->toasts, std::vector<std::string>{"text 301"});
    // Both requests unlock, but checkDate is silent, which is why two unlocks go with a single
    // toast.
    EXPECT_EQ(root_->unlocks.size(), 2u);
    EXPECT_EQ(center_->getOutstandingCount(), 0u);
    EXPECT_FALSE(spinnerShown());
    EXPECT_EQ(server_.connectionCount(), 0);
}

TEST_F(RequestExchange, APathNoRequestUsesFailsWithoutGoingOut) {
    showCity();
    const engine::LogCapture log;
    // An unknown path takes the same route as a failed transfer, reporting on the next frame, but
    // opens no connection.
    center_->ClientExec("ZUVUDOZ/Other.aspx", {}, "key");
    runFrames(1);
    EXPECT_TRUE(log.contains("no request uses the path ZUVUDOZ/Other.aspx"));
    EXPECT_EQ(root_->toasts, std::vector<std::string>{"text 301"});
    EXPECT_EQ(center_->getOutstandingCount(), 0u);
    EXPECT_EQ(server_.connectionCount(), 0);
}

TEST_F(RequestExchange, MembersOfTheWrongTypeReadAsDefaults) {
    showCity();
    server_.setFault(Fault::WrongTypes);  // "e":"1", "m":7, "a" holding no object first
    askForRankingPage();
    // "e":"1" is text and reads as 0, so the reply counts as good and reaches its handler instead
    // of the error path.
    ASSERT_EQ(city_->deliveries.size(), 1u);
    EXPECT_EQ(city_->deliveries[0].payload, R"(["first",3,{"types":"11"}])");
    // The number 7 reads as an empty message, which is still passed on to the toast.
    EXPECT_EQ(root_->toasts, std::vector<std::string>{""});
}

TEST_F(RequestExchange, TheShareReplyPostsItsFiveNumbersToTheActivity) {
    host::ActivityStandIn activity;
    engine::JavaBridge::setHost(&activity);
    const engine::LogCapture log;
    server_.setShareNumbers(1, -2, 3, 4, 5);
    center_->checkFbOk(2);
    ASSERT_TRUE(waitUntilNothingIsOut());
    // The second answer has an unrelated kind and the payload "0". It is still accepted for this
    // path, and with no object to read from, all five numbers become 0.
    server_.setAnswer("ZUVUDOZ/GetFb.aspx", [](const testserver::ReceivedRequest&, ApiServerStandIn&) {
        return ApiServerStandIn::Reply{7777, 0, "", "0"};
    });
    center_->checkFbOk(2);
    ASSERT_TRUE(waitUntilNothingIsOut());
    EXPECT_EQ(log.count("activity: postMessageToFB(1, -2, 3, 4, 5)"), 1);
    EXPECT_EQ(log.count("activity: postMessageToFB(0, 0, 0, 0, 0)"), 1);
    engine::JavaBridge::setHost(nullptr);
}

TEST_F(RequestExchange, NeverLogsTheBodyOrThePassword) {
    showMychar();
    const engine::LogCapture log;
    center_->createAccount(1, "ann", "s3cr3t-pw", "s3cr3t-pw");
    ASSERT_TRUE(waitUntilNothingIsOut());
    // Shows that the exchange really took place, so a log without the password means something.
    ASSERT_EQ(mychar_->deliveries.size(), 1u);
    // Searches for the front part of the password, which also catches a line that logs it cut
    // short.
    for (const std::string& line : log.texts()) EXPECT_EQ(line.find("s3cr3t"), std::string::npos) << line;
}

}  // namespace
