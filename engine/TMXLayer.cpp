/*
 * Holds a grid of tile ids as a scene node. create checks the id count and strips the flip bits,
 * and cell reads and writes then share one bounds check and one row-by-row index.
 */
#include "engine/TMXLayer.h"

#include "engine/Log.h"
#include "engine/SceneDump.h"
#include "engine/TMXTileDecoder.h"

namespace engine {

TMXLayer* TMXLayer::create(const std::string& name, int columns, int rows, const Size& mapTileSize,
                           std::vector<std::uint32_t> gids, TMXProperties properties) {
    // The sign tests come first because a negative int cast to size_t turns into a huge count.
    // Multiplying as size_t keeps a large grid from overflowing int.
    if (columns < 0 || rows < 0 || gids.size() != static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows)) {
        logError("tmx", "layer %s: %zu tile ids do not fill %d x %d cells", name.c_str(), gids.size(), columns, rows);
        return nullptr;
    }
    TMXLayer* layer = createAutoreleased<TMXLayer>();
    if (!layer) return nullptr;
    layer->layerName_ = name;
    layer->columns_ = columns;
    layer->rows_ = rows;
    layer->mapTileSize_ = mapTileSize;
    // setTileGID masks in the same way, so gids_ holds plain ids at all times: 0x80000005 is
    // stored as 5.
    for (auto& gid : gids) gid = TMXTileDecoder::maskFlips(gid);
    layer->gids_ = std::move(gids);
    layer->properties_ = std::move(properties);
    layer->setName(name);
    layer->setContentSize(Size(columns * mapTileSize.width, rows * mapTileSize.height));
    return layer;
}

bool TMXLayer::contains(int column, int row) const {
    return column >= 0 && row >= 0 && column < columns_ && row < rows_;
}

std::uint32_t TMXLayer::getTileGIDAt(int column, int row) const {
    if (!contains(column, row)) return 0;
    // In a layer of 10 columns, cell (3, 2) is entry 2 * 10 + 3 = 23.
    return gids_[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) + static_cast<std::size_t>(column)];
}

void TMXLayer::setTileGID(std::uint32_t gid, int column, int row) {
    if (!contains(column, row)) {
        logError("tmx", "layer %s: cell (%d, %d) is outside the layer", layerName_.c_str(), column, row);
        return;
    }
    gids_[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) + static_cast<std::size_t>(column)] =
        TMXTileDecoder::maskFlips(gid);
}

std::string TMXLayer::getProperty(const std::string& name) const {
    const auto found = properties_.find(name);
    return found == properties_.end() ? std::string() : found->second;
}

void TMXLayer::appendDumpAttributes(std::string& line) const { appendDumpText(line, "layer", layerName_); }

}  // namespace engine
