#pragma once

#include <cstdint>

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

}  // namespace citytest
