#pragma once

#include <string>

namespace game {

class ActionDelegate;
class PlayerClass;
class WorldObject;

/// What the city's and the battle screen's NPC services say and set alike: the level
/// message, the three questions that go before a journey or an exchange, the seconds a
/// journey gives and the escort's route.
class NpcServiceRules {
public:
    /// Seconds on the clock of a journey to that map: 1800 unless the map has its own.
    static int journeySeconds(int mapId);
    /// "%s %s %d" of texts 96 and 16 and the level needed, as a toast.
    static void levelMessage(ActionDelegate& host, int levelNeeded);
    /// The level message when the character is below `levelNeeded`; true when it is not.
    static bool levelReached(ActionDelegate& host, PlayerClass& player, int levelNeeded);

    /// The price of map 28: one of item 650 and one of item 651.
    static std::string mapPassQuestion(ActionDelegate& host, const PlayerClass& player);
    /// Text 257 and the name of the map whose chest is opened.
    static std::string mapChestQuestion(ActionDelegate& host, const WorldObject* world);
    /// Kind 1 or 2: the points of map 42 asked for the prize; empty for another kind.
    static std::string scoreQuestion(ActionDelegate& host, const PlayerClass& player, int kind);

    /// The count of route points, then each point's x and y, in map coordinates.
    static void writeEscortRoute(PlayerClass& player);
    static constexpr int kEscortPoints = 19;
};

}  // namespace game
