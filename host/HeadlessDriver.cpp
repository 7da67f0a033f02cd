/*
 * Runs the engine's frames one at a time and decides between them whether the run goes on.
 * runFrames and runRealTime both ask mustEnd before each tickOnce, which ticks the director,
 * counts the frame, calls the after-frame hook and then waits for the wall clock, for HTTP replies
 * or not at all. The frame count carries over from one call to the next, so the cap spans the
 * whole run.
 */
#include "host/HeadlessDriver.h"

#include <cmath>
#include <thread>

#include "engine/Director.h"
#include "engine/HttpClient.h"

namespace host {

HeadlessDriver::HeadlessDriver(std::optional<std::int64_t> frameCap, std::function<bool()> stopRequested)
    : frameCap_(frameCap), stopRequested_(std::move(stopRequested)) {}

// For example, 0.5 s gives 30 frames, and 0.99 s gives 59.4, rounded to 59.
std::int64_t HeadlessDriver::framesFor(double seconds) {
    return static_cast<std::int64_t>(std::llround(seconds * kFramesPerSecond));
}

bool HeadlessDriver::mustEnd() const {
    if (frameCap_ && framesRun_ >= *frameCap_) return true;
    return isStopRequested();
}

void HeadlessDriver::tickOnce() {
    engine::Director::getInstance()->tick(kFrameInterval);
    ++framesRun_;
    if (afterFrame_) afterFrame_();
    if (paced_) waitForNextFrame();
    else if (waitsForReplies_) waitForReplies();
}

void HeadlessDriver::waitForReplies() const {
    engine::HttpClient* http = engine::HttpClient::getInstance();
    if (http->getInFlightCount() == 0) return;
    // The client answers every request by its time-out; the margin covers the hand-over.
    const auto deadline = WallClock::now() + std::chrono::seconds(http->getTimeoutForRead() + 1);
    while (http->getInFlightCount() > 0 && WallClock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void HeadlessDriver::waitForNextFrame() {
    const auto interval = std::chrono::duration_cast<WallClock::duration>(std::chrono::duration<double>(kFrameInterval));
    const auto now = WallClock::now();
    nextFrame_ = nextFrame_.value_or(now) + interval;
    // After a stall (a slow frame, a suspended process) start afresh instead of racing to catch up.
    if (now > *nextFrame_ + interval * kFramesPerSecond) nextFrame_ = now;
    // A time already past returns at once, so a short delay is made up by frames that do not
    // sleep.
    std::this_thread::sleep_until(*nextFrame_);
}

bool HeadlessDriver::runFrames(std::int64_t frames) {
    for (std::int64_t i = 0; i < frames; ++i) {
        // Asked before the frame, so a call whose last frame uses up the cap still returns true.
        if (mustEnd()) return false;
        tickOnce();
    }
    return true;
}

void HeadlessDriver::runRealTime() {
    paced_ = true;
    while (!mustEnd()) tickOnce();
}

}  // namespace host
