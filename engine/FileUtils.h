#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The game's one door to the file system: the assets folder (read-only content) and the
/// writable folder (saves, settings, caches). Whole-file reads and atomic whole-file writes.
class FileUtils {
public:
    static FileUtils* getInstance();

    // --- folders
    /// Stored with a trailing '/' added when missing; "" leaves the folder unset.
    void setWritablePath(const std::string& path);
    const std::string& getWritablePath() const { return writablePath_; }
    void setAssetsPath(const std::string& path);
    const std::string& getAssetsPath() const { return assetsPath_; }

    /// Absolute paths stay as they are; anything else is taken below the assets folder.
    std::string fullPathForFilename(const std::string& name) const;
    /// Writable folder + name, or "" when the name could leave that folder (see isSafeFileName).
    std::string writablePathFor(const std::string& fileName) const;
    /// A single file name: not empty, no '/', no NUL, not "." or "..". A backslash is an
    /// ordinary character here (save-file names start with one).
    static bool isSafeFileName(std::string_view name);

    // --- reading (relative names resolve against the assets folder)
    bool isFileExist(const std::string& path) const;
    std::optional<std::string> getDataFromFile(const std::string& path) const;
    /// Whole file as text; "" when missing or unreadable.
    std::string getStringFromFile(const std::string& path) const;

    // --- writing (full paths): the old file is replaced only once the new one is complete
    bool writeStringToFile(const std::string& data, const std::string& fullPath);
    bool writeDataToFile(std::string_view data, const std::string& fullPath);
    bool removeFile(const std::string& fullPath);

    // --- the two halves of an atomic write, for writers that replace several files as one
    /// Writes `data` to a fresh temp file beside `fullPath` ("<name>.tmp.XXXXXX"), flushed
    /// to the disk; its full path, or nothing when it could not be written.
    std::optional<std::string> writeTempFile(std::string_view data, const std::string& fullPath);
    /// Renames `from` over `to` (through the test hook) and makes the rename durable.
    bool replaceFile(const std::string& from, const std::string& to);
    /// Whether a name is one writeTempFile makes: any name + ".tmp." + six letters or digits.
    static bool isTempFileName(std::string_view name);
    /// Names of the regular files directly in `folder`, unsorted; empty when it cannot be read.
    std::vector<std::string> listFiles(const std::string& folder) const;

    // --- directories
    /// Creates the folder and any missing parents; true when it exists afterwards.
    bool createDirectory(const std::string& path);
    /// Removes the folder with everything in it; true when it is gone afterwards.
    bool removeDirectory(const std::string& path);
    bool isDirectoryExist(const std::string& path) const;

    // --- test seam
    /// Called instead of the final rename of an atomic write; returning false makes that
    /// rename fail as if interrupted. Empty restores the real rename.
    using RenameHook = std::function<bool(const std::string& from, const std::string& to)>;
    static void setRenameHookForTests(RenameHook hook);

private:
    FileUtils() = default;

    std::string writablePath_;
    std::string assetsPath_;
};

}  // namespace engine
