/*
 * Moves a campaign map's points and victory count after a battle, and with them the character's
 * conquest position. A win adds points and a victory, a loss takes points and, once they are used
 * up, a victory. The position changes only when the fought map is the one it stands on. update
 * reseals the map after either path, so the paths may leave early without storing its checks
 * themselves.
 */
#include "views/rankings/MapRank.h"

#include <algorithm>

#include "core/ActionDelegate.h"
#include "core/CharObject.h"
#include "core/Checksums.h"
#include "core/FieldCodes.h"
#include "core/GuardedCalls.h"
#include "core/PlayerClass.h"
#include "core/RandomDraws.h"
#include "core/WorldObject.h"

namespace game {
namespace {

constexpr int kWinPoints = 100;
constexpr float kWinSpread = 400.0f;
constexpr float kLossPoints = 50.0f;
constexpr float kLossSpread = 200.0f;

bool staticCheckHolds(ActionDelegate& host, WorldObject& world) {
    return world.staticCheck.get() == host.getStaticCk(kStaticWorld, nullptr, nullptr, nullptr, nullptr, &world, nullptr);
}

}  // namespace

int MapRank::update(WorldObject& world, bool victory) {
    CharObject* character = player_.character.get();
    if (world.t.get() > kMostMapType || !character || !GuardedReads(host_, character).hostChecksHold() ||
        !staticCheckHolds(host_, world))
        return 0;
    int laps = 0;
    if (victory)
        laps = win(world);
    else
        lose(world);
    reseal(world);
    return laps;
}

int MapRank::win(WorldObject& world) {
    world.countdown.set(world.countdown.get() + 1);
    // Adds 100 to 499 points, also on a map whose three victories are already full.
    world.counter.set(world.counter.get() + kWinPoints + RandomDraws::truncate(RandomDraws::fraction() * kWinSpread));
    if (world.countdown.get() < kMostVictories) return 0;
    world.countdown.set(kMostVictories);
    CharObject& character = *player_.character;
    if (character.maps.get() != world.z.get()) return 0;
    int laps = 0;
    // Position 35 is the last, so it wraps to 0 and completes a lap.
    if (character.maps.get() >= kLastPosition) {
        character.maps.set(0);
        laps = completeLap(world);
    } else {
        character.maps.set(character.maps.get() + 1);
    }
    storeCheckWords(character);
    return laps;
}

int MapRank::completeLap(WorldObject& world) {
    const GuardedReads reads(host_, player_.character.get());
    const int laps = reads.stat(CharacterRead::SiegeSecond);
    if (!reads.statIs(CharacterRead::SiegeSecond, laps)) return 0;
    reads.writeStat(CharacterWrite::SiegeSecond, laps + 1);
    // Reset directly, so that it does not depend on the check in the loop; update reseals this map
    // later.
    world.countdown.set(0);
    for (const auto& [id, map] : player_.worldDefs) {
        // A map that fails its check is passed over, because resealing it would make its altered
        // data count as valid.
        if (!staticCheckHolds(host_, *map)) continue;
        map->countdown.set(0);
        reseal(*map);
    }
    return laps + 1;
}

void MapRank::lose(WorldObject& world) {
    // With 120 points and a fraction of 0.5 the result is 120 - 50 - 100 = -30, stored as 0, which
    // costs a victory.
    const float points = static_cast<float>(world.counter.get()) - kLossPoints - RandomDraws::fraction() * kLossSpread;
    world.counter.set(std::max(RandomDraws::truncate(points), 0));
    if (world.counter.get() > 0) return;
    world.countdown.set(world.countdown.get() - 1);
    if (world.countdown.get() > 0) return;
    // A map already at 0 victories passes through -1 and also gets here, so a further loss can
    // push the position back again.
    world.countdown.set(0);
    CharObject& character = *player_.character;
    if (character.maps.get() != world.z.get()) return;
    character.maps.set(std::max(character.maps.get() - 1, 0));
    storeCheckWords(character);
}

void MapRank::reseal(WorldObject& world) {
    world.progressCheck.set(host_.getWorldCk(&world));
    world.staticCheck.set(host_.getStaticCk(kStaticWorld, nullptr, nullptr, nullptr, nullptr, &world, nullptr));
}

}  // namespace game
