#pragma once

#include <sstream>
#include <string>

namespace testsupport {

/// The lines of a scene dump from the first one holding `from` to the next at its depth.
inline std::string dumpSubtree(const std::string& dump, const std::string& from) {
    const std::size_t start = dump.find(from);
    if (start == std::string::npos) return "";
    const std::size_t lineStart = dump.rfind('\n', start) + 1;
    const std::size_t depth = start - lineStart;
    std::istringstream in(dump.substr(lineStart));
    std::string line;
    std::getline(in, line);
    std::string out = line + "\n";
    while (std::getline(in, line) && line.find_first_not_of(' ') > depth) out += line + "\n";
    return out;
}

}  // namespace testsupport
