#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "support/ScriptDrag.h"

namespace citytest {

/// 15 December 2026, inside the build's date window, so Play needs no server.
inline constexpr std::int64_t kScriptClock = 1797328800;

/// From the loading screen to the city: the title menu's Play, character select's Play
/// (no character yet: creation), a name, Create, and Play again.
inline constexpr const char* kCreateAndEnter =
    "wait 7\n"
    "tap 600 180\nwait 1\n"
    "tap 628 85\nwait 1\n"
    "tap 400 30\ntype Tieu Dao Tu\ntap 550 30\nwait 1\n"
    "tap 628 85\nwait 2\n";
/// The same with the character already made.
inline constexpr const char* kEnter = "wait 7\ntap 600 180\nwait 1\ntap 628 85\nwait 2\n";
/// The entry the runs on the host's own clock and seed use, with shorter waits.
inline constexpr const char* kEnterOnOwnClock = "wait 6\ntap 600 180\nwait 0.5\ntap 628 85\nwait 2\n";

/// The tap on row `index` (0 the top) of an NPC dialog of `rows` rows, its title one line
/// high: the rows stand 30 px apart from y0 up, and the dialog, as high as its rows and
/// title, is centred at (400, 240).
inline std::string npcRowTap(int rows, int index) {
    constexpr float kTitleShare = 0.6f * 28.0f;  // scale x the font's line height
    const float y0 = rows < 5 ? 150.0f - 30.0f * static_cast<float>(rows) : 20.0f;
    const float height = y0 + 30.0f * static_cast<float>(rows) + kTitleShare;
    const float rowY = y0 + 30.0f * static_cast<float>(rows - 1 - index);
    char tap[48];
    std::snprintf(tap, sizeof tap, "tap 450 %.0f\nwait 1\n", 240.0f + rowY - height / 2.0f);
    return tap;
}

/// From the city to the steward's dialog: building 1, then NPC 10.
inline constexpr const char* kToSteward = "tap 205 455\nwait 1\ntap 280 390\nwait 1\n";
/// The steward's quest service, the second of its five rows and the close row.
inline std::string questList() { return kToSteward + npcRowTap(6, 1); }
/// The city scrolled down to building 3, opened: the smiths' list.
inline constexpr const char* kToBuilding3 = "touch down 400 400\ntouch move 400 300\nwait 0.016\ntouch move 400 150\nwait 0.016\n"
                                            "touch up 400 150\nwait 0.5\ntap 665 300\nwait 1\n";
/// The city scrolled up to building 2, its shopkeeper, and the second of its five shops.
inline std::string shopkeepersSecondShop() {
    return testsupport::scriptDrag(400, 200, 400, 100, 8) + "wait 0.5\ntap 450 415\nwait 1\ntap 280 390\nwait 1\n" +
           npcRowTap(6, 1);
}
/// Building 1's page, NPC 38, and its check-in, the first of two rows and the close row.
inline std::string checkin() { return "tap 205 455\nwait 1\ntap 430 390\nwait 1\n" + npcRowTap(3, 0); }

/// The heads-up display's chest button: the storage chests open.
inline constexpr const char* kOpenChests = "tap 95 30\nwait 0.2\n";

/// From the city to the station master's dialog: building 4, then NPC 18.
inline constexpr const char* kToStationMaster = "tap 450 60\nwait 1\ntap 280 390\nwait 1\n";
/// The station master's row 73, the top of its eight: the journey to map 50.
inline std::string journeyToMap50() { return kToStationMaster + npcRowTap(8, 0); }

}  // namespace citytest
