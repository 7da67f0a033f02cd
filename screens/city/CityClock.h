#pragma once

#include <cstdint>

namespace game {

class CharObject;
class CityClockHost;

/// The city's one-second clock: guards against a tampered device clock and damaged
/// records, the minutes played, timed maps and hints, and the per-second countdowns of
/// the buff timers and of the small popups that show time. The city owns it and calls
/// tick() from its one-second timer. A failed guard leaves the city; a device clock that
/// went backwards sends the character to the prison map instead.
class CityClock {
public:
    /// Ticks before the first minute block; the later blocks come every 61 ticks.
    static constexpr int kFirstMinuteCountdown = 120;
    static constexpr int kMinuteCountdown = 60;
    /// Minute blocks before the first hint check.
    static constexpr int kFirstHintCountdown = 10;
    /// Minutes in the city after which the guide opens on its tab 4.
    static constexpr int kGuideMinute = 180;
    static constexpr int kGuideTab = 4;

    explicit CityClock(CityClockHost& host) : host_(host) {}

    /// Set-up values (the minute counter belongs to the city screen and is kept).
    void start(std::int64_t now);
    /// One tick of the clock.
    void tick();

    // --- counters
    int getTickCounter() const { return tickCounter_; }
    int getMinuteCountdown() const { return minuteCountdown_; }
    int getHintCountdown() const { return hintCountdown_; }
    int getMinuteCounter() const { return minuteCounter_; }

    /// The battle timer that a step back of the device clock earns: twice the step, in
    /// 64 bits, held to what a signed 32-bit timer can count.
    static std::int32_t prisonSeconds(std::int64_t lastSeen, std::int64_t now);

private:
    enum class Block { Continue, EndTick };

    /// False when the city was left.
    bool checkWallClock(std::int64_t now);
    Block runMinuteBlock(std::int64_t now);
    Block checkDeviceClock(CharObject& character, std::int64_t now);
    void countMinute();
    void countDownTimedMaps(int level);
    void dropHint();
    /// True when at least one buff timer went down.
    bool countDownBuffs(CharObject& character);
    void tickSmallPopups(bool buffsWentDown);
    void leave();

    CityClockHost& host_;
    std::int64_t wallClockMark_ = 0;
    int tickCounter_ = 0;
    int minuteCountdown_ = kFirstMinuteCountdown;
    int hintCountdown_ = kFirstHintCountdown;
    int minuteCounter_ = 0;
};

}  // namespace game
