// The request layer as the real root and title menu use it.
#include <chrono>
#include <filesystem>
#include <thread>

#include "app/RootFixture.h"
#include "core/CharObject.h"
#include "engine/HttpClient.h"
#include "engine/JavaBridge.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "host/ActivityStandIn.h"
#include "online/ServerAddress.h"
#include "online/WaitSpinner.h"
#include "screens/start/menu.h"
#include "standin/ApiServerStandIn.h"

namespace {

using testserver::ApiServerStandIn;
using namespace std::chrono_literals;

// Runs requests through the real game root and title menu. The HTTP client and the server address
// are shared by the whole process, so both are put back before and after each test.
class RootRequests : public roottest::RootFixture {
protected:
    void SetUp() override {
        RootFixture::SetUp();
        engine::HttpClient::destroyInstance();
        game::ServerAddress::reset();
    }
    void TearDown() override {
        // The client goes first, while the server is still running, so that its transfers end
        // before the other side disappears.
        engine::HttpClient::destroyInstance();
        game::ServerAddress::reset();
        server_.stop();
        engine::JavaBridge::setHost(nullptr);
        RootFixture::TearDown();
    }

    // Null when the child with tag 1 is missing or is another screen. menuButtonsEnabled
    // dereferences the result, so it needs the title menu to be shown.
    game::menu* titleMenu() const { return dynamic_cast<game::menu*>(root()->getChildByTag(1)); }
    bool menuButtonsEnabled() const {
        auto* buttons = dynamic_cast<engine::Menu*>(titleMenu()->getChildByTag(game::menu::kButtonsTag));
        return buttons && buttons->isEnabled();
    }
    std::string toastText() const {
        engine::Node* toast = root()->getChildByTag(game::GameControl::kToastTag);
        // The toast node and the label inside it carry the same tag, hence the second lookup with
        // kToastTag.
        auto* label = toast ? dynamic_cast<engine::Label*>(toast->getChildByTag(game::GameControl::kToastTag)) : nullptr;
        return label ? label->getString() : "<no toast>";
    }
    bool tickUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + 5s;
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            runFrames(1);
            std::this_thread::sleep_for(2ms);
        }
        // Asks once more after the deadline, so a condition met by the last frame still counts as
        // success.
        return done();
    }
    void useStandIn() {
        ASSERT_TRUE(server_.start());
        ASSERT_TRUE(game::ServerAddress::set(server_.baseUrl()));
    }

    ApiServerStandIn server_;
};

TEST_F(RootRequests, OfflineTheSpinnerTurnsForOneFrameThenText301GivesTheScreenBack) {
    game::GameControl* gameRoot = startAndLoad({1024, 768});
    ASSERT_NE(titleMenu(), nullptr);
    // The empty address makes the request fail on the next frame without a connection, so one
    // frame is enough below.
    ASSERT_TRUE(game::ServerAddress::set(""));
    // Locked by hand, so that enabled buttons at the end can be credited to the failed request.
    titleMenu()->setEnablePopup(false);
    gameRoot->checkFbOk(2);

    auto* spinner = dynamic_cast<engine::Sprite*>(gameRoot->getChildByTag(game::WaitSpinner::kTag));
    ASSERT_NE(spinner, nullptr);
    EXPECT_EQ(spinner->getFrameName(), "mvloading.png");
    EXPECT_EQ(spinner->getLocalZOrder(), game::WaitSpinner::kZOrder);
    // The centre of the 1024 x 768 screen: 1024 / 2 = 512 and 768 / 2 = 384.
    EXPECT_EQ(spinner->getPosition(), engine::Vec2(512, 384));
    EXPECT_FLOAT_EQ(spinner->getScaleY(), 0.8f);  // the popup scale of 1024 x 768
    runFrames(1);
    EXPECT_EQ(gameRoot->getChildByTag(game::WaitSpinner::kTag), nullptr) << "the failure came on the first frame";
    EXPECT_EQ(toastText(), gameRoot->getText(301));
    EXPECT_TRUE(menuButtonsEnabled());
}

TEST_F(RootRequests, TheFanPageAnswerFromTheServerReachesTheActivity) {
    host::ActivityStandIn activity;
    engine::JavaBridge::setHost(&activity);
    useStandIn();
    server_.setShareNumbers(3, 1, 4, 1, 5);
    startAndLoad();
    const engine::LogCapture log;
    titleMenu()->buttonDelegate(game::menu::kFanPageDialog, 1, 0, 0);  // the player says yes
    EXPECT_TRUE(tickUntil([&] { return log.contains("activity: postMessageToFB(3, 1, 4, 1, 5)"); }));
    // Exactly one request also means that starting and loading the game sent none.
    ASSERT_EQ(server_.requestCount(), 1u);
    EXPECT_EQ(server_.requests()[0].path, "ZUVUDOZ/GetFb.aspx");
    EXPECT_EQ(root()->getChildByTag(game::WaitSpinner::kTag), nullptr);
}

TEST_F(RootRequests, TheServerCommandSetsTheSaveVersionAndSavesOnTheTitleMenu) {
    useStandIn();
    server_.setAnswer("ZUVUDOZ/GetFb.aspx", [](const testserver::ReceivedRequest&, ApiServerStandIn&) {
        // The command travels as the answer to the fan page request, since kind 50 is accepted
        // whatever was asked.
        return ApiServerStandIn::Reply{50, 0, "", R"([{"isck":999,"ver":7}])"};
    });
    game::GameControl* gameRoot = startAndLoad();
    ASSERT_NE(player().character, nullptr);
    const std::string characterFile = writable("\\dbb_lbbf553259data.xml");
    // Removed after loading, so that finding the file again proves a new save.
    std::filesystem::remove(characterFile);
    gameRoot->checkFbOk(2);
    ASSERT_TRUE(tickUntil([&] { return player().character->ver.get() == 7; }));
    // Checked without further frames: the save has to be written by the end of the frame that sets
    // the version.
    EXPECT_TRUE(std::filesystem::exists(characterFile));
}

}  // namespace
