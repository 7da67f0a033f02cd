#include "engine/Base64.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace engine {
namespace {

constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Decoding: one table per position of a group of four, each value already shifted into
// place, so a group is four look-ups and three ORs. A character outside the alphabet
// (padding included) sets a bit above the 24 data bits.
constexpr std::uint32_t kBad = 0x01000000u;

constexpr std::array<std::uint32_t, 256> makeDecodeTable(unsigned shift) {
    std::array<std::uint32_t, 256> table{};
    for (auto& entry : table) entry = kBad;
    for (std::size_t i = 0; i < kAlphabet.size(); ++i)
        table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::uint32_t>(i) << shift;
    return table;
}
constexpr std::array<std::array<std::uint32_t, 256>, 4> kDecode{
    makeDecodeTable(18), makeDecodeTable(12), makeDecodeTable(6), makeDecodeTable(0)};

std::uint32_t decodeChar(std::size_t position, char c) { return kDecode[position][static_cast<unsigned char>(c)]; }

// Encoding: twelve bits at a time, two characters per look-up.
constexpr std::array<std::array<char, 2>, 4096> makePairTable() {
    std::array<std::array<char, 2>, 4096> table{};
    for (std::size_t i = 0; i < table.size(); ++i) table[i] = {kAlphabet[i >> 6], kAlphabet[i & 63]};
    return table;
}
constexpr auto kPairs = makePairTable();

std::size_t paddingOf(std::string_view text) {
    if (text.empty() || text.back() != '=') return 0;
    return text[text.size() - 2] == '=' ? 2 : 1;
}

}  // namespace

void base64EncodeInto(std::string_view bytes, char* out) {
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t whole = bytes.size() / 3 * 3;
    for (std::size_t i = 0; i < whole; i += 3, out += 4) {
        const std::uint32_t block = std::uint32_t{in[i]} << 16 | std::uint32_t{in[i + 1]} << 8 | in[i + 2];
        std::memcpy(out, kPairs[block >> 12].data(), 2);
        std::memcpy(out + 2, kPairs[block & 0xFFF].data(), 2);
    }
    const std::size_t rest = bytes.size() - whole;
    if (rest == 0) return;
    std::uint32_t block = std::uint32_t{in[whole]} << 16;
    if (rest == 2) block |= std::uint32_t{in[whole + 1]} << 8;
    out[0] = kAlphabet[block >> 18 & 63];
    out[1] = kAlphabet[block >> 12 & 63];
    out[2] = rest == 2 ? kAlphabet[block >> 6 & 63] : '=';
    out[3] = '=';
}

std::string base64Encode(std::string_view bytes) {
    std::string out(base64EncodedSize(bytes.size()), '\0');
    base64EncodeInto(bytes, out.data());
    return out;
}

std::optional<std::size_t> base64DecodedSize(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    return text.size() / 4 * 3 - paddingOf(text);
}

bool base64DecodeInto(std::string_view text, char* out) {
    if (text.size() % 4 != 0) return false;
    const std::size_t padding = paddingOf(text);
    // Groups without padding; a padded last group is finished below.
    const std::size_t whole = padding == 0 ? text.size() : text.size() - 4;
    const char* in = text.data();
    for (std::size_t i = 0; i < whole; i += 4, out += 3) {
        const std::uint32_t block =
            decodeChar(0, in[i]) | decodeChar(1, in[i + 1]) | decodeChar(2, in[i + 2]) | decodeChar(3, in[i + 3]);
        if (block >= kBad) return false;  // also any '=' before the padding
        out[0] = static_cast<char>(block >> 16 & 0xFF);
        out[1] = static_cast<char>(block >> 8 & 0xFF);
        out[2] = static_cast<char>(block & 0xFF);
    }
    if (padding == 0) return true;
    const char* last = in + whole;
    std::uint32_t block = decodeChar(0, last[0]) | decodeChar(1, last[1]);
    if (padding == 1) block |= decodeChar(2, last[2]);
    if (block >= kBad) return false;
    // The bits a padded group does not use must be zero, so every text has one spelling.
    if (padding == 2) {
        if ((block & 0xF000) != 0) return false;
        out[0] = static_cast<char>(block >> 16 & 0xFF);
    } else {
        if ((block & 0x00C0) != 0) return false;
        out[0] = static_cast<char>(block >> 16 & 0xFF);
        out[1] = static_cast<char>(block >> 8 & 0xFF);
    }
    return true;
}

std::optional<std::string> base64Decode(std::string_view text) {
    const std::optional<std::size_t> size = base64DecodedSize(text);
    if (!size) return std::nullopt;
    std::string out(*size, '\0');
    if (!base64DecodeInto(text, out.data())) return std::nullopt;
    return out;
}

}  // namespace engine
