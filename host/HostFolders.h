#pragma once

#include <optional>
#include <string>

namespace host {

struct HostOptions;

/// The two folders the game reads and writes, as absolute paths.
struct HostFolders {
    std::string data;
    std::string assets;
};

/// Default writable folder: $XDG_DATA_HOME/tolvarenquistade when that is an absolute path,
/// else $HOME/.local/share/tolvarenquistade; "" when neither is usable. Null means unset.
std::string defaultDataFolder(const char* xdgDataHome, const char* home);
/// The "assets" folder beside the executable at `executablePath`.
std::string assetsFolderBeside(const std::string& executablePath);

/// Settles both folders from the options (defaults from the environment and this
/// executable), creating the data folder if missing. Nullopt with `error` set when a
/// folder cannot be used.
std::optional<HostFolders> resolveHostFolders(const HostOptions& options, std::string& error);

}  // namespace host
