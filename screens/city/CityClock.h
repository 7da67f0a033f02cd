#pragma once

#include <cstdint>

#include "screens/common/MinuteBlock.h"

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

    explicit CityClock(CityClockHost& host);

    /// Set-up values (the minute counter belongs to the city screen and is kept).
    void start(std::int64_t now);
    /// One tick of the clock.
    void tick();

    // --- counters
    int getTickCounter() const { return tickCounter_; }
    int getMinuteCountdown() const { return minuteCountdown_; }
    int getHintCountdown() const { return minuteBlock_.hintCountdown(); }
    int getMinuteCounter() const { return minuteBlock_.minutesPlayed(); }

private:
    /// False when the city was left.
    bool checkWallClock(std::int64_t now);
    /// True when at least one buff timer went down.
    bool countDownBuffs(CharObject& character);
    void tickSmallPopups(bool buffsWentDown);
    void leave();

    CityClockHost& host_;
    std::int64_t wallClockMark_ = 0;
    int tickCounter_ = 0;
    int minuteCountdown_ = kFirstMinuteCountdown;
    /// Its minutes played belong to the city screen and outlast a restart of the clock.
    MinuteBlock minuteBlock_;
};

}  // namespace game
