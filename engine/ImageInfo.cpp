/*
 * Reads the whole file into memory but decodes only its first 24 bytes, so no pixel data is
 * checked.
 */
#include "engine/ImageInfo.h"

#include <cstdint>
#include <string_view>

#include "engine/FileUtils.h"

namespace engine {

std::optional<Size> readPngSize(const std::string& path) {
    // Signature, then the IHDR chunk (length 13) whose first fields are width and height.
    constexpr std::string_view kHeader("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    const std::optional<std::string> bytes = FileUtils::getInstance()->getDataFromFile(path);
    // 24 bytes are the 16 of the header plus two four-byte fields, so bigEndian stays in range.
    if (!bytes || bytes->size() < 24 || std::string_view(*bytes).substr(0, kHeader.size()) != kHeader)
        return std::nullopt;
    const auto bigEndian = [&](std::size_t at) {
        std::uint32_t value = 0;
        // The cast keeps bytes above 127 from being sign-extended over the others; 00 00 01 00
        // gives 256.
        for (std::size_t i = at; i < at + 4; ++i) value = (value << 8) | static_cast<unsigned char>((*bytes)[i]);
        return static_cast<float>(value);
    };
    return Size(bigEndian(16), bigEndian(20));
}

}  // namespace engine
