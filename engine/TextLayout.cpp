#include "engine/TextLayout.h"

#include <cstring>

#include "engine/Utf8.h"

namespace engine {
namespace {

/// Past this many texts a font's layouts are dropped and gathered again, so texts that
/// come and go (counters, names typed in) cannot grow the cache without end.
constexpr std::size_t kLayoutsPerFont = 512;

class LineBreaker {
public:
    LineBreaker(const BMFont& font, float maxLineWidth, std::vector<TextLine>& lines)
        : font_(font), maxLineWidth_(maxLineWidth), lines_(lines) {}

    void addParagraph(std::u32string_view paragraph) {
        if (maxLineWidth_ <= 0.0f) {
            push(std::u32string(paragraph));
            return;
        }
        std::u32string line;
        bool lineStarted = false;
        std::size_t start = 0;
        while (true) {
            const std::size_t space = paragraph.find(U' ', start);
            const std::u32string_view word =
                paragraph.substr(start, space == std::u32string_view::npos ? std::u32string_view::npos : space - start);
            std::u32string candidate = lineStarted ? line + U' ' + std::u32string(word) : std::u32string(word);
            if (!lineStarted || fits(candidate)) {
                line = std::move(candidate);
            } else if (!word.empty()) {
                push(std::move(line));
                line = std::u32string(word);
            }  // else a space that would overflow is swallowed by the break
            lineStarted = true;
            line = breakLongWord(std::move(line));
            if (space == std::u32string_view::npos) break;
            start = space + 1;
        }
        push(std::move(line));
    }

private:
    bool fits(std::u32string_view text) const { return font_.measure(text) <= maxLineWidth_; }

    /// Pushes whole lines off the front of `line` while it is too wide; returns what is left.
    std::u32string breakLongWord(std::u32string line) {
        while (line.size() > 1 && !fits(line)) {
            std::size_t take = 1;
            while (take < line.size() && fits(std::u32string_view(line).substr(0, take + 1))) ++take;
            push(line.substr(0, take));
            line.erase(0, take);
        }
        return line;
    }

    void push(std::u32string codePoints) {
        const float width = font_.measure(codePoints);
        lines_.push_back({std::move(codePoints), width});
    }

    const BMFont& font_;
    const float maxLineWidth_;
    std::vector<TextLine>& lines_;
};

}  // namespace

std::vector<TextLine> layoutText(std::u32string_view text, const BMFont& font, float maxLineWidth) {
    std::vector<TextLine> lines;
    if (text.empty()) return lines;
    LineBreaker breaker(font, maxLineWidth, lines);
    std::size_t start = 0;
    while (true) {
        const std::size_t newline = text.find(U'\n', start);
        if (newline == std::u32string_view::npos) {
            breaker.addParagraph(text.substr(start));
            break;
        }
        breaker.addParagraph(text.substr(start, newline - start));
        start = newline + 1;
    }
    return lines;
}

std::shared_ptr<const std::vector<TextLine>> sharedLayout(std::string_view utf8, const BMFont& font, float maxLineWidth) {
    // The width's bytes close the key, so no text can pass for another text and width.
    std::string key;
    key.reserve(utf8.size() + sizeof maxLineWidth);
    key.append(utf8);
    char width[sizeof maxLineWidth];
    std::memcpy(width, &maxLineWidth, sizeof maxLineWidth);
    key.append(width, sizeof width);
    auto& layouts = font.layouts_;
    if (const auto found = layouts.find(key); found != layouts.end()) return found->second;
    if (layouts.size() >= kLayoutsPerFont) layouts.clear();
    auto lines = std::make_shared<const std::vector<TextLine>>(layoutText(decodeUtf8(utf8), font, maxLineWidth));
    layouts.emplace(std::move(key), lines);
    return lines;
}

}  // namespace engine
