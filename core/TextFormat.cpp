/*
 * Formats in two passes, one to measure and one to write; an error or an empty result gives an
 * empty text.
 */
#include "core/TextFormat.h"

#include <cstdarg>
#include <cstdio>

namespace game {

std::string formatText(const char* format, ...) {
    va_list args;
    va_start(args, format);
    // The measuring pass uses up its argument list, so it gets a copy.
    va_list copy;
    va_copy(copy, args);
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string text;
    if (length > 0) {
        text.resize(static_cast<std::size_t>(length) + 1);
        std::vsnprintf(text.data(), text.size(), format, args);
        text.resize(static_cast<std::size_t>(length));
    }
    va_end(args);
    return text;
}

}  // namespace game
