/*
 * Finds a chest's write counter on the player record, guards the counters with one check value and
 * draws the next counter. After any change to a counter, storeCheck must run, or checkHolds fails.
 * Without a character nothing is stored and the check does not hold.
 */
#include "core/ChestStamps.h"

#include "core/CharacterChecks.h"
#include "core/GameConstants.h"
#include "core/RandomDraws.h"

namespace game {
namespace {

constexpr int kMostStep = constants::kChestCounter[0];
constexpr int kCeiling = constants::kChestCounter[1];
constexpr int kMostRestart = constants::kChestCounter[2];
// These bounds keep both draws non-empty and each restart, even one moved up by 1, below the
// ceiling.
static_assert(kMostStep >= 1 && kMostRestart >= 2 && kCeiling > kMostRestart);

}  // namespace

IntCell* ChestStamps::counterOf(PlayerClass& player, int chestCode) {
    switch (chestCode) {
        case 2: return &player.vl4_2;
        case 22: return &player.vl4_22;
        case 2222: return &player.vl4_2222;
        case 22222: return &player.vl4_22222;
        default: return nullptr;
    }
}

bool ChestStamps::checkHolds(const PlayerClass& player) {
    return player.character && player.vl4_ck.get() == CharacterChecks::chestStampCheck(player, *player.character);
}

void ChestStamps::storeCheck(PlayerClass& player) {
    if (player.character) player.vl4_ck.set(CharacterChecks::chestStampCheck(player, *player.character));
}

int ChestStamps::nextValue(int old) {
    // Added in 64 bits, so an old value near the int limit cannot overflow.
    const long long stepped = static_cast<long long>(old) + RandomDraws::range(1, kMostStep);
    if (stepped < kCeiling) return static_cast<int>(stepped);
    const int restart = RandomDraws::range(1, kMostRestart - 1);
    // A restart drawn onto the old value would let the old file through.
    return restart == old ? restart + 1 : restart;
}

}  // namespace game
