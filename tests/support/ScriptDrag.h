#pragma once

#include <sstream>
#include <string>

namespace testsupport {

/// Host-script lines for one finger dragged from `from` to `to` in even steps, a frame apart.
inline std::string scriptDrag(float fromX, float fromY, float toX, float toY, int steps) {
    std::ostringstream script;
    script << "touch down " << fromX << " " << fromY << "\n";
    for (int step = 1; step <= steps; ++step) {
        const float t = static_cast<float>(step) / static_cast<float>(steps);
        script << "touch move " << fromX + (toX - fromX) * t << " " << fromY + (toY - fromY) * t << "\nwait 0.016\n";
    }
    script << "touch up " << toX << " " << toY << "\n";
    return script.str();
}

}  // namespace testsupport
