#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Node.h"
#include "engine/TMXLayer.h"

namespace pugi {
class xml_node;
}

namespace engine {

struct TMXTilesetInfo {
    std::string name;
    std::uint32_t firstGid = 1;
    Size tileSize;
    std::string imageSource;  ///< as written in the map
    TMXProperties properties;
};

/// An orthogonal TMX tile map: its tile layers become TMXLayer children (in file order, at
/// (0, 0)); the content size is the map size times the tile size.
class TMXTiledMap : public Node {
public:
    /// Most cells a map may have, so that a hostile file cannot claim gigabytes.
    static constexpr std::size_t kMaxTiles = std::size_t(1) << 22;

    /// Null, with a log line naming the file, when the map is missing or malformed.
    static TMXTiledMap* create(const std::string& tmxFile);
    /// The same from TMX text already read; `sourceName` names it in log lines.
    static TMXTiledMap* createWithXML(std::string_view tmxText, const std::string& sourceName);

    /// Columns and rows.
    const Size& getMapSize() const { return mapSize_; }
    /// Pixels.
    const Size& getTileSize() const { return tileSize_; }
    /// Null when no tile layer has that name.
    TMXLayer* getLayer(const std::string& layerName) const;
    const std::vector<TMXTilesetInfo>& getTilesets() const { return tilesets_; }
    const TMXProperties& getProperties() const { return properties_; }
    /// "" when the map has no such property.
    std::string getProperty(const std::string& name) const;
    const std::string& getFileName() const { return fileName_; }

    std::string getDescription() const override { return "TMXTiledMap"; }
    /// ` file="map/tmx/mapgame1.tmx"`.
    void appendDumpAttributes(std::string& line) const override;

    TMXTiledMap() = default;

private:
    bool load(const pugi::xml_node& map);
    bool loadTileset(const pugi::xml_node& tileset);
    bool loadLayer(const pugi::xml_node& layer, int index);

    std::string fileName_;
    Size mapSize_;
    Size tileSize_;
    std::vector<TMXTilesetInfo> tilesets_;
    TMXProperties properties_;
};

}  // namespace engine
