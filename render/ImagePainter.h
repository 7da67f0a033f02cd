#pragma once

#include <string>

#include "engine/Geometry.h"
#include "render/Canvas.h"
#include "render/DrawState.h"
#include "render/DrawWatch.h"
#include "render/ImageCache.h"
#include "render/TextPainter.h"

namespace engine {
class Scale9Sprite;
class Sprite;
class SpriteFrame;
}  // namespace engine

namespace render {

/// Draws sprites and nine-patches from their images, and stand-in boxes where the image
/// file is not there: filled and outlined in a colour derived from the name, with the
/// name written small along the top inside when frame names are shown.
class ImagePainter {
public:
    ImagePainter(Canvas& canvas, ImageCache& images, TextPainter& text)
        : canvas_(canvas), images_(images), text_(text) {}

    void paintSprite(const engine::Sprite& sprite, const DrawState& state);
    void paintScale9(const engine::Scale9Sprite& sprite, const DrawState& state);
    void paintPlaceholder(const engine::Rect& rect, const std::string& name, const DrawState& state);
    /// A whole picture file stretched over `rect`; the stand-in box named `name` when the file is not there.
    void paintPicture(const std::string& fileName, const engine::Rect& rect, const std::string& name,
                      const DrawState& state);
    /// The part `imageRect` (image pixels, y down) of a loaded image stretched over `rect`.
    void paintImagePart(const Image& image, const engine::Rect& imageRect, const engine::Rect& rect,
                        const DrawState& state);

    /// Whether stand-in boxes carry their frame's file name (the host's --frame-names), for
    /// every painter of the process: a screenshot shows the game unless asked for its wiring.
    static void showFrameNames(bool shown);
    static bool frameNamesShown();

    /// Told of every stand-in box drawn; null for none. Not owned.
    void setWatch(DrawWatch* watch) { watch_ = watch; }

private:
    /// The part of a texture an image occupies; a rotated one is stored turned 90 degrees clockwise.
    struct Region {
        const Image* image = nullptr;
        engine::Rect rect;  ///< texture pixels, y down; the size is the unrotated one
        bool rotated = false;
        /// Texture coordinates of a point given in unrotated region pixels (y down).
        SDL_FPoint uv(float u, float v) const;
    };

    Region regionOf(const engine::SpriteFrame* frame, const std::string& fileName);
    void paintPatch(const Region& region, const engine::Rect& imageRect, const engine::Rect& nodeRect,
                    const DrawState& state);

    Canvas& canvas_;
    ImageCache& images_;
    TextPainter& text_;
    DrawWatch* watch_ = nullptr;
};

}  // namespace render
