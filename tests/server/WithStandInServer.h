#pragma once

#include <gtest/gtest.h>

#include "engine/HttpClient.h"
#include "online/ServerAddress.h"
#include "standin/ApiServerStandIn.h"

namespace testserver {

/// A fixture whose game talks to the stand-in of the API server on loopback, with a
/// fresh HTTP client each test.
template <typename Base>
class WithStandInServer : public Base {
protected:
    void SetUp() override {
        engine::HttpClient::destroyInstance();
        game::ServerAddress::reset();
        Base::SetUp();
        ASSERT_TRUE(server_.start());
        ASSERT_TRUE(game::ServerAddress::set(server_.baseUrl()));
    }
    void TearDown() override {
        engine::HttpClient::destroyInstance();
        server_.stop();
        game::ServerAddress::reset();
        Base::TearDown();
    }

    ApiServerStandIn server_;
};

}  // namespace testserver
