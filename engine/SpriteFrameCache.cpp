/*
 * Loads plist atlases into a table of named frames and answers lookups from it. A load reads the
 * file's bytes, gets a parsed form that is shared between loads of equal content, picks the
 * texture path, and only then makes new frames and stores them under their names. Parsing touches
 * no cache state and logs nothing; loadAtlas does the reporting, so a repeated load reports its
 * problems again. Each change to the table raises a generation counter that holders of earlier
 * results can compare.
 */
#include "engine/SpriteFrameCache.h"

#include <cstdlib>
#include <memory>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <vector>

#include <pugixml.hpp>

#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace engine {
namespace {

constexpr const char* kTag = "sprite-frames";

/// The value element that follows <key>name</key> inside a plist <dict>.
pugi::xml_node dictValue(const pugi::xml_node& dict, const char* name) {
    // A plist dict is a flat run of key and value siblings, so the value is whatever node follows
    // the matching key. With no match an empty node comes back, which pugixml lets callers query
    // without a check.
    for (pugi::xml_node key = dict.child("key"); key; key = key.next_sibling("key"))
        if (std::string_view(key.text().get()) == name) return key.next_sibling();
    return {};
}

bool hasKey(const pugi::xml_node& dict, const char* name) { return static_cast<bool>(dictValue(dict, name)); }

// A missing key or text that is no number reads as 0.
float numberValue(const pugi::xml_node& dict, const char* name) {
    return dictValue(dict, name).text().as_float(0.0f);
}

bool boolValue(const pugi::xml_node& dict, const char* name) {
    const pugi::xml_node value = dictValue(dict, name);
    // Plist booleans are elements, <true/> or <false/>, so the element's name is the value; a
    // missing key has an empty name and counts as false.
    return std::string_view(value.name()) == "true";
}

/// The numbers of a plist geometry string such as "{{1,2},{3,4}}" or "{3,4}", in order.
/// Empty when the text holds anything but braces, commas, spaces and numbers.
std::vector<float> parseNumbers(const std::string& text) {
    // "{{1,2},{3,4}}" yields 1, 2, 3, 4: nesting is ignored, and callers tell a rect from a point
    // by the count alone.
    std::vector<float> numbers;
    const char* p = text.c_str();
    while (*p) {
        if (*p == '{' || *p == '}' || *p == ',' || *p == ' ') {
            ++p;
            continue;
        }
        char* end = nullptr;
        const float value = std::strtof(p, &end);
        // strtof leaves `end` at `p` when it finds no number. Dropping everything read so far
        // makes the callers' count check fail, and this also keeps the loop from standing still.
        if (end == p) return {};
        numbers.push_back(value);
        p = end;
    }
    return numbers;
}

std::optional<Rect> rectValue(const pugi::xml_node& dict, const char* name) {
    const std::vector<float> n = parseNumbers(dictValue(dict, name).text().get());
    if (n.size() != 4) return std::nullopt;
    return Rect(n[0], n[1], n[2], n[3]);
}

std::optional<Vec2> pointValue(const pugi::xml_node& dict, const char* name) {
    const std::vector<float> n = parseNumbers(dictValue(dict, name).text().get());
    if (n.size() != 2) return std::nullopt;
    return Vec2(n[0], n[1]);
}

struct FrameData {
    Rect rect;
    bool rotated = false;
    Vec2 offset;
    Size originalSize;
};

/// Oldest layout: separate numeric keys.
FrameData readFormat0(const pugi::xml_node& dict) {
    FrameData data;
    data.rect = Rect(numberValue(dict, "x"), numberValue(dict, "y"), numberValue(dict, "width"),
                     numberValue(dict, "height"));
    data.offset = Vec2(numberValue(dict, "offsetX"), numberValue(dict, "offsetY"));
    data.originalSize = Size(std::abs(numberValue(dict, "originalWidth")),
                             std::abs(numberValue(dict, "originalHeight")));
    // Missing size keys read as 0, so a frame without them counts as untrimmed and takes the
    // rect's size.
    if (data.originalSize.width == 0 || data.originalSize.height == 0) data.originalSize = data.rect.size;
    return data;
}

/// Geometry strings; the key names differ between the layouts that use them.
std::optional<FrameData> readGeometryStrings(const pugi::xml_node& dict, const char* rectKey,
                                             const char* offsetKey, const char* sizeKey,
                                             const char* rotatedKey) {
    const std::optional<Rect> rect = rectValue(dict, rectKey);
    // The rect is the one required value; a missing or malformed offset or size falls back to a
    // default below.
    if (!rect) return std::nullopt;
    FrameData data;
    data.rect = *rect;
    data.rotated = boolValue(dict, rotatedKey);
    data.offset = pointValue(dict, offsetKey).value_or(Vec2());
    const std::optional<Vec2> size = pointValue(dict, sizeKey);
    data.originalSize = size ? Size(size->x, size->y) : rect->size;
    return data;
}

// Format 0 cannot fail, since its numbers default to 0. Format 3 has its own key names, and every
// other value, such as 1 or 2, is read with the "frame" keys.
std::optional<FrameData> readFrame(const pugi::xml_node& dict, int format) {
    if (format == 0) return readFormat0(dict);
    if (format == 3)
        return readGeometryStrings(dict, "textureRect", "spriteOffset", "spriteSourceSize", "textureRotated");
    return readGeometryStrings(dict, "frame", "offset", "sourceSize", "rotated");
}

/// The texture sits beside the plist: "a/b.plist" with texture "b.png" means "a/b.png".
std::string siblingPath(const std::string& plist, const std::string& fileName) {
    const std::size_t slash = plist.find_last_of('/');
    // A texture name that has a folder of its own is kept as it is: "c/d.png" stays "c/d.png"
    // whatever the plist's folder.
    if (slash == std::string::npos || fileName.find('/') != std::string::npos) return fileName;
    return plist.substr(0, slash + 1) + fileName;
}

std::string defaultTexturePath(const std::string& plist) {
    const std::size_t dot = plist.find_last_of('.');
    const std::size_t slash = plist.find_last_of('/');
    // The dot must lie after the last slash, or it belongs to a folder. "ui/menu.plist" gives
    // "ui/menu.png", while "v1.2/menu" keeps its whole path and gives "v1.2/menu.png".
    const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    return (hasExtension ? plist.substr(0, dot) : plist) + ".png";
}

struct ParsedFrame {
    std::string name;
    std::optional<FrameData> data;  ///< empty when the frame's geometry is unreadable
};

/// What an atlas file says, before any frame is made from it.
struct ParsedAtlas {
    bool readable = false;
    bool hasFrames = false;
    std::string namedTexture;  ///< the metadata's texture name; empty when it names none
    std::vector<ParsedFrame> frames;  ///< in file order
};

ParsedAtlas parseAtlas(const std::string& bytes) {
    ParsedAtlas atlas;
    pugi::xml_document document;
    if (!document.load_buffer(bytes.data(), bytes.size())) return atlas;
    atlas.readable = true;
    const pugi::xml_node root = document.child("plist").child("dict");
    const pugi::xml_node frames = dictValue(root, "frames");
    if (std::string_view(frames.name()) != "dict") return atlas;
    atlas.hasFrames = true;
    const pugi::xml_node metadata = dictValue(root, "metadata");
    // Without metadata, or without a format in it, the file is read as format 0.
    const int format = hasKey(metadata, "format") ? dictValue(metadata, "format").text().as_int(0) : 0;
    atlas.namedTexture = dictValue(metadata, "textureFileName").text().get();
    for (pugi::xml_node key = frames.child("key"); key; key = key.next_sibling("key")) {
        const pugi::xml_node dict = key.next_sibling();
        if (std::string_view(dict.name()) != "dict") continue;
        // An unreadable frame is kept by name with empty data, so that loadAtlas can name it in
        // the log.
        atlas.frames.push_back({key.text().get(), readFrame(dict, format)});
    }
    return atlas;
}

/// Atlases parsed so far, by their whole content: every screen and every test of a process
/// that loads the same atlas parses it once, and a file whose bytes changed is parsed anew.
std::shared_ptr<const ParsedAtlas> parsedAtlas(const std::string& bytes) {
    static std::mutex guard;
    static std::unordered_map<std::string, std::shared_ptr<const ParsedAtlas>> parsed;
    // Held through the parse as well, so two threads asking for the same bytes do not both parse
    // them.
    const std::lock_guard<std::mutex> lock(guard);
    // The first request for some bytes inserts a null pointer, which marks them as not yet parsed.
    // Unreadable content is remembered too, as a result with `readable` false.
    std::shared_ptr<const ParsedAtlas>& atlas = parsed[bytes];
    if (!atlas) atlas = std::make_shared<const ParsedAtlas>(parseAtlas(bytes));
    return atlas;
}

}  // namespace

