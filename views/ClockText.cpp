/*
 * Formats device-clock seconds as a captioned date line and tells whether the device clock reads
 * earlier than a stored stamp.
 */
#include "views/ClockText.h"

#include "core/TextFormat.h"
#include "engine/Clock.h"

namespace game {

std::string ClockText::line(const std::string& caption, std::int64_t seconds) {
    const engine::LocalDate date = engine::Clock::localDateOf(seconds);
    return caption + formatText("%02dh:%02dp Ngày %d/%d/%d", date.hour, date.minute, date.day, date.month, date.year);
}

bool ClockText::isBehind(std::uint32_t stamp) {
    // The stamp is widened to 64 bits, so one above 2147483647 stays positive; an equal stamp is
    // not behind.
    return engine::Clock::deviceSeconds() < static_cast<std::int64_t>(stamp);
}

}  // namespace game
