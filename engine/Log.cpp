/*
 * Filters lines by level and hands the rest to one process-wide sink, standard error by default.
 * The printf-style functions format their arguments into a string and pass it to Log::write, which
 * checks the level and then calls the sink under a mutex. LogCapture installs a sink that stores
 * the lines in its own vector and lowers the level so that debug lines reach it too.
 */
#include "engine/Log.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace engine {
namespace {

// A local static is built on first use, so a line logged during another file's static
// initialisation finds a ready mutex.
std::mutex& sinkMutex() {
    static std::mutex mutex;
    return mutex;
}

void writeToStderr(const LogLine& line) {
    if (line.tag.empty())
        std::fprintf(stderr, "%s\n", line.text.c_str());
    else
        std::fprintf(stderr, "[%s] %s\n", line.tag.c_str(), line.text.c_str());
}

Log::Sink& currentSink() {
    static Log::Sink sink = writeToStderr;
    return sink;
}

LogLevel lowestLevel = LogLevel::Info;

// Measures first, then prints. The first vsnprintf consumes its va_list, so it works on a copy and
// leaves args for the second. An empty result or a format error gives an empty string.
std::string formatArgs(const char* format, va_list args) {
    va_list copy;
    va_copy(copy, args);
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (length <= 0) return {};
    // For "%d" with 42 the length is 2; the size + 1 below lets vsnprintf put its terminator in
    // the string's own null slot.
    std::string text(static_cast<std::size_t>(length), '\0');
    std::vsnprintf(text.data(), text.size() + 1, format, args);
    return text;
}

}  // namespace

void Log::setSink(Sink sink) {
    std::lock_guard lock(sinkMutex());
    currentSink() = std::move(sink);
}

void Log::resetSink() { setSink(writeToStderr); }
void Log::setLevel(LogLevel lowest) { lowestLevel = lowest; }
LogLevel Log::getLevel() { return lowestLevel; }
void Log::setDebugEnabled(bool enabled) { setLevel(enabled ? LogLevel::Debug : LogLevel::Info); }
bool Log::isDebugEnabled() { return lowestLevel == LogLevel::Debug; }

// The sink runs with the lock held, so it must not log or change the sink itself.
void Log::write(LogLevel level, const std::string& tag, const std::string& text) {
    if (level < lowestLevel) return;
    std::lock_guard lock(sinkMutex());
    if (currentSink()) currentSink()(LogLine{level, tag, text});
}

// A macro, because va_start has to run inside the variadic function whose arguments it reads.
#define ENGINE_LOG_FORWARD(level, tag)             \
    va_list args;                                  \
    va_start(args, format);                        \
    std::string text = formatArgs(format, args);   \
    va_end(args);                                  \
    Log::write(level, tag, text);

void log(const char* format, ...) {
    if (!Log::isDebugEnabled()) return;  // traces are many; format only those that are kept
    ENGINE_LOG_FORWARD(LogLevel::Debug, std::string())
}
void logTagged(const char* tag, const char* format, ...) { ENGINE_LOG_FORWARD(LogLevel::Info, tag) }
void logDebug(const char* tag, const char* format, ...) {
    // Dropped lines are not worth formatting; the calculator logs on every recompute.
    if (!Log::isDebugEnabled()) return;
    ENGINE_LOG_FORWARD(LogLevel::Debug, tag)
}
void logError(const char* tag, const char* format, ...) { ENGINE_LOG_FORWARD(LogLevel::Error, tag) }

#undef ENGINE_LOG_FORWARD

LogCapture::LogCapture() : levelWas_(Log::getLevel()) {
    Log::setLevel(LogLevel::Debug);
    Log::setSink([this](const LogLine& line) { lines_.push_back(line); });
}

LogCapture::~LogCapture() {
    Log::setLevel(levelWas_);
    Log::resetSink();
}

std::vector<std::string> LogCapture::texts() const {
    std::vector<std::string> out;
    for (const auto& line : lines_) out.push_back(line.text);
    return out;
}

bool LogCapture::contains(const std::string& text) const { return count(text) > 0; }

int LogCapture::count(const std::string& text) const {
    return static_cast<int>(std::count_if(lines_.begin(), lines_.end(),
                                          [&](const LogLine& line) { return line.text == text; }));
}

}  // namespace engine
