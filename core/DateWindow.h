#pragma once

#include <cstdint>

#include "engine/Clock.h"

namespace game {

class PlayerClass;

/// One end of the date window; (0, 0, 0) is an empty end.
struct CalendarDate {
    int year = 0;
    int month = 0;  ///< 1..12
    int day = 0;

    bool isEmpty() const { return year == 0 && month == 0 && day == 0; }
    bool operator==(const CalendarDate&) const = default;
};

/// The device dates character select accepts without asking the server: the first-run
/// window made from the clock, kept inside the build's date range, and the check words
/// `cky` and `cky2` that every reader recomputes to spot an edited window.
class DateWindow {
public:
    /// The build's date range: the first-run window never reaches outside it.
    static CalendarDate buildFirstDate();
    static CalendarDate buildLastDate();

    /// Five days ahead; from the 26th on, the 5th of the next month. Empty past `lastDate`.
    static CalendarDate firstRunUpper(const engine::LocalDate& today, const CalendarDate& lastDate = buildLastDate());
    /// Two days back; on the 1st or 2nd, the 25th of the previous month. Empty before `firstDate`.
    static CalendarDate firstRunLower(const engine::LocalDate& today, const CalendarDate& firstDate = buildFirstDate());

    static std::uint32_t upperCheck(const CalendarDate& upper);
    static std::uint32_t lowerCheck(const CalendarDate& lower, const CalendarDate& upper);

    // --- the window kept in the player record, as the clocks read it
    /// Both stored ends agree with their check words.
    static bool isStoredWindowSound(const PlayerClass& player);
    /// `today` lies inside the stored window; both ends are allowed.
    static bool storedWindowHolds(const PlayerClass& player, const engine::LocalDate& today);
};

}  // namespace game
