#pragma once

#include "views/summon/SummonClockView.h"

namespace game {

// What the city's one-second clock drives in the small popups that show time. Each popup
// view takes the part that belongs to it; the clock finds it under its tag.

/// The quick-use panel (tag 10000): the time left on the running timed items.
class QuickUseClockView {
public:
    virtual ~QuickUseClockView() = default;
    virtual void updateSecond() = 0;
};

/// The progress bar (tag 10000): the ticks left before it ends.
class ProgressClockView {
public:
    virtual ~ProgressClockView() = default;
    virtual int getTickCount() const = 0;
    virtual void setTickCount(int ticks) = 0;
    virtual void endProgress() = 0;
};

}  // namespace game
