/*
 * Maps a whole-degree angle to one of eight drawn frames through a range table, and puts that
 * frame, mirrored if needed, on a sprite.
 */
#include "battle/FireRotation.h"

#include <array>

#include "core/TextFormat.h"
#include "engine/Sprite.h"

namespace game {
namespace {

struct DirectionRow {
    int first;
    int last;
    int frame;
    bool mirrored;
};
// Mirrored rows reuse the frame of the angle 360 - a: 225 finds frame 6 mirrored, 135 finds frame
// 6 as drawn.
constexpr std::array<DirectionRow, 15> kDirections{{
    {12, 33, 1, false}, {34, 56, 2, false}, {57, 78, 3, false}, {79, 101, 4, false}, {102, 123, 5, false},
    {124, 146, 6, false}, {147, 168, 7, false}, {169, 191, 8, false}, {192, 213, 7, true}, {214, 236, 6, true},
    {237, 258, 5, true}, {259, 281, 4, true}, {282, 303, 3, true}, {304, 326, 2, true}, {327, 348, 1, true},
}};

}  // namespace

std::optional<FireRotation::Direction> FireRotation::directionFor(int angle) {
    // The angle is not wrapped first, so -90 finds no row although 270 does.
    for (const DirectionRow& row : kDirections)
        if (angle >= row.first && angle <= row.last) return Direction{row.frame, row.mirrored};
    return std::nullopt;
}

void FireRotation::apply(engine::Sprite* sprite, int imageId, int angle) {
    if (!sprite) return;
    sprite->setRotation(0.0f);
    const std::optional<Direction> direction = directionFor(angle);
    if (!direction) return;
    if (direction->mirrored) sprite->setScaleX(-1.0f);
    sprite->setSpriteFrame(formatText("fireicon%d_1_%d.png", imageId, direction->frame));
}

}  // namespace game
