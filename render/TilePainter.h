#pragma once

#include "render/Canvas.h"
#include "render/DrawState.h"
#include "render/ImageCache.h"

namespace engine {
class TMXLayer;
}

namespace render {

/// Draws the cells of a tile layer that fall in the output: from the tileset's image when
/// it is there, else as flat cells coloured by tile id.
class TilePainter {
public:
    TilePainter(Canvas& canvas, ImageCache& images) : canvas_(canvas), images_(images) {}

    void paint(const engine::TMXLayer& layer, const DrawState& state);

private:
    Canvas& canvas_;
    ImageCache& images_;
};

}  // namespace render
