#pragma once

#include <iosfwd>

#include "tools/datatool/CommandLine.h"

namespace datatool {

/// `make-character DIR --level L --heroes N [--idx50 I] [--silver S] [--seed K] [--assets DIR]`:
/// writes a character that Play lets into the city into the fresh data folder DIR, with
/// the static data of the assets folder (default: "assets" next to the tool). The game
/// makes its config on its first start there.
int runMakeCharacter(const CommandLine& line, std::ostream& out, std::ostream& err);

}  // namespace datatool
