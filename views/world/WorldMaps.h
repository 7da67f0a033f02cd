#pragma once

namespace game {

class ActionDelegate;
class WorldObject;

/// What the campaign and training popups ask of the world maps: which are campaign and
/// training maps, which link leads further, and how the link's arrow lies.
class WorldMaps {
public:
    static constexpr int kStages = 15;
    static constexpr int kTrainingType = 3;

    explicit WorldMaps(ActionDelegate& host) : host_(host) {}

    /// The record's static check word agrees with the host's recomputation.
    bool isGenuine(const WorldObject& map) const;
    /// A genuine campaign map whose order the current map index `current` has reached.
    bool isShown(const WorldObject& map, int current) const;
    /// A genuine training map.
    bool isTraining(const WorldObject& map) const;

    /// Types below 5 other than the city's 4.
    static bool isCampaignType(int type);
    /// `linked` comes after `map`: a higher type, or the same type and a higher level.
    static bool isLater(const WorldObject& linked, const WorldObject& map);

    struct Arrow {
        int degrees;   ///< clockwise from pointing up, truncated
        float scaleY;  ///< the distance over 75
    };
    /// The arrow from `from` to `to`, positions with y upward.
    static Arrow arrowBetween(const WorldObject& from, const WorldObject& to);

private:
    ActionDelegate& host_;
};

}  // namespace game
