#pragma once

#include <memory>
#include <span>

#include <SDL.h>

#include "engine/Geometry.h"
#include "render/ClipRegion.h"
#include "render/SurfaceRaster.h"

namespace render {

/// Four corners in output pixels (y down): lower-left, lower-right, upper-right and
/// upper-left of the node-space rectangle they came from.
struct Quad {
    SDL_FPoint corners[4];
};

/// Texture coordinates (0 to 1) for the same four corners.
struct UvQuad {
    SDL_FPoint corners[4];
};

/// The corners of a node-space rectangle under a node-to-pixels transform.
Quad quadOf(const engine::AffineTransform& toPixels, const engine::Rect& rect);
SDL_FPoint pixelOf(const engine::AffineTransform& toPixels, engine::Vec2 point);

/// Every drawing primitive the renderer needs, on one SDL renderer, honouring the clip
/// region. Triangles go through SDL_RenderGeometry so any transform works.
class Canvas {
public:
    /// `target`: the surface a software renderer draws on, when there is one; plain
    /// colour shapes are then filled on it directly (see SurfaceRaster).
    explicit Canvas(SDL_Renderer* renderer, SDL_Surface* target = nullptr);

    /// Output size in pixels.
    SDL_Point outputSize() const;
    /// Fills the whole output and resets the clip region to it.
    void clear(SDL_Color color);

    // --- clipping
    const ClipRegion& clip() const { return clip_; }
    void setClip(ClipRegion clip) { clip_ = std::move(clip); }

    // --- primitives
    void fillQuad(const Quad& quad, SDL_Color color);
    void drawTexture(SDL_Texture* texture, const Quad& quad, const UvQuad& uv, SDL_Color tint);
    /// A straight stroke `width` pixels thick centred on the segment.
    void drawLine(SDL_FPoint from, SDL_FPoint to, float width, SDL_Color color);
    /// A convex polygon, corners in order.
    void fillConvex(std::span<const SDL_FPoint> corners, SDL_Color color);
    /// Raw triangles; a null texture fills with the vertex colours.
    void drawTriangles(SDL_Texture* texture, std::span<const SDL_Vertex> vertices, std::span<const int> indices);

private:
    void copyUpright(SDL_Texture* texture, const Quad& quad, const UvQuad& uv, SDL_Color tint);
    /// Sets the renderer's clip rectangle unless it is already that one.
    void useClip(const SDL_Rect& rect);

    SDL_Renderer* renderer_;
    std::unique_ptr<SurfaceRaster> raster_;
    ClipRegion clip_;
    SDL_Rect currentClip_{0, 0, 0, 0};
    bool clipSet_ = false;
};

}  // namespace render
