#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace game {

class CityOnlineHost;
class GameplayDelegate;
class PlayerClass;
class ReceiveObject;

/// Reply 300, the answer to a check-in: keeps the server's check-in counters and the time
/// of the next check-in, resets the race points on a new event week and, when the server
/// allows it, grants 20 premium, 3000 silver, two honour awards and the milestone items.
class CheckinGrant {
public:
    static constexpr int kPremium = 20;
    static constexpr int kSilver = 3000;
    static constexpr int kItemSource = 82;
    static constexpr int kNpcToRemove = 25;
    static constexpr int kMaxItems = 3;

    struct ItemRow {
        int definitionId;
        int chance;  ///< percent
    };
    static constexpr std::array<ItemRow, 15> kItems{{{664, 20}, {632, 3}, {650, 30}, {651, 30}, {181, 5},
                                                     {611, 20}, {612, 20}, {613, 20}, {661, 10}, {663, 10},
                                                     {927, 30}, {231, 3}, {672, 3}, {673, 2}, {674, 1}}};
    struct Milestone {
        int checkins;
        int achievement;
    };
    static constexpr std::array<Milestone, 8> kAchievements{
        {{5, 19}, {50, 20}, {100, 21}, {200, 22}, {500, 23}, {1000, 24}, {1500, 25}, {2000, 26}}};

    /// The reply's numbers once they passed their bounds.
    struct Numbers {
        std::int32_t week = 0;
        bool granted = false;
        std::int32_t total = 0;    ///< "ca"
        std::int32_t today = 0;    ///< "c"
        std::int32_t minutes = 0;  ///< "m"
        std::uint32_t nextCheckin = 0;
    };
    /// None when "ca", "c", "m" or "s" is negative or the next check-in time leaves 32 bits.
    static std::optional<Numbers> readNumbers(const ReceiveObject& reply, std::int64_t now);

    CheckinGrant(CityOnlineHost& city, GameplayDelegate& services, PlayerClass& player)
        : city_(city), services_(services), player_(player) {}

    enum class Outcome { Ignored, Refused, Stopped, Kept, Granted };
    Outcome updateGifttime(const ReceiveObject& reply);

    /// Marks the check-in achievements reached by `total`, in order.
    static void markAchievements(GameplayDelegate& services, std::int32_t total);

private:
    bool checkWordsHold();
    void resealCharacter();
    void startNewWeek(std::int32_t week);
    std::int32_t readStat(int code);
    /// Premium plus silver in units of 10,000 (32-bit wrapping).
    std::int32_t currencySum();
    bool awardHonour(int textId);
    void grantItems();

    CityOnlineHost& city_;
    GameplayDelegate& services_;
    PlayerClass& player_;
};

}  // namespace game
