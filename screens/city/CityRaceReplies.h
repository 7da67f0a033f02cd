#pragma once

#include <rapidjson/document.h>

namespace game {

class city;
class ReceiveObject;
class RankViewEvent;

/// The city's answers to the weekly race replies: 41, the race list, which also moves the
/// character into a new race week, and 42, the last-week rank reward.
class CityRaceReplies {
public:
    static constexpr int kHeroReward = 1;
    static constexpr int kItemReward = 2;
    static constexpr int kNamedSource = 130;
    static constexpr int kFallbackItem = 615;

    explicit CityRaceReplies(city& owner) : city_(owner) {}

    /// getRankEvent: 0 when no race is open, else the entries; the first carries "ied".
    void getRankEvent(const ReceiveObject& reply);
    /// getRankEventReward: [{"ra", "aid", "id", "mrw"}, {"t", "i", "p", "l"}...].
    void getRankEventReward(const ReceiveObject& reply);

private:
    /// Moves the points into the week the server names; false when a check failed.
    bool enterWeek(int week);
    /// One hero or item of the reward; false when a candidate's check stops the reply.
    bool grant(const rapidjson::Value& element);
    bool grantItem(int code, int roll);
    void addCoins(int coins);
    RankViewEvent* popup() const;

    city& city_;
};

}  // namespace game
