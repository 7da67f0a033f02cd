#include "render/Canvas.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace render {
namespace {

constexpr int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};

SDL_Vertex vertex(SDL_FPoint position, SDL_Color color, SDL_FPoint uv = {0, 0}) { return {position, color, uv}; }

/// Whether the quad is an axis-aligned rectangle with its bottom edge along x.
bool isUpright(const Quad& quad) {
    const SDL_FPoint* c = quad.corners;
    return c[0].y == c[1].y && c[1].x == c[2].x && c[2].y == c[3].y && c[3].x == c[0].x;
}

/// Whether the quad is an axis-aligned rectangle turned a quarter: its bottom edge along y.
bool isQuarterTurned(const Quad& quad) {
    const SDL_FPoint* c = quad.corners;
    return c[0].x == c[1].x && c[1].y == c[2].y && c[2].x == c[3].x && c[3].y == c[0].y;
}

/// The pixels an upright quad covers, its edges on whole pixels.
SDL_FRect uprightRect(const Quad& quad) {
    const SDL_FPoint* c = quad.corners;
    const float left = std::round(std::min(c[0].x, c[1].x));
    const float right = std::round(std::max(c[0].x, c[1].x));
    const float top = std::round(std::min(c[1].y, c[2].y));
    const float bottom = std::round(std::max(c[1].y, c[2].y));
    return {left, top, right - left, bottom - top};
}

/// Whether the quad's bottom edge runs along x and its right edge along y in both the
/// picture and the texture: then it is a plain (perhaps mirrored) rectangle copy.
bool isUprightCopy(const Quad& quad, const UvQuad& uv) {
    const SDL_FPoint* t = uv.corners;
    return isUpright(quad) && t[0].y == t[1].y && t[1].x == t[2].x && t[2].y == t[3].y && t[3].x == t[0].x;
}

}  // namespace

SDL_FPoint pixelOf(const engine::AffineTransform& toPixels, engine::Vec2 point) {
    const engine::Vec2 p = toPixels.apply(point);
    return {p.x, p.y};
}

Quad quadOf(const engine::AffineTransform& toPixels, const engine::Rect& rect) {
    return {{pixelOf(toPixels, {rect.getMinX(), rect.getMinY()}), pixelOf(toPixels, {rect.getMaxX(), rect.getMinY()}),
             pixelOf(toPixels, {rect.getMaxX(), rect.getMaxY()}), pixelOf(toPixels, {rect.getMinX(), rect.getMaxY()})}};
}

Canvas::Canvas(SDL_Renderer* renderer, SDL_Surface* target)
    : renderer_(renderer), raster_(target ? std::make_unique<SurfaceRaster>(target) : nullptr) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

SDL_Point Canvas::outputSize() const {
    SDL_Point size{0, 0};
    SDL_GetRendererOutputSize(renderer_, &size.x, &size.y);
    return size;
}

void Canvas::clear(SDL_Color color) {
    const SDL_Point size = outputSize();
    clip_ = ClipRegion::whole(size.x, size.y);
    SDL_RenderSetClipRect(renderer_, nullptr);
    clipSet_ = false;
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    SDL_RenderClear(renderer_);
}

void Canvas::useClip(const SDL_Rect& rect) {
    if (clipSet_ && SDL_RectEquals(&rect, &currentClip_)) return;
    SDL_RenderSetClipRect(renderer_, &rect);
    currentClip_ = rect;
    clipSet_ = true;
}

void Canvas::drawTriangles(SDL_Texture* texture, std::span<const SDL_Vertex> vertices, std::span<const int> indices) {
    if (vertices.empty()) return;
    for (const SDL_Rect& rect : clip_.rects()) {
        useClip(rect);
        SDL_RenderGeometry(renderer_, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                           static_cast<int>(indices.size()));
    }
}

