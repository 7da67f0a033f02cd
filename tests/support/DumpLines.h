#pragma once

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace testsupport {

/// One line of a scene dump, `Type tag=N z=Z pos=(x,y) scale=(a,b) key=value ...`, split
/// once. Dumps are large and read many times a run, so this stays plain string work; the
/// views point into the dump, which must outlive the line.
class DumpLine {
public:
    explicit DumpLine(std::string_view line) {
        const std::size_t start = line.find_first_not_of(' ');
        if (start == std::string_view::npos) return;
        line.remove_prefix(start);
        const std::size_t space = line.find(' ');
        if (space == std::string_view::npos) return;
        type_ = line.substr(0, space);
        std::string_view rest = line.substr(space);
        if (!number(rest, " tag=", tag_) || !number(rest, " z=", z_) || !pair(rest, " pos=(", pos_) ||
            !pair(rest, " scale=(", scale_))
            return;
        attributes_ = rest;
        valid_ = true;
    }

    /// False for a line that is no node (a log line between dumps, say).
    bool valid() const { return valid_; }
    std::string_view type() const { return type_; }
    int tag() const { return tag_; }
    int z() const { return z_; }
    std::string_view pos() const { return pos_; }      ///< "x,y" as written
    std::string_view scale() const { return scale_; }  ///< "x,y" as written
    /// What follows the scale, as written, each attribute after a space.
    std::string_view attributes() const { return attributes_; }
    bool is(std::string_view type, int tag) const { return valid_ && type_ == type && tag_ == tag; }

    /// The value of the node's own attribute `key`: quoted text without its quotes (still
    /// escaped), a bracketed one without its brackets, a bare word. Attributes nested in
    /// a bracket (a stencil's) are not the node's own.
    std::optional<std::string_view> field(std::string_view key) const {
        std::string_view rest = attributes_;
        while (!rest.empty()) {
            rest.remove_prefix(std::min(rest.find_first_not_of(' '), rest.size()));
            const std::size_t equals = rest.find('=');
            if (equals == std::string_view::npos) return std::nullopt;
            const std::string_view name = rest.substr(0, equals);
            rest.remove_prefix(equals + 1);
            const std::size_t end = valueEnd(rest);
            std::string_view value = rest.substr(0, end);
            rest.remove_prefix(end);
            if (value.size() >= 2 && (value.front() == '"' || value.front() == '[' || value.front() == '('))
                value = value.substr(1, value.size() - 2);
            if (name == key) return value;
        }
        return std::nullopt;
    }

private:
    static bool number(std::string_view& rest, std::string_view key, int& out) {
        if (!rest.starts_with(key)) return false;
        rest.remove_prefix(key.size());
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), out);
        if (error != std::errc()) return false;
        rest.remove_prefix(static_cast<std::size_t>(end - rest.data()));
        return true;
    }
    static bool pair(std::string_view& rest, std::string_view key, std::string_view& out) {
        if (!rest.starts_with(key)) return false;
        rest.remove_prefix(key.size());
        const std::size_t close = rest.find(')');
        if (close == std::string_view::npos) return false;
        out = rest.substr(0, close);
        rest.remove_prefix(close + 1);
        return true;
    }
    /// Where a value that starts `text` ends: past its closing quote or bracket, or at a space.
    static std::size_t valueEnd(std::string_view text) {
        if (text.empty()) return 0;
        if (text.front() == '(') return std::min(text.find(')'), text.size() - 1) + 1;
        int depth = 0;
        bool quoted = false;
        for (std::size_t i = 0; i < text.size(); ++i) {
            const char c = text[i];
            if (quoted) {
                if (c == '\\') ++i;
                else if (c == '"') {
                    quoted = false;
                    if (depth == 0) return i + 1;
                }
            } else if (c == '"') quoted = true;
            else if (c == '[') ++depth;
            else if (c == ']' && --depth == 0) return i + 1;
            else if (c == ' ' && depth == 0) return i;
        }
        return text.size();
    }

    std::string_view type_;
    int tag_ = 0;
    int z_ = 0;
    std::string_view pos_;
    std::string_view scale_;
    std::string_view attributes_;
    bool valid_ = false;
};

/// Every line of `dump`, in order.
inline std::vector<DumpLine> dumpLines(std::string_view dump) {
    std::vector<DumpLine> lines;
    while (!dump.empty()) {
        const std::size_t end = std::min(dump.find('\n'), dump.size());
        lines.emplace_back(dump.substr(0, end));
        dump.remove_prefix(std::min(end + 1, dump.size()));
    }
    return lines;
}

/// How many digits run from `at` on in `text`.
inline std::size_t digitsAt(std::string_view text, std::size_t at) {
    std::size_t end = at;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
    return end - at;
}

/// True when `text` is one or more digits and nothing else.
inline bool allDigits(std::string_view text) { return !text.empty() && digitsAt(text, 0) == text.size(); }

/// The point a `pos` or `scale` reads, "x,y" in plain decimals; none for anything else.
inline std::optional<std::pair<float, float>> pointOf(std::string_view text) {
    const auto decimal = [](std::string_view part) {
        if (part.starts_with('-')) part.remove_prefix(1);
        return !part.empty() && part.find_first_not_of("0123456789.") == std::string_view::npos;
    };
    const std::size_t comma = text.find(',');
    if (comma == std::string_view::npos || !decimal(text.substr(0, comma)) || !decimal(text.substr(comma + 1)))
        return std::nullopt;
    const std::string x(text.substr(0, comma));
    const std::string y(text.substr(comma + 1));
    return std::make_pair(std::strtof(x.c_str(), nullptr), std::strtof(y.c_str(), nullptr));
}

/// The stencil of each HP bar (a RuneClass tagged 11, its fill on the next line), in order.
inline std::vector<std::string_view> lifeBarStencils(const std::vector<DumpLine>& lines) {
    std::vector<std::string_view> stencils;
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        if (!lines[i].is("RuneClass", 11)) continue;
        if (const std::optional<std::string_view> stencil = lines[i + 1].field("stencil")) {
            stencils.push_back(*stencil);
            ++i;
        }
    }
    return stencils;
}

/// True for a bar stencil drawn at less than its full width.
inline bool barBelowFull(std::string_view stencil) {
    constexpr std::string_view kStart = "Sprite pos=(";
    if (!stencil.starts_with(kStart)) return false;
    const std::size_t close = stencil.find(')', kStart.size());
    return close != std::string_view::npos && stencil.substr(close).starts_with(") scale=(0.");
}

/// The skill a buff's icon stands for: a child of its unit at z 10, 200 px up, at 0.7
/// scale, drawn as is; none for any other line.
inline std::optional<int> buffIconOf(const DumpLine& line) {
    if (!line.valid() || line.z() != 10 || line.scale() != "0.7,0.7") return std::nullopt;
    const std::string_view pos = line.pos();
    const std::size_t x = digitsAt(pos, 0);
    if (x == 0 || pos.substr(x) != ",200") return std::nullopt;
    constexpr std::string_view kFrame = " frame=\"skillicon";
    const std::string_view after = line.attributes();
    const std::size_t id = digitsAt(after, kFrame.size());
    if (!after.starts_with(kFrame) || id == 0 || !after.substr(kFrame.size() + id).starts_with(".png\""))
        return std::nullopt;
    int skill = 0;
    std::from_chars(after.data() + kFrame.size(), after.data() + kFrame.size() + id, skill);
    return skill;
}

}  // namespace testsupport
