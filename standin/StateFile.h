#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace testserver {

/// The stand-in server's state file: lines of words separated by one space, each word
/// escaped so that it holds no space, line break or byte outside printable ASCII (those,
/// '%' and '~' become "%XX"; an empty word is "~"). The file is written whole to a
/// temporary file beside it and renamed over it, so a kill leaves the old state or the new.
class StateFile {
public:
    // --- words
    static std::string escape(std::string_view word);
    /// Nullopt for a word that is not escaped as escape() writes it.
    static std::optional<std::string> unescape(std::string_view word);
    /// The escaped words joined into one line, with its line break.
    static std::string line(const std::vector<std::string>& words);
    /// The words of one line, unescaped; nullopt when one of them is damaged.
    static std::optional<std::vector<std::string>> words(std::string_view line);
    /// A whole decimal number of int range, or nullopt.
    static std::optional<int> number(const std::string& word);
    static std::optional<long long> longNumber(const std::string& word);

    // --- the file
    /// Writes `text` to `path` through a temporary file and a rename; false with `error`.
    static bool writeWhole(const std::string& path, const std::string& text, std::string& error);
    /// The file's text; nullopt when it does not exist, and with `error` set when it exists
    /// but cannot be read.
    static std::optional<std::string> read(const std::string& path, std::string& error);
};

}  // namespace testserver
