#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/Node.h"

namespace engine {

using TMXProperties = std::map<std::string, std::string>;

/// One tile layer of a TMX map: a grid of global tile ids (0 = empty), row 0 at the top.
class TMXLayer : public Node {
public:
    /// `gids` holds columns x rows ids, row by row from the top; null when the count is off.
    static TMXLayer* create(const std::string& name, int columns, int rows, const Size& mapTileSize,
                            std::vector<std::uint32_t> gids, TMXProperties properties = {});

    const std::string& getLayerName() const { return layerName_; }
    /// Columns and rows.
    Size getLayerSize() const { return Size(static_cast<float>(columns_), static_cast<float>(rows_)); }
    const Size& getMapTileSize() const { return mapTileSize_; }

    /// 0 for an empty cell and for a cell outside the layer. Flip bits are never included.
    std::uint32_t getTileGIDAt(int column, int row) const;
    /// Flip bits are masked off; a cell outside the layer is logged and ignored.
    void setTileGID(std::uint32_t gid, int column, int row);

    const TMXProperties& getProperties() const { return properties_; }
    /// "" when the layer has no such property.
    std::string getProperty(const std::string& name) const;

    std::string getDescription() const override { return "TMXLayer"; }
    /// ` layer="Object"`.
    void appendDumpAttributes(std::string& line) const override;

    TMXLayer() = default;

private:
    bool contains(int column, int row) const;

    std::string layerName_;
    int columns_ = 0;
    int rows_ = 0;
    Size mapTileSize_;
    std::vector<std::uint32_t> gids_;
    TMXProperties properties_;
};

}  // namespace engine
