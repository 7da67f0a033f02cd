#pragma once

#include <cstdint>
#include <functional>
#include <optional>

namespace host {

/// Drives the director's frame loop at the 1/60 s frame interval, either as fast as
/// possible (scripts, --seconds) or in real time. Every frame counts toward the cap,
/// even while the application is in the background and the director skips its work.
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

    std::int64_t getFramesRun() const { return framesRun_; }
    /// True once the cap is used up or a stop was requested: the run must end.
    bool mustEnd() const;

private:
    void tickOnce();

    std::optional<std::int64_t> frameCap_;
    std::function<bool()> stopRequested_;
    std::int64_t framesRun_ = 0;
};

}  // namespace host
