#pragma once

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace testsupport {

/// What a command-line program left: its exit code (-1 when it did not exit normally)
/// and what it wrote to standard output.
struct ToolRun {
    int exitCode = -1;
    std::string out;
};

/// The text in single quotes, for a shell command line.
inline std::string quoted(const std::string& text) { return "'" + text + "'"; }

/// Runs a shell command line and collects its standard output.
inline ToolRun runTool(const std::string& command) {
    ToolRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer{};
    std::size_t n = 0;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) run.out.append(buffer.data(), n);
    const int status = ::pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

}  // namespace testsupport
