/*
 * Runs tables of UTF-8 bytes and code points through the decoder and encoder. Valid text must
 * convert both ways, while malformed input gives replacement characters and the rest is still
 * converted.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Utf8.h"

namespace {

using engine::decodeUtf8;
using engine::encodeUtf8;
using engine::kReplacementCharacter;

TEST(Utf8, DecodesEachSequenceLengthToOneCodePoint) {
    const struct {
        const char* text;
        std::u32string codePoints;
    } cases[] = {
        {"", U""},
        {"Ab", U"Ab"},
        {"\xC4\x90", U"\u0110"},              // Đ
        {"\xE1\xBA\xBF\xE1\xBB\xAF", U"\u1EBF\u1EEF"},  // ế ữ
        {"\xF0\x9F\x98\x80", U"\U0001F600"},
        {"Vi\xE1\xBB\x87t", U"Vi\u1EC7t"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(decodeUtf8(c.text), c.codePoints);
        EXPECT_EQ(encodeUtf8(c.codePoints), c.text);
    }
}

TEST(Utf8, MalformedBytesBecomeReplacementsAndDecodingGoesOn) {
    constexpr char32_t R = kReplacementCharacter;
    // A faulty sequence gives one replacement, not one per byte: F4 90 80 80 becomes a single R.
    // Literals are split before a letter such as b, which the hex escape would otherwise swallow.
    const struct {
        const char* label;
        std::string text;
        std::u32string codePoints;
    } cases[] = {
        {"stray continuation", "a\x80" "b", {U'a', R, U'b'}},
        {"lead without continuation", "\xC4" "b", {R, U'b'}},
        {"cut off at the end", "a\xE1\xBA", {U'a', R}},
        {"overlong slash", "\xC0\xAF", {R}},
        {"surrogate", "\xED\xA0\x80", {R}},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", {R}},
        {"invalid lead", "\xFF" "a", {R, U'a'}},
        {"embedded NUL stays", std::string("a\0b", 3), {U'a', U'\0', U'b'}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(decodeUtf8(c.text), c.codePoints);
    }
}

TEST(Utf8, EncodingInvalidCodePointsWritesReplacements) {
    // 0xD800 is a surrogate and 0x110000 is one past the last code point; each becomes EF BF BD.
    EXPECT_EQ(encodeUtf8(std::u32string{0xD800, U'a', 0x110000}), "\xEF\xBF\xBD" "a" "\xEF\xBF\xBD");
}

}  // namespace
