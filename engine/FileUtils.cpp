#include "engine/FileUtils.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <mutex>

#include "engine/Log.h"

namespace engine {
namespace {

constexpr const char* kTag = "FileUtils";
constexpr const char* kTempInfix = ".tmp.";

std::mutex& hookMutex() {
    static std::mutex mutex;
    return mutex;
}

FileUtils::RenameHook& renameHook() {
    static FileUtils::RenameHook hook;
    return hook;
}

std::string withTrailingSlash(const std::string& path) {
    if (path.empty() || path.back() == '/') return path;
    return path + '/';
}

std::string parentFolderOf(const std::string& fullPath) {
    const auto slash = fullPath.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return fullPath.substr(0, slash);
}

bool writeAll(int fd, std::string_view data) {
    std::size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

bool renameOver(const std::string& from, const std::string& to) {
    FileUtils::RenameHook hook;
    {
        const std::lock_guard lock(hookMutex());
        hook = renameHook();
    }
    if (hook) return hook(from, to);
    return std::rename(from.c_str(), to.c_str()) == 0;
}

// Makes the rename itself durable; a failure here is not worth failing the write for.
void syncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

FileUtils* FileUtils::getInstance() {
    static FileUtils instance;
    return &instance;
}

void FileUtils::setRenameHookForTests(RenameHook hook) {
    const std::lock_guard lock(hookMutex());
    renameHook() = std::move(hook);
}

void FileUtils::setWritablePath(const std::string& path) { writablePath_ = withTrailingSlash(path); }

void FileUtils::setAssetsPath(const std::string& path) { assetsPath_ = withTrailingSlash(path); }

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    if (name.empty() || name.front() == '/') return name;
    return assetsPath_ + name;
}

bool FileUtils::isSafeFileName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find('/') == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

std::string FileUtils::writablePathFor(const std::string& fileName) const {
    if (writablePath_.empty()) {
        logError(kTag, "writable folder not set");
        return {};
    }
    if (!isSafeFileName(fileName)) {
        logError(kTag, "refused file name outside the writable folder");
        return {};
    }
    return writablePath_ + fileName;
}

bool FileUtils::isFileExist(const std::string& path) const {
    if (path.empty()) return false;
    std::error_code error;
    return std::filesystem::is_regular_file(fullPathForFilename(path), error);
}

std::optional<std::string> FileUtils::getDataFromFile(const std::string& path) const {
    if (path.empty()) return std::nullopt;
    const std::string full = fullPathForFilename(path);
    const int fd = ::open(full.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return std::nullopt;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    std::string data;
    data.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            logError(kTag, "read failed: %s", std::strerror(errno));
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        data.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return data;
}

std::string FileUtils::getStringFromFile(const std::string& path) const {
    return getDataFromFile(path).value_or(std::string{});
}

bool FileUtils::writeStringToFile(const std::string& data, const std::string& fullPath) {
    return writeDataToFile(data, fullPath);
}

bool FileUtils::writeDataToFile(std::string_view data, const std::string& fullPath) {
    const std::optional<std::string> tempPath = writeTempFile(data, fullPath);
    if (!tempPath) return false;
    if (!replaceFile(*tempPath, fullPath)) {
        ::unlink(tempPath->c_str());
        return false;
    }
    return true;
}

std::optional<std::string> FileUtils::writeTempFile(std::string_view data, const std::string& fullPath) {
    if (fullPath.empty() || fullPath.back() == '/') {
        logError(kTag, "write refused: no file name");
        return std::nullopt;
    }
    // The temp file sits in the same folder so the rename never crosses file systems.
    std::string tempPath = fullPath + kTempInfix + "XXXXXX";
    const int fd = ::mkstemp(tempPath.data());
    if (fd < 0) {
        logError(kTag, "cannot create temp file for %s: %s", fullPath.c_str(), std::strerror(errno));
        return std::nullopt;
    }
    const bool written = writeAll(fd, data) && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        logError(kTag, "write failed for %s: %s", fullPath.c_str(), std::strerror(errno));
        ::unlink(tempPath.c_str());
        return std::nullopt;
    }
    return tempPath;
}

bool FileUtils::replaceFile(const std::string& from, const std::string& to) {
    if (!renameOver(from, to)) {
        logError(kTag, "replace failed for %s", to.c_str());
        return false;
    }
    syncFolder(parentFolderOf(to));
    return true;
}

bool FileUtils::isTempFileName(std::string_view name) {
    constexpr std::size_t kRandomPart = 6;
    const std::size_t infix = std::strlen(kTempInfix);
    if (name.size() <= infix + kRandomPart) return false;
    const std::string_view tail = name.substr(name.size() - kRandomPart);
    const bool random = std::all_of(tail.begin(), tail.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
    return random && name.substr(name.size() - kRandomPart - infix, infix) == kTempInfix;
}

std::vector<std::string> FileUtils::listFiles(const std::string& folder) const {
    std::vector<std::string> names;
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::error_code kind;
        if (it->is_regular_file(kind)) names.push_back(it->path().filename().string());
    }
    return names;
}

bool FileUtils::removeFile(const std::string& fullPath) {
    if (fullPath.empty()) return false;
    if (::unlink(fullPath.c_str()) == 0) return true;
    if (errno != ENOENT) logError(kTag, "remove failed for %s: %s", fullPath.c_str(), std::strerror(errno));
    return false;
}

bool FileUtils::createDirectory(const std::string& path) {
    if (path.empty()) return false;
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (std::filesystem::is_directory(path, error)) return true;
    logError(kTag, "cannot create folder %s", path.c_str());
    return false;
}

bool FileUtils::removeDirectory(const std::string& path) {
    if (path.empty() || path == "/") {
        logError(kTag, "refused to remove folder '%s'", path.c_str());
        return false;
    }
    std::error_code error;
    std::filesystem::remove_all(path, error);  // symbolic links inside are removed, not followed
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, error))) return true;
    logError(kTag, "cannot remove folder %s", path.c_str());
    return false;
}

bool FileUtils::isDirectoryExist(const std::string& path) const {
    if (path.empty()) return false;
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

}  // namespace engine
