/*
 * Reads or advances the play counter, but only after the caller's check argument, the record's two
 * check words and the counter cell itself have all been accepted.
 */
#include "screens/start/PlayCounter.h"

#include <cstdint>

#include "core/CharacterChecks.h"
#include "core/GameConstants.h"
#include "core/GameplayDelegate.h"
#include "core/GuardedAccess.h"

namespace game {

int PlayCounter::checkFor(int code) {
    const auto* k = constants::kPlayCounterCheck;
    // The arithmetic is unsigned so that it wraps, and only the result becomes an int.
    return static_cast<int>(k[0] * static_cast<std::uint32_t>(code) + k[1]);
}

int PlayCounter::access(GameplayDelegate& services, CharObject& character, int code, int check) {
    if (check != checkFor(code)) return kGuardSentinel;
    if (character.ck.get() != static_cast<std::uint32_t>(services.getData2Ck(&character)) ||
        character.ck4.get() != static_cast<std::uint32_t>(services.getData4Ck(&character))) {
        return kGuardSentinel;
    }
    const auto count = CharacterChecks::playCount(character);
    if (!count) return kGuardSentinel;
    if (code == kRead) return *count;
    if (code == kAdvance && CharacterChecks::storePlayCount(character, *count + 1)) {
        // Both words are taken again from the changed record, so the next access finds them in
        // agreement.
        character.ck.set(static_cast<std::uint32_t>(services.getData2Ck(&character)));
        character.ck4.set(static_cast<std::uint32_t>(services.getData4Ck(&character)));
    }
    // A successful advance ends here too. To learn whether 4 became 5, the caller has to read the
    // count again.
    return kGuardSentinel;
}

}  // namespace game
