/*
 * Converts lists of words to single lines of printable text and back, and reads or replaces a
 * whole file. line() relies on escape() and words() on unescape(), and both directions share
 * keptAsIs() so that they agree on which bytes stand for themselves. An escaped word is never
 * empty and holds no space, which lets a single space separate words without doubt. Parsing
 * reports damage as nullopt, while the file functions describe failures in `error`.
 */
#include "standin/StateFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace testserver {
namespace {

// This character is itself escaped inside words, so a lone '~' can only mean the empty word; a
// word consisting of '~' is written "%7E".
constexpr char kEmptyWord = '~';

// Lower-case digits give -1 because escape() writes upper case only.
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool keptAsIs(unsigned char c) { return c > 0x20 && c < 0x7F && c != '%' && c != kEmptyWord; }

template <typename Number>
std::optional<Number> parsed(const std::string& word) {
    Number value = 0;
    const char* end = word.data() + word.size();
    const auto [at, failure] = std::from_chars(word.data(), end, value);
    // The number must fill the word: "12x" stops at 'x' and is refused, as are an empty word, a
    // leading space or '+', and a value out of range.
    if (word.empty() || failure != std::errc() || at != end) return std::nullopt;
    return value;
}

// Reads errno, so call it right after the failing call, before another one can change it.
std::string systemError(const std::string& what, const std::string& path) {
    return what + " " + path + ": " + std::strerror(errno);
}

}  // namespace

std::string StateFile::escape(std::string_view word) {
    if (word.empty()) return std::string(1, kEmptyWord);
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(word.size());
    for (const char c : word) {
        const auto byte = static_cast<unsigned char>(c);
        if (keptAsIs(byte)) {
            out += c;
        } else {
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 15];
        }
    }
    return out;
}

std::optional<std::string> StateFile::unescape(std::string_view word) {
    if (word.size() == 1 && word[0] == kEmptyWord) return std::string();
    if (word.empty()) return std::nullopt;
    std::string out;
    out.reserve(word.size());
    for (std::size_t i = 0; i < word.size(); ++i) {
        const auto byte = static_cast<unsigned char>(word[i]);
        if (keptAsIs(byte)) {
            out += word[i];
            continue;
        }
        // Both digits must lie inside the word: "%4" has size 2, so at i = 0 the test 2 >= 2
        // refuses it.
        if (byte != '%' || i + 2 >= word.size() || hexValue(word[i + 1]) < 0 || hexValue(word[i + 2]) < 0)
            return std::nullopt;
        // "%7E" gives 7 * 16 + 14 = 126, which is '~'.
        out += static_cast<char>(hexValue(word[i + 1]) * 16 + hexValue(word[i + 2]));
        i += 2;
    }
    return out;
}

std::string StateFile::line(const std::vector<std::string>& words) {
    std::string out;
    for (const std::string& word : words) {
        // Works as a test for the first word because escape() never returns an empty string.
        if (!out.empty()) out += ' ';
        out += escape(word);
    }
    return out + "\n";
}

std::optional<std::vector<std::string>> StateFile::words(std::string_view line) {
    std::vector<std::string> out;
    std::size_t start = 0;
    // `line` comes without its line break, which unescape() would refuse. With <=, a trailing
    // space yields one more, empty piece, so that line is refused, as are an empty line and
    // doubled spaces.
    while (start <= line.size()) {
        std::size_t end = line.find(' ', start);
        if (end == std::string_view::npos) end = line.size();
        std::optional<std::string> word = unescape(line.substr(start, end - start));
        if (!word) return std::nullopt;
        out.push_back(std::move(*word));
        start = end + 1;
    }
    return out;
}

std::optional<int> StateFile::number(const std::string& word) { return parsed<int>(word); }
std::optional<long long> StateFile::longNumber(const std::string& word) { return parsed<long long>(word); }

bool StateFile::writeWhole(const std::string& path, const std::string& text, std::string& error) {
    const std::string temporary = path + ".new";
    // O_TRUNC clears what an interrupted earlier write may have left under this name.
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = systemError("cannot write", temporary);
        return false;
    }
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    // The data reaches the disk before the rename makes it the state.
    const bool written = done == text.size() && ::fsync(fd) == 0;
    // Built before close(), which could change errno.
    if (!written) error = systemError("cannot write", temporary);
    ::close(fd);
    if (written && ::rename(temporary.c_str(), path.c_str()) != 0) {
        error = systemError("cannot replace", path);
        return false;
    }
    if (!written) ::unlink(temporary.c_str());
    return written;
}

std::optional<std::string> StateFile::read(const std::string& path, std::string& error) {
    std::error_code code;
    // A missing file leaves `error` untouched, so the caller must pass it in empty to tell
    // "missing" from "unreadable".
    if (!std::filesystem::exists(path, code)) {
        if (code) error = "cannot read " + path + ": " + code.message();
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = systemError("cannot read", path);
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // The input stream is tested, not `text`: an empty file sets the fail bit on `text` but is
    // still a valid, empty result.
    if (in.bad()) {
        error = systemError("cannot read", path);
        return std::nullopt;
    }
    return text.str();
}

}  // namespace testserver
