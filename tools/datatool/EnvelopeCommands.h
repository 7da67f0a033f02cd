#pragma once

#include <iosfwd>

#include "tools/datatool/CommandLine.h"

namespace datatool {

/// `pack --key-name NAME in.xml out`: parses the XML and writes it in the file envelope.
int runPack(const CommandLine& line, std::ostream& out, std::ostream& err);
/// `unpack --key-name NAME file`: opens the envelope and prints the XML to `out`.
int runUnpack(const CommandLine& line, std::ostream& out, std::ostream& err);

}  // namespace datatool
