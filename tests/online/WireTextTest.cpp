/*
 * Checks the two text forms sent out: percent encoding and signed decimal numbers.
 */
#include "online/WireText.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

TEST(WireText, PercentEncodesEveryByteButLettersDigitsAndFourMarks) {
    struct Case {
        // A std::string because one case holds a zero byte: "a\0b" with length 3 must give a%00b
        // and not end at the a.
        std::string text;
        const char* wire;
    };
    const Case cases[] = {
        {"AZaz09-._~", "AZaz09-._~"},
        {"ab+/=", "ab%2B%2F%3D"},
        {"a b", "a%20b"},
        {"x&y=z", "x%26y%3Dz"},
        {"%", "%25"},
        {"\n", "%0A"},
        {"\xC3", "%C3"},
        {std::string("a\0b", 3), "a%00b"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wire);
        EXPECT_EQ(game::urlEncode(c.text), c.wire);
    }
}

TEST(WireText, NumbersGoOutAsSignedDecimal) {
    struct Case {
        std::int32_t value;
        const char* text;
    };
    const Case cases[] = {{-5, "-5"}, {0, "0"}, {12345, "12345"}, {INT_MIN, "-2147483648"}, {INT_MAX, "2147483647"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(game::to_string2(c.value), c.text);
    }
    // 4294967295 has all 32 bits set, which read as a signed number is -1.
    EXPECT_EQ(game::to_string2(static_cast<std::int32_t>(4294967295u)), "-1");
}

}  // namespace
