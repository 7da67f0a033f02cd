#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Standard alphabet, '=' padding, one line with no breaks.
std::string base64Encode(std::string_view bytes);
/// Strict: the length must be a multiple of 4, only alphabet characters, '=' only as the
/// last one or two characters, and padding bits zero. Anything else gives nullopt.
std::optional<std::string> base64Decode(std::string_view text);

}  // namespace engine
