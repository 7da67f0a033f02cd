/*
 * Holds the geometry of attacks: picking the nearest unit, stepping toward a point, and turning
 * figures and shots.
 */
#include "battle/Targeting.h"

#include <cmath>
#include <numbers>

#include "core/MonterObject.h"

namespace game {

MonterObject* Targeting::nearest(engine::Vec2 from, const engine::RefVector<MonterObject>& units, bool skipNoId) {
    MonterObject* chosen = nullptr;
    float best = 0.0f;
    for (MonterObject* unit : units) {
        // The first unit is taken before this test, so the result can still have id 0.
        if (chosen && skipNoId && unit->unitId.get() == 0) continue;
        const float distance = from.distance(unit->getPosition());
        if (!chosen || distance < best) {
            chosen = unit;
            best = distance;
        }
    }
    return chosen;
}

engine::Vec2 Targeting::pointTowards(engine::Vec2 from, engine::Vec2 to, float range) {
    // The y difference is negated here and again below, so the two cancel. Equal points give angle
    // 0, a point to the right.
    const float angle = std::atan2(from.y - to.y, to.x - from.x);
    return {from.x + std::cos(angle) * range, from.y - std::sin(angle) * range};
}

void Targeting::face(MonterObject& unit, float x) {
    if (!unit.skeletonNode) return;
    const float scale = unit.displayScale.get();
    // A positive scale faces left; mirroring turns the figure right.
    unit.skeletonNode->setScaleX(unit.getPositionX() < x ? -scale : scale);
}

int Targeting::angleTo(engine::Vec2 origin, engine::Vec2 aim) {
    // Aiming right gives 90, down 180 and left 270.
    const double degrees = std::atan2(static_cast<double>(aim.x - origin.x), static_cast<double>(origin.y - aim.y)) *
                           180.0 / std::numbers::pi;
    return static_cast<int>(180.0 - degrees);
}

}  // namespace game
