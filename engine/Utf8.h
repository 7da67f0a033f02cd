#pragma once

#include <string>
#include <string_view>

namespace engine {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

/// Code points of UTF-8 text. Each malformed sequence (stray continuation byte, truncated,
/// overlong, surrogate or beyond U+10FFFF) becomes one U+FFFD, and decoding goes on.
std::u32string decodeUtf8(std::string_view text);
/// UTF-8 of code points; invalid ones are written as U+FFFD.
std::string encodeUtf8(std::u32string_view codePoints);

}  // namespace engine
