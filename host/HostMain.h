#pragma once

namespace host {

/// Parses the command line, starts the game and runs it; returns the process exit code.
int runHost(int argc, char** argv);

}  // namespace host
