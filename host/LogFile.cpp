/*
 * Sends the engine's log to a file through a sink that holds the raw FILE pointer, so the sink's
 * life must stay inside the file's.
 */
#include "host/LogFile.h"

namespace host {

std::string formatLogLine(const engine::LogLine& line) {
    if (line.tag.empty()) return line.text;
    return "[" + line.tag + "] " + line.text;
}

LogFile::~LogFile() { close(); }

bool LogFile::open(const std::string& path) {
    close();
    file_ = std::fopen(path.c_str(), "a");
    if (!file_) return false;
    std::FILE* file = file_;
    engine::Log::setSink([file](const engine::LogLine& line) {
        const std::string text = formatLogLine(line);
        std::fprintf(file, "%s\n", text.c_str());
        std::fflush(file);
    });
    return true;
}

void LogFile::close() {
    if (!file_) return;
    // The sink goes before fclose; otherwise a line logged afterwards would write to a closed
    // file.
    engine::Log::resetSink();
    std::fclose(file_);
    file_ = nullptr;
}

}  // namespace host
