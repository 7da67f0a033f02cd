#pragma once

#include <cstdint>
#include <ctime>

namespace testsupport {

/// Seconds since 1970 of local noon on a date: a time of day no zone shift moves to another date.
inline std::int64_t localNoon(int year, int month, int day) {
    std::tm parts{};
    parts.tm_year = year - 1900;
    parts.tm_mon = month - 1;
    parts.tm_mday = day;
    parts.tm_hour = 12;
    parts.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&parts));
}

}  // namespace testsupport
