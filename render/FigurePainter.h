#pragma once

#include <string>

#include "render/DrawState.h"
#include "render/ImageCache.h"
#include "render/ImagePainter.h"

namespace engine {
class Armature;
class SkeletonAnimation;
}  // namespace engine

namespace render {

/// Draws skeletal figures and frame armatures as they move. Beside each one's files lies
/// its motion sheet, "<stem>_motion.png": a row of frames for each animation (movement),
/// in the order its data lists them, each frame one cell. A skeleton's cell has the
/// skeleton's size and its animation's progress picks the column; an armature's cells
/// split the sheet evenly, as many columns as its longest movement has frames, and its
/// current frame picks the column. Without a sheet that fits, a skeleton shows its still
/// page picture (or a box) and an armature nothing, as before there were sheets.
class FigurePainter {
public:
    FigurePainter(ImageCache& images, ImagePainter& pictures) : images_(images), pictures_(pictures) {}

    void paint(const engine::SkeletonAnimation& figure, const DrawState& state);
    void paint(const engine::Armature& armature, const DrawState& state);

    /// "a/b.atlas" (or "a/b.ExportJson") -> "a/b_motion.png"; "" for a name without an ending.
    static std::string motionSheetOf(const std::string& dataFile);

private:
    ImageCache& images_;
    ImagePainter& pictures_;
};

}  // namespace render
