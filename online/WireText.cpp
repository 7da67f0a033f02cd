/*
 * Turns numbers and strings into the text form used in requests, byte by byte and without regard
 * to character boundaries.
 */
#include "online/WireText.h"

namespace game {
namespace {

bool isUnreserved(unsigned char byte) {
    return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') ||
           byte == '-' || byte == '.' || byte == '_' || byte == '~';
}

}  // namespace

std::string to_string2(std::int32_t value) { return std::to_string(value); }

// Encode a value once only: "%" is itself escaped, so "%20" would become "%2520".
std::string urlEncode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(text.size());
    for (const char c : text) {
        // Where char is signed, byte 0xE9 would be negative and index outside kHex; unsigned, it
        // gives "%E9".
        const auto byte = static_cast<unsigned char>(c);
        if (isUnreserved(byte)) {
            encoded += c;
            continue;
        }
        encoded += '%';
        encoded += kHex[byte >> 4];
        encoded += kHex[byte & 0x0F];
    }
    return encoded;
}

}  // namespace game
