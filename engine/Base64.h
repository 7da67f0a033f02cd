#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Standard alphabet, '=' padding, one line with no breaks.
std::string base64Encode(std::string_view bytes);
/// Strict: the length must be a multiple of 4, only alphabet characters, '=' only as the
/// last one or two characters, and padding bits zero. Anything else gives nullopt.
std::optional<std::string> base64Decode(std::string_view text);

// --- into buffers the caller sizes (large files: no growing string, no copy)

constexpr std::size_t base64EncodedSize(std::size_t bytes) { return (bytes + 2) / 3 * 4; }
/// Writes base64EncodedSize(bytes.size()) characters to `out`.
void base64EncodeInto(std::string_view bytes, char* out);
/// The bytes `text` decodes to, or nullopt when its length alone rules it out.
std::optional<std::size_t> base64DecodedSize(std::string_view text);
/// Writes base64DecodedSize(text) bytes to `out`; false, with `out` partly written, for
/// every text base64Decode refuses.
bool base64DecodeInto(std::string_view text, char* out);

}  // namespace engine
