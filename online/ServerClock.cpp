/*
 * Compares how far the device clock and the server clock have moved since a shared base pair, and
 * flags the player when the device runs ahead. The base must be taken by a first check, which
 * judges nothing.
 */
#include "online/ServerClock.h"

#include "core/CharObject.h"
#include "core/PlayerClass.h"

namespace game {
namespace {

/// 32-bit signed difference without signed overflow.
std::int32_t elapsed(std::int32_t later, std::int32_t earlier) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(later) - static_cast<std::uint32_t>(earlier));
}

}  // namespace

ServerClock::Outcome ServerClock::check(std::int32_t tsv, std::int32_t now, CharObject* character,
                                        PlayerClass& player) {
    if (baseDevice_ == 0) {
        baseServer_ = tsv;
        baseDevice_ = now;
        return Outcome::BaseTaken;
    }
    const std::int64_t deviceElapsed = elapsed(now, baseDevice_);
    const std::int64_t serverElapsed = elapsed(tsv, baseServer_);
    // After 100 server seconds, 105 device seconds still pass and 106 count as a speed-up.
    // Returning here keeps the old base, so the gap is not forgotten.
    if (deviceElapsed > serverElapsed + kToleranceSeconds) {
        if (character)
            character->cntd.set(static_cast<std::int32_t>(static_cast<std::uint32_t>(character->cntd.get()) + 1u));
        player.trustedClient.set(false);
        return Outcome::SpeedUp;
    }
    if (serverElapsed >= kRebaseSeconds) {
        baseServer_ = tsv;
        baseDevice_ = now;
        return Outcome::Rebased;
    }
    return Outcome::Unchanged;
}

void ServerClock::reset() {
    baseServer_ = 0;
    baseDevice_ = 0;
}

}  // namespace game
