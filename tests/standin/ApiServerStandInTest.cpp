// The stand-in of the API server is a fixture other tests trust: it must refuse what the
// real server refuses and keep accounts the way the account screens expect.
#include "standin/ApiServerStandIn.h"

#include <memory>

#include "core/PlayerClass.h"
#include "engine/HttpClient.h"
#include "online/RequestCenterFixture.h"
#include "online/RequestCenter.h"

namespace {

using onlinetest::RecordingMychar;
using onlinetest::TestRoot;
using testserver::ApiServerStandIn;

class ApiServerStandInTest : public onlinetest::RequestCenterFixture {
protected:
    void SetUp() override {
        RequestCenterFixture::SetUp();
        mychar_ = engine::createAutoreleased<RecordingMychar>();
        root_->show(TestRoot::kMychar, mychar_.get());
    }

    /// Posts `body` as it stands and returns the reply body.
    std::string postRaw(const std::string& path, const std::string& body) {
        // Goes round the request centre, which would build a well-formed body with a matching key.
        // The reply stays empty if none arrives before `tickUntil` gives up.
        std::string reply;
        bool done = false;
        engine::HttpRequest request;
        request.setUrl(server_.baseUrl() + path);
        request.setRequestData(body);
        request.setResponseCallback([&](engine::HttpClient*, engine::HttpResponse* response) {
            reply = response->getResponseData();
            done = true;
        });
        engine::HttpClient::getInstance()->send(std::move(request));
        EXPECT_TRUE(tickUntil([&] { return done; }));
        return reply;
    }
    // Called after each request so that replies arrive one at a time and the indexes into
    // `deliveries` follow the order of the calls. A failed assert here leaves only this helper,
    // not the test that called it.
    void waitForReplies() { ASSERT_TRUE(tickUntil([&] { return center_->getOutstandingCount() == 0; })); }

