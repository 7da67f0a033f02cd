/*
 * Draws one frame by walking the node tree from the root. renderFrame maps window points to
 * pixels, and visit then goes down recursively, joining each node's transform to its parent's and
 * handing down whether an enclosing button is greyed. Each visible node becomes a DrawState that
 * paint or paintOverChildren gives to the painter for its kind. The canvas's clip region is shared
 * by the whole walk, so a node that narrows it puts the former one back before its visit ends.
 */
#include "render/TreeRenderer.h"

#include <cmath>

#include "engine/Armature.h"
#include "engine/ClippingNode.h"
#include "engine/DrawNode.h"
#include "engine/EditBox.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "engine/MenuItemLabel.h"
#include "engine/Node.h"
#include "engine/ParticleSystem.h"
#include "engine/Scale9Sprite.h"
#include "engine/ScrollView.h"
#include "engine/SkeletonAnimation.h"
#include "engine/Sprite.h"
#include "engine/TMXLayer.h"

namespace render {
namespace {

constexpr SDL_Color kBackground{0, 0, 0, 255};
/// What a disabled button's colours are multiplied by.
constexpr engine::Color3B kDisabledGrey{126, 126, 126};

// Scales each channel by b/255, rounded down: 200 with 126 gives 25200 / 255 = 98. The products
// are formed as int, so they don't overflow eight bits.
engine::Color3B multiplied(engine::Color3B a, engine::Color3B b) {
    return {static_cast<std::uint8_t>(a.r * b.r / 255), static_cast<std::uint8_t>(a.g * b.g / 255),
            static_cast<std::uint8_t>(a.b * b.b / 255)};
}

/// A disabled text button is drawn in the grey of a disabled label. An image button shows
/// its disabled image when it has one and its normal image, as it is, when it has none: the
/// screens give their locked buttons their own pictures and colours.
bool isGreyedItem(const engine::Node& node) {
    // Image items fail this cast, so they are never greyed here.
    const auto* item = dynamic_cast<const engine::MenuItemLabel*>(&node);
    return item && !item->isEnabled();
}

/// The pixels whose centres lie in the axis-aligned box around the node-space rectangle.
SDL_Rect pixelBox(const engine::AffineTransform& toPixels, const engine::Rect& rect) {
    // The edges are rounded, not the size: a box from 10.4 to 20.6 gives left 10, right 21 and
    // width 11, which are pixels 10 to 20. Boxes that share an edge therefore neither overlap nor
    // leave a gap.
    const engine::Rect box = toPixels.applyToRect(rect);
    const int left = static_cast<int>(std::lround(box.getMinX()));
    const int top = static_cast<int>(std::lround(box.getMinY()));
    const int right = static_cast<int>(std::lround(box.getMaxX()));
    const int bottom = static_cast<int>(std::lround(box.getMaxY()));
    return {left, top, right - left, bottom - top};
}

engine::Rect contentRect(const engine::Node& node) {
    const engine::Size& size = node.getContentSize();
    return {0, 0, size.width, size.height};
}

}  // namespace

// The painters are handed the canvas, the caches and each other, so the class must go on declaring
// those members before the painters that take them; members are built in declaration order.
TreeRenderer::TreeRenderer(SDL_Renderer* renderer, std::string fontFile, SDL_Surface* target)
    : canvas_(renderer, target),
      images_(renderer),
      texts_(renderer, std::move(fontFile)),
      text_(canvas_, texts_),
      imagePainter_(canvas_, images_, text_),
      shapePainter_(canvas_),
      tilePainter_(canvas_, images_),
      figurePainter_(images_, imagePainter_) {}

// The particle calls in paint use the pointer kept here; the three painters get their own copy, so
// a change of watch has to go through this method.
void TreeRenderer::setWatch(DrawWatch* watch) {
    watch_ = watch;
    text_.setWatch(watch);
    imagePainter_.setWatch(watch);
    tilePainter_.setWatch(watch);
}

void TreeRenderer::renderFrame(const engine::Node* root, engine::Size viewSize) {
    canvas_.clear(kBackground);
    // Without a root or with an empty view the frame is just the background; the size test also
    // keeps the divisions below from dividing by zero.
    if (root && viewSize.width > 0 && viewSize.height > 0) {
        const SDL_Point output = canvas_.outputSize();
        // Window points have y up from the lower left; pixels have y down from the upper left.
        const float sx = static_cast<float>(output.x) / viewSize.width;
        const float sy = static_cast<float>(output.y) / viewSize.height;
        // With a 480x320 view on a 960x640 output both scales are 2: point (0, 0) lands on pixel
        // (0, 640) and (480, 320) on (960, 0).
        const engine::AffineTransform viewToPixels{sx, 0, 0, -sy, 0, static_cast<float>(output.y)};
        visit(*root, viewToPixels, false);
    }
    texts_.endFrame();
}

bool TreeRenderer::clipChildren(const engine::Node& node, const engine::AffineTransform& toPixels) {
    // Works on a copy of the clip in force, so nested clips can only narrow it further.
    ClipRegion region = canvas_.clip();
    if (const auto* clipper = dynamic_cast<const engine::ClippingNode*>(&node)) {
        const engine::Node* stencil = clipper->getStencil();
        // A clipping node without a stencil leaves its children unclipped by it.
        if (!stencil) return true;
        // Only the stencil's content box counts, not the shape of its picture. Its own transform
        // is joined here because it is placed relative to the clipping node.
        const SDL_Rect box = pixelBox(toPixels.concat(stencil->getNodeToParentTransform()), contentRect(*stencil));
        if (clipper->isInverted()) region.subtract(box);
        else region.intersect(box);
    } else {
        region.intersect(pixelBox(toPixels, contentRect(node)));
    }
    canvas_.setClip(std::move(region));
    return !canvas_.clip().isEmpty();
}

void TreeRenderer::visit(const engine::Node& node, const engine::AffineTransform& parentToPixels, bool greyed) {
    if (!node.isVisible()) return;
    const engine::AffineTransform toPixels = parentToPixels.concat(node.getNodeToParentTransform());
    // The flag passes down the subtree and the grey is applied to each node's own displayed
    // colour, so nested disabled items are greyed once, not twice.
    greyed = greyed || isGreyedItem(node);
    const DrawState state{toPixels, greyed ? multiplied(node.getDisplayedColor(), kDisabledGrey)
                                           : node.getDisplayedColor(),
                          node.getDisplayedOpacity()};

    // Clipping nodes and scroll views draw nothing themselves, so the clip may start here.
    const bool clips = dynamic_cast<const engine::ClippingNode*>(&node) || dynamic_cast<const engine::ScrollView*>(&node);
    ClipRegion outer;
    if (clips) {
        outer = canvas_.clip();
        // With an empty clip the whole subtree is skipped, but the outer region must still go back
        // for the siblings that follow.
        if (!clipChildren(node, toPixels)) {
            canvas_.setClip(std::move(outer));
            return;
        }
    }
    const std::vector<engine::Node*>& children = node.getChildren();
    std::size_t i = 0;
    // Both loops share the index, so each child is visited once. This relies on the list being
    // sorted by z: the first child at 0 or above ends the part drawn behind the node.
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) visit(*children[i], toPixels, greyed);
    paint(node, state);
    for (; i < children.size(); ++i) visit(*children[i], toPixels, greyed);
    paintOverChildren(node, state);
    if (clips) canvas_.setClip(std::move(outer));
}

