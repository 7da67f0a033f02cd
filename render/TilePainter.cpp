#include "render/TilePainter.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/TMXLayer.h"
#include "engine/TMXTiledMap.h"
#include "render/PlaceholderColor.h"

namespace render {
namespace {

struct Batch {
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;

    void add(const Quad& quad, SDL_Color color, const SDL_FPoint (&uv)[4]) {
        // Indices count from the quad's first vertex, and its two triangles share the diagonal:
        // the second quad adds 4, 5, 6 and 4, 6, 7.
        const int first = static_cast<int>(vertices.size());
        for (int i = 0; i < 4; ++i) vertices.push_back({quad.corners[i], color, uv[i]});
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
};

/// The tileset a tile id belongs to: the last one starting at or below it.
const engine::TMXTilesetInfo* tilesetOf(const std::vector<engine::TMXTilesetInfo>& tilesets, std::uint32_t gid) {
    // The list need not be sorted: with tilesets starting at 1 and 101, id 150 finds the second
    // and id 50 the first. Null means the id lies below every start.
    const engine::TMXTilesetInfo* found = nullptr;
    for (const engine::TMXTilesetInfo& tileset : tilesets)
        if (tileset.firstGid <= gid && (!found || tileset.firstGid >= found->firstGid)) found = &tileset;
    return found;
}

/// The tileset image as the map names it: beside the map file; "" for an external tileset
/// file, which the map does not read.
std::string imagePathOf(const engine::TMXTiledMap& map, const engine::TMXTilesetInfo& tileset) {
    if (tileset.imageSource.ends_with(".tsx")) return {};
    if (tileset.imageSource.empty() || tileset.imageSource.front() == '/') return tileset.imageSource;
    const std::string& mapFile = map.getFileName();
    const std::size_t slash = mapFile.find_last_of('/');
    // "maps/town.tmx" with "tiles.png" gives "maps/tiles.png"; a map name without a slash leaves
    // the image name as it is.
    return slash == std::string::npos ? tileset.imageSource : mapFile.substr(0, slash + 1) + tileset.imageSource;
}

}  // namespace

void TilePainter::paint(const engine::TMXLayer& layer, const DrawState& state) {
    const engine::Size cells = layer.getLayerSize();
    const engine::Size cell = layer.getMapTileSize();
    // The cell size is a divisor below.
    if (cell.width <= 0 || cell.height <= 0) return;
    // A layer whose parent is not a map has no tilesets, so its tiles are drawn as flat cells.
    const auto* map = dynamic_cast<const engine::TMXTiledMap*>(layer.getParent());
    const std::vector<engine::TMXTilesetInfo> noTilesets;
    const std::vector<engine::TMXTilesetInfo>& tilesets = map ? map->getTilesets() : noTilesets;

    // Only the cells under the output: its corners taken back into the layer's space.
    const SDL_Point output = canvas_.outputSize();
    const engine::Rect seen = state.toPixels.inverse().applyToRect(
        engine::Rect(0, 0, static_cast<float>(output.x), static_cast<float>(output.y)));
    const int columns = static_cast<int>(cells.width);
    const int rows = static_cast<int>(cells.height);
    // With cells 32 wide and x from 70 to 200 in view, columns 2 to 6 are drawn. The clamps keep
    // the range inside the layer, and a layer wholly out of view leaves the first index above the
    // last, so the loop does not run.
    const int firstColumn = std::max(0, static_cast<int>(std::floor(seen.getMinX() / cell.width)));
    const int lastColumn = std::min(columns - 1, static_cast<int>(std::floor(seen.getMaxX() / cell.width)));
    // Row 0 is the top row, at the layer's greatest y.
    const int firstRow = std::max(0, rows - 1 - static_cast<int>(std::floor(seen.getMaxY() / cell.height)));
    // Rows count down while y goes up, so the lowest visible y gives the last row: with 10 rows of
    // height 32 and y from 40 to 170 in view, rows 4 to 8 are drawn.
    const int lastRow = std::min(rows - 1, rows - 1 - static_cast<int>(std::floor(seen.getMinY() / cell.height)));

    Batch flat;
    std::string flatName;  // the first tileset drawn as flat cells, for a watch
    // The box starts inside out and grows with the corners of each flat cell.
    int flatLeft = output.x, flatTop = output.y, flatRight = 0, flatBottom = 0;
    std::map<const Image*, Batch> textured;
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = firstColumn; column <= lastColumn; ++column) {
            const std::uint32_t gid = layer.getTileGIDAt(column, row);
            // Id 0 marks an empty cell.
            if (gid == 0) continue;
            const float x = static_cast<float>(column) * cell.width;
            const float y = static_cast<float>(rows - 1 - row) * cell.height;
            const engine::TMXTilesetInfo* tileset = tilesetOf(tilesets, gid);
            const Image* image = tileset && map ? images_.find(imagePathOf(*map, *tileset)) : nullptr;
            const engine::Size tile = tileset ? tileset->tileSize : cell;
            // Tiles in one row of the image: 256 pixels over 32 give 8. It is 0 without an image
            // or when the image is narrower than a tile, which sends the cell to the flat branch
            // and keeps zero out of the divisions below.
            const int perRow = image && tile.width > 0 ? static_cast<int>(image->width / tile.width) : 0;
            if (perRow <= 0 || tile.height <= 0) {
                const SDL_FPoint none[4] = {};
                const Quad quad = quadOf(state.toPixels, engine::Rect(x, y, cell.width, cell.height));
                flat.add(quad, state.tint(placeholderColor("tile " + std::to_string(gid))), none);
                // Only the first name is kept, though the box covers the flat cells of any
                // tileset.
                if (flatName.empty()) flatName = tileset ? tileset->imageSource : "tile " + std::to_string(gid);
                for (const SDL_FPoint& corner : quad.corners) {
                    // Rounded outwards, so partly covered pixels belong to the box.
                    flatLeft = std::min(flatLeft, static_cast<int>(std::floor(corner.x)));
                    flatTop = std::min(flatTop, static_cast<int>(std::floor(corner.y)));
                    flatRight = std::max(flatRight, static_cast<int>(std::ceil(corner.x)));
                    flatBottom = std::max(flatBottom, static_cast<int>(std::ceil(corner.y)));
                }
                continue;
            }
            // An image implies a tileset, so the pointer is set here. Id 110 in a tileset starting
            // at 101 has index 9; with 8 tiles a row that is column 1, row 1, and in a 256-pixel
            // image with 32-pixel tiles u0 and v0 are both 0.125.
            const std::uint32_t index = gid - tileset->firstGid;
            const float u0 = static_cast<float>(index % static_cast<std::uint32_t>(perRow)) * tile.width / image->width;
            const float v0 = static_cast<float>(index / static_cast<std::uint32_t>(perRow)) * tile.height / image->height;
            const float u1 = u0 + tile.width / image->width;
            const float v1 = v0 + tile.height / image->height;
            // The quad's corners start at the lower left while v grows downwards in the image, so
            // the larger v comes first.
            const SDL_FPoint uv[4] = {{u0, v1}, {u1, v1}, {u1, v0}, {u0, v0}};
            // The tile keeps its own size from the cell's lower left corner, so one larger than
            // the cell reaches up and to the right.
            textured[image].add(quadOf(state.toPixels, engine::Rect(x, y, tile.width, tile.height)), state.tint(), uv);
        }
    }
    // Flat cells go first, so a textured tile reaching out of its cell lies over them.
    canvas_.drawTriangles(nullptr, flat.vertices, flat.indices);
    if (watch_ && !flatName.empty())
        watch_->standIn(flatName, {flatLeft, flatTop, flatRight - flatLeft, flatBottom - flatTop});
    for (const auto& [image, batch] : textured) canvas_.drawTriangles(image->texture, batch.vertices, batch.indices);
}

}  // namespace render
