#include "core/BlessingPoints.h"

#include "core/CharObject.h"
#include "core/CharacterChecks.h"
#include "core/CheckWord.h"

namespace game {
namespace {

/// Between 3 and 2,000, so every point count up to the maximum fits 32 bits.
std::uint32_t factorOf(const CharObject& character) {
    return 3u + (checkWord(character.id.get()) * 31u + checkWord(character.ver.get())) % 1998u;
}

/// The offset is the cell a character with no points has.
std::uint32_t offsetOf(const CharObject& character) { return checkWord(CharacterChecks::dv1(character)); }

}  // namespace

std::int32_t BlessingPoints::encode(const CharObject& character, int points) {
    return static_cast<std::int32_t>(offsetOf(character) + static_cast<std::uint32_t>(points) * factorOf(character));
}

std::optional<int> BlessingPoints::read(const CharObject& character) {
    const std::uint32_t above = checkWord(character.dv1.get()) - offsetOf(character);
    const std::uint32_t factor = factorOf(character);
    if (above % factor != 0 || above / factor > static_cast<std::uint32_t>(kMostPoints)) return std::nullopt;
    return static_cast<int>(above / factor);
}

bool BlessingPoints::write(CharObject& character, int points) {
    if (points < 0 || points > kMostPoints) return false;
    character.dv1.set(encode(character, points));
    return true;
}

}  // namespace game
