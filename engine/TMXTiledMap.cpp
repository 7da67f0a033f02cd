/*
 * Reads a TMX map from a file or from text and builds a node with one child per tile layer. create
 * fetches the text, createWithXML parses it and makes the map, and load fills it in a fixed order:
 * sizes, properties, tilesets, layers. The sizes come first because tilesets and layers fall back
 * on them. The first failure in a tileset or layer refuses the whole map, so a caller gets a
 * complete map or null.
 */
#include "engine/TMXTiledMap.h"

#include <algorithm>

#include <pugixml.hpp>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/SceneDump.h"
#include "engine/TMXTileDecoder.h"

namespace engine {
namespace {

TMXProperties readProperties(const pugi::xml_node& owner) {
    TMXProperties properties;
    for (const pugi::xml_node property : owner.child("properties").children("property")) {
        // Tiled writes long texts as the element's content instead of a value attribute.
        const pugi::xml_attribute value = property.attribute("value");
        // The value attribute wins even when it is empty, and the element's content is used only
        // without one. When a name occurs twice, the later entry replaces the earlier.
        properties[property.attribute("name").as_string()] = value ? value.as_string() : property.child_value();
    }
    return properties;
}

/// A positive integer attribute, or 0 when it is missing, malformed or not positive.
int positiveAttribute(const pugi::xml_node& node, const char* name) {
    const int value = node.attribute(name).as_int(0);
    return value > 0 ? value : 0;
}

}  // namespace

TMXTiledMap* TMXTiledMap::create(const std::string& tmxFile) {
    const auto text = FileUtils::getInstance()->getDataFromFile(tmxFile);
    if (!text) {
        logError("tmx", "map file not found: %s", tmxFile.c_str());
        return nullptr;
    }
    return createWithXML(*text, tmxFile);
}

TMXTiledMap* TMXTiledMap::createWithXML(std::string_view tmxText, const std::string& sourceName) {
    // The nodes passed to load point into this document, which dies with this call, so whatever
    // the map keeps must be copied out of them.
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(tmxText.data(), tmxText.size());
    if (!parsed) {
        logError("tmx", "%s: malformed XML (%s at offset %td)", sourceName.c_str(), parsed.description(),
                 parsed.offset);
        return nullptr;
    }
    const pugi::xml_node mapNode = document.child("map");
    if (!mapNode) {
        logError("tmx", "%s: no <map> element", sourceName.c_str());
        return nullptr;
    }
    TMXTiledMap* map = createAutoreleased<TMXTiledMap>();
    if (!map) return nullptr;
    // Set before load, whose log lines name the file through this field.
    map->fileName_ = sourceName;
    // The map is still only in the pool, so a refusal frees it at the end of the frame.
    return map->load(mapNode) ? map : nullptr;
}

bool TMXTiledMap::load(const pugi::xml_node& map) {
    // A map without the attribute counts as orthogonal.
    const std::string orientation = map.attribute("orientation").as_string("orthogonal");
    if (orientation != "orthogonal") {
        logError("tmx", "%s: only orthogonal maps are supported, not \"%s\"", fileName_.c_str(), orientation.c_str());
        return false;
    }
    if (map.attribute("infinite").as_int(0) != 0) {
        logError("tmx", "%s: infinite maps are not supported", fileName_.c_str());
        return false;
    }
    const int columns = positiveAttribute(map, "width");
    const int rows = positiveAttribute(map, "height");
    const int tileWidth = positiveAttribute(map, "tilewidth");
    const int tileHeight = positiveAttribute(map, "tileheight");
    if (columns == 0 || rows == 0 || tileWidth == 0 || tileHeight == 0) {
        logError("tmx", "%s: width, height, tilewidth and tileheight must be positive", fileName_.c_str());
        return false;
    }
    // Multiplied as size_t so that two large ints cannot overflow and slip under the limit. The
    // limit is 4194304 cells: 2048 x 2048 just fits, 2049 x 2048 does not.
    if (static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows) > kMaxTiles) {
        logError("tmx", "%s: %d x %d tiles is more than a map may have", fileName_.c_str(), columns, rows);
        return false;
    }
    mapSize_ = Size(static_cast<float>(columns), static_cast<float>(rows));
    tileSize_ = Size(static_cast<float>(tileWidth), static_cast<float>(tileHeight));
    // A map of 20 x 15 tiles of 32 x 32 pixels is 640 x 480.
    setContentSize(Size(mapSize_.width * tileSize_.width, mapSize_.height * tileSize_.height));
    properties_ = readProperties(map);