    engine::RefPtr<RecordingMychar> mychar_;
};

TEST_F(ApiServerStandInTest, RefusesMalformedRequestsAndWrongKeys) {
    const std::string key = "f7cade80b7cc92b991cf4d2806d6bd78";  // MD5 of "1210": accid 12, type 1, page 0
    const std::string leading = "vs=21&svid=0&ga=0&imei=&lang=1&iosi=0";
    struct Case {
        std::string body;
        int e;
    };
    // The second row asks for page 1 with the key for "1210" where "1211" is needed, so only the
    // key is wrong. The last three keep a matching key but break the form: `vs` missing, `vs` of
    // 20, and `key` ahead of `type` and `page`. Field order is thus part of what the server
    // checks.
    const Case cases[] = {
        {leading + "&accid=12&type=1&page=0&key=" + key, 0},
        {leading + "&accid=12&type=1&page=1&key=" + key, ApiServerStandIn::kErrorBadKey},
        {"svid=0&ga=0&imei=&lang=1&iosi=0&accid=12&type=1&page=0&key=" + key, ApiServerStandIn::kErrorRefused},
        {"vs=20&svid=0&ga=0&imei=&lang=1&iosi=0&accid=12&type=1&page=0&key=" + key, ApiServerStandIn::kErrorRefused},
        {leading + "&accid=12&key=" + key + "&type=1&page=0", ApiServerStandIn::kErrorRefused},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        const std::string reply = postRaw("ZUVUDOZ/GetRankByType.aspx", c.body);
        // The comma after the number closes it, so an expected code can't match the start of a
        // longer one.
        EXPECT_NE(reply.find("\"t\":40,\"e\":" + std::to_string(c.e) + ","), std::string::npos) << reply;
    }
}

TEST_F(ApiServerStandInTest, KeepsAnAccountAndItsUploadForTheNextLogin) {
    // A first argument of 1 makes the account, with the password given twice; 0 logs in to an
    // existing one.
    center_->createAccount(1, "ann", "pw", "pw");
    waitForReplies();
    ASSERT_EQ(mychar_->deliveries.size(), 1u);
    EXPECT_EQ(mychar_->deliveries[0].payload,
              R"([{"types":0,"svid":1,"accid":1001,"user":"ann","pass":"pw"}])");

    std::vector<std::string> files(12);
    // The value holds +, / and =, characters that form encoding treats specially, where an
    // unescaped + would turn into a space. It has to come back unchanged both at login and from
    // the download.
    files[0] = "QUJD+/==";
    center_->saveDataOnline(0, "ann", "pw", 1001, "Lan", 3, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                            0, 0, files);
    waitForReplies();
    center_->createAccount(0, "ann", "pw", "");
    waitForReplies();
    center_->getDataOnline("ann", "pw", 0, 0);
    waitForReplies();
    ASSERT_EQ(mychar_->deliveries.size(), 4u);
    EXPECT_EQ(mychar_->deliveries[1].handler, "saveAccount");
    EXPECT_EQ(mychar_->deliveries[2].handler, "createAccount");
    // `types` was 0 for the new account and is 1 now that an upload exists, and the login reply
    // already carries the data.
    EXPECT_NE(mychar_->deliveries[2].payload.find(R"("types":1)"), std::string::npos);
    EXPECT_NE(mychar_->deliveries[2].payload.find(R"("data":"QUJD+/==")"), std::string::npos);
    EXPECT_EQ(mychar_->deliveries[3].handler, "getAccount");
    EXPECT_NE(mychar_->deliveries[3].payload.find(R"("data":"QUJD+/==")"), std::string::npos);
    EXPECT_EQ(server_.findAccount("ann")->upload.at("name1"), "Lan");
}

TEST_F(ApiServerStandInTest, KeepsPasswordsOnlyAsSaltedHashesAndEchoesTheOneReceived) {
    center_->createAccount(1, "ann", "secret1", "secret1");
    waitForReplies();
    // Added directly on the server, without a request, so bob's account causes no delivery. That
    // is why only two are counted below: ann's creation and bob's login.
    server_.addAccount("bob", "secret1");
    const auto ann = server_.findAccount("ann");
    const auto bob = server_.findAccount("bob");
    ASSERT_TRUE(ann && bob);
    EXPECT_TRUE(ann->passwordMatches("secret1"));
    // Near misses: nothing at all, one character short, one too many, and a different case of the
    // first letter.
    for (const char* wrong : {"", "secret", "secret11", "Secret1"}) EXPECT_FALSE(ann->passwordMatches(wrong)) << wrong;
    EXPECT_EQ(ann->passwordHash.find("secret1"), std::string::npos);
    EXPECT_NE(ann->salt, bob->salt);
    EXPECT_NE(ann->passwordHash, bob->passwordHash) << "the same password gets another hash under another salt";

    center_->createAccount(0, "bob", "secret1", "");
    waitForReplies();
    ASSERT_EQ(mychar_->deliveries.size(), 2u);
    // The account keeps only a hash, so the password in the reply can only be the one this request
    // sent.
    EXPECT_NE(mychar_->deliveries[1].payload.find(R"("pass":"secret1")"), std::string::npos);
}

TEST_F(ApiServerStandInTest, AnAccountInUseElsewhereIsOfferedForHandOver) {
    const int accid = server_.addAccount("ann", "pw");
    server_.setInUseElsewhere("ann", true);
    center_->createAccount(0, "ann", "pw", "");
    waitForReplies();
    // Opening the account here takes it over: the login before it answered `types` 1, this answers
    // 0, and the in-use mark is gone afterwards.
    center_->openAccount(accid, "ann", "pw");
    waitForReplies();
    ASSERT_EQ(mychar_->deliveries.size(), 2u);
    EXPECT_EQ(mychar_->deliveries[0].handler, "updateViewOpenAccount(1)");
    EXPECT_NE(mychar_->deliveries[0].payload.find(R"("types":1)"), std::string::npos);
    EXPECT_NE(mychar_->deliveries[1].payload.find(R"("types":0)"), std::string::npos);
    EXPECT_FALSE(server_.findAccount("ann")->inUseElsewhere);
}

TEST_F(ApiServerStandInTest, RefusesWrongPasswordsDuplicateUsersAndDeletesAccounts) {
    server_.addAccount("ann", "pw");
    center_->createAccount(0, "ann", "wrong", "");
    waitForReplies();
    center_->createAccount(1, "ann", "pw", "pw");
    waitForReplies();
    center_->createAccount(1, "bob", "pw", "other");
    waitForReplies();
    // None of the three refusals reaches the screen. Each becomes a toast instead, in the order
    // sent: wrong password, a name already taken, and two passwords that differ.
    EXPECT_TRUE(mychar_->deliveries.empty());
    EXPECT_EQ(root_->toasts,
              (std::vector<std::string>{"wrong user or password", "user exists", "passwords differ"}));

    center_->deleteAccount("ann", "pw");
    waitForReplies();
    // The count is 1 because the refusals before it delivered nothing.
    ASSERT_EQ(mychar_->deliveries.size(), 1u);
    EXPECT_EQ(mychar_->deliveries[0].handler, "delAccount");
    EXPECT_FALSE(server_.findAccount("ann").has_value());
}

}  // namespace
