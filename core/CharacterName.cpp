#include "core/CharacterName.h"

#include "engine/Utf8.h"

namespace game {
namespace {

bool isControlCharacter(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

}  // namespace

bool CharacterName::isValid(const std::string& name) {
    if (name.size() < kShortest || name.size() > kLongest) return false;
    const std::u32string codePoints = engine::decodeUtf8(name);
    // A malformed sequence decodes to U+FFFD and no longer encodes to the same bytes.
    if (engine::encodeUtf8(codePoints) != name) return false;
    for (const char32_t c : codePoints) {
        if (isControlCharacter(c)) return false;
    }
    return true;
}

}  // namespace game
