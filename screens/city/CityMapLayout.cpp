#include "screens/city/CityMapLayout.h"

namespace game {
namespace {

constexpr int kGridRows = 3;
constexpr float kStarStep = 10.5f;
constexpr float kFigureHalfWidth = 40.0f;

/// Star icon x before centring, and the extra width of the grade icon, by grade.
struct GradeLook {
    float starX;
    float gradeWidth;
};
GradeLook gradeLook(int grade) {
    if (grade == 7) return {82.0f, 16.0f};
    if (grade == 6) return {71.0f, 12.0f};
    return {60.0f, 4.0f};
}

}  // namespace

engine::Vec2 npcSlotPosition(int slot) {
    if (slot == 0) return {400.0f, 300.0f};
    const int c = slot - 1;
    return {static_cast<float>(440 + 100 * (c / kGridRows) + 20 * (c % kGridRows)),
            static_cast<float>(310 - 95 * (c % kGridRows))};
}

engine::Vec2 figureSlotPosition(int squadSlot) {
    const int c = squadSlot - 1;
    return {static_cast<float>(360 - 100 * (c / kGridRows) - 20 * (c % kGridRows)),
            static_cast<float>(310 - 95 * (c % kGridRows))};
}

int starCount(int starExperience, int grade) {
    int stars = 0;
    for (long long threshold = 3LL * grade; stars < 7 && starExperience >= threshold; threshold *= 2) ++stars;
    return stars;
}

PlateLayout plateLayout(int grade, int stars) {
    const GradeLook look = gradeLook(grade);
    const float width = look.gradeWidth + (stars == 0 ? kStarStep : static_cast<float>(stars) * kStarStep);
    const float shift = kFigureHalfWidth - static_cast<float>(static_cast<int>(width) / 2);
    return {shift, look.starX + shift};
}

}  // namespace game
