#pragma once

#include <string>

#include <SDL.h>

#include "engine/Geometry.h"
#include "render/Canvas.h"
#include "render/DrawState.h"
#include "render/FigurePainter.h"
#include "render/ImageCache.h"
#include "render/ImagePainter.h"
#include "render/ShapePainter.h"
#include "render/TextCache.h"
#include "render/TextPainter.h"
#include "render/TilePainter.h"

namespace engine {
class Node;
}

namespace render {

/// Draws an engine node tree with one SDL renderer, in the order the touch dispatcher
/// assumes: depth first, children with negative z before their parent, then the parent,
/// then the other children, each in z order. Invisible nodes and their subtrees draw
/// nothing; a node of opacity 0 draws nothing itself.
class TreeRenderer {
public:
    /// The renderer is not owned and must outlive this object; `target` is the surface of a
    /// software renderer, if it draws on one (see Canvas).
    explicit TreeRenderer(SDL_Renderer* renderer, std::string fontFile = TextCache::kDefaultFontFile,
                          SDL_Surface* target = nullptr);
    TreeRenderer(const TreeRenderer&) = delete;
    TreeRenderer& operator=(const TreeRenderer&) = delete;

    /// Clears to black and draws the tree. `viewSize` is the window in points (y up, origin
    /// lower left), stretched over the whole output.
    void renderFrame(const engine::Node* root, engine::Size viewSize);

    // --- for what the host draws over the game
    Canvas& canvas() { return canvas_; }
    TextPainter& text() { return text_; }
    /// Told of the text and stand-in boxes each frame draws; null for none. Not owned.
    void setWatch(DrawWatch* watch);

private:
    void visit(const engine::Node& node, const engine::AffineTransform& parentToPixels, bool greyed);
    /// The node's own picture, before or after its children as its kind wants.
    void paint(const engine::Node& node, const DrawState& state);
    void paintOverChildren(const engine::Node& node, const DrawState& state);
    /// Narrows the clip region for the node's children; false when nothing of them can show.
    bool clipChildren(const engine::Node& node, const engine::AffineTransform& toPixels);

    Canvas canvas_;
    ImageCache images_;
    TextCache texts_;
    TextPainter text_;
    ImagePainter imagePainter_;
    ShapePainter shapePainter_;
    TilePainter tilePainter_;
    FigurePainter figurePainter_;
    DrawWatch* watch_ = nullptr;
};

}  // namespace render
