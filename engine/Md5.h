#pragma once

#include <string>
#include <string_view>

namespace engine {

/// MD5 digest of the bytes as 32 lowercase hex characters.
std::string md5Hex(std::string_view bytes);

}  // namespace engine
