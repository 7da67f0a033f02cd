/*
 * Checks which server addresses are taken, how they are normalised and how request URLs are built
 * from them. The address is process-wide, so it is reset after each test.
 */
#include "online/ServerAddress.h"

#include <gtest/gtest.h>

namespace {

using game::ServerAddress;

class ServerAddressTest : public ::testing::Test {
protected:
    void TearDown() override { ServerAddress::reset(); }
};

TEST_F(ServerAddressTest, TakesHttpAndHttpsAddressesEndingInASlash) {
    struct Case {
        const char* given;
        const char* base;
    };
    // A missing final slash is added and an existing one is not doubled. The empty address is
    // valid and means no server.
    const Case cases[] = {
        {"http://127.0.0.1:8080", "http://127.0.0.1:8080/"},
        {"https://api.example.org/game/", "https://api.example.org/game/"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given);
        EXPECT_TRUE(ServerAddress::set(c.given));
        EXPECT_EQ(ServerAddress::get(), c.base);
    }
    ASSERT_TRUE(ServerAddress::set("https://h"));
    EXPECT_EQ(ServerAddress::urlFor("ZUVUDOZ/GetData.aspx"), "https://h/ZUVUDOZ/GetData.aspx");
    ASSERT_TRUE(ServerAddress::set(""));
    // Without a server there is no URL at all, rather than a bare path.
    EXPECT_EQ(ServerAddress::urlFor("ZUVUDOZ/GetData.aspx"), "");
}

TEST_F(ServerAddressTest, RefusesOtherAddressesAndKeepsTheOldOne) {
    ASSERT_TRUE(ServerAddress::set("http://kept/"));
    for (const char* bad : {"ftp://x/", "127.0.0.1:80", "http://", "https:///path", "file:///etc/passwd"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(ServerAddress::set(bad));
        EXPECT_EQ(ServerAddress::get(), "http://kept/");
    }
}

}  // namespace
