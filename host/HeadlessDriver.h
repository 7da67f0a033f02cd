#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>

namespace host {

/// Drives the director's frame loop at the 1/60 s frame interval, either as fast as
/// possible (scripts, --seconds) or in real time. Every frame counts toward the cap,
/// even while the application is in the background and the director skips its work.
/// A window hooks in after every frame to draw it and to read its input.
class HeadlessDriver {
public:
    static constexpr int kFramesPerSecond = 60;
    static constexpr float kFrameInterval = 1.0f / kFramesPerSecond;

    /// `frameCap`: most frames the whole run may take; `stopRequested`: polled once a frame.
    explicit HeadlessDriver(std::optional<std::int64_t> frameCap = std::nullopt,
                            std::function<bool()> stopRequested = {});

    /// Frames that `seconds` of game time take, rounded to the nearest frame.
    static std::int64_t framesFor(double seconds);

    /// Runs up to `frames` frames at once; false when it was cut short by the cap or a stop.
    bool runFrames(std::int64_t frames);
    bool runSeconds(double seconds) { return runFrames(framesFor(seconds)); }
    /// Runs frames paced to the wall clock until a stop is requested or the cap is reached.
    void runRealTime();
    /// From now on every frame waits for its turn on the wall clock (a window shows the game).
    void setPacedToWallClock(bool paced) { paced_ = paced; }
    /// Runs after every frame, before the pacing wait.
    void setAfterFrame(std::function<void()> afterFrame) { afterFrame_ = std::move(afterFrame); }
    /// Unpaced frames that leave HTTP requests in flight wait for them (up to the
    /// client's time-out), so a reply reaches the game in the next frame, as it would on
    /// a phone, instead of after the run has raced on.
    void setWaitsForReplies(bool waits) { waitsForReplies_ = waits; }

    std::int64_t getFramesRun() const { return framesRun_; }
    /// True once the cap is used up or a stop was requested: the run must end.
    bool mustEnd() const;
    /// True once a stop was requested (a signal, the window, the game's exit), not the cap.
    bool isStopRequested() const { return stopRequested_ && stopRequested_(); }

private:
    using WallClock = std::chrono::steady_clock;

    void tickOnce();
    void waitForNextFrame();
    void waitForReplies() const;

    std::optional<std::int64_t> frameCap_;
    std::function<bool()> stopRequested_;
    std::function<void()> afterFrame_;
    std::int64_t framesRun_ = 0;
    bool paced_ = false;
    bool waitsForReplies_ = false;
    std::optional<WallClock::time_point> nextFrame_;
};

}  // namespace host
