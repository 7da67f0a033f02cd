/*
 * Converts between UTF-8 bytes and code points, replacing bad input instead of reporting it. Both
 * directions share one test of what a valid code point is, so whatever the decoder returns the
 * encoder writes unchanged. Neither keeps state between calls.
 */
#include "engine/Utf8.h"

namespace engine {
namespace {

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

bool isValidCodePoint(char32_t cp) { return cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF); }

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string out;
    // Each pass of the loop uses at least one byte and adds one code point, so the output never
    // outgrows this.
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        char32_t cp = 0;
        // Lowest value that needs this length: C0 80 decodes to 0, below 0x80, and is refused as
        // overlong.
        char32_t smallest = 0;
        if (lead < 0x80) {
            length = 1; cp = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2; cp = lead & 0x1F; smallest = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3; cp = lead & 0x0F; smallest = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4; cp = lead & 0x07; smallest = 0x10000;
        }
        std::size_t used = 1;
        // A stray continuation byte, or a lead of F8 and above, matches no branch and leaves
        // length 0.
        bool valid = length != 0;
        while (valid && used < length) {
            if (i + used >= text.size() || !isContinuation(static_cast<unsigned char>(text[i + used]))) {
                valid = false;
                break;
            }
            cp = (cp << 6) | (static_cast<unsigned char>(text[i + used]) & 0x3F);
            ++used;
        }
        if (valid && (cp < smallest || !isValidCodePoint(cp))) valid = false;
        out.push_back(valid ? cp : kReplacementCharacter);
        // The byte that broke a sequence is not counted, so it is read again as a lead: E2 82 41
        // gives U+FFFD, then 'A'.
        i += used;
    }
    return out;
}

std::string encodeUtf8(std::u32string_view codePoints) {
    std::string out;
    out.reserve(codePoints.size());
    for (char32_t cp : codePoints) {
        if (!isValidCodePoint(cp)) cp = kReplacementCharacter;
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            // U+00E9 becomes C3 A9.
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    return out;
}

}  // namespace engine
