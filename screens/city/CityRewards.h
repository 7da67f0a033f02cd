#pragma once

#include <string>
#include <string_view>

#include "screens/common/GoldSetPurchase.h"
#include "screens/common/HonourAward.h"

namespace game {

class CurrencyGuard;
class ItemObject;
class PlayerClass;
class WorldObject;

/// What the reward operations ask of the city; the leave path and the feed as the
/// honour award asks them.
class CityRewardHost : public GoldSetHost {
public:
    /// ControlChatPlay::addExp(1, gain, 0).
    virtual void postExp(int gain) = 0;
    /// The top bar's EXP bar shows this EXP.
    virtual void showExp(int exp) = 0;
    /// One level gained: "sound/powerup.ogg", the EXP bar, the level label and the feed line.
    virtual void levelUp(int level, int gain) = 0;
    virtual void checkArchi(int id) = 0;
    /// ControlChatPlay::addGold(1, silver).
    virtual void postSilver(int silver) = 0;
};

/// The city's honour award and the rewards built on it.
class CityRewards {
public:
    CityRewards(PlayerClass& player, CurrencyGuard& guard, CityRewardHost& host)
        : player_(player), guard_(guard), host_(host), honour_(player, guard, host) {}

    /// addDanhvong: the honour award, on the map the city stands on. Saves nothing.
    void addDanhvong(int kind, int amount, bool randomise, WorldObject* world) {
        honour_.addDanhvong(kind, amount, randomise, world);
    }
    /// buyHoangkim: one gold-set piece of this definition, paid in honour, packed in item 851.
    void buyHoangkim(int definitionId);

    /// The reward of a finished assassin mission (`openSatthu` while `stt` is -1); the
    /// world is the map the city stands on, for the honour award.
    void claimAssassinReward(WorldObject* currentWorld);

    /// updateDatauExp: rewarded EXP, raising at most one level; below level 150 only.
    void updateDatauExp(int exp);

    static constexpr int kMaxLevel = 150;
    static constexpr int kMostExpPerReward = 2'000'000;

    /// The amount of the last award (0-5), or HonourAward::kAwardInProgress when one broke off.
    int lastAward() const { return honour_.lastAward(); }
    /// The completion check callers run after an award.
    bool isAwardComplete() const { return honour_.isAwardComplete(); }

private:
    void storeCheckWords();
    std::string text(int id) const;

    PlayerClass& player_;
    CurrencyGuard& guard_;
    CityRewardHost& host_;
    HonourAward honour_;
};

}  // namespace game
