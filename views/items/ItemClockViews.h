#pragma once

namespace game {

// What a host's one-second clock drives in the small item popups under tag 10000.

/// The quick-use panel: the time left on the running timed items.
class QuickUseClockView {
public:
    virtual ~QuickUseClockView() = default;
    virtual void updateSecond() = 0;
};

/// The progress bar: the ticks left before it ends.
class ProgressClockView {
public:
    virtual ~ProgressClockView() = default;
    virtual int getTickCount() const = 0;
    virtual void setTickCount(int ticks) = 0;
    virtual void endProgress() = 0;
};

}  // namespace game
