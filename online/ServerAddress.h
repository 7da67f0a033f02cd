#pragma once

#include <string>
#include <string_view>

namespace game {

/// The base address of the game's API server: the build setting, unless the host sets
/// another at start. Empty means offline. Main thread only.
class ServerAddress {
public:
    /// "" or an address ending in "/".
    static const std::string& get();
    /// Takes an "http://" or "https://" address (a missing final "/" is added) or "" for
    /// offline; anything else is refused with a log line and changes nothing.
    static bool set(std::string_view address);
    /// Back to the build setting; for tests.
    static void reset();

    /// Whether `address` is one set() takes.
    static bool isAcceptable(std::string_view address);
    /// The full address of a request path, "" while offline.
    static std::string urlFor(std::string_view path);
};

}  // namespace game
