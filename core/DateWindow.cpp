/*
 * Builds both ends of a date window around today, computes a wrapping check word for each end, and
 * tests a player's stored window against those words and against a given day. upperCheck() feeds
 * lowerCheck(), and isStoredWindowSound() repeats both over the stored fields. Nothing here writes
 * to the player.
 */
#include "core/DateWindow.h"

#include <tuple>

#include "core/GameConstants.h"
#include "core/PlayerClass.h"

namespace game {
namespace {

namespace k = constants;

bool isBefore(const CalendarDate& a, const CalendarDate& b) {
    return std::tie(a.year, a.month, a.day) < std::tie(b.year, b.month, b.day);
}

// The check words wrap modulo 2^32 on purpose.
std::uint32_t u32(int value) { return static_cast<std::uint32_t>(value); }

std::uint32_t datePolynomial(const CalendarDate& date, std::uint32_t y, std::uint32_t m, std::uint32_t d,
                             std::uint32_t md) {
    return y * u32(date.year) + m * u32(date.month) + d * u32(date.day) + md * u32(date.month) * u32(date.day);
}

}  // namespace

CalendarDate DateWindow::firstRunUpper(const engine::LocalDate& today, const CalendarDate& lastDate) {
    CalendarDate upper{today.year, today.month, today.day + 5};
    // The test is on the sum: the 20th gives the 25th, while the 21st gives 26 and so becomes the
    // 5th of the next month. December 21 rolls over to January 5 of the next year. Stopping at 25
    // keeps month lengths out of it.
    if (upper.day >= 26) {
        upper.day = 5;
        if (++upper.month > 12) {
            upper.month = 1;
            ++upper.year;
        }
    }
    if (isBefore(lastDate, upper)) return {};
    return upper;
}

CalendarDate DateWindow::firstRunLower(const engine::LocalDate& today, const CalendarDate& firstDate) {
    CalendarDate lower{today.year, today.month, today.day - 2};
    // The 3rd gives 1 and stays in its month; the 2nd gives 0 and becomes the 25th of the month
    // before.
    if (lower.day <= 0) {
        lower.day = 25;
        if (--lower.month < 1) {
            lower.month = 12;
            --lower.year;
        }
    }
    if (isBefore(lower, firstDate)) return {};
    return lower;
}

std::uint32_t DateWindow::upperCheck(const CalendarDate& upper) {
    return datePolynomial(upper, k::kCkyY, k::kCkyM, k::kCkyD, k::kCkyMD) + k::kCkyAdd;
}

std::uint32_t DateWindow::lowerCheck(const CalendarDate& lower, const CalendarDate& upper) {
    // The upper end's word is mixed in, so this word must be recomputed when either end changes.
    return datePolynomial(lower, k::kCky2Y, k::kCky2M, k::kCky2D, k::kCky2MD) + k::kCky2Upper * upperCheck(upper) +
           k::kCky2Add;
}

CalendarDate DateWindow::buildFirstDate() { return {k::kBuildFirstYear, k::kBuildFirstMonth, k::kBuildFirstDay}; }
CalendarDate DateWindow::buildLastDate() { return {k::kBuildLastYear, k::kBuildLastMonth, k::kBuildLastDay}; }

namespace {

CalendarDate storedUpper(const PlayerClass& player) { return {player.y.get(), player.m.get(), player.d.get()}; }
CalendarDate storedLower(const PlayerClass& player) { return {player.y2.get(), player.m2.get(), player.d2.get()}; }

}  // namespace

bool DateWindow::isStoredWindowSound(const PlayerClass& player) {
    const CalendarDate upper = storedUpper(player);
    return player.cky.get() == upperCheck(upper) && player.cky2.get() == lowerCheck(storedLower(player), upper);
}

bool DateWindow::storedWindowHolds(const PlayerClass& player, const engine::LocalDate& today) {
    const CalendarDate day{today.year, today.month, today.day};
    // An empty upper end (0, 0, 0) lies before any real date, so it admits no day.
    return !isBefore(storedUpper(player), day) && !isBefore(day, storedLower(player));
}

}  // namespace game
