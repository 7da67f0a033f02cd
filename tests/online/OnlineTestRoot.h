#pragma once

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/Director.h"
#include "engine/HttpClient.h"
#include "engine/Layer.h"
#include "engine/RefPtr.h"
#include "engine/Scene.h"
#include "online/CityReplyReceiver.h"
#include "online/MycharReplyReceiver.h"
#include "online/ReceiveObject.h"
#include "online/RequestRoot.h"
#include "online/ServerAddress.h"
#include "support/EngineTest.h"

namespace onlinetest {

/// One handler call as a screen saw it; the payload copied as JSON text, since the reply
/// is gone once the handler returns.
struct Delivery {
    std::string handler;
    int t = 0;
    std::string payload;
    std::thread::id thread;
    int sentPage = -1;  ///< the "page" the answered request sent; -1 without one
};

inline std::string jsonText(const rapidjson::Value& value) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    value.Accept(writer);
    return buffer.GetString();
}

inline Delivery deliveryOf(const char* handler, const game::ReceiveObject& reply) {
    return {handler, reply.getT(), jsonText(reply.getPayload()), std::this_thread::get_id(), reply.sentInt("page", -1)};
}

/// The city as far as the request layer sees it: records each handler call.
class RecordingCity : public engine::Layer, public game::CityReplyReceiver {
public:
    std::vector<Delivery> deliveries;

    void saveAccount(const game::ReceiveObject& r) override { deliveries.push_back(deliveryOf("saveAccount", r)); }
    void checkGift(const game::ReceiveObject& r) override { deliveries.push_back(deliveryOf("checkGift", r)); }
    void getRankByType(const game::ReceiveObject& r) override { deliveries.push_back(deliveryOf("getRankByType", r)); }
    void getRankEvent(const game::ReceiveObject& r) override { deliveries.push_back(deliveryOf("getRankEvent", r)); }
    void getRankEventReward(const game::ReceiveObject& r) override {
        deliveries.push_back(deliveryOf("getRankEventReward", r));
    }
    void getSummon(const game::ReceiveObject& r) override { deliveries.push_back(deliveryOf("getSummon", r)); }
    void checkTimeServer(const game::ReceiveObject& r) override {
        deliveries.push_back(deliveryOf("checkTimeServer", r));
    }
    void updateGifttime(const game::ReceiveObject& r) override { deliveries.push_back(deliveryOf("updateGifttime", r)); }
    void smofreeck(const game::ReceiveObject& r) override { deliveries.push_back(deliveryOf("smofreeck", r)); }
    void smocc(const game::ReceiveObject& r) override { deliveries.push_back(deliveryOf("smocc", r)); }
};

/// Character select as far as the request layer sees it: records each handler call.
class RecordingMychar : public engine::Layer, public game::MycharReplyReceiver {
public:
    std::vector<Delivery> deliveries;
    std::vector<std::string> users;  ///< "user" of each reply 100

    void saveAccount(const game::ReceiveObject& r) override { deliveries.push_back(deliveryOf("saveAccount", r)); }
    void getAccount(const game::ReceiveObject& r) override { deliveries.push_back(deliveryOf("getAccount", r)); }
    void createAccount(const game::ReceiveObject& r) override {
        deliveries.push_back(deliveryOf("createAccount", r));
        users.push_back(r.firstString("user"));
    }
    void checkDate(const game::ReceiveObject& r) override { deliveries.push_back(deliveryOf("checkDate", r)); }
    void checkDateFailed() override { deliveries.push_back(Delivery{"checkDateFailed", 0, "", std::this_thread::get_id()}); }
    void delAccount(const game::ReceiveObject& r) override { deliveries.push_back(deliveryOf("delAccount", r)); }
    void updateViewOpenAccount(int kind, const game::ReceiveObject& r) override {
        deliveries.push_back(deliveryOf(kind == 1 ? "updateViewOpenAccount(1)" : "updateViewOpenAccount(?)", r));
    }
};

/// The root's side of the request layer: a root layer in a running scene that shows one
/// screen at a time, and records toasts, unlocks and server commands.
class TestRoot : public game::RequestRoot {
public:
    static constexpr int kTitleMenu = 1;
    static constexpr int kCity = 2;
    static constexpr int kMychar = 10;

    TestRoot() {
        engine::Scene* scene = engine::Scene::create();
        root_ = engine::Layer::create();
        scene->addChild(root_.get(), 0, 0);
        engine::Director::getInstance()->runWithScene(scene);
    }

    /// Shows `screen` (or no screen) as model `model`.
    void show(int model, engine::Node* screen) {
        if (shown_) root_->removeChild(shown_.get());
        shown_ = screen;
        model_ = model;
        if (screen) root_->addChild(screen, 0, model);
    }

    int getShownModel() const override { return model_; }
    engine::Node* getShownScreen() const override { return shown_.get(); }
    void enableShownScreen() override { unlocks.push_back(model_); }
    void showToast(const std::string& text) override { toasts.push_back(text); }
    std::string getRequestText(int id) override { return "text " + std::to_string(id); }
    engine::Node* getSpinnerParent() override { return root_.get(); }
    void checkDataOnlineReceive(const game::ReceiveObject& reply) override {
        serverCommands.push_back(deliveryOf("checkDataOnlineReceive", reply));
    }

    engine::Node& root() { return *root_; }

    std::vector<std::string> toasts;
    std::vector<int> unlocks;  ///< the model shown at each unlock
    std::vector<Delivery> serverCommands;

private:
    engine::RefPtr<engine::Layer> root_;
    engine::RefPtr<engine::Node> shown_;
    int model_ = 0;
};

/// A fresh engine, HTTP client and server address for each test.
class OnlineTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::HttpClient::destroyInstance();
        game::ServerAddress::reset();
    }
    void TearDown() override {
        engine::HttpClient::destroyInstance();
        game::ServerAddress::reset();
        EngineTest::TearDown();
    }

    /// Ticks frames, with a little wall time between them, until `done` or `limit` passed.
    bool tickUntil(const std::function<bool()>& done,
                   std::chrono::milliseconds limit = std::chrono::milliseconds(5000)) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            director().tick(1.0f / 60.0f);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }
    /// Ticks for `duration` of wall time.
    void tickFor(std::chrono::milliseconds duration) {
        tickUntil([] { return false; }, duration);
    }
};

}  // namespace onlinetest
