#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Log.h"

namespace testsupport {

/// Captured lines that contain `part` anywhere, for lines that also name a file or value.
inline int linesContaining(const engine::LogCapture& log, const std::string& part) {
    const std::vector<std::string> lines = log.texts();
    return static_cast<int>(
        std::count_if(lines.begin(), lines.end(), [&](const std::string& line) { return line.find(part) != std::string::npos; }));
}

}  // namespace testsupport
