#include "engine/Base64.h"

#include <array>
#include <cstdint>

namespace engine {
namespace {

constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::int8_t kInvalid = -1;

constexpr std::array<std::int8_t, 256> makeDecodeTable() {
    std::array<std::int8_t, 256> table{};
    for (auto& entry : table) entry = kInvalid;
    for (std::size_t i = 0; i < kAlphabet.size(); ++i)
        table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::int8_t>(i);
    return table;
}
constexpr auto kDecode = makeDecodeTable();

}  // namespace

std::string base64Encode(std::string_view bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        const std::uint32_t block = static_cast<unsigned char>(bytes[i]) << 16 |
                                    static_cast<unsigned char>(bytes[i + 1]) << 8 |
                                    static_cast<unsigned char>(bytes[i + 2]);
        out += kAlphabet[block >> 18 & 63];
        out += kAlphabet[block >> 12 & 63];
        out += kAlphabet[block >> 6 & 63];
        out += kAlphabet[block & 63];
    }
    const std::size_t rest = bytes.size() - i;
    if (rest == 0) return out;
    std::uint32_t block = static_cast<unsigned char>(bytes[i]) << 16;
    if (rest == 2) block |= static_cast<unsigned char>(bytes[i + 1]) << 8;
    out += kAlphabet[block >> 18 & 63];
    out += kAlphabet[block >> 12 & 63];
    out += rest == 2 ? kAlphabet[block >> 6 & 63] : '=';
    out += '=';
    return out;
}

std::optional<std::string> base64Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::size_t padding = 0;
    if (!text.empty() && text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;

    std::string out;
    out.reserve(text.size() / 4 * 3);
    const std::size_t dataChars = text.size() - padding;
    std::uint32_t block = 0;
    for (std::size_t i = 0; i < dataChars; ++i) {
        const std::int8_t value = kDecode[static_cast<unsigned char>(text[i])];
        if (value == kInvalid) return std::nullopt;  // also any '=' before the padding
        block = block << 6 | static_cast<std::uint32_t>(value);
        if (i % 4 == 3) {
            out += static_cast<char>(block >> 16 & 0xFF);
            out += static_cast<char>(block >> 8 & 0xFF);
            out += static_cast<char>(block & 0xFF);
            block = 0;
        }
    }
    // The bits a padded group does not use must be zero, so every text has one spelling.
    if (padding == 2) {
        if ((block & 0x0F) != 0) return std::nullopt;
        out += static_cast<char>(block >> 4 & 0xFF);
    } else if (padding == 1) {
        if ((block & 0x03) != 0) return std::nullopt;
        out += static_cast<char>(block >> 10 & 0xFF);
        out += static_cast<char>(block >> 2 & 0xFF);
    }
    return out;
}

}  // namespace engine