void TreeRenderer::paint(const engine::Node& node, const DrawState& state) {
    // Only this node's own picture is skipped; visit still goes on to the children, which carry
    // their own displayed opacity.
    if (state.opacity == 0) return;
    // The first matching kind wins, and a node of no listed kind draws nothing of its own.
    if (const auto* label = dynamic_cast<const engine::Label*>(&node)) {
        text_.paintLabel(*label, state);
    } else if (const auto* sprite = dynamic_cast<const engine::Sprite*>(&node)) {
        imagePainter_.paintSprite(*sprite, state);
    } else if (const auto* nine = dynamic_cast<const engine::Scale9Sprite*>(&node)) {
        imagePainter_.paintScale9(*nine, state);
    } else if (const auto* shapes = dynamic_cast<const engine::DrawNode*>(&node)) {
        shapePainter_.paint(*shapes, state);
    } else if (const auto* particles = dynamic_cast<const engine::ParticleSystem*>(&node)) {
        if (watch_) watch_->beforeParticles();
        shapePainter_.paint(*particles, state);
        if (watch_) watch_->afterParticles();
    } else if (const auto* tiles = dynamic_cast<const engine::TMXLayer*>(&node)) {
        tilePainter_.paint(*tiles, state);
    } else if (const auto* figure = dynamic_cast<const engine::SkeletonAnimation*>(&node)) {
        figurePainter_.paint(*figure, state);
    } else if (const auto* armature = dynamic_cast<const engine::Armature*>(&node)) {
        figurePainter_.paint(*armature, state);
    }
}

void TreeRenderer::paintOverChildren(const engine::Node& node, const DrawState& state) {
    if (state.opacity == 0) return;
    // The text sits over the box's background, which is its child.
    if (const auto* box = dynamic_cast<const engine::EditBox*>(&node)) text_.paintEditBoxText(*box, state);
}

}  // namespace render
