#pragma once

#include "engine/Geometry.h"
#include "engine/RefVector.h"

namespace game {

class MonterObject;

/// Target and aim rules of an attack.
class Targeting {
public:
    /// The unit of `units` nearest to `from`: the first is the start and a later one
    /// replaces it only when strictly nearer, so ties keep the earlier. With
    /// `skipNoId` later units of id 0 are passed over. None for an empty list.
    static MonterObject* nearest(engine::Vec2 from, const engine::RefVector<MonterObject>& units, bool skipNoId);
    /// The point `range` pixels from `from` towards `to`.
    static engine::Vec2 pointTowards(engine::Vec2 from, engine::Vec2 to, float range);
    /// Turns the unit's figure to face `x`.
    static void face(MonterObject& unit, float x);
    /// Whole degrees clockwise from straight up from `origin` to `aim`, truncated.
    static int angleTo(engine::Vec2 origin, engine::Vec2 aim);
};

}  // namespace game
