#pragma once

namespace game {

class PlayerClass;

/// What opening a map chest asks of the city.
class MapChestHost {
public:
    virtual ~MapChestHost() = default;
    /// Removes the progress bar (tag 10000) and clears its flag.
    virtual void closeProgress() = 0;
    virtual void toast(int textId) = 0;
    /// Removes the figure of this chest NPC from the map with its effect and sound.
    virtual void removeChestFigure(int npcId) = 0;
    /// Removes every figure of an NPC and posts a feed line (the sister chests of chest 56).
    virtual void removeSisterChests(int npcId) = 0;
};

/// One chest's reward: the item, the factory's extra value and its roll argument.
struct ChestReward {
    int item = 0;  ///< 0: the chest gives nothing
    int extra = 0;
    int roll = 0;
};

/// `finishProgressOpen` of the map chests: spends the key, removes the chest and grants
/// its reward and bonus items.
class MapChestRewards {
public:
    static constexpr int kChestKind = 1004;
    static constexpr int kChestKey = 927;
    static constexpr int kRewardSource = 74;
    static constexpr int kBonusDraws = 4;

    MapChestRewards(PlayerClass& player, MapChestHost& host) : player_(player), host_(host) {}

    void finishProgressOpen(int kind, int npcId);

    /// The reward of a chest, drawing from the game's random seam.
    static ChestReward pickReward(int npcId, int faction, int level);

private:
    void grant(const ChestReward& reward, int npcId);
    void bonusDraws();

    PlayerClass& player_;
    MapChestHost& host_;
};

}  // namespace game