    for (const pugi::xml_node tileset : map.children("tileset"))
        if (!loadTileset(tileset)) return false;
    // Counts the layer elements in file order and becomes the order given to addChild. Only direct
    // children of the map element are visited.
    int index = 0;
    for (const pugi::xml_node layer : map.children("layer"))
        if (!loadLayer(layer, index++)) return false;
    return true;
}

bool TMXTiledMap::loadTileset(const pugi::xml_node& tileset) {
    TMXTilesetInfo info;
    info.name = tileset.attribute("name").as_string();
    const int firstGid = positiveAttribute(tileset, "firstgid");
    if (firstGid == 0) {
        logError("tmx", "%s: tileset \"%s\" needs a positive firstgid", fileName_.c_str(), info.name.c_str());
        return false;
    }
    info.firstGid = static_cast<std::uint32_t>(firstGid);
    // For an external tileset, imageSource holds the path of the tileset file, not of an image.
    // tileSize and properties keep their defaults.
    if (tileset.attribute("source")) {
        // Layers carry global ids, so a map reads whole without its external tileset file.
        logTagged("tmx", "%s: external tileset %s is not read", fileName_.c_str(), tileset.attribute("source").value());
        info.imageSource = tileset.attribute("source").value();
        tilesets_.push_back(std::move(info));
        return true;
    }
    const int tileWidth = positiveAttribute(tileset, "tilewidth");
    const int tileHeight = positiveAttribute(tileset, "tileheight");
    // Both sides must be given. If either is missing or not positive, the map's tile size replaces
    // the pair.
    info.tileSize = tileWidth && tileHeight ? Size(static_cast<float>(tileWidth), static_cast<float>(tileHeight))
                                            : tileSize_;
    info.imageSource = tileset.child("image").attribute("source").as_string();
    info.properties = readProperties(tileset);
    tilesets_.push_back(std::move(info));
    return true;
}

bool TMXTiledMap::loadLayer(const pugi::xml_node& layerNode, int index) {
    const std::string name = layerNode.attribute("name").as_string();
    const std::string context = fileName_ + " layer \"" + name + "\"";
    // A missing attribute takes the map's size, but one that is present and not positive gives 0
    // and is refused below. The casts back to int are exact, since load has limited both counts to
    // kMaxTiles and a float holds whole numbers of that size without rounding.
    const int columns = layerNode.attribute("width") ? positiveAttribute(layerNode, "width")
                                                     : static_cast<int>(mapSize_.width);
    const int rows = layerNode.attribute("height") ? positiveAttribute(layerNode, "height")
                                                   : static_cast<int>(mapSize_.height);
    if (columns == 0 || rows == 0 || static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows) > kMaxTiles) {
        logError("tmx", "%s: bad layer size", context.c_str());
        return false;
    }
    // On success there are exactly columns x rows ids, which is the count TMXLayer::create insists
    // on.
    auto gids = TMXTileDecoder::decode(layerNode.child("data"), static_cast<std::size_t>(columns) * rows, context);
    if (!gids) return false;
    TMXLayer* layer = TMXLayer::create(name, columns, rows, tileSize_, std::move(*gids), readProperties(layerNode));
    if (!layer) return false;
    layer->setVisible(layerNode.attribute("visible").as_int(1) != 0);
    // Clamped before the conversion because a float outside the range of uint8_t has no defined
    // result. Adding 0.5 rounds to the nearest step: 0.5 gives 127.5 + 0.5 = 128.
    const float opacity = std::clamp(layerNode.attribute("opacity").as_float(1.0f), 0.0f, 1.0f);
    layer->setOpacity(static_cast<std::uint8_t>(opacity * 255.0f + 0.5f));
    addChild(layer, index);
    return true;
}

TMXLayer* TMXTiledMap::getLayer(const std::string& layerName) const {
    for (Node* child : getChildren()) {
        // Other kinds of node may have been added to the map, so the cast skips children that are
        // not tile layers. If two layers share a name, the first in child order is returned.
        auto* layer = dynamic_cast<TMXLayer*>(child);
        if (layer && layer->getLayerName() == layerName) return layer;
    }
    return nullptr;
}

std::string TMXTiledMap::getProperty(const std::string& name) const {
    const auto found = properties_.find(name);
    return found == properties_.end() ? std::string() : found->second;
}

void TMXTiledMap::appendDumpAttributes(std::string& line) const { appendDumpText(line, "file", fileName_); }

}  // namespace engine
