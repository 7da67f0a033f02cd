/*
 * Picks the sheet cell that matches a figure's current animation state and hands it to the image
 * painter. Both paint methods derive the sheet's name from the figure's data file, look it up
 * without logging its absence, and use the animation or movement index as the row. They differ in
 * how the cell size and column are found and in what happens when no cell fits.
 */
#include "render/FigurePainter.h"

#include <algorithm>
#include <cmath>

#include "engine/Armature.h"
#include "engine/SkeletonAnimation.h"

namespace render {
namespace {

/// Our skeleton atlases name one page after themselves: "a/b.atlas" draws "a/b.png".
std::string skeletonPicture(const std::string& atlasFile) {
    const std::size_t dot = atlasFile.find_last_of('.');
    if (atlasFile.empty() || dot == std::string::npos) return {};
    return atlasFile.substr(0, dot) + ".png";
}

/// The cell (sheet pixels, y down) at `column`, `row`, or an empty rect when the sheet has no such cell.
engine::Rect cellOf(const Image& sheet, float cellWidth, float cellHeight, int column, int row) {
    const engine::Rect cell(column * cellWidth, row * cellHeight, cellWidth, cellHeight);
    // Half a pixel of overshoot is allowed, so fractional cell sizes do not lose the last column
    // or row to rounding.
    if (cellWidth <= 0 || cellHeight <= 0 || cell.getMaxX() > static_cast<float>(sheet.width) + 0.5f ||
        cell.getMaxY() > static_cast<float>(sheet.height) + 0.5f)
        return {};
    return cell;
}

}  // namespace

std::string FigurePainter::motionSheetOf(const std::string& dataFile) {
    const std::size_t dot = dataFile.find_last_of('.');
    const std::size_t slash = dataFile.find_last_of('/');
    // A dot before the last slash belongs to a folder: "a.b/c" has no ending and gives "".
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
    return dataFile.substr(0, dot) + "_motion.png";
}

void FigurePainter::paint(const engine::SkeletonAnimation& figure, const DrawState& state) {
    // Our skeletons carry no bones: a picture of the skeleton's size standing on the node's origin.
    const engine::Size size = figure.getSkeletonSize();
    if (size.width <= 0 || size.height <= 0) return;
    const engine::Rect rect(-size.width / 2, 0, size.width, size.height);
    const engine::SkeletonAnimation::Pose pose = figure.getShownPose();
    const Image* sheet = pose.animationIndex >= 0 ? images_.findIfPresent(motionSheetOf(figure.getAtlasFile())) : nullptr;
    if (sheet) {
        // Only whole columns count. A sheet 350 wide with a figure 100 wide has 3: progress 0.5
        // picks column 1, and progress 1.0 gives 3, which the clamp brings back to 2.
        const int columns = static_cast<int>(static_cast<float>(sheet->width) / size.width);
        const int column = std::clamp(static_cast<int>(std::floor(pose.progress * columns)), 0, std::max(0, columns - 1));
        const engine::Rect cell = cellOf(*sheet, size.width, size.height, column, pose.animationIndex);
        // A sheet narrower than the figure by under half a pixel passes cellOf yet has 0 columns,
        // hence both tests. Failing either falls through to the still picture.
        if (columns > 0 && cell.size.width > 0) {
            pictures_.paintImagePart(*sheet, cell, rect, state);
            return;
        }
    }
    pictures_.paintPicture(skeletonPicture(figure.getAtlasFile()), rect, figure.getCurrentAnimationName(0), state);
}

void FigurePainter::paint(const engine::Armature& armature, const DrawState& state) {
    const int row = armature.getCurrentMovementIndex();
    if (row < 0) return;
    const engine::ArmatureData& data = armature.getArmatureData();
    const Image* sheet = images_.findIfPresent(motionSheetOf(data.configFile));
    if (!sheet) return;
    int columns = 0;
    // Shorter movements leave the cells at the end of their row unused. With movements of 4 and 6
    // frames, a 600 by 200 sheet has cells of 100 by 100, and frame 2 of movement 1 starts at
    // (200, 100).
    for (const engine::ArmatureMovement& movement : data.movements) columns = std::max(columns, movement.frames);
    const auto rows = static_cast<float>(data.movements.size());
    // Guards the divisions below when there are no movements or none has frames.
    if (columns <= 0 || rows <= 0) return;
    const float cellWidth = static_cast<float>(sheet->width) / static_cast<float>(columns);
    const float cellHeight = static_cast<float>(sheet->height) / rows;
    const engine::Rect cell = cellOf(*sheet, cellWidth, cellHeight, armature.getCurrentFrameIndex(), row);
    if (cell.size.width <= 0) return;
    // Centred on the node's origin, as the armature's bones are.
    pictures_.paintImagePart(*sheet, cell, engine::Rect(-cellWidth / 2, -cellHeight / 2, cellWidth, cellHeight), state);
}

}  // namespace render