SpriteFrameCache* SpriteFrameCache::getInstance() {
    static SpriteFrameCache instance;
    return &instance;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) { return loadAtlas(plist, nullptr); }

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, const std::string& textureFileName) {
    return loadAtlas(plist, &textureFileName);
}

bool SpriteFrameCache::isSpriteFramesWithFileLoaded(const std::string& plist) const {
    return loadedFiles_.contains(plist);
}

bool SpriteFrameCache::loadAtlas(const std::string& plist, const std::string* textureFileName) {
    const std::optional<std::string> bytes = FileUtils::getInstance()->getDataFromFile(plist);
    if (!bytes) {
        logTagged(kTag, "missing atlas %s", plist.c_str());
        return false;
    }
    const std::shared_ptr<const ParsedAtlas> atlas = parsedAtlas(*bytes);
    if (!atlas->readable) {
        logTagged(kTag, "unreadable atlas %s", plist.c_str());
        return false;
    }
    if (!atlas->hasFrames) {
        logTagged(kTag, "atlas %s has no frames", plist.c_str());
        return false;
    }
    std::string texture;
    if (textureFileName) {
        // A texture given by the caller is used unchanged; it is not resolved beside the plist.
        texture = *textureFileName;
    } else {
        texture = atlas->namedTexture.empty() ? defaultTexturePath(plist) : siblingPath(plist, atlas->namedTexture);
    }

    // Reached only after the checks above, so a failed load leaves the frames, the loaded list and
    // the generation as they were. Bad single frames do not fail the load.
    loadedFiles_.insert(plist);
    ++generation_;
    for (const ParsedFrame& parsed : atlas->frames) {
        if (!parsed.data) {
            logTagged(kTag, "atlas %s: bad frame %s", plist.c_str(), parsed.name.c_str());
            continue;
        }
        const FrameData& data = *parsed.data;
        // Replacing an entry also moves it to this plist, which decides what a later removal by
        // file takes out. Sprites showing the replaced frame keep the old object.
        frames_[parsed.name] = {SpriteFrame::create(texture, data.rect, data.rotated, data.offset, data.originalSize),
                                plist};
    }
    return true;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& frameName) {
    if (!frame) return;
    // The empty source keeps a frame added by hand in place when an atlas is removed by its file
    // name.
    frames_[frameName] = {frame, {}};
    ++generation_;
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
    // A name a later atlas redefined belongs to that atlas now and stays.
    std::erase_if(frames_, [&](const auto& entry) { return entry.second.sourceFile == plist; });
    loadedFiles_.erase(plist);
    ++generation_;
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& frameName) {
    // The atlas that defined the frame still counts as loaded; the generation rises even if the
    // name was unknown.
    frames_.erase(frameName);
    ++generation_;
}

void SpriteFrameCache::removeSpriteFrames() {
    frames_.clear();
    loadedFiles_.clear();
    reportedMissing_.clear();
    // Raised, not reset to 0, so a generation remembered from before the clearing does not match
    // again.
    ++generation_;
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& frameName) const {
    const auto it = frames_.find(frameName);
    return it == frames_.end() ? nullptr : it->second.frame.get();
}

SpriteFrame* SpriteFrameCache::findSpriteFrameOrReport(const std::string& frameName) {
    SpriteFrame* frame = getSpriteFrameByName(frameName);
    // insert reports true only for a name not yet in the set, so the log line appears on the first
    // miss. A name that is found later and then removed again stays quiet.
    if (!frame && reportedMissing_.insert(frameName).second)
        logTagged(kTag, "missing sprite frame %s", frameName.c_str());
    return frame;
}

}  // namespace engine
