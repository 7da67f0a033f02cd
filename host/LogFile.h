#pragma once

#include <cstdio>
#include <string>

#include "engine/Log.h"

namespace host {

/// A log line as a file holds it: "text", or "[tag] text" for tagged lines.
std::string formatLogLine(const engine::LogLine& line);

/// While open, every log line is appended to one file (each line flushed, so a crash
/// loses nothing); closing puts the log back on standard error.
class LogFile {
public:
    LogFile() = default;
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    /// False (and the log stays where it was) when the file cannot be opened for appending.
    bool open(const std::string& path);
    void close();
    bool isOpen() const { return file_ != nullptr; }

private:
    std::FILE* file_ = nullptr;
};

}  // namespace host
