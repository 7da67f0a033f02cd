/*
 * Checks the date window worked out from today's date on a first run, and the check words made
 * from its two ends. The upper end lies a few days ahead and the lower end a few days back; both
 * jump to a fixed day of the neighbouring month when they would leave the usual range, and come
 * back empty when they fall outside the build's dates. The check words must change with any single
 * number of the dates they cover.
 */
#include "core/DateWindow.h"

#include <gtest/gtest.h>

namespace game {
namespace {

engine::LocalDate dayOf(int year, int month, int day) {
    engine::LocalDate date;
    date.year = year;
    date.month = month;
    date.day = day;
    return date;
}

// A wide range, so only the rollover rules decide.
constexpr CalendarDate kFarPast{1990, 1, 1};
constexpr CalendarDate kFarFuture{2099, 12, 31};

struct RollCase {
    CalendarDate today;
    CalendarDate upper;
    CalendarDate lower;
};

// The upper end is today plus 5, or the 5th of the next month once that passes 25: December 20
// gives 25, December 21 would give 26 and becomes January 5. The lower end is today minus 2, or
// the 25th of the previous month once that falls below 1: January 3 gives 1, January 2 would give
// 0 and becomes December 25. Month lengths therefore play no part.
constexpr RollCase kRolls[] = {
    {{2026, 12, 26}, {2027, 1, 5}, {2026, 12, 24}},
    {{2026, 12, 21}, {2027, 1, 5}, {2026, 12, 19}},
    {{2026, 12, 20}, {2026, 12, 25}, {2026, 12, 18}},
    {{2026, 12, 31}, {2027, 1, 5}, {2026, 12, 29}},
    {{2027, 1, 1}, {2027, 1, 6}, {2026, 12, 25}},
    {{2027, 1, 2}, {2027, 1, 7}, {2026, 12, 25}},
    {{2027, 1, 3}, {2027, 1, 8}, {2027, 1, 1}},
    {{2027, 3, 1}, {2027, 3, 6}, {2027, 2, 25}},
    {{2027, 3, 2}, {2027, 3, 7}, {2027, 2, 25}},
    {{2026, 11, 26}, {2026, 12, 5}, {2026, 11, 24}},
    {{2026, 2, 28}, {2026, 3, 5}, {2026, 2, 26}},
};

TEST(DateWindow, FirstRunWindowRollsOverMonthsAndYears) {
    for (const RollCase& c : kRolls) {
        SCOPED_TRACE(testing::Message() << c.today.year << "-" << c.today.month << "-" << c.today.day);
        const engine::LocalDate today = dayOf(c.today.year, c.today.month, c.today.day);
        EXPECT_EQ(DateWindow::firstRunUpper(today, kFarFuture), c.upper);
        EXPECT_EQ(DateWindow::firstRunLower(today, kFarPast), c.lower);
    }
}

// Each end is held against one limit. On April 10 the lower end, April 8, is past the last date
// and still not empty; on September 15 the upper end, September 20, is before the first date and
// not empty either.
TEST(DateWindow, WindowStaysInsideTheBuildRange) {
    constexpr CalendarDate first{2026, 10, 1};
    constexpr CalendarDate last{2027, 3, 31};
    struct Case {
        CalendarDate today;
        bool upperEmpty;
        bool lowerEmpty;
    };
    const Case cases[] = {
        {{2027, 3, 20}, false, false},  // upper March 25
        {{2027, 3, 26}, true, false},   // upper April 5, past the last date
        {{2027, 4, 10}, true, false},
        {{2026, 10, 3}, false, false},  // lower October 1, the first date itself
        {{2026, 10, 2}, false, true},   // lower September 25
        {{2026, 9, 15}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.today.year << "-" << c.today.month << "-" << c.today.day);
        const engine::LocalDate today = dayOf(c.today.year, c.today.month, c.today.day);
        EXPECT_EQ(DateWindow::firstRunUpper(today, last).isEmpty(), c.upperEmpty);
        EXPECT_EQ(DateWindow::firstRunLower(today, first).isEmpty(), c.lowerEmpty);
    }
}

// Each edited date differs from the original in one number, so a word that left out the year,
// month or day would be caught.
TEST(DateWindow, CheckWordsChangeWithEveryNumberOfTheirDates) {
    const CalendarDate upper{2027, 1, 5};
    const CalendarDate lower{2026, 12, 24};
    const std::uint32_t cky = DateWindow::upperCheck(upper);
    const std::uint32_t cky2 = DateWindow::lowerCheck(lower, upper);
    // The same date must give the same word again, or the differences below would say nothing.
    EXPECT_EQ(DateWindow::upperCheck(upper), cky);

    const CalendarDate edits[] = {{2028, 1, 5}, {2027, 2, 5}, {2027, 1, 6}};
    for (const CalendarDate& edited : edits) {
        EXPECT_NE(DateWindow::upperCheck(edited), cky);
        EXPECT_NE(DateWindow::lowerCheck(lower, edited), cky2) << "cky2 follows the upper date";
    }
    const CalendarDate lowerEdits[] = {{2025, 12, 24}, {2026, 11, 24}, {2026, 12, 23}};
    for (const CalendarDate& edited : lowerEdits) EXPECT_NE(DateWindow::lowerCheck(edited, upper), cky2);
}

}  // namespace
}  // namespace game
