#pragma once

#include <string>

namespace testsupport {

/// The part of a scene dump from the first line holding `from` to the next line as shallow.
inline std::string subtree(const std::string& dump, const std::string& from) {
    const std::size_t start = dump.find(from);
    if (start == std::string::npos) return "";
    const std::size_t lineStart = dump.rfind('\n', start) + 1;
    const std::size_t depth = start - lineStart;
    std::string out;
    std::size_t at = lineStart;
    bool first = true;
    while (at < dump.size()) {
        const std::size_t end = dump.find('\n', at);
        const std::string line = dump.substr(at, end == std::string::npos ? std::string::npos : end - at);
        if (!first && line.find_first_not_of(' ') <= depth) break;
        out += line + "\n";
        first = false;
        if (end == std::string::npos) break;
        at = end + 1;
    }
    return out;
}

}  // namespace testsupport
