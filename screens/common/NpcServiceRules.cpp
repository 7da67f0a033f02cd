/*
 * Builds the messages and questions of NPC services from text ids and small constant tables, and
 * writes the escort route into the player record. The class keeps no state: callers pass the host
 * that supplies texts and the player whose definitions supply item and map names. A definition
 * that is not found gives an empty name, so the question is still produced, with a gap in it.
 * Charging the price is left to the caller.
 */
#include "screens/common/NpcServiceRules.h"

#include <array>

#include "core/ActionDelegate.h"
#include "core/FieldCodes.h"
#include "core/GuardedCalls.h"
#include "core/ItemObjectOpen.h"
#include "core/PlayerClass.h"
#include "core/TextFormat.h"
#include "core/WorldObject.h"

namespace game {
namespace {

constexpr int kDefaultSeconds = 1800;
constexpr int kNeedText = 96;
constexpr int kLevelText = 16;
constexpr int kCostText = 87;
constexpr int kAndText = 202;
constexpr int kUnlockText = 257;
constexpr int kScorePointsText = 326;
constexpr int kForText = 330;
constexpr int kPassLeft = 650;
constexpr int kPassRight = 651;
constexpr int kScoreMap = 42;

struct JourneySeconds {
    int mapId;
    int seconds;
};
// Maps missing here fall back to kDefaultSeconds: map 35 gives 600, map 30 gives 2400, map 28
// gives 1800.
constexpr std::array<JourneySeconds, 6> kJourneySeconds{{
    {30, 2400}, {31, 2400}, {44, 2400}, {45, 2400}, {35, 600}, {32, 3600},
}};

struct ScoreExchange {
    int points;
    int reward;
};
// Indexed by kind - 1: kind 1 asks 1000 points for item 182, kind 2 asks 500 for item 663.
constexpr std::array<ScoreExchange, 2> kScoreExchanges{{{1000, 182}, {500, 663}}};

// The size comes from kEscortPoints. A row too many does not compile, but a row too few would
// compile and leave {0, 0} points at the end, so change both together.
constexpr std::array<std::array<int, 2>, NpcServiceRules::kEscortPoints> kEscortRoute{{
    {480, 480}, {352, 736}, {96, 800}, {160, 1120}, {480, 992}, {800, 1184}, {1120, 1056},
    {1184, 800}, {1568, 1056}, {1952, 1120}, {2272, 928}, {2400, 736}, {2016, 608}, {1696, 672},
    {1440, 544}, {1504, 352}, {1888, 352}, {2144, 300}, {2336, 416},
}};

std::string itemName(const PlayerClass& player, int definitionId) {
    const ItemObjectOpen* definition = player.itemDefs.objectForKey(definitionId);
    return definition ? definition->name.str() : std::string();
}

std::string worldName(const PlayerClass& player, int worldId) {
    const WorldObject* world = player.worldDefs.objectForKey(worldId);
    return world ? world->name.str() : std::string();
}

}  // namespace

int NpcServiceRules::journeySeconds(int mapId) {
    for (const JourneySeconds& row : kJourneySeconds)
        if (row.mapId == mapId) return row.seconds;
    return kDefaultSeconds;
}

void NpcServiceRules::levelMessage(ActionDelegate& host, int levelNeeded) {
    host.openMessage(
        formatText("%s %s %d", host.getText(kNeedText).c_str(), host.getText(kLevelText).c_str(), levelNeeded));
}

bool NpcServiceRules::levelReached(ActionDelegate& host, PlayerClass& player, int levelNeeded) {
    // A level equal to the one needed passes without a message.
    if (GuardedReads(host, player.character.get()).stat(CharacterRead::Level) >= levelNeeded) return true;
    levelMessage(host, levelNeeded);
    return false;
}

std::string NpcServiceRules::mapPassQuestion(ActionDelegate& host, const PlayerClass& player) {
    return formatText("%s %d %s %s %d %s", host.getText(kCostText).c_str(), 1, itemName(player, kPassLeft).c_str(),
                      host.getText(kAndText).c_str(), 1, itemName(player, kPassRight).c_str());
}

std::string NpcServiceRules::mapChestQuestion(ActionDelegate& host, const WorldObject* world) {
    return formatText("%s [%s]", host.getText(kUnlockText).c_str(), world ? world->name.c_str() : "");
}

std::string NpcServiceRules::scoreQuestion(ActionDelegate& host, const PlayerClass& player, int kind) {
    // Must come before the lookup: kind 0 would give index -1, converted to a huge size_t.
    if (kind != 1 && kind != 2) return {};
    const ScoreExchange& exchange = kScoreExchanges[static_cast<std::size_t>(kind - 1)];
    return formatText("%s %d [%s %s] %s %d %s", host.getText(kCostText).c_str(), exchange.points,
                      host.getText(kScorePointsText).c_str(), worldName(player, kScoreMap).c_str(),
                      host.getText(kForText).c_str(), 1, itemName(player, exchange.reward).c_str());
}

void NpcServiceRules::writeEscortRoute(PlayerClass& player) {
    // Cleared first so a repeated call does not append a second route.
    player.escortRoute.clear();
    // The count leads, so the list ends up with 1 + 2 * 19 = 39 numbers.
    player.escortRoute.push_back(kEscortPoints);
    for (const auto& [x, y] : kEscortRoute) {
        player.escortRoute.push_back(x);
        player.escortRoute.push_back(y);
    }
}

}  // namespace game
