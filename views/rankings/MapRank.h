#pragma once

namespace game {

class ActionDelegate;
class PlayerClass;
class WorldObject;

/// The standing of a campaign map (type 4 or lower) after a battle on it: its victory
/// count (up to 3) and points, and the character's conquest position, which a third
/// victory on the map being conquered moves on, past the last map into a new lap.
class MapRank {
public:
    static constexpr int kMostMapType = 4;
    static constexpr int kMostVictories = 3;
    static constexpr int kLastPosition = 35;

    MapRank(ActionDelegate& host, PlayerClass& player) : host_(host), player_(player) {}

    /// Changes nothing unless the character's check words and the map's static check
    /// hold. Answers the laps to show: the lap count once a lap was completed, else 0.
    int update(WorldObject& world, bool victory);

private:
    int win(WorldObject& world);
    void lose(WorldObject& world);
    /// A completed lap: every valid map's victory count goes back to 0; answers the laps.
    int completeLap(WorldObject& world);
    void reseal(WorldObject& world);

    ActionDelegate& host_;
    PlayerClass& player_;
};

}  // namespace game
