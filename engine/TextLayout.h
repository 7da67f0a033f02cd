#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/BMFont.h"

namespace engine {

struct TextLine {
    std::u32string codePoints;
    float width = 0.0f;  ///< advances plus kerning, unscaled
};

/// Breaks text into lines: at every "\n", and, when maxLineWidth > 0, at the last space
/// that keeps a line within the width (spaces at a break are dropped). A word wider than the
/// width on its own is broken between characters, so no line exceeds the width unless
/// one character alone does. Empty text has no lines.
std::vector<TextLine> layoutText(std::u32string_view text, const BMFont& font, float maxLineWidth);
/// The lines of UTF-8 text as layoutText breaks them, laid out once per font, text and
/// width and shared by every label showing them.
std::shared_ptr<const std::vector<TextLine>> sharedLayout(std::string_view utf8, const BMFont& font, float maxLineWidth);

}  // namespace engine
