#pragma once

#include <iosfwd>

#include "tools/datatool/CommandLine.h"

namespace datatool {

/// `make-character DIR --level L --heroes N [--hero-level H] [--clock T] ...` (the usage
/// lists them all): writes a character that Play lets into the city into the fresh data
/// folder DIR, with the static data of the assets folder (default: "assets" next to the
/// tool), its heroes at level H (the character's level when absent) and created at T
/// seconds since 1970 (now when absent). The game makes its config on its first start there.
int runMakeCharacter(const CommandLine& line, std::ostream& out, std::ostream& err);

}  // namespace datatool
