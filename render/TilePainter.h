#pragma once

#include "render/Canvas.h"
#include "render/DrawState.h"
#include "render/DrawWatch.h"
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
    /// Told of a layer whose cells are drawn flat for want of their tileset's picture; null for none.
    void setWatch(DrawWatch* watch) { watch_ = watch; }

private:
    Canvas& canvas_;
    ImageCache& images_;
    DrawWatch* watch_ = nullptr;
};

}  // namespace render
