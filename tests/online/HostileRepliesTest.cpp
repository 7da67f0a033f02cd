// Replies of a hostile server over loopback: none may crash the game, hold more than the
// body cap, or leave the screen that asked without its controls.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/PlayerClass.h"
#include "engine/HttpClient.h"
#include "online/OnlineTestRoot.h"
#include "online/RequestCenter.h"
#include "online/ServerAddress.h"
#include "standin/LoopbackHttpServer.h"

namespace {

using onlinetest::RecordingMychar;
using onlinetest::TestRoot;
using testsupport::LoopbackHttpServer;

// The brackets are balanced, nested(3) being [[[]]], so only the depth can be a reason to refuse
// such a reply.
std::string nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

class HostileReplies : public onlinetest::OnlineTest {
protected:
    void SetUp() override {
        OnlineTest::SetUp();
        root_ = std::make_unique<TestRoot>();
        center_ = std::make_unique<game::RequestCenter>(*root_, player_);
        center_->setTimeouts(2, 10);
        mychar_ = engine::createAutoreleased<RecordingMychar>();
        // Registers the recorder as character select, the screen whose unlock and deliveries the
        // cases look at.
        root_->show(TestRoot::kMychar, mychar_.get());
        ASSERT_TRUE(server_.start());
        ASSERT_TRUE(game::ServerAddress::set(server_.url("/")));
    }
    void TearDown() override {
        // The center was built on the root and the player, so it has to go before the root does.
        center_.reset();
        server_.stop();
        OnlineTest::TearDown();
        root_.reset();
    }

    /// Character select asks for the date window (it waits for reply 110) and gets `body`.
    void askForTheDateAndGet(const std::string& body) {
        // Every body is sent with status 200, so the transport sees a success and only the content
        // can be at fault.
        server_.setHandler([body](const LoopbackHttpServer::Request&) { return LoopbackHttpServer::Reply{200, body}; });
        center_->checkDate(0);
        ASSERT_TRUE(tickUntil([&] { return center_->getOutstandingCount() == 0; }, std::chrono::seconds(15)));
        // The condition is never true, so this ticks for the full 50 ms on purpose: a second
        // delivery or unlock would arrive here and break the checks for exactly one.
        tickUntil([] { return false; }, std::chrono::milliseconds(50));
    }

    std::unique_ptr<TestRoot> root_;
    game::PlayerClass player_;
    std::unique_ptr<game::RequestCenter> center_;
    engine::RefPtr<RecordingMychar> mychar_;
    LoopbackHttpServer server_;
};

TEST_F(HostileReplies, NoReplyCrashesHoldsMoreThanTheCapOrLeavesTheScreenLocked) {
    // Pastes the type in as raw text, so a case can also put a quoted string or a fraction where a
    // whole number belongs.
    const auto ofType = [](const std::string& t) { return R"({"t":)" + t + R"(,"e":0,"ct":{"a":[{"isck":0}]}})"; };
    struct Case {
        std::string what;
        std::string body;
        bool answers;  ///< the awaited reply: its handler gives the controls back
    };
    // The two nested cases lie on either side of the depth limit: the two enclosing objects plus
    // 62 brackets make 64 levels and pass, while 100 brackets make 102 and are refused.
    const std::vector<Case> cases = {
        {"two million brackets", std::string(2'000'000, '['), false},
        {"a reply nested past the limit", R"({"t":110,"e":0,"ct":{"a":)" + nested(100) + "}}", false},
        {"a body past the cap", std::string(engine::HttpClient::kMaxBodyBytes + 1, ' '), false},
        {"no t", R"({"e":0,"ct":{"a":[{}]}})", false},
        {"t as a string", ofType("\"110\""), false},
        {"t as a fraction", ofType("110.0"), false},
        {"type 2", ofType("2"), false},
        {"type 10", ofType("10"), false},
        {"type 50", ofType("50"), false},
        {"type 120", ofType("120"), false},
        {"type 300", ofType("300"), false},
        {"type 7777", ofType("7777"), false},
        {"the awaited reply, nested as deep as allowed", R"({"t":110,"e":0,"ct":{"a":)" + nested(62) + "}}", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Root and recorder serve all cases, so what the previous one left has to be cleared
        // before counting.
        root_->unlocks.clear();
        mychar_->deliveries.clear();
        askForTheDateAndGet(c.body);
        if (c.answers) {
            ASSERT_EQ(mychar_->deliveries.size(), 1u);
            EXPECT_EQ(mychar_->deliveries[0].handler, "checkDate");
            // The recorder only notes the delivery, and the root must not unlock by itself when
            // the awaited handler was reached.
            EXPECT_TRUE(root_->unlocks.empty());
        } else {
            // Character select hears that the date request went unanswered, and only that.
            ASSERT_EQ(mychar_->deliveries.size(), 1u);
            EXPECT_EQ(mychar_->deliveries[0].handler, "checkDateFailed");
            EXPECT_EQ(root_->unlocks, std::vector<int>{TestRoot::kMychar}) << "the controls come back exactly once";
        }
    }
}

}  // namespace
