#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace game {

class ActionDelegate;
class ControlChatPlay;
class PlayerClass;
class WorldObject;

/// The minute block that the city's clock and the battle clock share: the world and
/// date-window guards, the device clock against `hti` with the prison for a clock set
/// back, the minutes played with the guide at minute 180, `timevideo` and `stc`, the
/// countdowns of the timed maps and the boss hints. Each screen brings its own ways out.
class MinuteBlock {
public:
    static constexpr int kPrisonMap = 146;
    static constexpr int kGuideMinute = 180;
    static constexpr int kGuideTab = 4;
    /// Minute blocks before the first hint check.
    static constexpr int kFirstHintCountdown = 10;

    /// The screen's own steps.
    struct Steps {
        /// Saves and returns to character select.
        std::function<void()> leave;
        /// Enters that world map.
        std::function<void(int mapId)> travel;
        std::function<void(int tab)> openGuide;
        /// The prison sentence is this many times the seconds the clock went back.
        int sentenceFactor = 1;
        /// The feed's line after text 323 when a boss hour is hinted.
        std::function<std::string()> hintLine;
    };
    /// What the block reads on the screen, looked up anew each block.
    struct Place {
        ActionDelegate* services = nullptr;
        PlayerClass* player = nullptr;
        WorldObject* world = nullptr;  ///< the map the screen stands on; none leaves
        ControlChatPlay* feed = nullptr;
    };
    enum class Result { Continue, EndTick };

    explicit MinuteBlock(Steps steps) : steps_(std::move(steps)) {}

    /// One minute block at device time `now`; EndTick once a step left or travelled.
    Result run(const Place& place, std::int64_t now);
    /// A fresh screen: the hints wait their first ten blocks again.
    void restartHints() { hintCountdown_ = kFirstHintCountdown; }

    int minutesPlayed() const { return minutesPlayed_; }
    int hintCountdown() const { return hintCountdown_; }

    /// `factor` times the step back, in 64 bits, held to what a signed 32-bit timer counts.
    static std::int32_t prisonSentence(std::int64_t lastSeen, std::int64_t now, int factor);

private:
    Result checkDeviceClock(const Place& place, std::int64_t now);
    void countMinute();
    void countDownTimedMaps(const Place& place, int level);
    void giveBossHint(const Place& place);

    Steps steps_;
    int minutesPlayed_ = 0;
    int hintCountdown_ = kFirstHintCountdown;
};

}  // namespace game
