/*
 * Reads .fnt text into lookup tables and measures strings with them. parse walks the text line by
 * line, splitLine cuts each line into a tag and fields, and four tags are stored while others are
 * ignored. The font keeps its own copies, so the text may go away afterwards. measure adds up
 * advance and kerning, and missingAdvance_, set last by parse or directly by fallback, stands in
 * for absent glyphs.
 */
#include "engine/BMFont.h"

#include <charconv>
#include <vector>

#include "engine/Log.h"

namespace engine {
namespace {

constexpr char32_t kMaxCodePoint = 0x10FFFF;

/// One line of a .fnt file: `tag key=value key="quoted value" ...`.
struct FntLine {
    // The tag and fields are views into the parsed text, so a line must not outlive it.
    std::string_view tag;
    std::vector<std::pair<std::string_view, std::string_view>> fields;

    // The first field wins when a key is repeated. A key without a value gives an empty view,
    // which differs from nullopt for an absent key.
    std::optional<std::string_view> value(std::string_view key) const {
        for (const auto& [k, v] : fields)
            if (k == key) return v;
        return std::nullopt;
    }
    /// The integer under `key`; `fallback` when absent or not a number.
    int number(std::string_view key, int fallback = 0) const {
        const std::optional<std::string_view> text = value(key);
        if (!text) return fallback;
        int result = fallback;
        // from_chars reads the leading number and ignores what follows: "12px" gives 12. Empty
        // text, a leading '+' and values too large for int give the fallback.
        const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), result);
        return error == std::errc() ? result : fallback;
    }
};

// Counting '\r' as blank keeps it out of the last value when lines end in "\r\n".
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// Takes the tag up to the first blank, then fields until the line ends. `info face="My Font" bold
// size=32` gives the tag info and the fields face = My Font, bold = empty, size = 32.
FntLine splitLine(std::string_view line) {
    FntLine out;
    std::size_t i = 0;
    const auto skipBlanks = [&] { while (i < line.size() && isBlank(line[i])) ++i; };
    skipBlanks();
    const std::size_t tagStart = i;
    while (i < line.size() && !isBlank(line[i])) ++i;
    out.tag = line.substr(tagStart, i - tagStart);
    while (true) {
        skipBlanks();
        if (i >= line.size()) break;
        const std::size_t keyStart = i;
        while (i < line.size() && line[i] != '=' && !isBlank(line[i])) ++i;
        const std::string_view key = line.substr(keyStart, i - keyStart);
        if (i >= line.size() || line[i] != '=') {
            out.fields.emplace_back(key, std::string_view());
            continue;
        }
        ++i;
        std::size_t valueStart = i;
        if (i < line.size() && line[i] == '"') {
            // Inside quotes, blanks and '=' belong to the value. There is no escape for a quote,
            // and an unclosed value runs to the end of the line.
            valueStart = ++i;
            while (i < line.size() && line[i] != '"') ++i;
            out.fields.emplace_back(key, line.substr(valueStart, i - valueStart));
            // Steps over the closing quote, if there is one, so that it does not start the next
            // key.
            if (i < line.size()) ++i;
        } else {
            while (i < line.size() && !isBlank(line[i])) ++i;
            out.fields.emplace_back(key, line.substr(valueStart, i - valueStart));
        }
    }
    return out;
}

std::optional<char32_t> codePointField(const FntLine& line, std::string_view key) {
    // The fallback of -1 makes an absent or unreadable field fail the range test instead of
    // passing as code point 0.
    const int id = line.number(key, -1);
    if (id < 0 || static_cast<char32_t>(id) > kMaxCodePoint) return std::nullopt;
    return static_cast<char32_t>(id);
}

}  // namespace

std::optional<BMFont> BMFont::parse(std::string_view text, const std::string& fileName) {
    BMFont font;
    bool hasCommon = false;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const FntLine line = splitLine(text.substr(start, end - start));
        // A last line without '\n' has `end` at the text's size, so `start` lands beyond it and
        // the loop stops.
        start = end + 1;
        if (line.tag == "common") {
            hasCommon = true;
            font.lineHeight_ = static_cast<float>(line.number("lineHeight"));
            font.base_ = static_cast<float>(line.number("base"));
        } else if (line.tag == "page") {
            font.pages_[line.number("id")] = std::string(line.value("file").value_or(""));
        } else if (line.tag == "char") {
            const std::optional<char32_t> id = codePointField(line, "id");
            if (!id) continue;
            // The order must match the members of Glyph, since they are filled by position. Absent
            // keys become 0, and a later line for the same id replaces the earlier one.
            font.glyphs_[*id] = {line.number("x"),       line.number("y"),       line.number("width"),
                                 line.number("height"),  line.number("xoffset"), line.number("yoffset"),
                                 line.number("xadvance"), line.number("page")};
        } else if (line.tag == "kerning") {
            const std::optional<char32_t> first = codePointField(line, "first");
            const std::optional<char32_t> second = codePointField(line, "second");
            // The pair is ordered: an amount for "AV" says nothing about "VA".
            if (first && second) font.kernings_[{*first, *second}] = line.number("amount");
        }
    }
    if (!hasCommon || font.lineHeight_ <= 0.0f) {
        logTagged("font", "bad bitmap font %s: no line height", fileName.c_str());
        return std::nullopt;
    }
    // Done after the loop because the space may stand on any char line. Without one, a line height
    // of 32 gives an advance of 16.
    const Glyph* space = font.findGlyph(U' ');
    font.missingAdvance_ = space ? static_cast<float>(space->xAdvance) : font.lineHeight_ / 2;
    return font;
}

// With no glyphs or kernings, width depends only on the number of code points: at size 32 the base
// is 25.6, each advance is 16, and "abc" measures 48.
BMFont BMFont::fallback(float nominalSize) {
    BMFont font;
    font.lineHeight_ = nominalSize;
    font.base_ = nominalSize * 0.8f;
    font.missingAdvance_ = nominalSize / 2;
    font.fallback_ = true;
    return font;
}

const BMFont::Glyph* BMFont::findGlyph(char32_t codePoint) const {
    const auto it = glyphs_.find(codePoint);
    return it == glyphs_.end() ? nullptr : &it->second;
}

float BMFont::advance(char32_t codePoint) const {
    const Glyph* glyph = findGlyph(codePoint);
    return glyph ? static_cast<float>(glyph->xAdvance) : missingAdvance_;
}

float BMFont::kerning(char32_t first, char32_t second) const {
    // Spares fonts without kerning a map search for every neighbouring pair.
    if (kernings_.empty()) return 0.0f;
    const auto it = kernings_.find({first, second});
    return it == kernings_.end() ? 0.0f : static_cast<float>(it->second);
}

// Advances of 20 and 18 with a kerning of -2 give 36; empty text gives 0. Widths of separately
// measured pieces lack the kerning across their joints, so their sum can differ from the whole.
float BMFont::measure(std::u32string_view codePoints) const {
    float width = 0.0f;
    for (std::size_t i = 0; i < codePoints.size(); ++i) {
        width += advance(codePoints[i]);
        if (i + 1 < codePoints.size()) width += kerning(codePoints[i], codePoints[i + 1]);
    }
    return width;
}

}  // namespace engine
