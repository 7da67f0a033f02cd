#pragma once

#include <string>
#include <string_view>

namespace game {

class CurrencyGuard;
class PlayerClass;
class WorldObject;

/// What the honour award asks of the screen it runs on (the city or the battle screen).
class HonourHost {
public:
    virtual ~HonourHost() = default;
    /// The screen's leave path after a failed check.
    virtual void leave() = 0;
    virtual void feedLine(int kind, std::string_view text) = 0;
};

/// Where the city's award and the battle scoreboard's differ.
struct HonourRule {
    bool needsTrustedClient;  ///< no honour after a failed server-time speed check
    int inProgressMark;       ///< the last-award value while an award runs; above any award
    bool leavesOnMismatch;    ///< a total that does not add up leaves at once, not from the caller
};

/// The honour award (`addDanhvong`) the city and the battle screen both give.
class HonourAward {
public:
    static constexpr int kHonourWorldMap = 354;   ///< honour kind 13
    static constexpr int kHonourLeader = 353;     ///< honour kind 14
    static constexpr int kMostPerAward = 5;
    static constexpr int kHonourCap = 999'999;   ///< at most this much before an award
    /// The city's award: refused to an untrusted client; a bad total leaves at once.
    static constexpr HonourRule kCityRule{true, 99, true};
    /// The battle scoreboard's: no client test; a bad total leaves the mark for its caller.
    static constexpr HonourRule kBattleRule{false, 5000, false};
    /// Held in the city's last-award field while an award runs.
    static constexpr int kAwardInProgress = kCityRule.inProgressMark;

    HonourAward(PlayerClass& player, CurrencyGuard& guard, HonourHost& host, const HonourRule& rule = kCityRule)
        : player_(player), guard_(guard), host_(host), rule_(rule) {}

    /// Awards `amount` (1-5) of honour `kind` (353 or 354); randomise draws 1 to amount.
    /// The world is the map the screen stands on. Saves nothing.
    void addDanhvong(int kind, int amount, bool randomise, WorldObject* world);

    /// The amount of the last award (0-5), or the rule's in-progress mark when one broke off.
    int lastAward() const { return lastAward_; }
    /// The completion check callers run after an award.
    bool isAwardComplete() const { return lastAward_ <= kMostPerAward; }

private:
    bool checksHold(const WorldObject* world) const;
    std::string text(int id) const;

    PlayerClass& player_;
    CurrencyGuard& guard_;
    HonourHost& host_;
    const HonourRule& rule_;
    int lastAward_ = 0;
};

}  // namespace game
