/*
 * Serves device time from one of two sources: the system's real-time clock, or a count of seconds
 * that only advance() moves on. One switch, shared by the whole program, picks the source, and
 * wallSeconds() bypasses it.
 */
#include "engine/Clock.h"

#include <cmath>
#include <ctime>

namespace engine {
namespace {
bool virtualClock = false;
double virtualSeconds = 0.0;
}  // namespace

std::int64_t Clock::deviceSeconds() {
    // Floor rounds down on both sides of zero: -0.5 gives -1, where a plain cast would give 0.
    return static_cast<std::int64_t>(std::floor(deviceSecondsPrecise()));
}

namespace {
double wallSecondsPrecise() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<double>(now.tv_sec) + now.tv_nsec / 1e9;
}
}  // namespace

double Clock::deviceSecondsPrecise() { return virtualClock ? virtualSeconds : wallSecondsPrecise(); }

std::int64_t Clock::wallSeconds() { return static_cast<std::int64_t>(std::floor(wallSecondsPrecise())); }

LocalDate Clock::localDate() { return localDateOf(deviceSeconds()); }

LocalDate Clock::localDateOf(std::int64_t seconds) {
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm parts{};
    localtime_r(&t, &parts);
    // std::tm counts years from 1900 and months from 0, so 100 and 0 become 2000 and 1.
    return LocalDate{parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour,
                     parts.tm_min,         parts.tm_sec,     parts.tm_wday, parts.tm_yday};
}

void Clock::setDeviceSeconds(std::int64_t seconds) {
    virtualClock = true;
    virtualSeconds = static_cast<double>(seconds);
}

void Clock::useWallTime() {
    virtualClock = false;
    virtualSeconds = 0.0;
}

bool Clock::isVirtual() { return virtualClock; }

void Clock::advance(double seconds) {
    // Does nothing on wall time, so a caller need not check the mode first.
    if (virtualClock) virtualSeconds += seconds;
}

}  // namespace engine
