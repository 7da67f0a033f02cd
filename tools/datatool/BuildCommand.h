#pragma once

#include <iosfwd>

#include "tools/datatool/CommandLine.h"

namespace datatool {

/// `build DATA_DIR OUT_DIR [--total-source FILE]`: turns the readable XML sources in
/// DATA_DIR into the eleven encrypted static data files and the two first-run defaults
/// in OUT_DIR, then loads what it wrote the way the game does; with --total-source it
/// writes the C++ definition of the resulting integrity total there.
int runBuild(const CommandLine& line, std::ostream& out, std::ostream& err);

}  // namespace datatool
