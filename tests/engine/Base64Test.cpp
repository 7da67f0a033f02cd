#include "engine/Base64.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct KnownCase {
    std::string bytes;
    const char* text;
};

// RFC 4648 vectors (empty, 1, 2 and 3 bytes and beyond) plus bytes outside ASCII.
const KnownCase kKnown[] = {
    {"", ""},
    {"f", "Zg=="},
    {"fo", "Zm8="},
    {"foo", "Zm9v"},
    {"foob", "Zm9vYg=="},
    {"fooba", "Zm9vYmE="},
    {"foobar", "Zm9vYmFy"},
    {std::string("\0", 1), "AA=="},
    {std::string("\0\0", 2), "AAA="},
    {std::string("\0\0\0", 3), "AAAA"},
    {"\xff\xfe\xfd", "//79"},
    {"\xfb\xff\xbf", "+/+/"},
};

TEST(Base64, KnownBytesEncodeToTheirStandardText) {
    for (const auto& c : kKnown) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(engine::base64Encode(c.bytes), c.text);
        const auto decoded = engine::base64Decode(c.text);
        ASSERT_TRUE(decoded.has_value());
        EXPECT_EQ(*decoded, c.bytes);
    }
}

TEST(Base64, EveryLengthOfBinaryDataRoundTripsOnOneLine) {
    std::string bytes;
    for (int length = 0; length <= 300; ++length) {
        SCOPED_TRACE(length);
        const std::string text = engine::base64Encode(bytes);
        EXPECT_EQ(text.size(), (bytes.size() + 2) / 3 * 4);
        EXPECT_EQ(text.find('\n'), std::string::npos);
        EXPECT_EQ(engine::base64Decode(text), bytes);
        bytes += static_cast<char>(length * 37 + 11);
    }
}

TEST(Base64, DecodingRefusesAnythingButOneCanonicalText) {
    const std::string kRefused[] = {
        "Z", "Zg", "Zg=", "Zm9vY",          // length not a multiple of four
        "Zg===", "Zm9v====", "====", "A===",  // too much padding
        "Zg==Zg==", "Z=g=", "=Zg=", "Zm=v",  // padding before the end
        "QR==", "Zm9=",                      // padding bits not zero
        "Zm9v\n", "Zm9v\r\nYg==", "Zm 9v", " Zm9v",  // no line breaks or spaces
        "Zm-v", "Zm_v", "Zm9v.", "Z\xc3\xa9v",      // characters outside the alphabet
        std::string("Zm\0v", 4),
    };
    for (const auto& text : kRefused) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(engine::base64Decode(text).has_value());
    }
}

}  // namespace
