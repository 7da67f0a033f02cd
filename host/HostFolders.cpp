/*
 * Settles where the game writes its data and where it finds its assets. resolveHostFolders takes
 * the data folder first, from the options or the environment, then the assets folder, from the
 * options or beside the running executable; the first that fails ends the call with its message in
 * error. The data folder is created when missing, while the assets folder must already exist.
 */
#include "host/HostFolders.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "host/HostOptions.h"

namespace host {
namespace {

constexpr const char* kDataFolderName = "tolvarenquistade";

// Folds steps such as /x/a/../b into /x/b by text alone; a path that cannot be made absolute comes
// back as given.
std::string absoluteOf(const std::string& path) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    return error ? path : absolute.lexically_normal().string();
}

// Linux links this name to the running binary, so the result does not depend on the current
// folder; empty when the link cannot be read.
std::string executablePath() {
    std::error_code error;
    const std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : path.string();
}

}  // namespace

std::string defaultDataFolder(const char* xdgDataHome, const char* home) {
    // The base directory rules ignore a relative XDG_DATA_HOME.
    if (xdgDataHome && xdgDataHome[0] == '/') return std::string(xdgDataHome) + "/" + kDataFolderName;
    if (home && home[0] != '\0') return std::string(home) + "/.local/share/" + kDataFolderName;
    return {};
}

std::string assetsFolderBeside(const std::string& executable) {
    return (std::filesystem::path(executable).parent_path() / "assets").string();
}

std::optional<HostFolders> resolveHostFolders(const HostOptions& options, std::string& error) {
    std::string data = options.dataFolder;
    if (data.empty()) data = defaultDataFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    if (data.empty()) {
        error = "no data folder: give --data DIR, or set XDG_DATA_HOME or HOME";
        return std::nullopt;
    }
    std::error_code fsError;
    std::filesystem::create_directories(data, fsError);
    // This test alone decides: it overwrites the error of the creation, and a folder that was
    // already there passes.
    if (!std::filesystem::is_directory(data, fsError)) {
        error = "cannot use '" + data + "' as the data folder";
        return std::nullopt;
    }

    std::string assets = options.assetsFolder;
    if (assets.empty()) {
        const std::string executable = executablePath();
        if (executable.empty()) {
            error = "cannot find this program's folder; give --assets DIR";
            return std::nullopt;
        }
        assets = assetsFolderBeside(executable);
    }
    if (!std::filesystem::is_directory(assets, fsError)) {
        error = "no assets folder at '" + assets + "'";
        return std::nullopt;
    }
    return HostFolders{absoluteOf(data), absoluteOf(assets)};
}

}  // namespace host
