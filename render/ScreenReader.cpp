#include "render/ScreenReader.h"

#include <algorithm>
#include <cmath>

#include "engine/ClippingNode.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/MenuItemSprite.h"
#include "engine/Node.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "render/DrawWatch.h"

namespace render {
namespace {

/// Of the contrasts behind a line's glyphs, sorted from the lowest, the one this share up.
constexpr double kContrastShare = 0.1;

// Turns an sRGB byte into linear light from 0 to 1; luminance has to be summed from linear values,
// not from the stored bytes.
double channel(std::uint8_t value) {
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The weights add up to 1, so black gives 0 and white gives 1.
double luminance(engine::Color3B c) { return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b); }

// Alpha is left out: just the visible colour decides whether a pixel changed.
bool samePixel(engine::Color4B a, engine::Color4B b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

/// The colour a text pixel shows: the line's colour laid over `behind` at its opacity.
engine::Color3B over(SDL_Color text, engine::Color4B behind) {
    // White text at alpha 128 over black gives 255 * 128 / 255 = 128 per channel.
    const auto mix = [a = text.a / 255.0](std::uint8_t front, std::uint8_t back) {
        return static_cast<std::uint8_t>(std::lround(front * a + back * (1.0 - a)));
    };
    return {mix(text.r, behind.r), mix(text.g, behind.g), mix(text.b, behind.b)};
}

// Rounds the edges and takes the size from them, so boxes that share an edge still meet. Edges at
// 10.4 and 20.6 become 10 and 21, a width of 11, where rounding the width itself would give 10.
SDL_Rect boxOf(const engine::AffineTransform& toPixels, const engine::Size& size) {
    const engine::Rect box = toPixels.applyToRect(engine::Rect(0, 0, size.width, size.height));
    const int left = static_cast<int>(std::lround(box.getMinX()));
    const int top = static_cast<int>(std::lround(box.getMinY()));
    return {left, top, static_cast<int>(std::lround(box.getMaxX())) - left,
            static_cast<int>(std::lround(box.getMaxY())) - top};
}

/// The text of the first label under `node`, depth first; "" when there is none.
std::string firstLabelText(const engine::Node& node) {
    // An empty label ends the search below itself, but the caller's loop goes on to the next
    // sibling.
    if (const auto* label = dynamic_cast<const engine::Label*>(&node)) return label->getString();
    for (const engine::Node* child : node.getChildren()) {
        const std::string text = firstLabelText(*child);
        if (!text.empty()) return text;
    }
    return {};
}

/// Collects the buttons a touch can reach: shown, enabled and in an enabled menu, each cut
/// to the scroll views and clipping nodes around it.
void collectButtons(const engine::Node& node, const engine::AffineTransform& parentToPixels, SDL_Rect clip,
                    std::vector<ButtonReading>& out) {
    // A hidden node hides its whole subtree, so the walk stops here. `clip` is passed by value:
    // narrowing it below affects this node and its descendants, never its siblings.
    if (!node.isVisible()) return;
    const engine::AffineTransform toPixels = parentToPixels.concat(node.getNodeToParentTransform());
    if (dynamic_cast<const engine::ScrollView*>(&node)) {
        const SDL_Rect view = boxOf(toPixels, node.getContentSize());
        if (!SDL_IntersectRect(&clip, &view, &clip)) return;
    } else if (const auto* clipper = dynamic_cast<const engine::ClippingNode*>(&node)) {
        const engine::Node* stencil = clipper->getStencil();
        // An inverted stencil shows what lies outside it, which a single rectangle can't express,
        // so the clip stays as it was.
        if (stencil && !clipper->isInverted()) {
            const SDL_Rect view = boxOf(toPixels.concat(stencil->getNodeToParentTransform()), stencil->getContentSize());
            if (!SDL_IntersectRect(&clip, &view, &clip)) return;
        }
    }
    if (const auto* item = dynamic_cast<const engine::MenuItem*>(&node)) {
        // Only the direct parent counts as the menu; an item nested deeper under one is not
        // collected.
        const auto* menu = dynamic_cast<const engine::Menu*>(node.getParent());
        const SDL_Rect whole = boxOf(toPixels, node.getContentSize());
        // `box` gets cut to the visible part while `whole` keeps the full extent, so both can be
        // reported.
        SDL_Rect box = whole;
        if (item->isEnabled() && menu && menu->isEnabled() && SDL_IntersectRect(&box, &clip, &box)) {
            std::string name = node.getDescription() + " tag=" + std::to_string(node.getTag());
            const std::string caption = firstLabelText(node);
            if (!caption.empty()) name += " \"" + caption + "\"";
            ButtonReading button{std::move(name), box, whole, {0, 0, 0, 0}, {}, menu};
            const auto* sprite = dynamic_cast<const engine::MenuItemSprite*>(item);
            // The picture box stays all zero and its name empty when the item is no MenuItemSprite
            // or its normal image is missing or hidden.
            if (const engine::Node* image = sprite ? sprite->getNormalImage() : nullptr; image && image->isVisible()) {
                button.picture = boxOf(toPixels.concat(image->getNodeToParentTransform()), image->getContentSize());
                if (const auto* picture = dynamic_cast<const engine::Sprite*>(image))
                    button.pictureName = picture->getFrameName().empty() ? picture->getFileName() : picture->getFrameName();
            }
            out.push_back(std::move(button));
        }
    }
    for (const engine::Node* child : node.getChildren()) collectButtons(*child, toPixels, clip, out);
}

/// A scroll view's window and its whole content, in output pixels.
struct ScrollBoxes {
    SDL_Rect view;
    SDL_Rect content;
};

// Unlike the button walk, this one cuts nothing: a scroll view inside another is listed with its
// full window.
void collectScrollViews(const engine::Node& node, const engine::AffineTransform& parentToPixels,
                        std::vector<ScrollBoxes>& out) {
    if (!node.isVisible()) return;
    const engine::AffineTransform toPixels = parentToPixels.concat(node.getNodeToParentTransform());
    if (const auto* scroll = dynamic_cast<const engine::ScrollView*>(&node)) {
        if (const engine::Node* container = scroll->getContainer())
            out.push_back({boxOf(toPixels, node.getContentSize()),
                           boxOf(toPixels.concat(container->getNodeToParentTransform()), container->getContentSize())});
    }
    for (const engine::Node* child : node.getChildren()) collectScrollViews(*child, toPixels, out);
}

// Shared edges count as inside.
bool contains(const SDL_Rect& outer, const SDL_Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

/// The line lies in a scroll view's content, across or beyond the edge of its window.
bool isScrolledOut(const SDL_Rect& ink, const std::vector<ScrollBoxes>& scrolls) {
    // Both tests must hold for the same scroll view. With content spanning y 0 to 1000 and a
    // window from 0 to 300, ink from 290 to 310 counts as scrolled out, if it fits sideways; ink
    // outside the content does not.
    return std::any_of(scrolls.begin(), scrolls.end(), [&ink](const ScrollBoxes& scroll) {
        return contains(scroll.content, ink) && !contains(scroll.view, ink);
    });
}

/// Keeps the pixels behind and over each line of text as it is drawn, and the stand-in boxes.
class ReadingWatch : public DrawWatch {
public:
    explicit ReadingWatch(OffscreenCanvas& canvas) : canvas_(canvas) {}

    void beforeText(const DrawnText& line) override {
        // SDL may still hold earlier drawing in its queue; without the flush the samples would
        // miss the background just painted.
        canvas_.flush();
        Line kept{line, {}, {}};
        // Points off the canvas are sampled too, as transparent black, which keeps `behind` index
        // for index in step with `glyphs`.
        for (const SDL_Point& p : line.glyphs) kept.behind.push_back(canvas_.pixelAt(p.x, p.y));
        lines_.push_back(std::move(kept));
    }
    void afterText() override {
        if (lines_.empty()) return;
        canvas_.flush();
        // Relies on each call following the beforeText of the same line, since the samples go to
        // the last line kept.
        Line& line = lines_.back();
        for (const SDL_Point& p : line.drawn.glyphs) line.over.push_back(canvas_.pixelAt(p.x, p.y));
    }
    void standIn(const std::string& name, const SDL_Rect& box) override { standIns_.push_back({name, box}); }
    void beforeParticles() override {
        canvas_.flush();
        // One flat list over all lines so far; afterParticles walks the lines in the same order
        // with a running index to find each pixel again.
        underParticles_.clear();
        for (const Line& line : lines_)
            for (const SDL_Point& p : line.drawn.glyphs) underParticles_.push_back(canvas_.pixelAt(p.x, p.y));
    }
    /// What the particles changed of a line counts as the line's own look, not as drawn over it.
    void afterParticles() override {
        canvas_.flush();
        std::size_t k = 0;
        for (Line& line : lines_) {
            for (std::size_t i = 0; i < line.drawn.glyphs.size() && k < underParticles_.size(); ++i, ++k) {
                const SDL_Point& p = line.drawn.glyphs[i];
                const engine::Color4B now = canvas_.pixelAt(p.x, p.y);
                // Only pixels the particles changed are updated. Where something had already
                // covered the line and the particles left it alone, the old sample stays, so the
                // pixel still counts as covered.
                if (i < line.over.size() && !samePixel(now, underParticles_[k])) line.over[i] = now;
            }
        }
    }

    /// What the finished frame shows of each line.
    std::vector<TextReading> texts() const {
        std::vector<TextReading> readings;
        for (const Line& line : lines_) readings.push_back(readingOf(line));
        return readings;
    }
    const std::vector<StandInReading>& standIns() const { return standIns_; }

private:
    struct Line {
        DrawnText drawn;
        std::vector<engine::Color4B> behind;  ///< per glyph pixel, before the line was drawn
        std::vector<engine::Color4B> over;    ///< per glyph pixel, just after
    };

    TextReading readingOf(const Line& line) const {
        const DrawnText& d = line.drawn;
        TextReading reading{d.text, d.ink, d.color, d.pointSize, 0, 0, d.clippedPixels, 0.0};
        std::vector<double> contrasts;
        const engine::Color3B plain{d.color.r, d.color.g, d.color.b};
        for (std::size_t i = 0; i < d.glyphs.size() && i < line.over.size(); ++i) {
            const SDL_Point& p = d.glyphs[i];
            // Glyph pixels outside the image count neither as glyph nor as shown pixels.
            if (p.x < 0 || p.y < 0 || p.x >= canvas_.width() || p.y >= canvas_.height()) continue;
            ++reading.glyphPixels;
            // A pixel that no longer looks as it did just after the line was drawn has been
            // painted over, so it is left out of the contrast as well.
            if (!samePixel(canvas_.pixelAt(p.x, p.y), line.over[i])) continue;
            ++reading.shownPixels;
            const engine::Color4B behind = line.behind[i];
            contrasts.push_back(contrastRatio(d.color.a == 255 ? plain : over(d.color, behind), {behind.r, behind.g, behind.b}));
        }
        if (!contrasts.empty()) {
            // Taking a low share instead of the mean lets a badly readable stretch show, while a
            // few stray pixels don't decide the result. With 25 contrasts the index is 2, the
            // third lowest; with fewer than 10 it is 0, the lowest. A share below 1 keeps the
            // index in range.
            const std::size_t at = static_cast<std::size_t>(kContrastShare * static_cast<double>(contrasts.size()));
            std::nth_element(contrasts.begin(), contrasts.begin() + static_cast<std::ptrdiff_t>(at), contrasts.end());
            reading.contrast = contrasts[at];
        }
        return reading;
    }

    OffscreenCanvas& canvas_;
    std::vector<Line> lines_;
    std::vector<StandInReading> standIns_;
    std::vector<engine::Color4B> underParticles_;  ///< every line's glyph pixels, in order, just before
};

}  // namespace

// The WCAG contrast ratio: 1 for equal colours, 21 for black on white (1.05 / 0.05). The order of
// the arguments doesn't matter.
double contrastRatio(engine::Color3B a, engine::Color3B b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

ScreenReader::ScreenReader(int width, int height) : canvas_(width, height) {}

ScreenReading ScreenReader::read(const engine::Node* root, engine::Size viewSize) {
    ScreenReading reading;
    if (!canvas_.isValid() || !root) return reading;
    if (viewSize.width <= 0 || viewSize.height <= 0)
        viewSize = engine::Size(static_cast<float>(canvas_.width()), static_cast<float>(canvas_.height()));
    ReadingWatch watch(canvas_);
    canvas_.setWatch(&watch);
    canvas_.render(root, viewSize);
    // The watch is a local object, so the canvas must let go of it before this method returns. Its
    // readings are taken next, while the canvas still holds the finished frame.
    canvas_.setWatch(nullptr);
    reading.texts = watch.texts();
    reading.standIns = watch.standIns();
    const float sx = static_cast<float>(canvas_.width()) / viewSize.width;
    const float sy = static_cast<float>(canvas_.height()) / viewSize.height;
    // Node space has y up and pixels have y down, hence the negative scale and the shift by the
    // height. For a 320-point view on 480 pixels sy is 1.5, so y = 0 lands at 480 and y = 320 at
    // 0.
    const engine::AffineTransform viewToPixels{sx, 0, 0, -sy, 0, static_cast<float>(canvas_.height())};
    collectButtons(*root, viewToPixels, {0, 0, canvas_.width(), canvas_.height()}, reading.buttons);
    std::vector<ScrollBoxes> scrolls;
    collectScrollViews(*root, viewToPixels, scrolls);
    // A line that lost no pixels to clipping is never marked, wherever its ink lies.
    for (TextReading& text : reading.texts)
        text.scrolledOut = text.clippedPixels > 0 && isScrolledOut(text.ink, scrolls);
    return reading;
}

}  // namespace render
