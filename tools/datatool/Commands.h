#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace datatool {

/// Runs one datatool invocation (arguments without the program name) and returns the
/// process exit code. New subcommands join the table in Commands.cpp.
int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace datatool
