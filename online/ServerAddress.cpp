/*
 * Keeps one base address for the process and joins request paths to it. The stored base is either
 * empty or ends in a slash, which urlFor relies on when it appends the path directly.
 */
#include "online/ServerAddress.h"

#include "core/GameConstants.h"
#include "engine/Log.h"

namespace game {
namespace {

std::string normalised(std::string_view address) {
    std::string base(address);
    if (!base.empty() && base.back() != '/') base += '/';
    return base;
}

bool hasHost(std::string_view address, std::string_view scheme) {
    // At least one character other than a slash must follow the scheme, so a bare scheme or one
    // followed by a third slash is refused.
    return address.starts_with(scheme) && address.size() > scheme.size() && address[scheme.size()] != '/';
}

std::string buildSetting() {
    if (ServerAddress::isAcceptable(constants::kServerUrl)) return normalised(constants::kServerUrl);
    engine::logError("request", "the built-in server address is not http:// or https://; running offline");
    return {};
}

std::string& current() {
    // Built on first use, so an unusable build setting is logged then and the address is left
    // empty.
    static std::string address = buildSetting();
    return address;
}

}  // namespace

const std::string& ServerAddress::get() { return current(); }

bool ServerAddress::isAcceptable(std::string_view address) {
    return address.empty() || hasHost(address, "http://") || hasHost(address, "https://");
}

bool ServerAddress::set(std::string_view address) {
    if (!isAcceptable(address)) {
        engine::logError("request", "server address refused: it must start with http:// or https://");
        return false;
    }
    current() = normalised(address);
    return true;
}

void ServerAddress::reset() { current() = buildSetting(); }

std::string ServerAddress::urlFor(std::string_view path) {
    const std::string& base = current();
    if (base.empty()) return {};
    return base + std::string(path);
}

}  // namespace game
