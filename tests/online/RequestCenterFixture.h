/*
 * Wires a request center to a test root and a local server, so that derived tests exchange real
 * requests without an outside host. SetUp publishes the server's address through ServerAddress,
 * which the center's requests depend on.
 */
#pragma once

#include <memory>

#include "core/PlayerClass.h"
#include "online/OnlineTestRoot.h"
#include "online/RequestCenter.h"
#include "online/ServerAddress.h"
#include "standin/ApiServerStandIn.h"

namespace onlinetest {

/// A request center on a test root, talking to the stand-in of the API server.
class RequestCenterFixture : public OnlineTest {
protected:
    void SetUp() override {
        OnlineTest::SetUp();
        root_ = std::make_unique<TestRoot>();
        center_ = std::make_unique<game::RequestCenter>(*root_, player_);
        ASSERT_TRUE(server_.start());
        ASSERT_TRUE(game::ServerAddress::set(server_.baseUrl()));
    }
    void TearDown() override {
        // The center was built from root_ and player_, so it goes before the server stops and
        // before the root is destroyed.
        center_.reset();
        server_.stop();
        OnlineTest::TearDown();
        root_.reset();
    }

    std::unique_ptr<TestRoot> root_;
    game::PlayerClass player_;
    testserver::ApiServerStandIn server_;
    std::unique_ptr<game::RequestCenter> center_;
};

}  // namespace onlinetest
