#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

namespace engine {

/// Turns a TMX layer's <data> element into global tile ids, row by row from the top row.
/// Reads CSV, <tile gid> elements and Base64 (plain, zlib or gzip); the three flip bits
/// at the top of each id are masked off.
class TMXTileDecoder {
public:
    static constexpr std::uint32_t kFlipBits = 0xE0000000u;
    static constexpr std::uint32_t maskFlips(std::uint32_t gid) { return gid & ~kFlipBits; }

    /// Exactly `tileCount` ids, or nullopt with a log line naming `context` (file and layer).
    static std::optional<std::vector<std::uint32_t>> decode(const pugi::xml_node& data, std::size_t tileCount,
                                                            const std::string& context);

private:
    static std::optional<std::vector<std::uint32_t>> decodeCsv(std::string_view text, std::size_t tileCount,
                                                               const std::string& context);
    static std::optional<std::vector<std::uint32_t>> decodeTileElements(const pugi::xml_node& data,
                                                                        std::size_t tileCount,
                                                                        const std::string& context);
    static std::optional<std::vector<std::uint32_t>> decodeBase64(std::string_view text, std::string_view compression,
                                                                  std::size_t tileCount, const std::string& context);
    static std::optional<std::string> inflate(const std::string& packed, bool gzip, std::size_t expectedSize,
                                              const std::string& context);
};

}  // namespace engine