void Canvas::fillQuad(const Quad& quad, SDL_Color color) {
    if (color.a == 0) return;
    const bool upright = isUpright(quad);
    if (raster_) {
        if (!upright) {
            fillConvex(quad.corners, color);
            return;
        }
        // Upright boxes keep to whole pixels, as the renderer's own rectangles do.
        const SDL_FRect r = uprightRect(quad);
        const SDL_Rect pixels{static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.w), static_cast<int>(r.h)};
        SDL_RenderFlush(renderer_);
        for (const SDL_Rect& clip : clip_.rects()) raster_->fillRect(pixels, color, clip);
        return;
    }
    if (upright) {
        const SDL_FRect rect = uprightRect(quad);
        if (rect.w <= 0 || rect.h <= 0) return;
        SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
        for (const SDL_Rect& clip : clip_.rects()) {
            useClip(clip);
            SDL_RenderFillRectF(renderer_, &rect);
        }
        return;
    }
    const SDL_Vertex vertices[4] = {vertex(quad.corners[0], color), vertex(quad.corners[1], color),
                                    vertex(quad.corners[2], color), vertex(quad.corners[3], color)};
    drawTriangles(nullptr, vertices, kQuadIndices);
}

void Canvas::drawTexture(SDL_Texture* texture, const Quad& quad, const UvQuad& uv, SDL_Color tint) {
    if (!texture) return;
    if (isUprightCopy(quad, uv)) {
        copyUpright(texture, quad, uv, tint);
        return;
    }
    SDL_Vertex vertices[4];
    for (int i = 0; i < 4; ++i) vertices[i] = vertex(quad.corners[i], tint, uv.corners[i]);
    if (isQuarterTurned(quad)) {
        // SDL's software renderer copies two triangles that make an axis-aligned box as an
        // unturned rectangle, losing the quarter turn: one triangle at a time keeps it.
        drawTriangles(texture, vertices, std::span(kQuadIndices).first<3>());
        drawTriangles(texture, vertices, std::span(kQuadIndices).last<3>());
        return;
    }
    drawTriangles(texture, vertices, kQuadIndices);
}

void Canvas::copyUpright(SDL_Texture* texture, const Quad& quad, const UvQuad& uv, SDL_Color tint) {
    // The software rasteriser maps texels onto triangles a little unevenly, dropping a row or a
    // column of small text; a rectangle copy on whole pixels maps them exactly.
    int texW = 0;
    int texH = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &texW, &texH);
    const SDL_FPoint* c = quad.corners;
    const SDL_FPoint* t = uv.corners;
    const SDL_FRect target = uprightRect(quad);
    if (target.w <= 0 || target.h <= 0) return;
    const int u0 = static_cast<int>(std::lround(std::min(t[0].x, t[1].x) * texW));
    const int u1 = static_cast<int>(std::lround(std::max(t[0].x, t[1].x) * texW));
    const int v0 = static_cast<int>(std::lround(std::min(t[1].y, t[2].y) * texH));
    const int v1 = static_cast<int>(std::lround(std::max(t[1].y, t[2].y) * texH));
    if (u1 <= u0 || v1 <= v0) return;
    const SDL_Rect source{u0, v0, u1 - u0, v1 - v0};
    int flip = SDL_FLIP_NONE;
    if ((c[1].x - c[0].x) * (t[1].x - t[0].x) < 0) flip |= SDL_FLIP_HORIZONTAL;
    if ((c[2].y - c[1].y) * (t[2].y - t[1].y) < 0) flip |= SDL_FLIP_VERTICAL;
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    for (const SDL_Rect& rect : clip_.rects()) {
        useClip(rect);
        SDL_RenderCopyExF(renderer_, texture, &source, &target, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
    }
}

void Canvas::drawLine(SDL_FPoint from, SDL_FPoint to, float width, SDL_Color color) {
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    if (length <= 0.0f) return;
    // Half the thickness along the segment's normal.
    const float nx = -dy / length * width / 2;
    const float ny = dx / length * width / 2;
    fillQuad({{{from.x + nx, from.y + ny}, {to.x + nx, to.y + ny}, {to.x - nx, to.y - ny}, {from.x - nx, from.y - ny}}},
             color);
}

void Canvas::fillConvex(std::span<const SDL_FPoint> corners, SDL_Color color) {
    if (corners.size() < 3) return;
    if (raster_) {
        // Queued drawing goes first so the order stays.
        SDL_RenderFlush(renderer_);
        for (const SDL_Rect& clip : clip_.rects()) raster_->fillConvex(corners, color, clip);
        return;
    }
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(corners.size());
    for (const SDL_FPoint& p : corners) vertices.push_back(vertex(p, color));
    std::vector<int> indices;
    indices.reserve((corners.size() - 2) * 3);
    for (int i = 1; i + 1 < static_cast<int>(corners.size()); ++i) indices.insert(indices.end(), {0, i, i + 1});
    drawTriangles(nullptr, vertices, indices);
}

}  // namespace render
