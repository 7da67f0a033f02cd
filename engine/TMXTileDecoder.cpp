/*
 * Turns the text of a layer's data element into a flat list of tile ids. decode picks one of three
 * readers by the encoding attribute, and the Base64 reader may pass its bytes through inflate
 * first. Each reader masks the flip bits and returns a list only when it holds exactly tileCount
 * ids. The functions keep no state between calls, and a refusal travels up as nullopt.
 */
#include "engine/TMXTileDecoder.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <climits>

#include <zlib.h>

#include "engine/Base64.h"
#include "engine/Log.h"

namespace engine {
namespace {

// std::isspace is undefined for negative values, which a signed char gives for bytes above 127,
// hence the cast.
bool isSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

std::string_view trim(std::string_view text) {
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text;
}

// The whole token must be one decimal number, so "", "12x" and "-1" are refused. Parsing into 64
// bits lets the UINT32_MAX test catch ids that are too large instead of wrapping them. An id with
// a flip bit such as 2147483653 (0x80000005) comes back as 5.
std::optional<std::uint32_t> parseGid(std::string_view token) {
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
    if (error != std::errc() || end != token.data() + token.size() || token.empty() || value > UINT32_MAX)
        return std::nullopt;
    return TMXTileDecoder::maskFlips(static_cast<std::uint32_t>(value));
}

bool checkCount(std::size_t found, std::size_t tileCount, const std::string& context) {
    if (found == tileCount) return true;
    logError("tmx", "%s: layer data holds %zu tiles, the layer needs %zu", context.c_str(), found, tileCount);
    return false;
}

// Returns the nullopt itself so that a reader can log and leave in one statement.
std::optional<std::vector<std::uint32_t>> tooManyTiles(std::size_t tileCount, const std::string& context) {
    logError("tmx", "%s: layer data holds more than the layer's %zu tiles", context.c_str(), tileCount);
    return std::nullopt;
}

}  // namespace

std::optional<std::vector<std::uint32_t>> TMXTileDecoder::decode(const pugi::xml_node& data, std::size_t tileCount,
                                                                 const std::string& context) {
    if (!data) {
        logError("tmx", "%s: layer has no <data>", context.c_str());
        return std::nullopt;
    }
    const std::string_view encoding = data.attribute("encoding").as_string();
    const std::string_view compression = data.attribute("compression").as_string();
    // A missing attribute reads as "", which selects the tile element form. Compression is passed
    // on for Base64 only.
    if (encoding.empty()) return decodeTileElements(data, tileCount, context);
    if (encoding == "csv") return decodeCsv(data.child_value(), tileCount, context);
    if (encoding == "base64") return decodeBase64(data.child_value(), compression, tileCount, context);
    logError("tmx", "%s: unsupported layer encoding \"%s\"", context.c_str(), std::string(encoding).c_str());
    return std::nullopt;
}

std::optional<std::vector<std::uint32_t>> TMXTileDecoder::decodeCsv(std::string_view text, std::size_t tileCount,
                                                                    const std::string& context) {
    std::vector<std::uint32_t> gids;
    // Trimming has to come before the comma test, since a line break often follows the last comma:
    // "1,2,\n" becomes "1,2," and then "1,2".
    text = trim(text);
    // Tiled ends every row but the last with a comma; a trailing comma is tolerated too.
    if (!text.empty() && text.back() == ',') text.remove_suffix(1);
    while (!text.empty()) {
        const std::size_t comma = text.find(',');
        const std::string_view token = trim(text.substr(0, comma));
        const auto gid = parseGid(token);
        if (!gid) {
            logError("tmx", "%s: bad tile id \"%s\" in CSV data", context.c_str(), std::string(token).c_str());
            return std::nullopt;
        }
        // Tested before the push, so the list never grows past tileCount, however long the text
        // is.
        if (gids.size() == tileCount) return tooManyTiles(tileCount, context);
        gids.push_back(*gid);
        // The last token has no comma after it. Without this break, npos + 1 would wrap to 0,
        // remove nothing and read the same token forever.
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    if (!checkCount(gids.size(), tileCount, context)) return std::nullopt;
    return gids;
}

std::optional<std::vector<std::uint32_t>> TMXTileDecoder::decodeTileElements(const pugi::xml_node& data,
                                                                             std::size_t tileCount,
                                                                             const std::string& context) {
    std::vector<std::uint32_t> gids;
    for (const pugi::xml_node tile : data.children("tile")) {
        const pugi::xml_attribute attribute = tile.attribute("gid");
        // A tile element without a gid is an empty cell and counts as id 0, while a gid that is
        // present but unreadable refuses the layer.
        const auto gid = attribute ? parseGid(attribute.value()) : std::optional<std::uint32_t>(0u);
        if (!gid) {
            logError("tmx", "%s: bad tile id \"%s\"", context.c_str(), attribute.value());
            return std::nullopt;
        }
        if (gids.size() == tileCount) return tooManyTiles(tileCount, context);
        gids.push_back(*gid);
    }
    if (!checkCount(gids.size(), tileCount, context)) return std::nullopt;
    return gids;
}

std::optional<std::vector<std::uint32_t>> TMXTileDecoder::decodeBase64(std::string_view text,
                                                                       std::string_view compression,
                                                                       std::size_t tileCount,
                                                                       const std::string& context) {
    std::string compact;
    compact.reserve(text.size());
    // The element's text may be indented or broken over lines, so white space is dropped before
    // decoding.
    std::copy_if(text.begin(), text.end(), std::back_inserter(compact), [](char c) { return !isSpace(c); });
    auto bytes = base64Decode(compact);
    if (!bytes) {
        logError("tmx", "%s: layer data is not valid Base64", context.c_str());
        return std::nullopt;
    }
    // Each id takes four bytes, so a 10 x 10 layer needs 400.
    const std::size_t expectedSize = tileCount * 4;
    if (compression == "zlib" || compression == "gzip") {
        bytes = inflate(*bytes, compression == "gzip", expectedSize, context);
        if (!bytes) return std::nullopt;
    } else if (!compression.empty()) {
        logError("tmx", "%s: unsupported layer compression \"%s\"", context.c_str(), std::string(compression).c_str());
        return std::nullopt;
    }
    // The remainder is tested as well because the division rounds down: 401 bytes would otherwise
    // pass for 100 ids.
    if (bytes->size() % 4 != 0 || !checkCount(bytes->size() / 4, tileCount, context)) return std::nullopt;

    std::vector<std::uint32_t> gids(tileCount);
    const auto* raw = reinterpret_cast<const unsigned char*>(bytes->data());
    for (std::size_t i = 0; i < tileCount; ++i) {
        const unsigned char* b = raw + i * 4;
        // Ids are stored lowest byte first, and building them by shifts gives the same value on
        // any host. Bytes 05 00 00 80 make 0x80000005, which is masked to 5. Widening each byte
        // before its shift keeps b[3] << 24 out of the sign bit of an int.
        const std::uint32_t value = std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16 |
                                    std::uint32_t(b[3]) << 24;
        gids[i] = maskFlips(value);
    }
    return gids;
}

std::optional<std::string> TMXTileDecoder::inflate(const std::string& packed, bool gzip, std::size_t expectedSize,
                                                   const std::string& context) {
    // zlib counts input and output in uInt. The >= for the output leaves space for the extra byte
    // added below.
    if (packed.size() > UINT_MAX || expectedSize >= UINT_MAX) {
        logError("tmx", "%s: compressed layer data is too large", context.c_str());
        return std::nullopt;
    }
    z_stream stream{};
    // 15 is the largest window zlib allows, and adding 16 makes it expect a gzip wrapper instead
    // of a zlib one.
    if (inflateInit2(&stream, gzip ? 15 + 16 : 15) != Z_OK) {
        logError("tmx", "%s: cannot start decompression", context.c_str());
        return std::nullopt;
    }
    // One byte of room beyond the layer's size tells "too long" from "exactly right".
    std::string out(expectedSize + 1, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
    stream.avail_in = static_cast<uInt>(packed.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    // All input and all output room are given at once, so one call must reach the end of the
    // stream. For 100 tiles the buffer is 401 bytes: a stream that needs more stops short of
    // Z_STREAM_END and is refused, as is a truncated one.
    const int result = ::inflate(&stream, Z_FINISH);
    const std::size_t produced = stream.total_out;
    // Runs before the result is tested, so the failure path frees zlib's state too.
    inflateEnd(&stream);
    if (result != Z_STREAM_END) {
        logError("tmx", "%s: %s layer data is corrupt or longer than the layer", context.c_str(),
                 gzip ? "gzip" : "zlib");
        return std::nullopt;
    }
    // Output that is too short is not refused here. It is cut to its real length, and the size
    // check in decodeBase64 then turns it down.
    out.resize(produced);
    return out;
}

}  // namespace engine
