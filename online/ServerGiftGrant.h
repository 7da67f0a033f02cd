#pragma once

#include <array>

namespace game {

class CityOnlineHost;
class GameplayDelegate;
class PlayerClass;
class ReceiveObject;

/// Reply 10, the server's answer to a gift code: a new level, premium, silver (whose
/// amount doubles as a support code) and one item, then everything is saved.
class ServerGiftGrant {
public:
    static constexpr int kItemSource = 90;
    struct LevelMilestone {
        int level;
        int achievement;
    };
    static constexpr std::array<LevelMilestone, 9> kLevelAchievements{
        {{5, 10}, {15, 11}, {30, 12}, {45, 13}, {60, 14}, {75, 15}, {90, 16}, {105, 17}, {120, 18}}};

    ServerGiftGrant(CityOnlineHost& city, GameplayDelegate& services, PlayerClass& player)
        : city_(city), services_(services), player_(player) {}

    enum class Outcome { Ignored, Stopped, Saved };
    Outcome checkGift(const ReceiveObject& reply);

private:
    void setLevel(int level);
    void grantItem(int definitionId);

    CityOnlineHost& city_;
    GameplayDelegate& services_;
    PlayerClass& player_;
};

}  // namespace game
