#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Info, Error };

struct LogLine {
    LogLevel level = LogLevel::Info;
    std::string tag;
    std::string text;
};

/// Short diagnostic lines. The game's own trace lines (log(): Debug, no tag) carry
/// exactly the text the rules give; engine lines carry a tag. Lines below the level are
/// dropped (by default Info: a plain run shows no debug lines).
class Log {
public:
    using Sink = std::function<void(const LogLine&)>;

    static void setSink(Sink sink);
    static void resetSink();  ///< back to standard error
    static void setLevel(LogLevel lowest);
    static LogLevel getLevel();
    /// Debug, or back to Info.
    static void setDebugEnabled(bool enabled);
    static bool isDebugEnabled();

    static void write(LogLevel level, const std::string& tag, const std::string& text);
};

/// printf-style game trace line, at the debug level: log("vl facebook = %d", code).
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logTagged(const char* tag, const char* format, ...) __attribute__((format(printf, 2, 3)));
void logDebug(const char* tag, const char* format, ...) __attribute__((format(printf, 2, 3)));
void logError(const char* tag, const char* format, ...) __attribute__((format(printf, 2, 3)));

/// Collects every line written while it lives (debug lines included); restores the previous sink after.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& lines() const { return lines_; }
    std::vector<std::string> texts() const;
    bool contains(const std::string& text) const;
    int count(const std::string& text) const;
    void clear() { lines_.clear(); }

private:
    std::vector<LogLine> lines_;
    LogLevel levelWas_ = LogLevel::Info;
};

}  // namespace engine
