#pragma once

#include <string>

namespace game {

/// printf-style formatting into a text of any length.
std::string formatText(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace game
