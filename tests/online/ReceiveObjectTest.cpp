/*
 * Pins down how a reply body becomes a ReceiveObject and what its getters return when members are
 * absent or mistyped. A body is either refused with a null pointer or gives an object whose
 * getters fall back to 0, an empty string or the payload "0". The readers with a first prefix look
 * into the first element of the array "a" inside "ct", which is also what getPayload returns as a
 * whole.
 */
#include "online/ReceiveObject.h"

#include <gtest/gtest.h>

#include "online/OnlineTestRoot.h"

namespace {

using game::ReceiveObject;

TEST(ReceiveObject, RefusesBodiesThatAreNoJsonObject) {
    // The explicit length 8 keeps the leading zero byte in the string; built from a plain char
    // pointer, it would collapse into the empty case above it.
    const std::string cases[] = {
        "",
        "<html>",
        "<html><body>error</body></html>",
        "<!DOCTYPE html><html></html>",
        "<html",  // too short for the page test, and no JSON either
        std::string("\0{\"t\":1}", 8),
        "{\"t\":1",
        "[1,2]",
        "42",
        "\"text\"",
        "null",
    };
    for (const std::string& body : cases) {
        SCOPED_TRACE(body);
        EXPECT_EQ(ReceiveObject::parse(body), nullptr);
    }
}

TEST(ReceiveObject, ReadsTypeErrorMessageAndPayloadWithDefaults) {
    struct Case {
        const char* body;
        int t;
        int e;
        const char* m;
        const char* payload;
    };
    // Numbers are not converted: "40" as text, 40.5 and 3000000000, which does not fit a 32-bit
    // int, all read as 0, while -1 is kept. The last literal is split before the c because a hex
    // escape would otherwise take that letter as another digit.
    const Case cases[] = {
        {R"({"t":40,"e":0,"m":"ok","ct":{"a":[{"x":1}]}})", 40, 0, "ok", R"([{"x":1}])"},
        {R"({"t":1,"e":3,"m":"Sai"})", 1, 3, "Sai", "0"},
        {R"({})", 0, 0, "", "0"},
        {R"({"t":"40","e":"1","m":7,"ct":[1]})", 0, 0, "", "0"},
        {R"({"t":40.5,"e":true,"m":null,"ct":{"b":1}})", 0, 0, "", "0"},
        {R"({"t":3000000000,"e":-1,"ct":{"a":5}})", 0, -1, "", "5"},
        {R"({"t":10,"ct":{"a":"text"}})", 10, 0, "", R"("text")"},
        {"{\"t\":2,\"m\":\"M\xE1\xBB\x99" "c\"}", 2, 0, "M\xE1\xBB\x99" "c", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        const auto reply = ReceiveObject::parse(c.body);
        ASSERT_NE(reply, nullptr);
        EXPECT_EQ(reply->getT(), c.t);
        EXPECT_EQ(reply->getE(), c.e);
        EXPECT_EQ(reply->getMessage(), c.m);
        EXPECT_EQ(onlinetest::jsonText(reply->getPayload()), c.payload);
    }
}

TEST(ReceiveObject, TheBodyEndsAtItsFirstZeroByte) {
    // The length 16 is 7 bytes of JSON, the zero byte and 8 bytes that would break the parse if
    // they were read.
    const auto reply = ReceiveObject::parse(std::string("{\"t\":2}\0{garbage", 16));
    ASSERT_NE(reply, nullptr);
    EXPECT_EQ(reply->getT(), 2);
}

TEST(ReceiveObject, FirstElementMembersReadAsDefaultsWhenAbsentOrMistyped) {
    struct Case {
        const char* body;
        int types;
        unsigned tc;
        const char* user;
    };
    // 4000000000 fits the unsigned reader, while -1 falls back to 0. With "first" at index 0, the
    // object behind it is not searched, so its 11 stays unseen.
    const Case cases[] = {
        {R"({"ct":{"a":[{"types":11,"tc":4000000000,"user":"ann"}]}})", 11, 4000000000u, "ann"},
        {R"({"ct":{"a":[{"types":"11","tc":-1,"user":5}]}})", 0, 0, ""},
        {R"({"ct":{"a":["first",{"types":11}]}})", 0, 0, ""},
        {R"({"ct":{"a":[]}})", 0, 0, ""},
        {R"({"ct":{"a":{"types":11}}})", 0, 0, ""},
        {R"({"t":1})", 0, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        const auto reply = ReceiveObject::parse(c.body);
        ASSERT_NE(reply, nullptr);
        EXPECT_EQ(reply->firstInt("types"), c.types);
        EXPECT_EQ(reply->firstUInt("tc"), c.tc);
        EXPECT_EQ(reply->firstString("user"), c.user);
        EXPECT_EQ(reply->firstInt("missing"), 0);
    }
}

}  // namespace
