#pragma once

#include <cstdint>

namespace engine {

/// Local calendar date and time of the device clock.
struct LocalDate {
    int year = 1970;
    int month = 1;    ///< 1..12
    int day = 1;      ///< 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int weekday = 4;  ///< 0 = Sunday
    int yearDay = 0;  ///< 0-based day of the year
};

/// The device clock. Unset, it reads wall time; once set, it starts at the given
/// second and moves only with the director's virtual frame time, so runs repeat exactly.
class Clock {
public:
    static std::int64_t deviceSeconds();
    static double deviceSecondsPrecise();
    static LocalDate localDate();
    static LocalDate localDateOf(std::int64_t seconds);

    /// Seconds since 1970 on the wall clock, whatever the device clock follows.
    static std::int64_t wallSeconds();

    static void setDeviceSeconds(std::int64_t seconds);
    static void useWallTime();
    static bool isVirtual();
    /// Called by the director with each frame's dt.
    static void advance(double seconds);
};

}  // namespace engine
