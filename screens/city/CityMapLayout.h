#pragma once

#include <array>

#include "engine/Geometry.h"

namespace game {

/// Where the city puts things on its map picture. Map-local coordinates: origin at the
/// picture's lower-left corner; y given as a distance below the picture's top edge.
struct BuildingPlace {
    int type;
    float x;
    float belowTop;
};
inline constexpr std::array<BuildingPlace, 5> kCityBuildings{{
    {1, 405.0f, 235.0f},
    {2, 650.0f, 175.0f},
    {3, 865.0f, 235.0f},
    {4, 605.0f, 670.0f},
    {5, 865.0f, 515.0f},
}};

struct DecorationPlace {
    int index;  ///< into the decoration skeleton list
    float x;
    float belowTop;
    float scale;
};
inline constexpr std::array<DecorationPlace, 13> kCityDecorations{{
    {1, 180.0f, 200.0f, 0.6f},
    {1, 70.0f, 230.0f, 0.6f},
    {3, 680.0f, 110.0f, 0.7f},
    {1, 790.0f, 150.0f, 0.6f},
    {3, 500.0f, 150.0f, 0.6f},
    {12, 600.0f, 380.0f, 0.6f},
    {12, 540.0f, 530.0f, 0.6f},
    {13, 430.0f, 730.0f, 0.85f},
    {12, 947.0f, 395.0f, 0.95f},
    {19, 490.0f, 460.0f, 0.6f},
    {8, 740.0f, 460.0f, 0.6f},
    {8, 70.0f, 430.0f, 0.5f},
    {20, 600.0f, 466.0f, 0.6f},
}};

/// Depth of something standing at y on the map: lower on the picture is drawn in front.
constexpr int depthAt(float y) { return static_cast<int>(3000.0f - y); }

/// NPC grid: slots 1-9 in three columns of three, stepping down and right; slot 0 (no
/// free slot) stands at (400, 300).
engine::Vec2 npcSlotPosition(int slot);
/// Squad figures: the NPC grid mirrored about x = 400, by the hero's squad slot (1-9).
engine::Vec2 figureSlotPosition(int squadSlot);

/// How many of the star thresholds 3g, 6g, .. 192g the star experience reaches (0-7).
int starCount(int starExperience, int grade);
/// x of the grade and star icons above a figure, centred over its 80-wide body.
struct PlateLayout {
    float gradeX = 0.0f;
    float starX = 0.0f;
};
PlateLayout plateLayout(int grade, int stars);

}  // namespace game
